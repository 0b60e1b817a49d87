/*
 * Describes the budget payment order to the generic document code: how the record maps to table
 * columns, which store keeps it, and how it is numbered, listed, transferred and searched for
 * replacements. Each layer is built once, on first use, from the one below: BPlnKind asks for
 * BPlnDocuments, which asks for BPlnSchema. Store and kind are both bound to the same global
 * BPlnRecord, so they work on the order the screen shows.
 */
#include "documents/budget_payment/bpln_record.h"

#include "documents/budget_payment/bpln_lists.h"
#include "documents/common/order_columns.h"
#include "find/cls_find.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

// The store is given this object's address and the kind that of BPlnFromArchive, so both must live
// as long as the program and cannot move into a window.
BPlnDocument BPlnRecord;
std::int16_t BPlnFromArchive = 0;

// Other places repeat these column names as plain strings the compiler cannot check: the date
// index uses kod, and the kind uses nareditel, IBANp and budjetKod. Rename a column there as well.
const storage::TableSchema<BPlnDocument>& BPlnSchema() {
    using R = BPlnDocument;
    // The columns shared by the payment orders come first, and the 18 listed here complete the
    // record's 24 fields. The grad column is handed in separately because in this kind it holds
    // the submission number and needs its own caption.
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("BPlnTable"),
        .columns = JoinColumns<R>({
            OrderHeadColumns<R>(column(QStringLiteral("grad"), &R::Grad)
                                    .captioned(QStringLiteral("Номер на подаване")),
                                QStringLiteral("Дата на подаване")),
            {
                column(QStringLiteral("poluchatel"), &R::Poluchatel)
                    .captioned(QStringLiteral("Платете на - име на получателя")),
                column(QStringLiteral("IBANp"), &R::IBANp)
                    .captioned(QStringLiteral("IBAN на получателя")),
                column(QStringLiteral("Bankap"), &R::Bankap)
                    .captioned(QStringLiteral("При банка - име на банката на получателя")),
                column(QStringLiteral("PayType"), &R::PayType)
                    .captioned(QStringLiteral("Вид плащане")),
                column(QStringLiteral("valuta"), &R::Valuta)
                    .captioned(QStringLiteral("Вид валута")),
                column(QStringLiteral("suma"), &R::suma).captioned(QStringLiteral("Сума")),
                column(QStringLiteral("osnovanie"), &R::osnovanie)
                    .captioned(QStringLiteral("Основание за плащане-код (БУЛСТАТ)")),
                column(QStringLiteral("paragraf"), &R::paragraf)
                    .captioned(QStringLiteral("Параграф по ЕБК/Вид данъчно задължение")),
                column(QStringLiteral("period1"), &R::period1)
                    .captioned(QStringLiteral("Период, за който е плащането - начало")),
                column(QStringLiteral("period2"), &R::period2)
                    .captioned(QStringLiteral("Период, за който е плащането - край")),
                column(QStringLiteral("VidDoc"), &R::VidDoc)
                    .captioned(QStringLiteral("Вид документ")),
                column(QStringLiteral("DocNum"), &R::DocNum)
                    .captioned(QStringLiteral("Номер на документа")),
                column(QStringLiteral("DocDate"), &R::DocDate)
                    .captioned(QStringLiteral("Дата на документа")),
                column(QStringLiteral("nareditel"), &R::nareditel)
                    .captioned(QStringLiteral(
                        "Наредител - име на иницииращия плащането бюджетен разпоредител")),
                column(QStringLiteral("WorkKod"), &R::WorkKod)
                    .captioned(QStringLiteral("Код дейност")),
                column(QStringLiteral("WorkDate"), &R::WorkDate)
                    .captioned(QStringLiteral("Дата на изпълнение")),
                column(QStringLiteral("budjetKod"), &R::budjetKod)
                    .captioned(QStringLiteral("Код на бюджетен разпоредител")),
                column(QStringLiteral("SEBRA"), &R::SEBRA)
                    .captioned(QStringLiteral("Вид плащане в СЕБРА")),
            },
        }),
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("BPlnIndex"),
    };
    return schema;
}

// The date index has kod as its second column, so copies of one day follow by number: 7 comes
// before 12.
DocumentStore<BPlnDocument>& BPlnDocuments() {
    // Dates are stored as ISO text, so the date index walks the copies in calendar order.
    static DocumentStore<BPlnDocument> store(
        BPlnSchema(),
        {QStringLiteral("BplnDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Reports, &BPlnRecord, {}, SprRepeatedNumbers::Refuse);
    return store;
}

// Returns a reference to the one descriptor, so whatever is later added to it is seen by every
// user of the kind.
Kind<BPlnDocument>& BPlnKind() {
    // The transfer fields are taken from the schema, so a column added there joins the transfer
    // without a second list to keep. The find lists are given as functions and not called here,
    // which leaves building them to the moment a list is wanted.
    static Kind<BPlnDocument> kind(
        {
            .tag = QStringLiteral("BPln"),
            .title = QStringLiteral("Бюджетно Платежно Нареждане"),
            .tableKind = core::kBPln,
            .findKind = find::kFindBPln,
            .sprFindKind = find::kFindSprBPln,
            .dateRule = DateRule::Date,
            .ordererColumn = QStringLiteral("nareditel"),
            .sortRank = 3,
            .transferFile = QStringLiteral("BPLN.TXT"),
            .transferFields = TransferFieldsOf(BPlnSchema()),
            .replaceMode = QStringLiteral("3"),
            .replaceFields = {{QStringLiteral("1"), QStringLiteral("IBANp")},
                              {QStringLiteral("2"), QStringLiteral("budjetKod"), ReplaceHow::Code}},
            .upkeep = {.rank = 3, .caption = QStringLiteral("Бюджетно Платежно Нареждане")},
            .lists = {BPlnFindList, SprBPlnFindList},
        },
        BPlnDocuments(), BPlnRecord, &BPlnFromArchive);
    return kind;
}

} // namespace tandril::documents
