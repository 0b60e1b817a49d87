#include "core/startup.h"

#include "core/database.h"
#include "core/firma.h"
#include "core/leading_number.h"
#include "core/params.h"
#include "core/rebuild_database.h"
#include "platform/clock.h"
#include "platform/storage/storage_error.h"

#include <QDir>

namespace tandril::core {

QDate CalendarDate;
bool ColorPrint = true;

namespace {

std::function<void()>& mainCaptionRefresh() {
    static std::function<void()> refresh;
    return refresh;
}

} // namespace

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
    CalendarDate = clock::today();
    // A main file that cannot be used is reported once, here; the steps that would read it
    // (each with a box of its own) or make an empty one in its place are skipped, and the
    // window opens so that the user can still reach the repair.
    if (!CheckMainFileAtStart()) {
        return;
    }
    try {
        // On a first start there is no main file yet: nothing to check.
        if (mainDatabase().exists()) {
            CheckCollation();
        }
    } catch (const storage::StorageError&) {
        // Start-up goes on; the next open reports a file it cannot use.
    }
    ReadFirma();
    if (FirmaOutdated) {
        RebuildDatabase();
    }
    CreateMainDatabase();
    ReadParams();
    ColorPrint = ColorPrintFrom(ParamRecord.DanNomer.full());
}

void SetMainCaptionRefresh(std::function<void()> refresh) {
    mainCaptionRefresh() = std::move(refresh);
}

void RefreshMainCaption() {
    if (mainCaptionRefresh()) {
        mainCaptionRefresh()();
    }
}

} // namespace tandril::core
