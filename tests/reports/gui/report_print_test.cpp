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
    const int perSheet = int(15398 / std::lround(lineHeight));
    QStringList lines;
    for (int i = 1; i <= perSheet + 3; ++i) {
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

// A firm's payments of a month as "print all" puts them on paper: the hand-over font, Courier
// New 10 bold, on landscape sheets, where a report line of 98 characters fits; the pages cut
// for the printer chosen, a PDF file on landscape A4.
TEST(ReportPrintRender, PrintSample) {
    if (!test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    ui::installFontSubstitutions();
    test::TempProgramFolder folder;
    core::CreateMainDatabase();
    RegisterKinds();
    test::WriteMarchPayments(70);
    const QString pdf =
        QDir(qEnvironmentVariable("TANDRIL_PRINT_DIR")).filePath("report-two-pages.pdf");
    const auto restore = qScopeGuard([chosen = print::printerChoice()] {
        print::printerChoice() = chosen;
    });
    print::printerChoice() = print::PrinterTarget{{}, QPageLayout::Landscape, pdf};
    const Report report = BuildPlnReport(test::MarchPaymentsChoice(), ReportPageMetrics(10));
    const ReportFont font{QStringLiteral("Courier New"), 10, true, false};
    const auto sheets = ReportSheets(report.pages, font, QPageLayout::Landscape);
    ASSERT_EQ(report.pages.size(), 2);
    ASSERT_EQ(sheets.size(), 2u) << "every page fits its sheet";
    test::savePrintSample(QStringLiteral("report-two-pages"), sheets);
    // The PDF holds both sheets, as the printer's job has them.
    test::ScriptedDoor door;
    ASSERT_TRUE(PrintReportTexts(report.pages, font, QPageLayout::Landscape,
                                 print::printerChoice()));
    EXPECT_EQ(test::pdfText(pdf).count(QStringLiteral("Контрагент")), 2);
}

} // namespace
} // namespace tandril::reports
