#include "platform/print/printer_choice.h"
#include "support/gui/widget_helpers.h"

#include <QComboBox>
#include <QDialog>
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

TEST(PrinterChoice, APdfFileCanBeChosenWhereThereIsNoPrinter) {
    printerChoice() = PrinterTarget{};
    QStringList offered;
    test::whenModal([&offered](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        for (int i = 0; i < printers->count(); ++i) {
            offered << printers->itemText(i);
        }
        // The file entry comes last in the list of printers.
        printers->setCurrentIndex(printers->count() - 1);
        static_cast<QDialog*>(modal)->accept();
    });
    EXPECT_TRUE(RunPrinterSetup(nullptr)) << offered.join(u'|').toStdString();
    EXPECT_TRUE(printerChoice().toPdfFile) << offered.join(u'|').toStdString();
    EXPECT_TRUE(printerChoice().printerName.isEmpty());
    printerChoice() = PrinterTarget{};
}

} // namespace
} // namespace tandril::print
