// The cash journal ("ДНЕВНИК НА КАСАТА"): the cash book of a period as pages of fixed-width
// text for the report viewer: a heading with the firm and the period on every page, the
// opening balance, one numbered row per cash book row of the period, the totals of income and
// expense and the remainder. Its opening balance and its rows follow the turnover's rules: the
// undated rows are in the opening balance, on a line of their own under it.
#pragma once

#include "cash_desk/cash_period.h"
#include "reports/report.h"
#include "reports/report_pages.h"

#include <vector>

namespace tandril::cash_desk {

struct CashJournalRequest {
    CashPeriod period;
    // Only rows whose note holds this text, in any case, are listed and counted ("" for all).
    QString filter = {};
    QString firmName = {};
    QString firmTown = {};
};

// The journal's font size: its pages are measured in Courier New of this size, the largest
// whole size at which its lines of 106 characters fit an upright A4 page with half-inch
// margins.
inline constexpr int kCashJournalPoints = 8;

// The journal of `rows` (the cash book in number order). `metrics` gives the printable page
// height as its limit; the journal keeps five lines of it free below its rows, so that its
// closing lines, which are not measured, still fit the last page.
reports::Report BuildCashJournal(const std::vector<KasaRow>& rows,
                                 const CashJournalRequest& request,
                                 const reports::PageMetrics& metrics);

} // namespace tandril::cash_desk
