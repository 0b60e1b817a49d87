#include "platform/print/printer_choice.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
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

// A settings file that cannot be written (its folder stands where a file is) keeps the choice
// for this run only, and says so.
TEST(PrinterChoice, AChoiceTheSettingsFileDoesNotTakeIsTold) {
    QTemporaryDir dir;
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString kept = QSettings(QSettings::IniFormat, QSettings::UserScope,
                                   QStringLiteral("Tandril"), QStringLiteral("Tandril"))
                             .fileName();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocked);
    test::ScriptedDoor door;
    printerChoice() = PrinterTarget{};
    test::whenModal([](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->count() - 1);
        static_cast<QDialog*>(modal)->accept();
    });
    EXPECT_TRUE(RunPrinterSetup(nullptr));
    EXPECT_TRUE(printerChoice().toPdfFile);
    ASSERT_EQ(door.texts().size(), 1) << door.texts().join(u'|').toStdString();
    EXPECT_TRUE(door.texts().front().startsWith(
        QStringLiteral("Изборът на принтер не можа да бъде записан във файла")));
    EXPECT_TRUE(
        door.texts().front().endsWith(QStringLiteral("важи само докато програмата работи.")));
    // Back to the folder the test binary keeps its settings in.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QFileInfo(kept).absolutePath().section(u'/', 0, -2));
    printerChoice() = PrinterTarget{};
}

} // namespace
} // namespace tandril::print
