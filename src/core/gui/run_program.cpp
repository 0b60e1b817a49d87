#include "core/gui/run_program.h"

#include "core/folder_lock.h"
#include "core/gui/main_window.h"
#include "core/startup.h"
#include "platform/gui/fonts.h"
#include "platform/gui/qt_door.h"
#include "platform/gui/qt_translations.h"
#include "platform/gui/units.h"
#include "platform/print/print_threads.h"
#include "platform/print/printer_choice.h"

#include <QApplication>
#include <QDir>

namespace tandril::core {

int runProgram(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Тандрил"));
    ui::installFontSubstitutions();
    ui::installQtDoor();
    ui::installQtTranslations(app);
    ui::installWindowFitting();
    if (!StartUp(QDir::currentPath())) {
        return 1;
    }
    print::loadPrinterChoice();
    int result = 0;
    {
        Tandril window;
        window.show();
        result = app.exec();
    }
    // A job still followed, or a question the print system never answered, does not hold the
    // program: such threads get a moment to end, and are left to end on their own after it.
    print::leavePrintSystem(300);
    ReleaseDataFolder();
    return result;
}

} // namespace tandril::core
