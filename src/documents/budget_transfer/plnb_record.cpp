#include "documents/budget_transfer/plnb_record.h"

#include "documents/budget_transfer/plnb_lists.h"
#include "documents/common/order_columns.h"
#include "find/cls_find.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

PlnBDocument PlnBRecord;
std::int16_t PlnBFromArchive = 0;

const storage::TableSchema<PlnBDocument>& PlnBSchema() {
    using R = PlnBDocument;
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("PlnBTable"),
        .columns = BudgetTransferColumns<R>({
            column(QStringLiteral("osnovanie"), &R::osnovanie)
                .captioned(QStringLiteral("Основание за плащане")),
            column(QStringLiteral("poiasnenia"), &R::poiasnenia)
                .captioned(QStringLiteral("Още пояснения")),
            column(QStringLiteral("VidDoc"), &R::VidDoc).captioned(QStringLiteral("Вид документ")),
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

DocumentStore<PlnBDocument>& PlnBDocuments() {
    // pDate is text: the date index orders the copies by the long-date text, then by number.
    static DocumentStore<PlnBDocument> store(
        PlnBSchema(),
        {QStringLiteral("PlnBDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Reports, &PlnBRecord, {}, SprRepeatedNumbers::Refuse);
    return store;
}

namespace {

const QString kReplacedAccount = QStringLiteral("Заменя Сметка:");
const QString kReplacingAccount = QStringLiteral("Със Сметка:");

} // namespace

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
            // and the date of submission are copied into every order.
            .replaceFields =
                {{QStringLiteral("1"), QStringLiteral("IBANp"), ReplaceHow::Account,
                  kReplacedAccount, kReplacingAccount, true},
                 {QStringLiteral("2"), QStringLiteral("IBANn"), ReplaceHow::Account,
                  kReplacedAccount, kReplacingAccount},
                 {QStringLiteral("3"), QStringLiteral("Poluchatel"), ReplaceHow::CopyTrimmed},
                 {QStringLiteral("4"), QStringLiteral("BICp"), ReplaceHow::CopyTrimmed},
                 {QStringLiteral("5"), QStringLiteral("Bankap"), ReplaceHow::CopyTrimmed},
                 {QStringLiteral("6"), QStringLiteral("pDate"), ReplaceHow::CopyAsTyped}},
            .upkeep = {.rank = 1,
                       .caption = QStringLiteral("Преводно Нареждане от/към Бюджета"),
                       .pickCaption = QStringLiteral("Изтрива Преводно Нареждане от/към Бюджета")},
            .lists = {PlnBFindList, SprPlnBFindList},
        },
        PlnBDocuments(), PlnBRecord, &PlnBFromArchive);
    return kind;
}

} // namespace tandril::documents
