/*
 * Defines the order on screen, the layout of its table and the objects that store and describe
 * this kind of document. PlnB4Payments ties each payment to its nine members of the record, and
 * both the payment columns and the sum of the amounts go through it instead of naming numbered
 * fields. The schema is used to build the store, and both are used to build the kind; each is a
 * function-local static made at its first call, so the one needed is always ready. The total check
 * works on any order passed to it and touches no shared state.
 */
#include "documents/budget_transfer4/plnb4_record.h"

#include "documents/budget_transfer4/plnb4_lists.h"
#include "documents/common/order_columns.h"
#include "find/find_kind.h"

namespace tandril::documents {

using storage::column;

// The store is given this object's address and the kind is built on it too, so another order is
// shown by assigning to it, not by using a second object.
PlnB4Document PlnB4Record;
std::int16_t PlnB4FromArchive = 0;

const std::array<PlnB4Payment, 4>& PlnB4Payments() {
    using R = PlnB4Document;
    // Filled by position. The two texts share a type, as do the three dates, so a swapped pair
    // compiles and silently exchanges columns. In the numbered names the last digit is the
    // payment: period12 is the first day of payment 2's period.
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
    // The position in the list is not the code: the entry for code 9 has index 6. Take the code
    // from the text, not from the index.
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

QString PaymentCaption(const QString& caption, int payment) {
    return caption + QStringLiteral(", плащане ") + QString::number(payment);
}

namespace {

// The nine columns of each payment in turn: the amount and its type numbered from 1, the
// first payment's reasons under the names of the one-payment order's, the others' numbered.
Columns<PlnB4Document> paymentColumns() {
    Columns<PlnB4Document> out;
    for (int n = 1; n <= 4; ++n) {
        const PlnB4Payment& p = PlnB4Payments()[n - 1];
        const QString number = QString::number(n);
        // PayTypep and suma without a number already belong to the payee's part and the total, so
        // those two columns are numbered from payment 1 on. Payment 1 thus gives PayTypep1, suma1,
        // osnovanie and period1, and payment 3 gives PayTypep3, suma3, osnovanie3 and period13.
        const QString suffix = n == 1 ? QString() : number;
        // Each payment's boxes carry the captions of the first one's.
        const auto of = [&](const char* caption) {
            return PaymentCaption(QString::fromUtf8(caption), n);
        };
        out.insert(
            out.end(),
            {column(QStringLiteral("PayTypep") + number, p.PayType).captioned(of("Вид плащане")),
             column(QStringLiteral("suma") + number, p.suma).captioned(of("Сума")),
             column(QStringLiteral("osnovanie") + suffix, p.osnovanie)
                 .captioned(of("Основание за плащане")),
             column(QStringLiteral("poiasnenia") + suffix, p.poiasnenia)
                 .captioned(of("Още пояснения")),
             column(QStringLiteral("VidDoc") + suffix, p.VidDoc).captioned(of("Вид на документа")),
             column(QStringLiteral("DocNum") + suffix, p.DocNum)
                 .captioned(of("Номер на документа")),
             column(QStringLiteral("DocDate") + suffix, p.DocDate)
                 .captioned(of("Дата на документа")),
             column(QStringLiteral("period1") + suffix, p.periodFrom)
                 .captioned(of("Период, за който се отнася плащането, от")),
             column(QStringLiteral("period2") + suffix, p.periodTo)
                 .captioned(of("Период, за който се отнася плащането, до"))});
    }
    return out;
}

} // namespace

const storage::TableSchema<PlnB4Document>& PlnB4Schema() {
    using R = PlnB4Document;
    // The total gets a caption of its own, so that it differs from the numbered captions of the
    // four amounts.
    static const storage::TableSchema<R> schema{
        .table = QStringLiteral("PlnB4Table"),
        .columns = BudgetTransferColumns<R>(paymentColumns(), QStringLiteral("Обща сума")),
        .keyColumn = QStringLiteral("kod"),
        .key = &R::Kod,
        .keyIndex = QStringLiteral("PlnB4Index"),
    };
    return schema;
}

DocumentStore<PlnB4Document>& PlnB4Documents() {
    // The date index has kod as its second column, which orders documents with the same date by
    // their key.
    static DocumentStore<PlnB4Document> store(
        PlnB4Schema(),
        {QStringLiteral("PlnB4DateIndex"), {QStringLiteral("pDate"), QStringLiteral("kod")}},
        ReportsFile::Main, &PlnB4Record);
    return store;
}

Kind<PlnB4Document>& PlnB4Kind() {
    // Building the descriptor calls PlnB4Schema and PlnB4Documents, so both are complete before it
    // and, as function statics, are destroyed after it.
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
            // The tax code comes back only as a whole number.
            .transferFields = TransferFieldsOf(
                PlnB4Schema(), {{QStringLiteral("pDate"), TransferRule::LongDate},
                                {QStringLiteral("tax"), TransferRule::WholeNumber}}),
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
        // The sum is checked after each addition, so a partial sum out of range gives nothing even
        // if a later negative amount would bring it back. Four zero amounts give a total of zero,
        // not an empty result.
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
    // A sum that overflows counts as not holding, and testing total first keeps the empty result
    // from being read. The comparison has no tolerance: the stored total must equal the sum
    // exactly.
    return total && *total == order.suma;
}

} // namespace tandril::documents
