// Test entry point of the GUI test binaries: widget tests need one QApplication. They run on
// the offscreen platform, off any display, unless another platform is set: the Desktop suites also
// run on an X server with a window manager (scripts/x-desktop.sh sets QT_QPA_PLATFORM=xcb),
// on whatever screen that server has.
#include "app/gui/windows.h"
#include "documents/common/document_kind.h"
#include "platform/gui/units.h"
#include "support/own_settings.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Each test starts as the program does: no closed screen keeps a text typed in another test.
class FreshStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        tandril::documents::ForgetClosedTyping();
    }
};

} // namespace

int main(int argc, char** argv) {
    const tandril::test::OwnSettings settings;
    // Offscreen, a screen of 1280 x 800 pixels at 96 dpi, as on the small notebooks the program
    // runs on: every window a test opens has to fit on it.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" TANDRIL_FIXTURES "/screen-1280x800.json");
    }
    QApplication app(argc, argv);
    tandril::ui::installWindowFitting();
    // The windows are wired as in the program: the menu's launchers, the find list window
    // behind the list picks.
    tandril::RegisterWindows();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
