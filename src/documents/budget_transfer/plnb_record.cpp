/*
 * Ties the order's record to its table, its store and the descriptor by which the shared document
 * code handles this kind. The three accessors build on each other: PlnBKind takes the store, the
 * store takes the schema, and each object is made on its first call and then shared. The single
 * global PlnBRecord is the working order for all of them, so whatever loads another order into it
 * changes what the screen and the print see.
 */
#include "documents/budget_transfer/plnb_record.h"

#include "documents/budget_transfer/plnb_lists.h"
#include "documents/common/order_columns.h"
#include "find/cls_find.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

PlnBDocument PlnBRecord;
std::int16_t PlnBFromArchive = 0;

// The seven columns listed here are the ones this kind adds; BudgetTransferColumns supplies the
// others. The column name "kod" and the member Kod must go on meaning the same field, as orders
// are found by it.
const storage::TableSchema<PlnBDocument>& PlnBSchema() {
    using R = PlnBDocument;
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("PlnBTable"),
        .columns = BudgetTransferColumns<R>({
            column(QStringLiteral("osnovanie"), &R::osnovanie)
                .captioned(QStringLiteral("Основание за плащане")),
            column(QStringLiteral("poiasnenia"), &R::poiasnenia)
                .captioned(QStringLiteral("Още пояснения")),
            column(QStringLiteral("VidDoc"), &R::VidDoc)
                .captioned(QStringLiteral("Вид на документа")),
            column(QStringLiteral("DocNum"), &R::DocNum)
                .captioned(QStringLiteral("Номер на документа")),
            column(QStringLiteral("DocDate"), &R::DocDate)
                .captioned(QStringLiteral("Дата на документа")),
            column(QStringLiteral("period1"), &R::period1)
                .captioned(QStringLiteral("Период, за който се плаща - от дата")),
            column(QStringLiteral("period2"), &R::period2)
                .captioned(QStringLiteral("Период, за който се плаща - до дата")),
        }),
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("PlnBIndex"),
    };
    return schema;
}

// The store keeps to PlnBRecord by address. Fetching the schema first also means the schema is
// destroyed after the store at exit.
DocumentStore<PlnBDocument>& PlnBDocuments() {
    // pDate is text: the date index orders the copies by the long-date text, then by number.
    static DocumentStore<PlnBDocument> store(
        PlnBSchema(),
        {QStringLiteral("PlnBDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Reports, &PlnBRecord, {}, SprRepeatedNumbers::Refuse);
    return store;
}

namespace {

// These captions are ready only once this file's globals are initialised, so PlnBKind must not be
// called from another file's global initialiser.
const QString kReplacedAccount = QStringLiteral("Заменя Сметка:");
const QString kReplacingAccount = QStringLiteral("Със Сметка:");

using R = PlnBDocument;

// A field F2 copies into every order, judged by its box's rule.
template <int N>
ReplaceField copied(const char* code, const char* column, storage::FixedText<N> R::*member,
                    ReplaceHow how, std::function<BoxRule(R&)> rule, const QString& caption = {}) {
    // The width N comes from the member, so fields of 85, 35 and 15 characters share this helper.
    // Code and column are read as Latin-1; a Cyrillic caption therefore comes as a QString.
    return {.code = QString::fromLatin1(code),
            .column = QString::fromLatin1(column),
            .how = how,
            .ruled = ruledBy(std::move(rule), member, caption)};
}

} // namespace

// In each copied entry the column name, the member and the member inside the rule must name the
// same field, or a value would be checked as one field and written to another. The find lists are
// passed as functions, not called here, and the archive flag goes by address, so the kind works on
// the live variable.
Kind<PlnBDocument>& PlnBKind() {
    static Kind<PlnBDocument> kind(
        {
            .tag = QStringLiteral("PlnB"),
            .title = QStringLiteral("Преводно нареждане за плащане от/към бюджета"),
            .tableKind = core::kPlnB,
            .findKind = find::kFindPlnB,
            .sprFindKind = find::kFindSprPlnB,
            .dateRule = DateRule::LongDateText,
            .ordererColumn = QStringLiteral("nareditel"),
            .sortRank = 1,
            .transferFile = QStringLiteral("PLNB.TXT"),
            .transferFields =
                TransferFieldsOf(PlnBSchema(), {{QStringLiteral("pDate"), TransferRule::LongDate}}),
            .replaceMode = QStringLiteral("1"),
            // The accounts are replaced where they stand; the payee, its bank's code and name
            // and the date of submission are copied into every order, each taken as its box
            // on the screen takes it.
            .replaceFields = {{QStringLiteral("1"), QStringLiteral("IBANp"), ReplaceHow::Account,
                               kReplacedAccount, kReplacingAccount, true},
                              {QStringLiteral("2"), QStringLiteral("IBANn"), ReplaceHow::Account,
                               kReplacedAccount, kReplacingAccount},
                              copied("3", "Poluchatel", &R::Poluchatel, ReplaceHow::CopyTrimmed,
                                     [](R& r) { return textRule(r, &R::Poluchatel); }),
                              copied("4", "BICp", &R::BICp, ReplaceHow::CopyTrimmed,
                                     [](R& r) { return textRule(r, &R::BICp, Stored::Upper); }),
                              copied("5", "Bankap", &R::Bankap, ReplaceHow::CopyTrimmed,
                                     [](R& r) { return textRule(r, &R::Bankap); }),
                              copied(
                                  "6", "pDate", &R::pDate, ReplaceHow::CopyAsTyped,
                                  [](R& r) { return filingDateRule(r, &R::pDate); },
                                  QStringLiteral("Дата на подаване"))},
            .upkeep = {.rank = 1,
                       .caption = QStringLiteral("Преводно Нареждане от/към Бюджета"),
                       .pickCaption = QStringLiteral("Изтрива Преводно Нареждане от/към Бюджета")},
            .lists = {PlnBFindList, SprPlnBFindList},
        },
        PlnBDocuments(), PlnBRecord, &PlnBFromArchive);
    return kind;
}

} // namespace tandril::documents
