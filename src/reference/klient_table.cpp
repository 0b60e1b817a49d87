#include "reference/klient_table.h"

#include "core/database.h"
#include "core/storage_calls.h"
#include "find/cls_find.h"
#include "platform/ui/message_door.h"

#include <algorithm>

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
    KlientTable().rebuildKeyIndex();
}

bool OpenKlientTable() {
    return core::WithErrorBox([] { KlientTable().open(); });
}

bool ReadKlientPage(std::int32_t fromKod) {
    std::vector<KlientRow> rows;
    core::WithErrorBox([&] { rows = KlientTable().pageFrom(fromKod, kKlientPageRows); });
    if (rows.empty()) {
        return false;
    }
    // Entry 22 is never filled; the read resets every entry it does not fill.
    KlientPage.assign(kKlientPageRows + 2, KlientRow{});
    std::copy(rows.begin(), rows.end(), KlientPage.begin() + 1);
    return true;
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
    return core::WithErrorBox([&] { KlientTable().write(row); });
}

QString ChooseKlient() {
    return find::ChooseFromFindList();
}

} // namespace tandril::reference
