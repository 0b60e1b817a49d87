// The fixture of an entry screen's test: the program folder, the scripted message door and
// dialogs, and the window under test, closed after each test.
#pragma once

#include "support/gui/scripted_dialogs.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <gtest/gtest.h>

namespace tandril::test {

// Screenshots are written when TANDRIL_SCREENS_DIR names a folder (scripts/screens.sh).
inline bool screenshotsWanted() {
    return !qEnvironmentVariableIsEmpty("TANDRIL_SCREENS_DIR");
}

// Writes the window's picture as `<name>.png` into that folder.
inline void saveScreenshot(QWidget& window, const QString& name) {
    QApplication::processEvents();
    const QDir dir(qEnvironmentVariable("TANDRIL_SCREENS_DIR"));
    ASSERT_TRUE(window.grab().save(dir.filePath(name + QStringLiteral(".png"))));
}

template <class Window> class ScreenFixture : public ::testing::Test {
protected:
    void TearDown() override {
        if (screen) {
            screen->close();
        }
        QApplication::processEvents();
    }

    TempProgramFolder folder;
    ScriptedDoor door;
    ScriptedDialogs dialogs;
    QPointer<Window> screen;
};

} // namespace tandril::test
