/*
 * Holds the one receipt order in memory and ties it to its table, its store and its kind
 * descriptor. The schema maps members to columns, the store is built on the schema and the address
 * of PKORecord, and the descriptor joins the store, the record and the archive flag for the shared
 * document code. The three are built on first use, so asking for the descriptor also creates the
 * store and the schema, in the order they need.
 */
#include "cash_desk/pko_record.h"

#include "cash_desk/pko_lists.h"
#include "find/find_kind.h"

namespace tandril::cash_desk {

using storage::column;

PKODocument PKORecord;
std::int16_t PKOFromArchive = 0;

const storage::TableSchema<PKODocument>& PKOSchema() {
    using R = PKODocument;
    // The kind's transfer fields are derived from this schema, so a change of columns reaches the
    // transfer as well as the table. The amount in words that the print shows has no column here.
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("PKOTable"),
        .columns =
            {
                column(QStringLiteral("kod"), &R::Kod),
                column(QStringLiteral("Firma"), &R::Firma).captioned(QStringLiteral("Организация")),
                column(QStringLiteral("Bulstat"), &R::Bulstat).captioned(QStringLiteral("БУЛСТАТ")),
                column(QStringLiteral("PKOno"), &R::PKOno)
                    .captioned(QStringLiteral("Номер на ордера")),
                column(QStringLiteral("pdate"), &R::pDate).captioned(QStringLiteral("Дата")),
                column(QStringLiteral("Vnositel"), &R::vnositel)
                    .captioned(QStringLiteral("Да се приеме от")),
                column(QStringLiteral("Osnovanie"), &R::osnovanie)
                    .captioned(QStringLiteral("За/срещу")),
                column(QStringLiteral("suma"), &R::suma).captioned(QStringLiteral("Сумата")),
            },
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("PKOIndex"),
    };
    return schema;
}

// The reports side opens PKOTable itself, keyed by an index of its own beside PKOIndex. The
// order numbers have an index of their own, so that the next one is found without a walk.
documents::DocumentStore<PKODocument>& PKODocuments() {
    // The number stands second in the date index to order the documents of one day: numbers 9 and
    // 4 of the same date come out as 4, then 9.
    static documents::DocumentStore<PKODocument> store(
        PKOSchema(),
        {QStringLiteral("PKODateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        documents::ReportsFile::Main, &PKORecord,
        {{QStringLiteral("SprPKOIndex"), {QStringLiteral("kod")}},
         {QStringLiteral("PKOnoIndex"), {QStringLiteral("PKOno")}, false}});
    return store;
}

documents::Kind<PKODocument>& PKOKind() {
    // The find lists are passed as functions and are not called here, whereas PKODocuments() is
    // called and must return before the descriptor is built.
    static documents::Kind<PKODocument> kind(
        {
            .tag = QStringLiteral("PKO"),
            .title = QStringLiteral("Приходен Касов Ордер"),
            .tableKind = core::kPKO,
            .findKind = find::kFindPKO,
            .sprFindKind = find::kFindSprPKO,
            .dateRule = documents::DateRule::Date,
            .ordererColumn = QStringLiteral("vnositel"),
            .sortRank = 10,
            .transferFile = QStringLiteral("PKO.TXT"),
            .transferFields = documents::TransferFieldsOf(PKOSchema()),
            .upkeep = {.rank = 8,
                       .caption = QStringLiteral("Приходен Касов Ордер"),
                       .deletedWord = QStringLiteral(" е изтрит."),
                       .storedBackBy = documents::StoredBackBy::Save},
            .lists = {PKOFindList, SprPKOFindList},
        },
        PKODocuments(), PKORecord, &PKOFromArchive);
    return kind;
}

} // namespace tandril::cash_desk
