/*
 * Holds the one foreign-currency order in memory and describes how it is stored and handled.
 * PlnMSchema maps the fields to the columns of PlnMTable, PlnMDocuments builds the store on that
 * schema, and PlnMKind joins the store, the record and the archive flag with the settings of this
 * kind of document. The store and the kind both refer to the same PlnMRecord. Each of the three is
 * a static inside its function, built at first use, so none depends on the order in which source
 * files are initialised.
 */
#include "documents/foreign_currency/plnm_record.h"

#include "documents/common/order_columns.h"
#include "documents/foreign_currency/plnm_lists.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

// A plain global, since the store keeps its address and the screen and the print table refer to
// it; it must not be replaced by another object.
PlnMDocument PlnMRecord;
std::int16_t PlnMFromArchive = 0;

const storage::TableSchema<PlnMDocument>& PlnMSchema() {
    using R = PlnMDocument;
    // The column groups are joined in the order of the struct's fields. This list names 7 fields,
    // then 16; PayeeBankColumns stands where the struct has IBANp, BICp and Bankap, and
    // PartTwoColumns where it has the last 8, from narMode to BNBno, which makes the 34. A new
    // field needs its place in both the struct and this list. Note is passed as a member pointer
    // because the shared group cannot know its name.
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("PlnMTable"),
        .columns = JoinColumns<R>({
            {
                column(QStringLiteral("kod"), &R::Kod),
                column(QStringLiteral("DoBanka"), &R::DoBanka).captioned(QStringLiteral("До")),
                column(QStringLiteral("Centre"), &R::Centre)
                    .captioned(QStringLiteral("Финансов център")),
                column(QStringLiteral("adress"), &R::Adress).captioned(QStringLiteral("Адрес")),
                column(QStringLiteral("pdate"), &R::pDate),
                column(QStringLiteral("poluchatel"), &R::Poluchatel)
                    .captioned(QStringLiteral("Платете на - име на получателя")),
                column(QStringLiteral("Addressp"), &R::Addressp)
                    .captioned(QStringLiteral("Адрес на получателя")),
            },
            PayeeBankColumns<R>(),
            {
                column(QStringLiteral("BankAdr"), &R::BankAdr)
                    .captioned(QStringLiteral("Адрес на банката на получателя")),
                column(QStringLiteral("CorespBank"), &R::CorespBank)
                    .captioned(QStringLiteral("Кореспондентска банка")),
                column(QStringLiteral("valuta"), &R::Valuta)
                    .captioned(QStringLiteral("Вид валута")),
                column(QStringLiteral("suma"), &R::suma),
                column(QStringLiteral("osnovanie"), &R::osnovanie)
                    .captioned(QStringLiteral("Основание за превод - информация за получателя")),
                column(QStringLiteral("nareditel"), &R::nareditel)
                    .captioned(QStringLiteral("Наредител - име")),
                column(QStringLiteral("NarAddress"), &R::NarAddress)
                    .captioned(QStringLiteral("Адрес на наредителя")),
                column(QStringLiteral("Bulstat"), &R::Bulstat)
                    .captioned(QStringLiteral("БУЛСТАТ / ЕГН / ЛНЧ")),
                column(QStringLiteral("IBANn"), &R::IBANn)
                    .captioned(QStringLiteral("IBAN на наредителя")),
                column(QStringLiteral("BICn"), &R::BICn)
                    .captioned(QStringLiteral("BIC на банката на наредителя")),
                column(QStringLiteral("OUR"), &R::OUR),
                column(QStringLiteral("SHA"), &R::SHA),
                column(QStringLiteral("BEN"), &R::BEN),
                column(QStringLiteral("Express"), &R::Express),
                column(QStringLiteral("workDate"), &R::workDate),
                column(QStringLiteral("KodValuta"), &R::KodValuta)
                    .captioned(QStringLiteral("Код валута")),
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
    // In the date index kod follows pDate, so that orders with the same date still have a fixed
    // order among themselves.
    static DocumentStore<PlnMDocument> store(
        PlnMSchema(),
        {QStringLiteral("PlnMDateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Main, &PlnMRecord);
    return store;
}

Kind<PlnMDocument>& PlnMKind() {
    // The find list is given as a function, not as its result, so it is not built while this
    // static is still being set up. The replace fields are named by their boxes and must match the
    // names on the screen.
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
