// The cash reports on paper, printed as the report viewer prints its pages: each page,
// measured as the period dialog measures it, fits one upright sheet in width and height.

#include "cash_reports_fixture.h"

#include "cash_desk/cash_journal.h"
#include "cash_desk/cash_list.h"
#include "cash_desk/frm_oborot.h"
#include "reports/gui/report_print.h"

#include <gtest/gtest.h>

namespace tandril::cash_desk {
namespace {

using storage::Currency;
using test::march;
// Fills a journal and a list with enough rows for several pages and checks that each page goes
// onto a single portrait sheet. Both builders cut their pages by the metrics CashReportMetrics
// gives for the report's own point size, and the result is held against the sheet measurements of
// the printing functions. These seven notes are shared by both reports, so the text changes its
// width from row to row.
const char* const notes[] = {"Продажба на стоки", "Наем за март", "Канцеларски материали",
                             "Заплати",           "Гориво",       "Куриерски услуги",
                             "Аванс командировка"};

reports::Report fullJournal() {
    std::vector<KasaRow> rows = test::marchBook();
    // Two rows of three are income: k = 0 and 2 are, k = 1 is an expense, so both amount columns
    // get figures. The days run from 1 to 31 and start over, which keeps the added rows inside
    // March.
    for (int k = 0; k < 150; ++k) {
        const bool income = k % 3 != 1;
        rows.push_back(test::kasaRow(100 + k, QByteArray::number(200 + k).constData(),
                                     test::day(1 + k % 31, 3), notes[k % 7],
                                     income ? Currency::fromUnits(50 + k, 2500) : Currency(),
                                     income ? Currency() : Currency::fromUnits(20 + k)));
    }
    const CashJournalRequest request{.period = march,
                                     .firmName = QStringLiteral("Лумбрат ЕООД"),
                                     .firmTown = QStringLiteral("София")};
    return BuildCashJournal(rows, request, CashReportMetrics(kCashJournalPoints));
}

reports::Report fullList() {
    std::vector<PKODocument> receipts;
    std::vector<RKODocument> expenses;
    for (int k = 0; k < 150; ++k) {
        const QDate date(2008, 3, 1 + k % 31);
        // The number ends at 150, well within 16 bits, so the cast loses nothing.
        receipts.push_back(test::receipt(std::int16_t(k + 1), date,
                                         QStringLiteral("Вносител с дълго име номер %1").arg(k),
                                         Currency::fromUnits(100000 + k)));
        expenses.push_back(test::expense(std::int16_t(k + 1), date, QString::fromUtf8(notes[k % 7]),
                                         Currency::fromUnits(200000 + k)));
    }
    return CashReport(receipts, expenses,
                      {.period = march, .closing = QStringLiteral("Съставил: ............")},
                      CashReportMetrics(kCashListPoints));
}

// Measuring must use the size the report was built for; with another size the page cuts and the
// sheet would not match.
reports::ReportFont fontOf(const reports::Report& report) {
    return {.points = double(report.fontSize)};
}

TEST(CashReportsOnPaper, EveryPageFitsOneUprightSheet) {
    for (const reports::Report& report : {fullJournal(), fullList()}) {
        // Three pages guarantee a page between the first and the last, and the last is the one
        // that also carries the totals.
        ASSERT_GE(report.pages.size(), 3) << report.caption.toStdString();
        for (const QString& page : report.pages) {
            EXPECT_EQ(reports::ReportSheets({page}, fontOf(report), QPageLayout::Portrait).size(),
                      1u)
                << report.caption.toStdString();
            EXPECT_LE(reports::ReportTextWidth(page, fontOf(report)),
                      reports::ReportPageWidth(QPageLayout::Portrait))
                << report.caption.toStdString();
        }
    }
}

} // namespace
} // namespace tandril::cash_desk
