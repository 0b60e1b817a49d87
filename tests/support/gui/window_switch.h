// A window switch as a user makes it on a desktop: another window of the program becomes the
// active one, then the window under test again. Under a window manager both go through it, as
// a click on a window's frame or Alt+Tab does.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tandril::test {

// Waits until the activation of `window` has held: the window active and the focus on the same
// widget over several checks in a row spanning some tens of milliseconds. A window manager
// still handling a new window's map on a busy machine hands it the focus once more when the
// next switch comes at once, a switch back and forth faster than any user's; what it has still
// to do is not seen from here, but a steady stretch gives it the time, and the wait starts over
// whenever the active window or the focus moves. Bounded, so that an activation that never
// holds is left to the caller's checks to tell.
inline void waitUntilActivationHolds(QWidget* window) {
    constexpr int kChecks = 6;
    constexpr qint64 kHeldMs = 60;
    constexpr int kCheckMs = 10;
    const QDeadlineTimer bound(5000);
    QElapsedTimer held;
    held.start();
    int checks = 0;
    QPointer<QWidget> focus;
    bool active = false;
    while (!bound.hasExpired()) {
        QTest::qWait(kCheckMs);
        const bool nowActive = window->isActiveWindow();
        QWidget* nowFocus = QApplication::focusWidget();
        if (nowActive != active || nowFocus != focus) {
            active = nowActive;
            focus = nowFocus;
            checks = 0;
            held.restart();
        } else if (active && ++checks >= kChecks && held.elapsed() >= kHeldMs) {
            return;
        }
    }
}

// Another window of the program, its box holding the focus, as a user clicks into.
class OtherWindow : public QWidget {
public:
    OtherWindow() {
        setWindowTitle(QStringLiteral("Друг прозорец"));
        m_box = new QLineEdit(this);
        m_box->setGeometry(10, 10, 200, 24);
        resize(240, 60);
        m_box->setFocus();
    }
    QLineEdit* box() const { return m_box; }

private:
    QLineEdit* m_box;
};

// The user brings `other` to the front, away from `window`, and it holds there.
inline void switchAway(QWidget* window, OtherWindow& other) {
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.raise();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The window manager may still be handling the new window's map, and then hands it the
    // focus once more after the window under test was raised: let it settle, as a user's eye
    // does.
    waitUntilActivationHolds(&other);
    ASSERT_TRUE(other.isActiveWindow());
    ASSERT_FALSE(window->isActiveWindow());
    ASSERT_EQ(QApplication::focusWidget(), other.box());
}

// The user brings `window` to the front again.
inline void switchBack(QWidget* window) {
    window->raise();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    waitUntilActivationHolds(window);
    ASSERT_TRUE(window->isActiveWindow());
}

inline void switchAwayAndBack(QWidget* window) {
    OtherWindow other;
    switchAway(window, other);
    if (!::testing::Test::HasFatalFailure()) {
        switchBack(window);
    }
}

} // namespace tandril::test
