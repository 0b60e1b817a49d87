#include "platform/print/printer_choice.h"
#include "support/gui/widget_helpers.h"

#include <gtest/gtest.h>

namespace tandril::print {
namespace {

TEST(PrinterChoice, CancelInTheDialogChangesNothing) {
    printerChoice() = PrinterTarget{QString(), QPageLayout::Landscape, {}};
    test::whenModal([](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        modal->close();
    });
    EXPECT_FALSE(RunPrinterSetup(nullptr));
    EXPECT_EQ(printerChoice().orientation, QPageLayout::Landscape);
    EXPECT_TRUE(printerChoice().printerName.isEmpty());
    printerChoice() = PrinterTarget{};
}

} // namespace
} // namespace tandril::print
