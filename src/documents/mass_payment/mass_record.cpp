/*
 * Defines the order on screen and three objects built on first use: the table schema, the store
 * over it and the kind's descriptor. MassKind calls for the store and the schema, and the store
 * calls for the schema, so whichever is asked for first, what it needs is made in time.
 * MigrateMassTable works on the store's main table.
 */
#include "documents/mass_payment/mass_record.h"

#include "core/storage_calls.h"
#include "documents/common/order_columns.h"
#include "documents/mass_payment/mass_lists.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

MassDocument MassRecord;

const storage::TableSchema<MassDocument>& MassSchema() {
    using R = MassDocument;
    // The shared head columns come first and the kind's own follow, in the order of the fields of
    // MassDocument. A number after the member is the column's width where it differs from the
    // field's: kaseta has a column of 22 and a field of 20.
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("MassTable"),
        .columns = JoinColumns<R>({
            PlaceHeadColumns<R>(),
            {
                column(QStringLiteral("IBANn"), &R::IBANn)
                    .captioned(QStringLiteral("IBAN при Вас")),
                column(QStringLiteral("BICn"), &R::BICn).captioned(QStringLiteral("BIC")),
                column(QStringLiteral("nareditel"), &R::nareditel)
                    .captioned(QStringLiteral("Клиент - име")),
                column(QStringLiteral("valuta"), &R::Valuta)
                    .captioned(QStringLiteral("Вид валута")),
                column(QStringLiteral("suma"), &R::suma).captioned(QStringLiteral("Сума")),
                column(QStringLiteral("paper"), &R::paper, 85).captioned(QStringLiteral("Хартия")),
                column(QStringLiteral("disk"), &R::disk, 85).captioned(QStringLiteral("Дискета")),
                column(QStringLiteral("lenta"), &R::lenta, 85).captioned(QStringLiteral("Лента")),
                column(QStringLiteral("kaseta"), &R::kaseta, 22)
                    .captioned(QStringLiteral("Касета")),
                column(QStringLiteral("rows"), &R::rows).captioned(QStringLiteral("Брой редове")),
                column(QStringLiteral("kontrol"), &R::kontrol, 35)
                    .captioned(QStringLiteral("Контролен код")),
            },
        }),
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("MassIndex"),
    };
    return schema;
}

DocumentStore<MassDocument>& MassDocuments() {
    // The store is given the address of MassRecord, and MassKind is given the same object; the two
    // must go on naming one record.
    static DocumentStore<MassDocument> store(MassSchema(), {}, ReportsFile::None, &MassRecord);
    return store;
}

bool MigrateMassTable() {
    // The store is fetched and the table looked for inside the guarded call, so an error there is
    // reported in the same way as one from adding columns.
    return core::WithErrorBox([] {
        auto& table = MassDocuments().main();
        // A missing table is not made here: the first open makes it whole.
        if (table.connection().tableExists(table.table())) {
            table.addMissingColumns();
        }
    });
}

} // namespace tandril::documents

namespace tandril::documents {

Kind<MassDocument>& MassKind() {
    // The transfer fields are taken from the schema, so a change to its columns bears on the
    // transfer file too. The find list is given as a function and is not built here.
    static Kind<MassDocument> kind(
        {
            .tag = QStringLiteral("Mass"),
            .title = QStringLiteral("Преводно нареждане за масово плащане"),
            .tableKind = core::kMass,
            .findKind = find::kFindMass,
            .dateRule = DateRule::ShortDateText,
            .ordererColumn = QStringLiteral("nareditel"),
            .sortRank = 6,
            .transferFile = QStringLiteral("Mass.TXT"),
            // The date is a short-date text and comes back as it went.
            .transferFields = TransferFieldsOf(MassSchema()),
            .listedInReports = false,
            .lists = {MassFindList},
        },
        MassDocuments(), MassRecord);
    return kind;
}

} // namespace tandril::documents
