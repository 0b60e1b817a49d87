#include "documents/budget_transfer4/plnb4_record.h"

namespace tandril::documents {

using storage::column;

PlnB4Document PlnB4Record;
std::int16_t PlnB4FromArchive = 0;

const std::array<PlnB4Payment, 4>& PlnB4Payments() {
    using R = PlnB4Document;
    static const std::array<PlnB4Payment, 4> payments{{
        {&R::PayTypep1, &R::suma1, &R::osnovanie, &R::poiasnenia, &R::VidDoc, &R::DocNum,
         &R::DocDate, &R::period1, &R::period2},
        {&R::PayTypep2, &R::suma2, &R::osnovanie2, &R::poiasnenia2, &R::VidDoc2, &R::DocNum2,
         &R::DocDate2, &R::period12, &R::period22},
        {&R::PayTypep3, &R::suma3, &R::osnovanie3, &R::poiasnenia3, &R::VidDoc3, &R::DocNum3,
         &R::DocDate3, &R::period13, &R::period23},
        {&R::PayTypep4, &R::suma4, &R::osnovanie4, &R::poiasnenia4, &R::VidDoc4, &R::DocNum4,
         &R::DocDate4, &R::period14, &R::period24},
    }};
    return payments;
}

const storage::TableSchema<PlnB4Document>& PlnB4Schema() {
    using R = PlnB4Document;
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("PlnB4Table"),
        .columns =
            {
                column(QStringLiteral("kod"), &R::Kod),
                column(QStringLiteral("DoBanka"), &R::DoBanka),
                column(QStringLiteral("clon"), &R::Clon),
                column(QStringLiteral("adress"), &R::Adress),
                column(QStringLiteral("RegNo"), &R::RegNo),
                column(QStringLiteral("pdate"), &R::pDate),
                column(QStringLiteral("poluchatel"), &R::Poluchatel),
                column(QStringLiteral("IBANp"), &R::IBANp),
                column(QStringLiteral("BICp"), &R::BICp),
                column(QStringLiteral("Bankap"), &R::Bankap),
                column(QStringLiteral("PayTypep"), &R::PayTypep),
                column(QStringLiteral("valuta"), &R::Valuta),
                column(QStringLiteral("suma"), &R::suma),

                column(QStringLiteral("PayTypep1"), &R::PayTypep1),
                column(QStringLiteral("suma1"), &R::suma1),
                column(QStringLiteral("osnovanie"), &R::osnovanie),
                column(QStringLiteral("poiasnenia"), &R::poiasnenia),
                column(QStringLiteral("VidDoc"), &R::VidDoc),
                column(QStringLiteral("DocNum"), &R::DocNum),
                column(QStringLiteral("DocDate"), &R::DocDate),
                column(QStringLiteral("period1"), &R::period1),
                column(QStringLiteral("period2"), &R::period2),

                column(QStringLiteral("PayTypep2"), &R::PayTypep2),
                column(QStringLiteral("suma2"), &R::suma2),
                column(QStringLiteral("osnovanie2"), &R::osnovanie2),
                column(QStringLiteral("poiasnenia2"), &R::poiasnenia2),
                column(QStringLiteral("VidDoc2"), &R::VidDoc2),
                column(QStringLiteral("DocNum2"), &R::DocNum2),
                column(QStringLiteral("DocDate2"), &R::DocDate2),
                column(QStringLiteral("period12"), &R::period12),
                column(QStringLiteral("period22"), &R::period22),

                column(QStringLiteral("PayTypep3"), &R::PayTypep3),
                column(QStringLiteral("suma3"), &R::suma3),
                column(QStringLiteral("osnovanie3"), &R::osnovanie3),
                column(QStringLiteral("poiasnenia3"), &R::poiasnenia3),
                column(QStringLiteral("VidDoc3"), &R::VidDoc3),
                column(QStringLiteral("DocNum3"), &R::DocNum3),
                column(QStringLiteral("DocDate3"), &R::DocDate3),
                column(QStringLiteral("period13"), &R::period13),
                column(QStringLiteral("period23"), &R::period23),

                column(QStringLiteral("PayTypep4"), &R::PayTypep4),
                column(QStringLiteral("suma4"), &R::suma4),
                column(QStringLiteral("osnovanie4"), &R::osnovanie4),
                column(QStringLiteral("poiasnenia4"), &R::poiasnenia4),
                column(QStringLiteral("VidDoc4"), &R::VidDoc4),
                column(QStringLiteral("DocNum4"), &R::DocNum4),
                column(QStringLiteral("DocDate4"), &R::DocDate4),
                column(QStringLiteral("period14"), &R::period14),
                column(QStringLiteral("period24"), &R::period24),

                column(QStringLiteral("uridic"), &R::uridic),
                column(QStringLiteral("bulstat"), &R::Bulstat),
                column(QStringLiteral("egn"), &R::egn),
                column(QStringLiteral("LNC"), &R::LNC),
                column(QStringLiteral("nareditel"), &R::nareditel),
                column(QStringLiteral("IBANn"), &R::IBANn),
                column(QStringLiteral("BICn"), &R::BICn),
                column(QStringLiteral("PaySystem"), &R::PaySystem),
                column(QStringLiteral("tax"), &R::tax),
                column(QStringLiteral("WorkDate"), &R::WorkDate),
                column(QStringLiteral("PayTypen"), &R::PayTypen),
            },
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("PlnB4Index"),
    };
    return schema;
}

DocumentStore<PlnB4Document>& PlnB4Documents() {
    static DocumentStore<PlnB4Document> store(
        PlnB4Schema(),
        {QStringLiteral("PlnB4DateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Main, &PlnB4Record);
    return store;
}

} // namespace tandril::documents
