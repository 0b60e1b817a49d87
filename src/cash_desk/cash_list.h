// The list of cash documents ("Списък на касовите документи"): the stored cash receipt orders
// of a period and then the expense orders, one numbered row each, with the total of receipts
// and of expenses, as pages of fixed-width text for the report viewer. It reads the orders
// themselves, posted to the cash book or not.
#pragma once

#include "cash_desk/cash_period.h"
#include "cash_desk/pko_record.h"
#include "cash_desk/rko_record.h"
#include "reports/report.h"
#include "reports/report_pages.h"

#include <vector>

namespace tandril::cash_desk {

struct CashListRequest {
    CashPeriod period;
    // The line after the totals: the report's signature line.
    QString closing;
};

// The list's font size: its pages are measured in Courier New of this size, the largest whole
// size at which its lines fit an upright A4 page with half-inch margins.
inline constexpr int kCashListPoints = 8;

// The list of the orders (each kind in number order), its pages cut at `metrics`' limit.
reports::Report CashReport(const std::vector<PKODocument>& receipts,
                           const std::vector<RKODocument>& expenses, const CashListRequest& request,
                           const reports::PageMetrics& metrics);

// Every stored order of each kind, in number order.
std::vector<PKODocument> ReadReceiptOrders();
std::vector<RKODocument> ReadExpenseOrders();

} // namespace tandril::cash_desk
