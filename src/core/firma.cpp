/*
 * Moves the single row of table Firma between the database and FirmaRecord. FirmaSchema ties each
 * column name to a member of FirmaData, and one shared store works from it. ReadFirma and
 * SaveFirma create the database first and turn a StorageError into the error box;
 * UpgradeFirmaTable does neither, so a StorageError passes on to its caller.
 */
#include "core/firma.h"

#include "core/database.h"
#include "platform/storage/table_store.h"
#include "platform/ui/message_door.h"

namespace tandril::core {

using storage::column;

FirmaData FirmaRecord;
bool FirmaOutdated = false;

const storage::TableSchema<FirmaData>& FirmaSchema() {
    static const storage::TableSchema<FirmaData> schema{
        .table = QStringLiteral("Firma"),
        .columns =
            {
                column(QStringLiteral("ime"), &FirmaData::ime),
                column(QStringLiteral("Grad"), &FirmaData::Grad),
                column(QStringLiteral("street"), &FirmaData::street),
                column(QStringLiteral("Oblast"), &FirmaData::Oblast),
                column(QStringLiteral("Obstina"), &FirmaData::Obstina),
                column(QStringLiteral("Bulstat"), &FirmaData::Bulstat),
                column(QStringLiteral("OsigNo"), &FirmaData::OsigNo),
                column(QStringLiteral("Phone"), &FirmaData::Phone),
                column(QStringLiteral("email"), &FirmaData::email),
                column(QStringLiteral("Dzveno"), &FirmaData::Dzveno),
                column(QStringLiteral("TRD"), &FirmaData::TRD),
                column(QStringLiteral("Upravitel"), &FirmaData::Upravitel),
                column(QStringLiteral("Schetovod"), &FirmaData::Schetovod),
                column(QStringLiteral("Kasier"), &FirmaData::Kasier),
            },
    };
    return schema;
}

namespace {

// Built at the first call and kept, so mainDatabase() is not asked for while the program's globals
// are still being set up.
storage::TableStore<FirmaData>& store() {
    static storage::TableStore<FirmaData> s(mainDatabase(), FirmaSchema());
    return s;
}

} // namespace

void ReadFirma() {
    FirmaOutdated = false;
    CreateMainDatabase();
    try {
        // Checked before the row is read, so the flag is already set if reading an older table
        // throws.
        FirmaOutdated = !store().missingColumns().isEmpty();
        // With no row in the table FirmaRecord keeps what it held.
        if (auto row = store().readSingle()) {
            FirmaRecord = *row;
        }
    } catch (const storage::StorageError& e) {
        ui::showError(e);
    }
}

bool SaveFirma() {
    CreateMainDatabase();
    try {
        store().replaceSingle(FirmaRecord);
        return true;
    } catch (const storage::StorageError& e) {
        ui::showError(e);
        return false;
    }
}

void UpgradeFirmaTable() {
    store().addMissingColumns();
}

} // namespace tandril::core
