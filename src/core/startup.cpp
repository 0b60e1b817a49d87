#include "core/startup.h"

#include "core/database.h"
#include "core/firma.h"
#include "core/folder_lock.h"
#include "core/leading_number.h"
#include "core/params.h"
#include "core/rebuild_database.h"
#include "platform/clock.h"
#include "platform/storage/storage_error.h"
#include "platform/ui/message_door.h"

#include <QDir>
#include <map>

namespace tandril::core {

QDate CalendarDate;
bool ColorPrint = true;

namespace {

std::function<void()>& mainCaptionRefresh() {
    static std::function<void()> refresh;
    return refresh;
}

std::map<QString, std::function<void()>>& tableUpgrades() {
    static std::map<QString, std::function<void()>> upgrades;
    return upgrades;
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

bool StartUp(const QString& folder) {
    SetProgramFolder(folder);
    CalendarDate = clock::today();
    // Before either file is opened: one program per data folder, and a folder it can write.
    switch (LockDataFolder(ProgramFolder)) {
    case FolderLock::Taken:
        break;
    case FolderLock::HeldByAnother:
        ui::message(HeldByAnotherText(ProgramFolder), ui::Buttons::Ok, ui::Icon::Critical);
        return false;
    case FolderLock::CannotWrite:
        ui::message(CannotWriteText(ProgramFolder), ui::Buttons::Ok, ui::Icon::Critical);
        return false;
    }
    for (const QString& path : {MainDbPath, SprDbPath}) {
        if (const auto text = UnreachableFileText(path)) {
            ui::message(*text, ui::Buttons::Ok, ui::Icon::Critical);
            ReleaseDataFolder();
            return false;
        }
    }
    // A main file that cannot be used is reported once, here; the steps that would read it
    // (each with a box of its own) or make an empty one in its place are skipped, and the
    // window opens so that the user can still reach the repair. A file that another program
    // holds is sound: the program ends, to be started again once the file is free.
    bool busy = false;
    if (!CheckMainFileAtStart(&busy)) {
        if (busy) {
            ReleaseDataFolder();
            return false;
        }
        return true;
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
    for (const auto& [table, upgrade] : tableUpgrades()) {
        upgrade();
    }
    ReadParams();
    ColorPrint = ColorPrintFrom(ParamRecord.DanNomer.full());
    return true;
}

void RegisterTableUpgrade(const QString& table, std::function<void()> upgrade) {
    tableUpgrades()[table] = std::move(upgrade);
}

void UnregisterTableUpgrade(const QString& table) {
    tableUpgrades().erase(table);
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
