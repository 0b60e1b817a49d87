/*
 * Ties the cash expense order to the generic document code. A schema joins the table's columns to
 * the record's fields, a store adds the indexes and the working record, and a descriptor combines
 * these with the titles, find lists and transfer settings. Each of the three is built on its first
 * use, so asking for the descriptor brings up the store and the schema as well. Store and
 * descriptor are given the same global record.
 */
#include "cash_desk/rko_record.h"

#include "cash_desk/rko_lists.h"
#include "find/find_kind.h"

namespace tandril::cash_desk {

using storage::column;

// The store below keeps to this object through its address, which stays valid for the whole run
// because the object is global.
RKODocument RKORecord;
std::int16_t RKOFromArchive = 0;

// The stored name and the member may differ in spelling, as EGN and egn do, so renaming a member
// must leave the text alone or existing tables no longer match. The key is stated twice, as a
// column name and as a member, and both must mean the same field.
const storage::TableSchema<RKODocument>& RKOSchema() {
    using R = RKODocument;
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("RKOTable"),
        .columns =
            {
                column(QStringLiteral("kod"), &R::Kod),
                column(QStringLiteral("Firma"), &R::Firma).captioned(QStringLiteral("Организация")),
                column(QStringLiteral("Bulstat"), &R::Bulstat).captioned(QStringLiteral("БУЛСТАТ")),
                column(QStringLiteral("RKOno"), &R::RKOno)
                    .captioned(QStringLiteral("Номер на ордера")),
                column(QStringLiteral("pdate"), &R::pDate).captioned(QStringLiteral("Дата")),
                column(QStringLiteral("Poluchatel"), &R::Poluchatel)
                    .captioned(QStringLiteral("Да се брои на")),
                column(QStringLiteral("Adress"), &R::Adress).captioned(QStringLiteral("Адрес")),
                column(QStringLiteral("Karta"), &R::Karta)
                    .captioned(QStringLiteral("Лична карта/издадена на/от")),
                column(QStringLiteral("EGN"), &R::egn).captioned(QStringLiteral("ЕГН")),
                column(QStringLiteral("Predstavitel"), &R::Predstavitel)
                    .captioned(QStringLiteral("Представител на")),
                column(QStringLiteral("palnomostno"), &R::Palnomostno)
                    .captioned(QStringLiteral("Пълномощно N/дата")),
                column(QStringLiteral("Osnovanie"), &R::osnovanie).captioned(QStringLiteral("За")),
                column(QStringLiteral("suma"), &R::suma).captioned(QStringLiteral("Сумата")),
            },
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("RKOIndex"),
    };
    return schema;
}

// The reports side opens RKOTable itself and keys it by RKOIndex, as the main side does. The
// order numbers have an index of their own, so that the next one is found without a walk.
documents::DocumentStore<RKODocument>& RKODocuments() {
    // In the date index kod follows pDate, so orders of one day stand in key order: keys 7 and 9
    // of the same date come as 7, then 9.
    static documents::DocumentStore<RKODocument> store(
        RKOSchema(),
        {QStringLiteral("RKODateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        documents::ReportsFile::Main, &RKORecord,
        {{QStringLiteral("RKOnoIndex"), {QStringLiteral("RKOno")}, false}});
    return store;
}

documents::Kind<RKODocument>& RKOKind() {
    // RKODocuments() runs while this object is being built, so the store is finished first and, as
    // statics are destroyed in reverse, outlives the descriptor. The transfer fields are derived
    // from the schema, which leaves no second column list here to keep in step.
    static documents::Kind<RKODocument> kind(
        {
            .tag = QStringLiteral("RKO"),
            .title = QStringLiteral("Разходен Касов Ордер"),
            .tableKind = core::kRKO,
            .findKind = find::kFindRKO,
            .sprFindKind = find::kFindSprRKO,
            .dateRule = documents::DateRule::Date,
            .ordererColumn = QStringLiteral("Poluchatel"),
            .sortRank = 11,
            .transferFile = QStringLiteral("RKO.TXT"),
            .transferFields = documents::TransferFieldsOf(RKOSchema()),
            .upkeep = {.rank = 9,
                       .caption = QStringLiteral("Разходен Касов Ордер"),
                       .name = QStringLiteral("Разходен  Касов Ордер"),
                       .deletedWord = QStringLiteral(" е изтрит."),
                       .storedBackBy = documents::StoredBackBy::Save},
            .lists = {RKOFindList, SprRKOFindList},
        },
        RKODocuments(), RKORecord, &RKOFromArchive);
    return kind;
}

} // namespace tandril::cash_desk
