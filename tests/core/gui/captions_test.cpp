// Every caption of the main window and the common dialogs fits its text in the fonts the
// program uses.
#include "support/gui/captions.h"
#include "support/gui/every_window.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "core/dialogs/frm_about.h"
#include "core/dialogs/frm_calendar.h"
#include "core/dialogs/frm_get_print.h"
#include "core/dialogs/frm_help.h"
#include "core/dialogs/frm_input.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/frm_search.h"
#include "core/gui/main_window.h"
#include "core/startup.h"
#include "platform/gui/fonts.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::core {
namespace {

TEST(DesktopCaptions, NoCaptionOfTheMainWindowOrACommonDialogIsClipped) {
    ui::installFontSubstitutions();
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    StartUp(folder.path());
    {
        Tandril main;
        // Closing the main window asks to end the program: the answer must not end the event
        // loops of the tests that follow.
        main.endProgram = [] {};
        test::expectNoCaptionClipped(main, "main window");
    }
    test::expectNoCaptionClipped<frmCalendar>("date picker");
    for (const auto& [what, prepare] : test::saveChoiceUses()) {
        frmSave w;
        prepare(w);
        test::expectNoCaptionClipped(w, what);
    }
    test::expectNoCaptionClipped<frmSearch>("search");
    test::expectNoCaptionClipped<frmInput>("input");
    test::expectNoCaptionClipped<frmGetPrint>("print choice");
    test::expectNoCaptionClipped<frmAbout>("about");
    test::expectNoCaptionClipped<frmHelp>("help");
}

} // namespace
} // namespace tandril::core
