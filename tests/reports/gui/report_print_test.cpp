/*
 * Checks how report pages held as plain text become printed sheets: the text is split into lines,
 * the lines are placed down a sheet by the font's line height, and their widths decide the size a
 * report opens at. The cases share no state and can run in any order. Expected row positions come
 * from the platform's own font metrics, while the widths and sizes are fixed numbers that hold for
 * Courier New.
 */
#include "reports/gui/report_print.h"

#include "app/kinds.h"
#include "core/database.h"
#include "platform/gui/fonts.h"
#include "platform/print/page_painter.h"
#include "platform/print/printer_choice.h"
#include "reports/gui/report_metrics.h"
#include "reports/march_payments.h"
#include "support/gui/print_samples.h"
#include "support/pdf_text.h"
#include "support/qt_printers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QFontMetricsF>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace tandril::reports {
namespace {

TEST(ReportLines, EveryLineEndEndsALine) {
    // A line end closes its line, so one at the very end adds no empty line after it, while two in
    // a row keep the blank line between them. Empty text still counts as one empty line.
    const std::pair<const char*, QStringList> cases[] = {
        {"", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(ReportLines(QString::fromUtf8(text)), lines) << text;
    }
}

// The texts of a sheet's elements from the top, and whether every line stands whole on it.
QStringList textsOf(const print::PrintPage& sheet) {
    QStringList out;
    for (const print::Element& e : sheet.elements) {
        out << e.text;
    }
    return out;
}

TEST(ReportSheets, ALineThatWouldNotFitStartsANewSheetAndEachTextItsOwn) {
    const ReportFont font{QStringLiteral("Courier New"), 10, true, false};
    const double lineHeight =
        QFontMetricsF(print::printFont({font.family, 10, true, false})).lineSpacing();
    // The height is rounded first because rows are placed in whole steps. The cast then drops the
    // part of a line that would not fit: at a rounded height of 227, 15398 / 227 is 67.8, so 67
    // rows.
    const int perSheet = int(15398 / std::lround(lineHeight));
    QStringList lines;
    for (int i = 1; i <= perSheet + 3; ++i) {
        // The trailing blanks are gone from the texts expected below, while the leading ones must
        // survive as the indent.
        lines << QStringLiteral("       ред %1   ").arg(i);
    }
    const auto sheets =
        ReportSheets({lines.join(QStringLiteral("\r\n")), QStringLiteral("втора страница")}, font,
                     QPageLayout::Portrait);
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[0].elements.size(), std::size_t(perSheet));
    EXPECT_EQ(textsOf(sheets[1]), (QStringList{QStringLiteral("       ред %1").arg(perSheet + 1),
                                               QStringLiteral("       ред %1").arg(perSheet + 2),
                                               QStringLiteral("       ред %1").arg(perSheet + 3)}));
    EXPECT_EQ(textsOf(sheets[2]), QStringList{QStringLiteral("втора страница")});
    for (const auto& sheet : sheets) {
        EXPECT_EQ(sheet.orientation, QPageLayout::Portrait);
        for (const auto& e : sheet.elements) {
            EXPECT_EQ(e.font.family, font.family);
            EXPECT_EQ(e.font.points, 10);
            EXPECT_TRUE(e.font.bold);
            // One unit of slack, because the rows stand at rounded steps but the height added here
            // is not rounded.
            EXPECT_LE(e.rect.top() + lineHeight, sheet.height + 1) << e.text.toStdString();
        }
    }
    EXPECT_EQ(sheets[0].elements[1].rect.top() - sheets[0].elements[0].rect.top(),
              std::lround(lineHeight));

    const auto wide =
        ReportSheets({QStringLiteral("ред")}, {QStringLiteral("Courier New"), 8, false, true},
                     QPageLayout::Landscape);
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_GT(wide[0].width, wide[0].height);
    EXPECT_EQ(wide[0].orientation, QPageLayout::Landscape);
    EXPECT_TRUE(wide[0].elements[0].font.italic);
    EXPECT_EQ(wide[0].elements[0].font.points, 8);
}

TEST(ReportWidths, TheWidestPrintedLineAgainstThePage) {
    const ReportFont font{QStringLiteral("Courier New"), 10, true, false};
    // A character of Courier New is 0.6 of its size: 120 twips at 10 points, 2 units.
    EXPECT_EQ(ReportTextWidth(
                  QStringLiteral("ab\r\n") + QString(50, u'Ж') + QStringLiteral("\r\nc"), font),
              100);
    EXPECT_EQ(ReportTextWidth(QStringLiteral("abc") + QString(40, u' '), font), 6);
    EXPECT_EQ(ReportPageWidth(QPageLayout::Portrait), 174);
    EXPECT_EQ(ReportPageWidth(QPageLayout::Landscape), 256);
}

// A report opens at the largest whole size, ten at the most, at which its widest line fits an
// upright sheet: the reports' rule of 98 characters at 8, the cash list's wider lines lower.
TEST(ReportWidths, TheSizeAReportOpensAt) {
    // At 10 points a character takes 2 units, so 98 characters need 176.4 units at 9 and 156.8 at
    // 8; the page has 174, which gives 8. 2000 characters fit at no whole size, and the answer
    // stops at 2.
    const struct {
        int characters;
        int size;
    } cases[] = {{20, 10}, {80, 10}, {98, 8}, {106, 8}, {130, 6}, {2000, 2}};
    for (const auto& c : cases) {
        const QStringList pages{QStringLiteral("x\r\n") + QString(c.characters, QChar(0x2014)) +
                                QString(30, u' ')};
        EXPECT_EQ(FittingReportSize(pages), c.size) << c.characters;
    }
}

} // namespace
} // namespace tandril::reports
