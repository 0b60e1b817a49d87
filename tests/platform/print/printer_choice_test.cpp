/*
 * Drives the modal printer setup and checks what it leaves in the program-wide printerChoice() and
 * in the settings file. Each test hands whenModal the steps to take in the dialog before it calls
 * RunPrinterSetup, which does not return until the dialog is closed. Its result is true after
 * accept() and false after close(). The choice is shared by the whole process, so the tests set it
 * before the dialog opens and put it back at the end.
 */
#include "platform/print/printer_choice.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tandril::print {
namespace {

TEST(PrinterChoice, CancelInTheDialogChangesNothing) {
    printerChoice() = PrinterTarget{QString(), QPageLayout::Landscape, {}};
    test::whenModal([](QWidget* modal) {
        // A failed ASSERT leaves only this lambda, not the test, but it does keep a null modal
        // from being used.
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
    // Kept for the failure messages, which then show what entries the last one was picked from.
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
        // Ends the dialog as accepted without a key press; the cast is unchecked, so the modal
        // widget has to be a QDialog.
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
    // Opening for writing creates the file. No folder can be made beneath a file, even by root,
    // whom missing permissions would not stop.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Asked before setPath changes the folder, since putBack works out the old one from this name.
    const QString kept = QSettings(QSettings::IniFormat, QSettings::UserScope,
                                   QStringLiteral("Tandril"), QStringLiteral("Tandril"))
                             .fileName();
    // Back to the folder the test binary keeps its settings in, whatever fails below: the
    // tests after this one write their settings there.
    const auto putBack = qScopeGuard([&kept] {
        // setPath wants the folder above the organization's: /tmp/x/Tandril/Tandril.ini gives
        // /tmp/x/Tandril, and section() drops the last part, leaving /tmp/x.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QFileInfo(kept).absolutePath().section(u'/', 0, -2));
        printerChoice() = PrinterTarget{};
    });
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
    // The failed write undoes neither the accepted result nor the choice in memory.
    EXPECT_TRUE(printerChoice().toPdfFile);
    ASSERT_EQ(door.texts().size(), 1) << door.texts().join(u'|').toStdString();
    EXPECT_TRUE(door.texts().front().startsWith(
        QStringLiteral("Изборът на принтер не можа да бъде записан във файла")));
    EXPECT_TRUE(
        door.texts().front().endsWith(QStringLiteral("важи само докато програмата работи.")));
}

// The choice is kept in the program's own settings file, an INI file named as the README says.
TEST(PrinterChoice, TheChoiceIsKeptInTheSettingsFileTheReadmeNames) {
    // The capture copies the choice now, so the assignments below leave the saved one alone.
    const auto restore = qScopeGuard([saved = printerChoice()] { printerChoice() = saved; });
    printerChoice() = PrinterTarget{};
    test::whenModal([](QWidget* modal) {
        auto* printers = modal->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->count() - 1);
        static_cast<QDialog*>(modal)->accept();
    });
    ASSERT_TRUE(RunPrinterSetup(nullptr));
    const QString file = QSettings(QSettings::IniFormat, QSettings::UserScope,
                                   QStringLiteral("Tandril"), QStringLiteral("Tandril"))
                             .fileName();
    // Only the ending is compared, as the tests keep their settings in another folder than the one
    // the README names.
    EXPECT_TRUE(file.endsWith(QStringLiteral("/Tandril/Tandril.ini"))) << file.toStdString();
    QFile kept(file);
    // Read straight from the disk, so the choice must be written out by the time RunPrinterSetup
    // returns.
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << file.toStdString();
    const QByteArray held = kept.readAll();
    EXPECT_TRUE(held.contains("[printer]") && held.contains("pdfFile=true")) << held.toStdString();
    QFile readme(QStringLiteral(TANDRIL_FIXTURES "/../../README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(readme.readAll())
                    .contains(QStringLiteral("`~/.config/Tandril/Tandril.ini`")));
}

} // namespace
} // namespace tandril::print
