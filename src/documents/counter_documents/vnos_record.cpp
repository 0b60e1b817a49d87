/*
 * Holds the record on screen and describes how it is stored, listed and numbered. VnosKind asks
 * VnosDocuments for the store, which in turn takes its columns from VnosSchema. Schema and store
 * are built on first use, so no fixed start order is needed. Store and kind both refer to the one
 * VnosRecord.
 */
#include "documents/counter_documents/vnos_record.h"

#include "documents/common/order_columns.h"
#include "documents/counter_documents/counter_kind_info.h"
#include "documents/counter_documents/vnos_lists.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

VnosDocument VnosRecord;
std::int16_t VnosFromArchive = 0;

const storage::TableSchema<VnosDocument>& VnosSchema() {
    using R = VnosDocument;
    // Six head fields and the seven columns below make the 13 fields of VnosDocument, in the same
    // order. Some column names differ from the members in case, as BankaP does from Bankap; the
    // string is the name in the table.
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("VnosTable"),
        .columns = JoinColumns<R>({
            PlaceHeadColumns<R>(),
            {
                column(QStringLiteral("nareditel"), &R::nareditel)
                    .captioned(QStringLiteral("В полза на - име")),
                column(QStringLiteral("IBANp"), &R::IBANp)
                    .captioned(QStringLiteral("IBAN на получателя")),
                column(QStringLiteral("BankaP"), &R::Bankap)
                    .captioned(QStringLiteral("При банка - банка, име")),
                column(QStringLiteral("valuta"), &R::Valuta)
                    .captioned(QStringLiteral("Вид валута")),
                column(QStringLiteral("suma"), &R::suma).captioned(QStringLiteral("Сума")),
                column(QStringLiteral("Vnositel"), &R::vnositel)
                    .captioned(QStringLiteral("Вносител - име")),
                column(QStringLiteral("osnovanie"), &R::osnovanie)
                    .captioned(QStringLiteral("Основание за внасяне")),
            },
        }),
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("VnosIndex"),
    };
    return schema;
}

DocumentStore<VnosDocument>& VnosDocuments() {
    // The number follows the date in the index, so slips of one day still have distinct, ordered
    // keys. The store gets the address of VnosRecord, not a copy.
    static DocumentStore<VnosDocument> store(
        VnosSchema(),
        {QStringLiteral("VnosDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Main, &VnosRecord);
    return store;
}

// VnosLists is passed uncalled, while VnosDocuments() runs at once and so builds the store before
// KindOf starts.
Kind<VnosDocument>& VnosKind() {
    return counter::KindOf<VnosDocument>({"Vnos", "Вносна бележка", core::kVnos, find::kFindVnos,
                                          find::kFindSprVnos, "6", "IBANp", 7,
                                          counter::Upkeep(6, QStringLiteral("Вносна Бележка"))},
                                         VnosLists, VnosDocuments(), VnosRecord, VnosFromArchive);
}

} // namespace tandril::documents
