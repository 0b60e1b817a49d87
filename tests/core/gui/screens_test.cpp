// Renders the main window, the date picker, the save choice and the search prompt to PNG
// files for the docs.
// Runs only when TANDRIL_SCREENS_DIR names the folder to write to (scripts/screens.sh).
#include "app/kinds.h"
#include "core/dialogs/frm_calendar.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/frm_search.h"
#include "core/gui/main_window.h"
#include "core/startup.h"
#include "platform/gui/fonts.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tandril::core {
namespace {

void save(QWidget& w, const QString& name) {
    const QString dir = qEnvironmentVariable("TANDRIL_SCREENS_DIR");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.grab().save(QDir(dir).filePath(name)));
}

TEST(Screens, RenderTheMainWindowAndDialogs) {
    if (qEnvironmentVariableIsEmpty("TANDRIL_SCREENS_DIR")) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    ui::installFontSubstitutions();
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    RegisterKinds();
    StartUp(folder.path());
    Tandril window;
    save(window, QStringLiteral("main_window.png"));

    CalendarDate = QDate(2008, 2, 29);
    frmCalendar picker;
    QDate shown = CalendarDate;
    QTimer::singleShot(0, [&picker] {
        picker.grab().save(QDir(qEnvironmentVariable("TANDRIL_SCREENS_DIR"))
                               .filePath(QStringLiteral("date_picker.png")));
        picker.reject();
    });
    picker.GetDate(shown);

    frmSave choice;
    choice.prepareSave(3, 7);
    save(choice, QStringLiteral("save_choice.png"));

    frmSearch search;
    save(search, QStringLiteral("search.png"));
}

} // namespace
} // namespace tandril::core
