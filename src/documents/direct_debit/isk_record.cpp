/*
 * Holds the order on screen and builds three objects over it: the table schema, the document store
 * and the kind descriptor. Each is a function-local static, made on the first call and kept. The
 * store is made from the schema, and the kind from the store and the schema, so the columns are
 * described in one place. Store and kind are both given the global IskRecord, so they work on the
 * same order.
 */
#include "documents/direct_debit/isk_record.h"

#include "documents/common/order_columns.h"
#include "documents/direct_debit/isk_lists.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

IskDocument IskRecord;
std::int16_t IskFromArchive = 0;

const storage::TableSchema<IskDocument>& IskSchema() {
    using R = IskDocument;
    // A common helper supplies the column list; this kind passes in its two name columns and the
    // wordings that differ.
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("IskTable"),
        .columns =
            TransferOrderColumns<R>(column(QStringLiteral("Platec"), &R::Platec)
                                        .captioned(QStringLiteral("Платец - име на платеца")),
                                    column(QStringLiteral("Poluchatel"), &R::Poluchatel)
                                        .captioned(QStringLiteral("Получател - име")),
                                    QStringLiteral("платеца"), QStringLiteral("получателя"),
                                    QStringLiteral("Основание за превод")),
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("IskIndex"),
    };
    return schema;
}

DocumentStore<IskDocument>& IskDocuments() {
    // The date index runs over pDate and then kod, so orders with the same date text follow each
    // other by key.
    static DocumentStore<IskDocument> store(
        IskSchema(),
        {QStringLiteral("IskDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Main, &IskRecord);
    return store;
}

Kind<IskDocument>& IskKind() {
    // The replace choices pair "1" with the payer's account, IBANp, and "2" with the recipient's,
    // IBANn. These and ordererColumn are column names given as text, so renaming a column means
    // changing them here too.
    static Kind<IskDocument> kind(
        {
            .tag = QStringLiteral("Isk"),
            .title = QStringLiteral("Преводно Нареждане за Директен Дебит"),
            .tableKind = core::kIsk,
            .findKind = find::kFindIsk,
            .sprFindKind = find::kFindSprIsk,
            .dateRule = DateRule::LongDateText,
            // The sort takes the recipient, who orders the debit.
            .ordererColumn = QStringLiteral("Poluchatel"),
            .sortRank = 5,
            .transferFile = QStringLiteral("ISK.TXT"),
            .transferFields =
                TransferFieldsOf(IskSchema(), {{QStringLiteral("pDate"), TransferRule::LongDate}}),
            .replaceMode = QStringLiteral("5"),
            .replaceFields = {{QStringLiteral("1"), QStringLiteral("IBANp")},
                              {QStringLiteral("2"), QStringLiteral("IBANn")}},
            .upkeep = {.rank = 5,
                       .caption = QStringLiteral("Преводно Нареждане за Директен Дебит")},
            .lists = {IskFindList, SprIskFindList},
        },
        IskDocuments(), IskRecord, &IskFromArchive);
    return kind;
}

} // namespace tandril::documents
