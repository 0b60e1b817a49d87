// A test that checks something did not come waits until everything that could bring it has
// been handled, not for a time. The wait it uses holds that: a window the program brings to
// the front from a call put off by another call it put off is the active window, its box
// holding the keys, once the wait has returned, also for the X server and however long a busy
// window manager takes before it gets to the program's request.
#include "support/gui/all_handled.h"
#include "support/gui/widget_helpers.h"
#include "support/gui/window_switch.h"
#include "support/gui/x_client.h"

#include "platform/gui/long_run.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace tandril::test {
namespace {

TEST(DesktopAllHandled, AWindowBroughtForwardByACallPutOffTwiceIsActiveOnceAllIsHandled) {
    OtherWindow window;
    window.setWindowTitle(QStringLiteral("Прозорец на програмата"));
    ASSERT_TRUE(showActive(&window));
    OtherWindow other;
    switchAway(&window, other);
    if (::testing::Test::HasFatalFailure()) {
        return;
    }
    const bool onX = QGuiApplication::platformName() == QStringLiteral("xcb");
    // The window manager is kept busy with what another program asked of it before.
    WindowManagerRequests busy;
    ASSERT_EQ(busy.answers(), onX);
    busy.ask(3000);
    bool broughtForward = false;
    ui::putOff(window, [&] {
        ui::putOff(window, [&] {
            window.raise();
            window.activateWindow();
            broughtForward = true;
        });
    });
    ASSERT_TRUE(waitAllHandled());
    EXPECT_TRUE(broughtForward);
    // Qt takes a window for active as soon as it asked for it: the X server's focus tells
    // whether the window manager has handed it the keys.
    if (onX) {
        EXPECT_EQ(XClient().inputFocus(), xcb_window_t(window.winId()));
    }
    EXPECT_TRUE(window.isActiveWindow());
    EXPECT_FALSE(other.isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), window.box());
    EXPECT_TRUE(busy.waitAnswered(30000));
}

} // namespace
} // namespace tandril::test
