#include "core/gui/run_program.h"

#include "core/gui/main_window.h"
#include "core/startup.h"
#include "platform/gui/fonts.h"
#include "platform/gui/qt_door.h"
#include "platform/gui/qt_translations.h"
#include "platform/gui/units.h"

#include <QApplication>
#include <QDir>

namespace tandril::core {

int runProgram(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Тандрил"));
    ui::installFontSubstitutions();
    ui::installQtDoor();
    ui::installQtTranslations(app);
    ui::installWindowFitting();
    StartUp(QDir::currentPath());
    Tandril window;
    window.show();
    return app.exec();
}

} // namespace tandril::core
