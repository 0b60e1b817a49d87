/*
 * Holds the record on screen and describes how it is stored, listed and numbered. RazKind asks
 * RazDocuments for the store, which in turn takes its columns from RazSchema. Schema and store are
 * built on first use, so callers need not start them in a set order. Store and kind both refer to
 * the one RazRecord.
 */
#include "documents/counter_documents/raz_record.h"

#include "documents/common/order_columns.h"
#include "documents/counter_documents/counter_kind_info.h"
#include "documents/counter_documents/raz_lists.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

RazDocument RazRecord;
std::int16_t RazFromArchive = 0;

const storage::TableSchema<RazDocument>& RazSchema() {
    using R = RazDocument;
    // The six head fields come first, then the eight columns below, which makes the 14 fields of
    // RazDocument in their own order. Keep both sides in step when adding a field.
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("RazTable"),
        .columns = JoinColumns<R>({
            PlaceHeadColumns<R>(),
            {
                column(QStringLiteral("nareditel"), &R::nareditel)
                    .captioned(QStringLiteral("Наредител - име")),
                column(QStringLiteral("IBANn"), &R::IBANn)
                    .captioned(QStringLiteral("IBAN на наредителя")),
                column(QStringLiteral("BankaN"), &R::BankaN)
                    .captioned(QStringLiteral("При банка - банка, име")),
                column(QStringLiteral("valuta"), &R::Valuta)
                    .captioned(QStringLiteral("Вид валута")),
                column(QStringLiteral("suma"), &R::suma).captioned(QStringLiteral("Сума")),
                column(QStringLiteral("poluchatel"), &R::Poluchatel)
                    .captioned(QStringLiteral(
                        "Упълномощавам - трите имена на лицето, упълномощено да получи сумата")),
                column(QStringLiteral("Pasport"), &R::pasport)
                    .captioned(QStringLiteral("Паспорт, серия N")),
                column(QStringLiteral("egn"), &R::egn).captioned(QStringLiteral("ЕГН")),
            },
        }),
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("RazIndex"),
    };
    return schema;
}

DocumentStore<RazDocument>& RazDocuments() {
    // The date index has the number as its second part, so documents of the same date still have
    // distinct, ordered keys. The store gets the address of RazRecord, not a copy.
    static DocumentStore<RazDocument> store(
        RazSchema(),
        {QStringLiteral("RazDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Main, &RazRecord);
    return store;
}

// RazLists is passed uncalled, while RazDocuments() runs at once and so builds the store before
// KindOf starts.
Kind<RazDocument>& RazKind() {
    return counter::KindOf<RazDocument>({"Raz", "Нареждане-разписка", core::kRaz, find::kFindRaz,
                                         find::kFindSprRaz, "7", "IBANn", 8,
                                         counter::Upkeep(7, QStringLiteral("Нареждане-Разписка"))},
                                        RazLists, RazDocuments(), RazRecord, RazFromArchive);
}

} // namespace tandril::documents
