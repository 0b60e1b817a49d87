#include "reference/klient_table.h"

#include "core/database.h"
#include "find/cls_find.h"
#include "platform/ui/message_door.h"

namespace tandril::reference {

using storage::column;

std::vector<KlientRow> KlientPage(kKlientPageRows + 1);

const storage::TableSchema<KlientRow>& KlientSchema() {
    static const storage::TableSchema<KlientRow> schema{
        .table = QStringLiteral("KlientTable"),
        .columns =
            {
                column(QStringLiteral("kod"), &KlientRow::Kod),
                column(QStringLiteral("KlIme"), &KlientRow::KlIme),
                column(QStringLiteral("grad"), &KlientRow::Grad),
                column(QStringLiteral("street"), &KlientRow::street),
                column(QStringLiteral("Bulstat"), &KlientRow::Bulstat),
                column(QStringLiteral("MOL"), &KlientRow::MOL),
                column(QStringLiteral("phone"), &KlientRow::Phone),
                column(QStringLiteral("BankIme"), &KlientRow::BankIme),
                column(QStringLiteral("IBAN"), &KlientRow::IBAN),
                column(QStringLiteral("BIC"), &KlientRow::BIC),
                column(QStringLiteral("BAE"), &KlientRow::BAE),
                column(QStringLiteral("bgrad"), &KlientRow::bgrad),
                column(QStringLiteral("bstreet"), &KlientRow::bstreet),
            },
        .keyColumn = QStringLiteral("kod"),
        .key = &KlientRow::Kod,
        .keyIndex = QStringLiteral("KlientIndex"),
    };
    return schema;
}

storage::TableStore<KlientRow>& KlientTable() {
    static storage::TableStore<KlientRow> store(core::mainDatabase(), KlientSchema());
    return store;
}

void RebuildKlientIndex() {
    try {
        KlientTable().rebuildKeyIndex();
    } catch (const storage::StorageError&) {
    }
}

bool OpenKlientTable() {
    try {
        KlientTable().open();
        return true;
    } catch (const storage::StorageError& e) {
        ui::showError(e);
        return false;
    }
}

bool ReadKlientPage(std::int32_t fromKod) {
    try {
        const std::vector<KlientRow> rows = KlientTable().pageFrom(fromKod, kKlientPageRows);
        if (rows.empty()) {
            return false;
        }
        // Entry 22 is never filled; the read resets every entry it does not fill.
        KlientPage.assign(kKlientPageRows + 2, KlientRow{});
        for (std::size_t i = 0; i < rows.size(); ++i) {
            KlientPage[i + 1] = rows[i];
        }
        return true;
    } catch (const storage::StorageError& e) {
        ui::showError(e);
        return false;
    }
}

bool WriteKlientRow(int entry, int warn) {
    if (entry < 0 || entry >= int(KlientPage.size())) {
        return false;
    }
    const KlientRow& row = KlientPage[std::size_t(entry)];
    if (row.Kod < 1) {
        if (warn == 1) {
            ui::message(QStringLiteral("Не е посочен код."));
        }
        return false;
    }
    try {
        KlientTable().write(row);
        return true;
    } catch (const storage::StorageError& e) {
        ui::showError(e);
        return false;
    }
}

QString ChooseKlient() {
    return find::ChooseFromFindList();
}

} // namespace tandril::reference
