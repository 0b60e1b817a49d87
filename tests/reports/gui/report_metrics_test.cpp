// The report font's line height, by which the reports break their pages: a bold monospaced
// line of the size asked, a little over the size itself.
#include "reports/gui/report_metrics.h"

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

} // namespace
} // namespace tandril::reports
