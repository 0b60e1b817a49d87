#include "documents/credit_transfer/pln_record.h"

#include "documents/credit_transfer/pln_lists.h"
#include "find/cls_find.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

PlnDocument PlnRecord;
std::int16_t PlnFromArchive = 0;

const storage::TableSchema<PlnDocument>& PlnSchema() {
    using R = PlnDocument;
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("PlnTable"),
        .columns =
            {
                column(QStringLiteral("kod"), &R::Kod),
                column(QStringLiteral("DoBanka"), &R::DoBanka),
                column(QStringLiteral("clon"), &R::Clon),
                column(QStringLiteral("adress"), &R::Adress),
                column(QStringLiteral("grad"), &R::Grad),
                column(QStringLiteral("pdate"), &R::pDate),
                column(QStringLiteral("poluchatel"), &R::Poluchatel),
                column(QStringLiteral("IBANp"), &R::IBANp),
                column(QStringLiteral("BICp"), &R::BICp),
                column(QStringLiteral("Bankap"), &R::Bankap),
                column(QStringLiteral("valuta"), &R::Valuta),
                column(QStringLiteral("suma"), &R::suma),
                column(QStringLiteral("osnovanie"), &R::osnovanie),
                column(QStringLiteral("poiasnenia"), &R::poiasnenia),
                column(QStringLiteral("nareditel"), &R::nareditel),
                column(QStringLiteral("IBANn"), &R::IBANn),
                column(QStringLiteral("BICn"), &R::BICn),
                column(QStringLiteral("paySystem"), &R::PaySystem),
                column(QStringLiteral("tax"), &R::tax),
                column(QStringLiteral("workDate"), &R::workDate),
                column(QStringLiteral("narMode"), &R::narMode),
                column(QStringLiteral("polMode"), &R::polMode),
                column(QStringLiteral("countryN"), &R::countryN),
                column(QStringLiteral("countryP"), &R::countryP),
                column(QStringLiteral("adressN"), &R::adressN),
                column(QStringLiteral("adressP"), &R::adressP),
                column(QStringLiteral("note"), &R::note),
                column(QStringLiteral("BNBno"), &R::BNBno),
            },
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("PlnIndex"),
    };
    return schema;
}

DocumentStore<PlnDocument>& PlnDocuments() {
    static DocumentStore<PlnDocument> store(
        PlnSchema(),
        {QStringLiteral("PlnDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Main, &PlnRecord);
    return store;
}

Kind<PlnDocument>& PlnKind() {
    static Kind<PlnDocument> kind(
        {
            .tag = QStringLiteral("Pln"),
            .title = QStringLiteral("Преводно нареждане за кредитен превод"),
            .tableKind = core::kPln,
            .findKind = find::kFindPln,
            .sprFindKind = find::kFindSprPln,
            .dateRule = DateRule::LongDateText,
            .ordererColumn = QStringLiteral("nareditel"),
            .sortRank = 4,
            .transferFile = QStringLiteral("Pln.TXT"),
            .replaceMode = QStringLiteral("4"),
            .replaceFields = {{QStringLiteral("1"), QStringLiteral("IBANp")},
                              {QStringLiteral("2"), QStringLiteral("IBANn")}},
            .upkeep = {.rank = 4,
                       .caption = QStringLiteral("Преводно Нареждане за Кредитет Превод")},
            .lists = {PlnFindList, SprPlnFindList},
        },
        PlnDocuments(), PlnRecord, &PlnFromArchive);
    return kind;
}

} // namespace tandril::documents
