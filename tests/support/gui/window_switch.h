// A window switch as a user makes it on a desktop: another window of the program becomes the
// active one, then the window under test again. Under a window manager both go through it, as
// a click on a window's frame or Alt+Tab does.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tandril::test {

inline void switchAwayAndBack(QWidget* window) {
    QWidget other;
    other.setWindowTitle(QStringLiteral("Друг прозорец"));
    auto* box = new QLineEdit(&other);
    box->setGeometry(10, 10, 200, 24);
    other.resize(240, 60);
    box->setFocus();
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.raise();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The window manager may still be handling the new window's map on a busy machine, and
    // then hands it the focus once more after the window under test was raised: a switch
    // back and forth faster than any user's. Let it settle, as a user's eye does.
    QTest::qWait(150);
    ASSERT_TRUE(other.isActiveWindow());
    ASSERT_FALSE(window->isActiveWindow());
    ASSERT_EQ(QApplication::focusWidget(), box);
    window->raise();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::qWait(150);
    ASSERT_TRUE(window->isActiveWindow());
}

} // namespace tandril::test
