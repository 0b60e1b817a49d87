#include "documents/budget_transfer4/plnb4_record.h"

#include "documents/budget_transfer4/plnb4_lists.h"
#include "find/find_kind.h"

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

const QStringList& BudgetDocumentKinds() {
    static const QStringList kinds{
        QStringLiteral("1 декларация"),
        QStringLiteral("2 ревизионен акт"),
        QStringLiteral("3 наказателно постановление"),
        QStringLiteral("4 авансова вноска"),
        QStringLiteral("5 партиден номер на имот"),
        QStringLiteral("6 пост.за принудит. събиране"),
        QStringLiteral("9 други"),
    };
    return kinds;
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

Kind<PlnB4Document>& PlnB4Kind() {
    static Kind<PlnB4Document> kind(
        {
            .tag = QStringLiteral("PlnB4"),
            .title = QStringLiteral("Преводно нареждане4/вн.бележка за плащане от/към бюджета"),
            .tableKind = core::kPlnB4,
            .findKind = find::kFindPlnB4,
            .sprFindKind = find::kFindSprPlnB4,
            .dateRule = DateRule::LongDateText,
            .ordererColumn = QStringLiteral("nareditel"),
            .sortRank = 2,
            .transferFile = QStringLiteral("PlnB4.TXT"),
            .replaceMode = QStringLiteral("2"),
            .replaceFields = {{QStringLiteral("1"), QStringLiteral("IBANp")},
                              {QStringLiteral("2"), QStringLiteral("IBANn")}},
            .upkeep = {.rank = 2,
                       .caption = QStringLiteral("Преводно Нареждане4 от/към Бюджета"),
                       .pickCaption = QStringLiteral("Изтрива Преводно Нареждане4 за Бюджета"),
                       .name = QStringLiteral("Преводно Нареждане4 за Бюджета")},
            .lists = {PlnB4FindList, SprPlnB4FindList},
        },
        PlnB4Documents(), PlnB4Record, &PlnB4FromArchive);
    return kind;
}

std::optional<storage::Currency> PlnB4Total(const std::array<storage::Currency, 4>& amounts) {
    std::int64_t total = 0;
    for (const storage::Currency& amount : amounts) {
        if (__builtin_add_overflow(total, amount.raw(), &total)) {
            return std::nullopt;
        }
    }
    return storage::Currency::fromRaw(total);
}

std::array<storage::Currency, 4> PlnB4Amounts(const PlnB4Document& order) {
    std::array<storage::Currency, 4> amounts;
    for (std::size_t k = 0; k < amounts.size(); ++k) {
        amounts[k] = order.*(PlnB4Payments()[k].suma);
    }
    return amounts;
}

bool PlnB4TotalHolds(const PlnB4Document& order) {
    const auto total = PlnB4Total(PlnB4Amounts(order));
    return total && *total == order.suma;
}

} // namespace tandril::documents
