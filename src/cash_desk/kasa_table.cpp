/*
 * Keeps the current page of the cash book in one shared array and moves rows between that array
 * and the table. Rows read into it are written back under the numbers they carry. AppendKasaRow
 * goes round the array: it takes a row of its own, gives it a fresh number and stores it in the
 * same transaction.
 */
#include "cash_desk/kasa_table.h"

#include "core/database.h"
#include "platform/ui/message_door.h"

#include <algorithm>

namespace tandril::cash_desk {

using storage::column;

std::array<KasaRow, kKasaPageRows + 1> KasaPage;

const storage::TableSchema<KasaRow>& KasaSchema() {
    using R = KasaRow;
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("KasaTable"),
        .columns =
            {
                column(QStringLiteral("kod"), &R::Kod),
                column(QStringLiteral("DocNo"), &R::DocNo),
                column(QStringLiteral("DocDate"), &R::DocDate),
                column(QStringLiteral("Note"), &R::Note),
                column(QStringLiteral("Prihod"), &R::Prihod),
                column(QStringLiteral("Razhod"), &R::Razhod),
            },
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("KasaIndex"),
    };
    return schema;
}

storage::TableStore<KasaRow>& KasaTable() {
    static storage::TableStore<KasaRow> table(core::mainDatabase(), KasaSchema());
    return table;
}

void ReadKasaPage(std::int32_t fromKod) {
    const std::vector<KasaRow> rows = KasaTable().pageFrom(fromKod, kKasaPageRows);
    // Clearing first leaves number 0 in the elements past a short page, and WriteKasaRow turns
    // those away.
    KasaPage.fill(KasaRow{});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        KasaPage[i + 1] = rows[i];
    }
}

bool WriteKasaRow(int entry, bool tell) {
    const KasaRow& row = KasaPage.at(std::size_t(entry));
    if (row.Kod == 0) {
        if (tell) {
            ui::message(QStringLiteral("Не е посочен код."));
        }
        return false;
    }
    KasaTable().write(row);
    return true;
}

void AppendKasaRow(KasaRow row, std::int32_t after) {
    auto& table = KasaTable();
    table.open();
    storage::Transaction t(table.connection());
    const auto last = table.last();
    // With 7 as the last stored number and `after` 9 the row gets 10; an empty table with `after`
    // 0 gives 1.
    row.Kod = std::max(last ? last->Kod : 0, after) + 1;
    table.write(row);
    t.commit();
}

} // namespace tandril::cash_desk
