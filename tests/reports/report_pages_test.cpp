// The page layout every report shares: where the pages break, what a page opens and ends
// with, and that the report's last line alone has no line end.
#include "reports/report_pages.h"

#include <gtest/gtest.h>

namespace tandril::reports {
namespace {

QStringList numbered(const QString& stem, int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i) {
        out << stem + QString::number(i);
    }
    return out;
}

QString page(const QStringList& lines, bool last) {
    return lines.join(QStringLiteral("\r\n")) + (last ? QString() : QStringLiteral("\r\n"));
}

TEST(ReportPages, RulesAndFittedTexts) {
    EXPECT_EQ(Rule(3), QString::fromUtf16(u"\u2014\u2014\u2014"));
    EXPECT_EQ(FitLeft(QStringLiteral("абв"), 5), QStringLiteral("абв  "));
    EXPECT_EQ(FitLeft(QStringLiteral("абвгд"), 3), QStringLiteral("абв"));
    EXPECT_EQ(PageLimit(0), 16000);
    EXPECT_EQ(PageLimit(15398), 15398);
}

TEST(ReportPages, RowsPerPageFollowTheLimitAndTheLineHeight) {
    struct Case {
        PageMetrics metrics;
        qsizetype above;
        qsizetype rows;
    };
    const Case cases[] = {
        // 16000 / 200 = 80 lines reach the limit exactly: 79 stay below it.
        {{16000, 200, false}, 7, 72},
        {{16000, 200, true}, 7, 73},
        {{16000, 227, false}, 7, 63},
        // A page too low for one row still takes one.
        {{500, 200, false}, 7, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RowsPerPage(c.metrics, c.above), c.rows)
            << c.metrics.pageLimit << "/" << c.metrics.lineHeight;
    }
    EXPECT_GT(RowsPerPage({16000, 0, false}, 7), 1'000'000);
}

TEST(ReportPages, NoRowsIsOnePageOfHeadingLeadAndClosing) {
    const ReportText lines{{QStringLiteral("h1"), QStringLiteral("h2")},
                           {QStringLiteral("lead")},
                           {},
                           {QStringLiteral("end1"), QStringLiteral("end2")}};
    EXPECT_EQ(LayPages(lines, {16000, 200, false}),
              QStringList{QStringLiteral("h1\r\nh2\r\nlead\r\nend1\r\nend2")});
}

TEST(ReportPages, ARowThatWouldReachTheLimitOpensAPageUnderTheHeading) {
    // Five lines to a page: the heading, the lead on page 1, then the rows.
    const PageMetrics metrics{1200, 200, false};
    const ReportText lines{{QStringLiteral("h")},
                           {QStringLiteral("lead")},
                           numbered(QStringLiteral("r"), 9),
                           {QStringLiteral("total"), QStringLiteral("sign")}};
    const QStringList pages = LayPages(lines, metrics);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0], page({"h", "lead", "r1", "r2", "r3"}, false));
    EXPECT_EQ(pages[1], page({"h", "r4", "r5", "r6", "r7"}, false));
    // The closing lines follow the last row unmeasured, past the limit.
    EXPECT_EQ(pages[2], page({"h", "r8", "r9", "total", "sign"}, true));
}

TEST(ReportPages, WithoutALineHeightEveryRowStaysOnOnePage) {
    const ReportText lines{{QStringLiteral("h")}, {}, numbered(QStringLiteral("r"), 500), {}};
    const QStringList pages = LayPages(lines, {16000, 0, false});
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].endsWith(QStringLiteral("r499\r\nr500")));
}

} // namespace
} // namespace tandril::reports
