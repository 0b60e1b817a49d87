/*
 * Checks that the program-wide printer choice sets a job's orientation, passes over an unknown
 * printer name and survives a cancelled setup dialog.
 */
#include "platform/print/printer_choice.h"
#include "support/widget_helpers.h"

#include <QPrinter>
#include <gtest/gtest.h>

namespace tandril::print {
namespace {

TEST(PrinterChoice, AppliedToEveryJobAndKeptWhenTheDialogIsCancelled) {
    printerChoice() = PrinterChoice{QString(), QPageLayout::Landscape};
    QPrinter printer;
    // Writing to PDF lets the orientation be checked without an installed printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    applyPrinterChoice(printer, printerChoice());
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    // An unknown printer name is not forced onto the job.
    QPrinter other;
    const QString before = other.printerName();
    applyPrinterChoice(other, PrinterChoice{QStringLiteral("Няма такъв"), QPageLayout::Portrait});
    EXPECT_EQ(other.printerName(), before);

    test::whenModal([](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        modal->close();
    });
    EXPECT_FALSE(RunPrinterSetup(nullptr));
    EXPECT_EQ(printerChoice().orientation, QPageLayout::Landscape);
    EXPECT_TRUE(printerChoice().printerName.isEmpty());
    // The choice is shared by the whole process, so the landscape setting must not leak into later
    // tests.
    printerChoice() = PrinterChoice{};
}

} // namespace
} // namespace tandril::print
