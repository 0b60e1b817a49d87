#include "core/startup.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/firma.h"
#include "core/params.h"
#include "platform/storage/storage_error.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>

namespace tandril::core {

QDate CalendarDate;

void StartUp(const QString& folder) {
    RegisterKinds();
    SetProgramFolder(folder);
    try {
        // On a first start there is no main file yet: nothing to check.
        if (mainDatabase().exists()) {
            CheckCollation();
        }
    } catch (const storage::StorageError&) {
        // Start-up goes on; the next open reports a file it cannot use.
    }
    CalendarDate = QDate::currentDate();
    ReadFirma();
    CreateMainDatabase();
    ReadParams();
}

namespace {

QString caption() {
    if (FirmaRecord.ime.full().at(0).unicode() > 32) {
        return FirmaRecord.ime.trimmed() + QStringLiteral(" - ") + FirmaRecord.Grad.trimmed();
    }
    return QStringLiteral("Тандрил");
}

} // namespace

int runProgram(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Тандрил"));
    StartUp(QDir::currentPath());
    QMainWindow window;
    window.setWindowTitle(caption());
    window.resize(485, 256);
    window.show();
    return app.exec();
}

} // namespace tandril::core
