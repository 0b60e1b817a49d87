/*
 * Binds the counterparty record to its database table and holds the one page of rows its screens
 * share. The schema feeds a single store, and reads and writes here go through that store. Rows
 * read are copied into KlientPage, where callers edit them in place, and a row goes back to the
 * table by its entry index. The storage calls wrapped in WithErrorBox turn a failure into a false
 * result or an empty row list, while the index rebuild lets its error through to the caller.
 */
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
                column(QStringLiteral("KlIme"), &KlientRow::KlIme).captioned(QStringLiteral("Име")),
                column(QStringLiteral("grad"), &KlientRow::Grad)
                    .captioned(QStringLiteral("Селище")),
                column(QStringLiteral("street"), &KlientRow::street)
                    .captioned(QStringLiteral("Адрес")),
                column(QStringLiteral("Bulstat"), &KlientRow::Bulstat)
                    .captioned(QStringLiteral("Булстат")),
                column(QStringLiteral("MOL"), &KlientRow::MOL)
                    .captioned(QStringLiteral("Мат. отг. лице")),
                column(QStringLiteral("phone"), &KlientRow::Phone)
                    .captioned(QStringLiteral("Коментар")),
                column(QStringLiteral("BankIme"), &KlientRow::BankIme)
                    .captioned(QStringLiteral("Банка")),
                column(QStringLiteral("IBAN"), &KlientRow::IBAN).captioned(QStringLiteral("IBAN")),
                column(QStringLiteral("BIC"), &KlientRow::BIC).captioned(QStringLiteral("BIC")),
                column(QStringLiteral("BAE"), &KlientRow::BAE).captioned(QStringLiteral("BAE")),
                column(QStringLiteral("bgrad"), &KlientRow::bgrad)
                    .captioned(QStringLiteral("Селище на банката")),
                column(QStringLiteral("bstreet"), &KlientRow::bstreet)
                    .captioned(QStringLiteral("Адрес на банката")),
            },
        .keyColumn = QStringLiteral("kod"),
        .key = &KlientRow::Kod,
        .keyIndex = QStringLiteral("KlientIndex"),
    };
    return schema;
}

storage::TableStore<KlientRow>& KlientTable() {
    // Built on the first call, so the main database is not asked for during static initialisation.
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
    // A failed read leaves `rows` empty, so the caller gets the same false as for an empty table
    // and the old page stays.
    core::WithErrorBox([&] { rows = KlientTable().pageFrom(fromKod, kKlientPageRows); });
    return FillKlientPage(rows);
}

bool FillKlientPage(const std::vector<KlientRow>& rows) {
    if (rows.empty()) {
        // Leaving before the reset keeps the old page; KlientDirectory::readPage clears it itself
        // in this case.
        return false;
    }
    // Entry 22 is never filled; the read resets every entry it does not fill.
    KlientPage.assign(kKlientPageRows + 2, KlientRow{});
    // The first row lands in entry 1: 5 rows fill entries 1 to 5 and leave 6 to 22 blank. The copy
    // has no bound of its own, so `rows` must not exceed 22.
    std::copy(rows.begin(), rows.end(), KlientPage.begin() + 1);
    return true;
}

bool WriteKlientRow(int entry, int warn) {
    // The limit follows the page's present size: entry 22 is accepted after a read that found
    // rows, but not at program start. Entry 0 is valid too.
    if (entry < 0 || entry >= int(KlientPage.size())) {
        return false;
    }
    const KlientRow& row = KlientPage[std::size_t(entry)];
    // A blank row has code 0, so KlientDirectory::store gives it a number before calling here.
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
