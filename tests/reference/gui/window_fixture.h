// Driving the reference windows in tests: open one active, press a key in the focused box,
// type over the focused box's text.
#pragma once

#include "support/gui/widget_helpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::test {

template <class W> W& openActive(std::unique_ptr<W>& window) {
    window = std::make_unique<W>();
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    return *window;
}

inline void pressInFocus(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

inline void typeOverFocus(const QString& text) {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    box->selectAll();
    typeText(box, text);
}

} // namespace tandril::test
