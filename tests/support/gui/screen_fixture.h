// The fixture of an entry screen's test: the program folder, the scripted message door and
// dialogs, and the window under test, closed after each test.
#pragma once

#include "support/gui/scripted_dialogs.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace tandril::test {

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
