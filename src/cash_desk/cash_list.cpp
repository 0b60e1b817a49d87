/*
 * Lays out the cash orders of a period as one fixed-width list, receipts first and expenses after
 * them. The two reading functions collect the stored orders without choosing among them;
 * CashReport then drops what `listed` refuses, formats the rest, adds up each side and passes the
 * lines to LayPages. Nothing measures the columns at run time, so the header, rowStart, the two
 * row endings and the totals line have to keep matching widths.
 */
#include "cash_desk/cash_list.h"

#include "core/text_services.h"

namespace tandril::cash_desk {

using storage::Currency;

namespace {

const QString kMargin(7, u' ');
// The header is 90 characters wide; the rules and the indent of the totals line are computed from
// that length.
const QString kHeader =
    QStringLiteral(":  No : ПКО No :    Дата    :      Вносител/Получател        "
                   ":    Приход   :    Разход   :");

QString fr(Currency value, int width, int decimals = 2) {
    return core::FormatRight(value, width, decimals);
}

QString rule() {
    return kMargin + reports::Rule(int(kHeader.size()));
}

// An order is listed when it has an amount and its day lies in the period; an order without a
// date is never dropped from a list unseen.
bool listed(const QDate& pDate, Currency suma, const CashPeriod& period) {
    // Only an exact zero is refused, so a negative amount is still listed and lowers its total.
    if (suma.isZero()) {
        return false;
    }
    // Has to come before the comparison with the period, which would judge a missing date as if it
    // were a real day.
    if (storage::isZeroDate(pDate)) {
        return true;
    }
    // Both end days belong to the period.
    return pDate >= period.first && pDate <= period.last;
}

// The first 30 characters of the name, control characters blanked, filled to 30.
QString nameField(const QString& stored) {
    // Cutting before filling gives 30 characters for any name: one of 12 gets 18 blanks, one of 40
    // loses its last 10.
    QString name = stored.left(30);
    core::BlankControlChars(name);
    return name.leftJustified(30, u' ');
}

QString dateField(const QDate& pDate) {
    return storage::isZeroDate(pDate) ? QString(10, u' ') : core::FormatDate(pDate);
}

// The row's first columns, alike for receipts and expenses.
QString rowStart(int number, std::int16_t orderNo, const QDate& pDate, const QString& name) {
    // These columns take 63 characters after the margin, and the caller adds the two amount
    // columns, one of them empty.
    return kMargin + u':' + fr(Currency::fromUnits(number), 4, 0) + QStringLiteral(" : ") +
           fr(Currency::fromUnits(orderNo), 6, 0) + QStringLiteral(" : ") + dateField(pDate) +
           QStringLiteral(" : ") + nameField(name) + QStringLiteral(" : ");
}

} // namespace

reports::Report CashReport(const std::vector<PKODocument>& receipts,
                           const std::vector<RKODocument>& expenses, const CashListRequest& request,
                           const reports::PageMetrics& metrics) {
    reports::ReportText lines;
    lines.heading = {QString(),
                     QString(),
                     kMargin + QStringLiteral("КАСОВ ОТЧЕТ за периода от ") +
                         core::FormatDate(request.period.first) + QStringLiteral(" до ") +
                         core::FormatDate(request.period.last) + QStringLiteral(" г."),
                     rule(),
                     kMargin + kHeader,
                     rule()};

    // One counter serves both loops: after three listed receipts the first listed expense is
    // number 4. Orders that are skipped do not use up a number.
    int number = 0;
    Currency receiptTotal;
    for (const PKODocument& order : receipts) {
        if (!listed(order.pDate, order.suma, request.period)) {
            continue;
        }
        // The amount ends at column 74 and the expense column stays blank up to its closing colon.
        lines.rows << rowStart(++number, order.PKOno, order.pDate, order.vnositel.stored()) +
                          fr(order.suma, 11) + QStringLiteral(" :             :");
        receiptTotal += order.suma;
    }
    Currency expenseTotal;
    for (const RKODocument& order : expenses) {
        if (!listed(order.pDate, order.suma, request.period)) {
            continue;
        }
        // Twelve blanks and a colon stand for the empty receipt column, so that the amount ends at
        // column 88.
        lines.rows << rowStart(++number, order.RKOno, order.pDate, order.Poluchatel.stored()) +
                          QStringLiteral("            :") + fr(order.suma, 12) +
                          QStringLiteral(" : ");
        expenseTotal += order.suma;
    }
    // With a header of 90 the indent is 54; the label of 7 and the widths 13 and 14 then end the
    // totals at columns 74 and 88, right under the amounts. The caller's own closing text follows
    // after an empty line.
    lines.closing = {rule(),
                     kMargin + QString(int(kHeader.size()) - 36, u' ') +
                         QStringLiteral("Всичко:") + fr(receiptTotal, 13) + fr(expenseTotal, 14),
                     QString(), kMargin + request.closing};

    // A page exactly as high as the limit is already full.
    reports::PageMetrics list = metrics;
    list.fitsAtLimit = false;
    return {.pages = reports::LayPages(lines, list),
            .fontSize = kCashListPoints,
            .caption = QStringLiteral("Справка")};
}

std::vector<PKODocument> ReadReceiptOrders() {
    std::vector<PKODocument> orders;
    // Orders with a zero amount or outside the period are collected too; CashReport sorts them
    // out. Each order is copied, so the list does not depend on the reference given to the
    // callback.
    PKODocuments().main().walk([&orders](const PKODocument& order) {
        orders.push_back(order);
        return true;
    });
    return orders;
}

std::vector<RKODocument> ReadExpenseOrders() {
    std::vector<RKODocument> orders;
    // Works like ReadReceiptOrders, but for the expense orders, which are a separate type with
    // their own store.
    RKODocuments().main().walk([&orders](const RKODocument& order) {
        orders.push_back(order);
        return true;
    });
    return orders;
}

} // namespace tandril::cash_desk
