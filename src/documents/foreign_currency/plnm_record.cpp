#include "documents/foreign_currency/plnm_record.h"

#include "documents/common/order_columns.h"
#include "documents/foreign_currency/plnm_lists.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

PlnMDocument PlnMRecord;
std::int16_t PlnMFromArchive = 0;

const storage::TableSchema<PlnMDocument>& PlnMSchema() {
    using R = PlnMDocument;
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("PlnMTable"),
        .columns = JoinColumns<R>({
            {
                column(QStringLiteral("kod"), &R::Kod),
                column(QStringLiteral("DoBanka"), &R::DoBanka),
                column(QStringLiteral("Centre"), &R::Centre),
                column(QStringLiteral("adress"), &R::Adress),
                column(QStringLiteral("pdate"), &R::pDate),
                column(QStringLiteral("poluchatel"), &R::Poluchatel),
                column(QStringLiteral("Addressp"), &R::Addressp),
                column(QStringLiteral("IBANp"), &R::IBANp),
                column(QStringLiteral("BICp"), &R::BICp),
                column(QStringLiteral("Bankap"), &R::Bankap),
                column(QStringLiteral("BankAdr"), &R::BankAdr),
                column(QStringLiteral("CorespBank"), &R::CorespBank),
                column(QStringLiteral("valuta"), &R::Valuta),
                column(QStringLiteral("suma"), &R::suma),
                column(QStringLiteral("osnovanie"), &R::osnovanie),
                column(QStringLiteral("nareditel"), &R::nareditel),
                column(QStringLiteral("NarAddress"), &R::NarAddress),
                column(QStringLiteral("Bulstat"), &R::Bulstat),
                column(QStringLiteral("IBANn"), &R::IBANn),
                column(QStringLiteral("BICn"), &R::BICn),
                column(QStringLiteral("OUR"), &R::OUR),
                column(QStringLiteral("SHA"), &R::SHA),
                column(QStringLiteral("BEN"), &R::BEN),
                column(QStringLiteral("Express"), &R::Express),
                column(QStringLiteral("workDate"), &R::workDate),
                column(QStringLiteral("KodValuta"), &R::KodValuta),
            },
            PartTwoColumns<R>(&R::Note),
        }),
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("PlnMIndex"),
    };
    return schema;
}

DocumentStore<PlnMDocument>& PlnMDocuments() {
    static DocumentStore<PlnMDocument> store(
        PlnMSchema(),
        {QStringLiteral("PlnMDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Main, &PlnMRecord);
    return store;
}

Kind<PlnMDocument>& PlnMKind() {
    static Kind<PlnMDocument> kind(
        {
            .tag = QStringLiteral("PlnM"),
            .title = QStringLiteral("Преводно нареждане за кредитен превод"),
            .windowName =
                QStringLiteral("Преводно нареждане за кредитен превод в чуждестранна валута"),
            .tableKind = core::kPlnM,
            .findKind = find::kFindPlnM,
            .dateRule = DateRule::LongDateText,
            // F2 in an account box replaces accounts in these orders, under a code of their
            // own: never in the credit-transfer orders.
            .replaceMode = QStringLiteral("8"),
            .replaceFields = {{QStringLiteral("1"), QStringLiteral("IBANp")},
                              {QStringLiteral("2"), QStringLiteral("IBANn")}},
            // The copies for reports are rows of PlnMTable that no report lists.
            .listedInReports = false,
            .lists = {PlnMFindList},
        },
        PlnMDocuments(), PlnMRecord, &PlnMFromArchive);
    return kind;
}

} // namespace tandril::documents
