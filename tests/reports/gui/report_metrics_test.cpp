// The report font's line height, by which the reports break their pages: a bold monospaced
// line of the size asked, a little over the size itself; and the page limit, by which a full
// page still fits the sheet the viewer prints it on.
#include "reports/gui/report_metrics.h"

#include "platform/print/printer_choice.h"
#include "reports/gui/report_print.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tandril::reports {
namespace {

TEST(ReportMetrics, TheLineHeightGrowsWithTheFontAndExceedsItsSize) {
    const int ten = ReportLineHeight(10);
    EXPECT_GE(ten, 200); // 10 points are 200 twips
    EXPECT_LE(ten, 280);
    EXPECT_GT(ReportLineHeight(12), ten);
    const PageMetrics metrics = ReportPageMetrics();
    EXPECT_EQ(metrics.lineHeight, ten);
    EXPECT_GT(metrics.pageLimit, 0);
    EXPECT_FALSE(metrics.fitsAtLimit);
}

TEST(ReportMetrics, EveryPageFitsTheSheetOfThePrintersOrientation) {
    const auto restore = qScopeGuard([chosen = print::printerChoice()] {
        print::printerChoice() = chosen;
    });
    const QTemporaryDir dir;
    ReportText lines;
    lines.heading = QStringList(7, QStringLiteral("заглавие"));
    for (int i = 1; i <= 200; ++i) {
        lines.rows << QStringLiteral("ред %1").arg(i);
    }
    const ReportFont font{QStringLiteral("Courier New"), 10, true, false};
    // A PDF printer has a printable height of its own, taller than the viewer's sheet.
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(orientation == QPageLayout::Portrait ? "portrait" : "landscape");
        print::printerChoice() = print::PrinterTarget{{}, orientation, dir.filePath("a.pdf")};
        const PageMetrics metrics = ReportPageMetrics(10);
        EXPECT_LE(metrics.pageLimit, ReportSheetHeight(orientation));
        const QStringList pages = LayPages(lines, metrics);
        ASSERT_GT(pages.size(), 2);
        for (const QString& page : pages) {
            EXPECT_EQ(ReportSheets({page}, font, orientation).size(), 1u);
        }
        // And the sheet is used: one line more would not have stayed below the limit.
        const qsizetype lineCount = pages.front().count(QStringLiteral("\r\n"));
        EXPECT_GE((lineCount + 1) * metrics.lineHeight, metrics.pageLimit);
    }
}

} // namespace
} // namespace tandril::reports
