#include "core/startup.h"

#include "core/database.h"
#include "core/firma.h"
#include "core/leading_number.h"
#include "core/main_window.h"
#include "core/params.h"
#include "core/rebuild_database.h"
#include "platform/storage/storage_error.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QDir>

namespace tandril::core {

QDate CalendarDate;
bool ColorPrint = true;

bool ColorPrintFrom(const QString& danNomer) {
    const double value = leadingNumberValue(danNomer);
    return value == 0 || value > 1;
}

QString MainCaption() {
    if (FirmaRecord.ime.full().at(0).unicode() > 32) {
        return FirmaRecord.ime.trimmed() + QStringLiteral(" - ") + FirmaRecord.Grad.trimmed();
    }
    return QStringLiteral("Тандрил");
}

void StartUp(const QString& folder) {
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
    if (FirmaOutdated) {
        RebuildDatabase();
    }
    CreateMainDatabase();
    ReadParams();
    ColorPrint = ColorPrintFrom(ParamRecord.DanNomer.full());
}

int runProgram(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Тандрил"));
    ui::installFontSubstitutions();
    StartUp(QDir::currentPath());
    Tandril window;
    window.show();
    return app.exec();
}

} // namespace tandril::core
