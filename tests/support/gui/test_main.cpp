// Test entry point of the GUI test binaries: widget tests need one QApplication, and the
// offscreen platform keeps them off any display.
#include "app/gui/windows.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The windows are wired as in the program: the menu's launchers, the find list window
    // behind the list picks.
    tandril::RegisterWindows();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
