#include "documents/budget_payment/bpln_record.h"

#include "documents/budget_payment/bpln_lists.h"
#include "documents/common/order_columns.h"
#include "find/cls_find.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

BPlnDocument BPlnRecord;
std::int16_t BPlnFromArchive = 0;

const storage::TableSchema<BPlnDocument>& BPlnSchema() {
    using R = BPlnDocument;
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("BPlnTable"),
        .columns = JoinColumns<R>({
            OrderHeadColumns<R>(),
            {
                column(QStringLiteral("poluchatel"), &R::Poluchatel),
                column(QStringLiteral("IBANp"), &R::IBANp),
                column(QStringLiteral("Bankap"), &R::Bankap),
                column(QStringLiteral("PayType"), &R::PayType),
                column(QStringLiteral("valuta"), &R::Valuta),
                column(QStringLiteral("suma"), &R::suma),
                column(QStringLiteral("osnovanie"), &R::osnovanie),
                column(QStringLiteral("paragraf"), &R::paragraf),
                column(QStringLiteral("period1"), &R::period1),
                column(QStringLiteral("period2"), &R::period2),
                column(QStringLiteral("VidDoc"), &R::VidDoc),
                column(QStringLiteral("DocNum"), &R::DocNum),
                column(QStringLiteral("DocDate"), &R::DocDate),
                column(QStringLiteral("nareditel"), &R::nareditel),
                column(QStringLiteral("WorkKod"), &R::WorkKod),
                column(QStringLiteral("WorkDate"), &R::WorkDate),
                column(QStringLiteral("budjetKod"), &R::budjetKod),
                column(QStringLiteral("SEBRA"), &R::SEBRA),
            },
        }),
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("BPlnIndex"),
    };
    return schema;
}

DocumentStore<BPlnDocument>& BPlnDocuments() {
    // Dates are stored as ISO text, so the date index walks the copies in calendar order.
    static DocumentStore<BPlnDocument> store(
        BPlnSchema(),
        {QStringLiteral("BplnDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Reports, &BPlnRecord, {}, SprRepeatedNumbers::Refuse);
    return store;
}

Kind<BPlnDocument>& BPlnKind() {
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
