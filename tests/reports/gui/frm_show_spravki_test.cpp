/*
 * Drives the report viewer from outside: a Report is handed over through ShowReport, the open
 * window is found again by name, and its keys, boxes and text field are worked as a user would
 * work them. Printing goes to a PDF in a temporary folder and is checked by reading the text back,
 * while a ScriptedDoor collects messages and file prompts and supplies the answers. The viewer is
 * a single window and the printer choice is program-wide, so both outlive a test body. The fixture
 * therefore closes the window and puts the printer choice back after each test.
 */
#include "reports/gui/frm_show_spravki.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/gui/single_windows.h"
#include "platform/gui/fonts.h"
#include "platform/print/printer_choice.h"
#include "reports/gui/report_metrics.h"
#include "reports/gui/report_print.h"
#include "reports/gui/report_viewer.h"
#include "reports/march_payments.h"
#include "support/gui/print_server.h"
#include "support/gui/screen_fixture.h"
#include "support/gui/widget_helpers.h"
#include "support/pdf_text.h"
#include "support/qt_printers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tandril::reports {
namespace {

// The name under which the open viewer is found through core::OpenSingle. A changed window name
// would make show() return null and leave TearDown with nothing to close.
const QString kViewer = QStringLiteral("frmShowSpravki");

// The first two pages end in a line break and the third does not. Text typed at the end of page 2
// thus forms a line of its own, which the paging and printing tests rely on.
Report threePages() {
    Report report;
    report.pages =
        QStringList{QStringLiteral("първа\r\nред 1\r\n"), QStringLiteral("втора\r\nред 2\r\n"),
                    QStringLiteral("трета\r\nред 3")};
    report.fontSize = 10;
    return report;
}

class ReportViewerTest : public ::testing::Test {
protected:
    // A viewer left open would be handed to the next test with its old orientation and typeface,
    // because a new report reuses the open window. Events run after the close so that whatever it
    // posted is dealt with here.
    void TearDown() override {
        if (QWidget* open = core::OpenSingle(kViewer)) {
            open->close();
        }
        QApplication::processEvents();
        // printerChoice() gives a reference to the shared choice, so output files and printer
        // names set by a test would otherwise carry over into the next one.
        print::printerChoice() = m_printer;
    }

    // With a viewer already open this returns the same window, now showing the new report. The
    // result is null when no window of that name is open or it is of another type.
    frmShowSpravki* show(const Report& report) {
        ShowReport(report);
        return dynamic_cast<frmShowSpravki*>(core::OpenSingle(kViewer));
    }

    // The print key answered with the print choice's key `key` ("" when the choice must not
    // show); returns whether it showed and whether it offered the marked area.
    struct Shown {
        // Stays false if no modal window is up when the timer fires, for example because the width
        // question was answered with Cancel.
        bool dialog = false;
        bool markOffered = false;
    };
    // The print choice is modal, so cmdPrint_Click() does not return until it is answered. The
    // answer is therefore queued first, as a zero timer that fires inside the dialog's own event
    // loop.
    Shown print(frmShowSpravki& viewer, const QString& key) {
        Shown shown;
        QTimer::singleShot(0, [&shown, key] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr) {
                return;
            }
            shown.dialog = true;
            auto* mark = modal->findChild<QPushButton*>(QStringLiteral("cmdMark"));
            // The key counts as offered unless it was explicitly hidden; isHidden() does not
            // depend on whether the parents are on screen.
            shown.markOffered = mark != nullptr && !mark->isHidden();
            // An empty key presses cmdCancel, so a dialog that does show is still closed and the
            // test does not hang in it.
            if (auto* k = modal->findChild<QPushButton*>(key.isEmpty() ? "cmdCancel" : key)) {
                k->click();
            }
        });
        viewer.cmdPrint_Click();
        // If no dialog came up, the timer is still waiting. It has to fire before the return,
        // because it holds a reference to the local `shown`.
        QApplication::processEvents();
        return shown;
    }

    // Printing goes to a PDF file, the test's printer.
    QString printToFile() {
        // The folder is new for each test, so the file does not exist until something has been
        // printed.
        print::printerChoice().outputFile = m_dir.filePath(QStringLiteral("report.pdf"));
        return print::printerChoice().outputFile;
    }

    // setEditText() only replaces the text; the Return key sent to the inner line edit is what
    // makes the viewer act on it.
    void typeSize(frmShowSpravki& viewer, const QString& text) {
        viewer.cmdFont()->setEditText(text);
        QTest::keyClick(viewer.cmdFont()->lineEdit(), Qt::Key_Return);
    }

    QTemporaryDir m_dir;
    // Taken when the fixture is constructed, before the test body can change the choice; TearDown
    // restores from it.
    print::PrinterTarget m_printer = print::printerChoice();
};

TEST_F(ReportViewerTest, HandOverShowsPageOneOfTheReport) {
    frmShowSpravki* viewer = show(threePages());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Справка"));
    // The text field gives its line breaks back as a single \n, although the report's pages hold
    // \r\n.
    EXPECT_EQ(viewer->Text()->toPlainText(), QStringLiteral("първа\nред 1\n"));
    // No leading space at hand-over, whereas the paging keys write one: the same page reads " 1"
    // after cmdPrevious_Click().
    EXPECT_EQ(viewer->lblPage()->text(), QStringLiteral("1"));
    EXPECT_EQ(viewer->lblMaxPage()->text(), QStringLiteral(" 3"));
    EXPECT_EQ(viewer->cmdFont()->currentText(), QStringLiteral("10"));
    EXPECT_EQ(viewer->Text()->font().pointSizeF(), 10);
    EXPECT_TRUE(viewer->Text()->font().bold());
    EXPECT_EQ(viewer->lblFont()->text(), QStringLiteral("Courier New"));
    EXPECT_EQ(viewer->printOrientation(), QPageLayout::Portrait);
    // Showing a page is no edit: the pages stay as they were made.
    EXPECT_EQ(viewer->pages(), threePages().pages);
}

TEST_F(ReportViewerTest, ANewReportInAnOpenViewerShowsItsPageOne) {
    // Page, orientation and typeface are all moved off their starting values first, so the checks
    // below can tell what a new report resets from what it leaves alone.
    frmShowSpravki* viewer = show(threePages());
    viewer->cmdNext_Click();
    viewer->cmdNext_Click();
    viewer->Image1_Click();
    viewer->cmdItalic_Click();
    ASSERT_EQ(viewer->currentPage(), 3);

    Report second;
    second.pages = QStringList{QStringLiteral("нова 1"), QStringLiteral("нова 2")};
    second.fontSize = 9;
    second.caption = QStringLiteral("ДНЕВНИК НА КАСАТА");
    EXPECT_EQ(show(second), viewer) << "one viewer only";
    EXPECT_EQ(viewer->currentPage(), 1);
    EXPECT_EQ(viewer->lblPage()->text(), QStringLiteral("1"));
    EXPECT_EQ(viewer->lblMaxPage()->text(), QStringLiteral(" 2"));
    EXPECT_EQ(viewer->Text()->toPlainText(), QStringLiteral("нова 1"));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("ДНЕВНИК НА КАСАТА"));
    EXPECT_EQ(viewer->pages(), second.pages);
    EXPECT_EQ(viewer->Text()->font().pointSizeF(), 9);
    // Orientation and face stay as the user left them.
    EXPECT_EQ(viewer->printOrientation(), QPageLayout::Landscape);
    EXPECT_TRUE(viewer->Text()->font().italic());
}

TEST_F(ReportViewerTest, PagingStopsAtBothEndsAndKeepsAnEdit) {
    frmShowSpravki* viewer = show(threePages());
    viewer->cmdPrevious_Click();
    EXPECT_EQ(viewer->currentPage(), 1);
    // The page does not change, yet the label is rewritten, now with the leading space.
    EXPECT_EQ(viewer->lblPage()->text(), QStringLiteral(" 1"));

    viewer->cmdNext_Click();
    EXPECT_EQ(viewer->lblPage()->text(), QStringLiteral(" 2"));
    QTextCursor cursor = viewer->Text()->textCursor();
    cursor.movePosition(QTextCursor::End);
    viewer->Text()->setTextCursor(cursor);
    test::typeText(viewer->Text(), QStringLiteral("поправка"));
    // The first step leaves page 2 and must store the edit; the second is already at page 3 and
    // must stay there.
    viewer->cmdNext_Click();
    viewer->cmdNext_Click();
    EXPECT_EQ(viewer->currentPage(), 3);
    EXPECT_EQ(viewer->lblPage()->text(), QStringLiteral(" 3"));
    viewer->cmdPrevious_Click();
    EXPECT_EQ(viewer->Text()->toPlainText(), QStringLiteral("втора\nред 2\nпоправка"));
    // The edited page is stored with \r\n again, and pages that were only looked at keep their
    // exact text.
    EXPECT_EQ(viewer->pages(), (QStringList{QStringLiteral("първа\r\nред 1\r\n"),
                                            QStringLiteral("втора\r\nред 2\r\nпоправка"),
                                            QStringLiteral("трета\r\nред 3")}));

    Report one;
    one.pages = QStringList{QStringLiteral("само")};
    show(one);
    viewer->cmdNext_Click();
    viewer->cmdPrevious_Click();
    EXPECT_EQ(viewer->currentPage(), 1);
    EXPECT_EQ(viewer->Text()->toPlainText(), QStringLiteral("само"));
}

// The screen takes whole sizes of at least 2, while printing keeps the typed fraction. "9.7" shows
// at 10 and prints at 9.7; "2.5" shows at 2 and "3.5" at 4, halves going to the even number. The
// box is rewritten to " 2" only where the size falls below 2, as for "1", which still prints at 1.
// Text without a leading number counts as nothing: "abc" shows at 2 and prints at 8.
TEST_F(ReportViewerTest, FontSizeBoxActsOnEnter) {
    struct Case {
        const char* typed;
        double screenSize;
        const char* boxAfter;
        double printSize; // the size printing takes: as typed, 8 without a positive number
    };
    const Case cases[] = {
        {"3", 3, "3", 3},       {"1", 2, " 2", 1},        {"abc", 2, " 2", 8},
        {"0", 2, " 2", 8},      {"-5", 2, " 2", 8},       {"2.5", 2, "2.5", 2.5},
        {"3.5", 4, "3.5", 3.5}, {" 12x", 12, " 12x", 12}, {"9.7", 10, "9.7", 9.7},
    };
    frmShowSpravki* viewer = show(threePages());
    for (const Case& c : cases) {
        typeSize(*viewer, QString::fromUtf8(c.typed));
        EXPECT_EQ(viewer->Text()->font().pointSizeF(), c.screenSize) << c.typed;
        EXPECT_EQ(viewer->cmdFont()->currentText(), QString::fromUtf8(c.boxAfter)) << c.typed;
        // Enter may have rewritten the box to " 2", so the typed text is put back: printerFont()
        // reads the box as it stands, without Enter.
        viewer->cmdFont()->setEditText(QString::fromUtf8(c.typed));
        EXPECT_DOUBLE_EQ(viewer->printerFont().points, c.printSize) << c.typed;
    }
    // Without Enter nothing changes, and the box has no list of its own.
    viewer->cmdFont()->setEditText(QStringLiteral("20"));
    // The 10 is left over from the last case, "9.7".
    EXPECT_EQ(viewer->Text()->font().pointSizeF(), 10);
    // An editable combo box by default adds what is entered to its list; after nine Enters this
    // one must still be empty.
    EXPECT_EQ(viewer->cmdFont()->count(), 0);

    // Bold is on when the viewer opens, so the first click turns it off, for the screen and for
    // paper alike.
    viewer->cmdBold_Click();
    EXPECT_FALSE(viewer->Text()->font().bold());
    EXPECT_FALSE(viewer->printerFont().bold);
    viewer->cmdBold_Click();
    EXPECT_TRUE(viewer->printerFont().bold);
}

TEST_F(ReportViewerTest, OrientationPictureSwitchesBetweenTheTwo) {
    frmShowSpravki* viewer = show(threePages());
    // Icons cannot be compared directly, so both states are rendered at one size and compared as
    // images.
    const QImage portrait = viewer->Image1()->icon().pixmap(20).toImage();
    viewer->Image1()->click();
    EXPECT_EQ(viewer->printOrientation(), QPageLayout::Landscape);
    EXPECT_NE(viewer->Image1()->icon().pixmap(20).toImage(), portrait);
    viewer->Image1()->click();
    EXPECT_EQ(viewer->printOrientation(), QPageLayout::Portrait);
    EXPECT_EQ(viewer->Image1()->icon().pixmap(20).toImage(), portrait);
    // The program's printer setup is not the viewer's to change.
    EXPECT_EQ(print::printerChoice().orientation, m_printer.orientation);
}

TEST_F(ReportViewerTest, PrintAllPrintsEveryPageWithItsEditsEachOnASheetOfItsOwn) {
    frmShowSpravki* viewer = show(threePages());
    viewer->cmdNext_Click();
    QTextCursor cursor = viewer->Text()->textCursor();
    cursor.movePosition(QTextCursor::End);
    viewer->Text()->setTextCursor(cursor);
    // No paging follows the edit, so printing itself has to pick up the text still on screen.
    test::typeText(viewer->Text(), QStringLiteral("поправка"));
    const QString pdf = printToFile();
    test::ScriptedDoor door;

    const Shown shown = print(*viewer, QStringLiteral("cmdPrintAll"));
    EXPECT_TRUE(shown.dialog);
    // The cursor was moved without an anchor, so nothing is marked and the key for the marked area
    // must stay hidden.
    EXPECT_FALSE(shown.markOffered);
    EXPECT_TRUE(door.messages().empty()) << door.texts().join(u'|').toStdString();
    QStringList sheets = test::pdfText(pdf).split(u'\f');
    // Each sheet's text ends in a form feed, so three sheets split into four pieces, the last one
    // blank.
    if (!sheets.isEmpty() && sheets.back().trimmed().isEmpty()) {
        sheets.removeLast();
    }
    ASSERT_EQ(sheets.size(), 3);
    // Keeps only the words of each line: margins and empty lines in the extracted text depend on
    // the layout, not on the report.
    const auto lines = [](const QString& sheet) {
        QStringList out;
        for (const QString& line : sheet.split(u'\n')) {
            if (!line.trimmed().isEmpty()) {
                out << line.trimmed();
            }
        }
        return out;
    };
    EXPECT_EQ(lines(sheets[0]), (QStringList{"първа", "ред 1"}));
    EXPECT_EQ(lines(sheets[1]), (QStringList{"втора", "ред 2", "поправка"}));
    EXPECT_EQ(lines(sheets[2]), (QStringList{"трета", "ред 3"}));
}

TEST_F(ReportViewerTest, PrintsThePageOnScreenOrTheMarkedTextOrNothing) {
    frmShowSpravki* viewer = show(threePages());
    viewer->cmdNext_Click();
    const QString pdf = printToFile();
    test::ScriptedDoor door;

    EXPECT_TRUE(print(*viewer, {}).dialog);
    EXPECT_FALSE(QFile::exists(pdf)) << "cancel prints nothing";

    print(*viewer, QStringLiteral("cmdPrint1"));
    // One form feed means one sheet, and "ред 2" shows that it is the page on screen, not page 1.
    EXPECT_EQ(test::pdfText(pdf).count(u'\f'), 1);
    EXPECT_TRUE(test::pdfText(pdf).contains(QStringLiteral("ред 2")));
    // Removed so that the text read next can only come from printing the marked part.
    QFile::remove(pdf);

    QTextCursor cursor = viewer->Text()->textCursor();
    // Positions count from 0 and the line break takes one: "втора" fills 0 to 4, the break is 5
    // and "ред" fills 6 to 8. Marking from 2 to 9 therefore leaves out "вт" in front and " 2"
    // behind.
    cursor.setPosition(2);
    cursor.setPosition(9, QTextCursor::KeepAnchor); // "ора\nред"
    viewer->Text()->setTextCursor(cursor);
    const Shown shown = print(*viewer, QStringLiteral("cmdMark"));
    EXPECT_TRUE(shown.markOffered);
    const QString marked = test::pdfText(pdf);
    EXPECT_TRUE(marked.contains(QStringLiteral("ора"))) << marked.toStdString();
    EXPECT_FALSE(marked.contains(QStringLiteral("вт"))) << marked.toStdString();
    EXPECT_FALSE(marked.contains(QStringLiteral(" 2"))) << marked.toStdString();
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(ReportViewerTest, APrintWithoutAPrinterSaysSo) {
    frmShowSpravki* viewer = show(threePages());
    const test::NoPrintServer none;
    {
        test::ScriptedDoor door;
        // A fresh target drops any earlier setting, so only the printer name set next decides the
        // outcome: a named printer that cannot be reached gives a message and no file prompt.
        print::printerChoice() = print::PrinterTarget{};
        print::printerChoice().printerName = QStringLiteral("Тандрил-няма-такъв-принтер");
        print(*viewer, QStringLiteral("cmdPrintAll"));
        EXPECT_EQ(door.texts(), QStringList{QStringLiteral(
                                    "Печатната система не работи: принтерът "
                                    "„Тандрил-няма-такъв-принтер“ не може да бъде достигнат. "
                                    "Документът не е отпечатан.")});
    }
    {
        test::ScriptedDoor door; // the file prompt offered instead is cancelled
        print::printerChoice() = print::PrinterTarget{};
        // With no printer named, the failure is told in the title of the file prompt instead, so
        // no separate message may appear.
        print(*viewer, QStringLiteral("cmdPrint1"));
        EXPECT_EQ(door.fileRequests().size(), 1u);
        EXPECT_TRUE(
            door.fileRequests()[0].title.startsWith(QStringLiteral("Печатната система не работи")));
        EXPECT_TRUE(door.texts().isEmpty());
    }
}

TEST_F(ReportViewerTest, TextWiderThanThePageIsAskedAbout) {
    Report wide;
    wide.pages = QStringList{QString(120, u'Ж')}; // 120 characters of 6 points: 240 units
    frmShowSpravki* viewer = show(wide);
    const QString pdf = printToFile();
    {
        test::ScriptedDoor door;
        // The width question comes before the print choice, so Cancel here means the choice never
        // opens.
        door.answer({ui::Answer::Cancel});
        EXPECT_FALSE(print(*viewer, {}).dialog);
        ASSERT_EQ(door.messages().size(), 1u);
        EXPECT_EQ(door.messages()[0].text,
                  QStringLiteral("Ширината на страницата (174мм)\r\n"
                                 "е по-малка от ширината на текста. (240мм)"));
        EXPECT_EQ(door.messages()[0].title, QStringLiteral("Фиш"));
        EXPECT_EQ(door.messages()[0].buttons, ui::Buttons::OkCancel);
    }
    {
        test::ScriptedDoor door;
        // Ok accepts the loss of width and goes on to the print choice, which the empty key then
        // cancels.
        door.answer({ui::Answer::Ok});
        EXPECT_TRUE(print(*viewer, {}).dialog);
    }
    {
        // Landscape holds the line: no question.
        test::ScriptedDoor door;
        viewer->Image1_Click();
        EXPECT_TRUE(print(*viewer, {}).dialog);
        EXPECT_TRUE(door.messages().empty());
    }
}

TEST_F(ReportViewerTest, EscClosesTheViewerAndItsReportIsGone) {
    frmShowSpravki* viewer = show(threePages());
    ASSERT_TRUE(test::showActive(viewer));
    viewer->Text()->setFocus();
    // The key goes to the text field, where the focus usually is, so Escape has to close the
    // window from there too. The `viewer` pointer must not be used after this.
    QTest::keyClick(viewer->Text(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(core::OpenSingle(kViewer), nullptr);

    // The next report opens a fresh viewer at its page 1, upright.
    frmShowSpravki* next = show(threePages());
    EXPECT_EQ(next->currentPage(), 1);
    EXPECT_EQ(next->printOrientation(), QPageLayout::Portrait);
}

// The print key reads as print: a picture of its own, not the file dialog's list picture, and
// its tooltip.
TEST_F(ReportViewerTest, ThePrintKeyShowsAPrinter) {
    frmShowSpravki* viewer = show(threePages());
    ASSERT_TRUE(test::showActive(viewer));
    QPushButton* key = viewer->cmdPrint();
    EXPECT_EQ(key->toolTip(), QStringLiteral("Печат"));
    ASSERT_FALSE(key->icon().isNull());
    const QSize size = key->iconSize();
    const QImage shown = key->icon().pixmap(size).toImage();
    // Rendered at the key's own icon size, so that a difference lies in the picture and not in the
    // scale.
    const QImage list =
        viewer->style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(size).toImage();
    EXPECT_NE(shown, list);
    // The printer's grey body stands in the middle of the picture.
    EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)), QColor(Qt::darkGray));
}

TEST_F(ReportViewerTest, Screenshot) {
    if (test::screensFolder().isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    ui::installFontSubstitutions();
    // The folder object comes before the database and lives to the end of the test; the payments
    // are written last, once the database and the kinds are in place.
    test::TempProgramFolder folder;
    core::CreateMainDatabase();
    RegisterKinds();
    test::WriteMarchPayments(70);
    // At the size the report screen opens it at.
    const int size =
        FittingReportSize(BuildPlnReport(test::MarchPaymentsChoice(), ReportPageMetrics()).pages);
    Report report = BuildPlnReport(test::MarchPaymentsChoice(), ReportPageMetrics(size));
    // The viewer takes its type size from the report, so the size used for building has to be
    // passed along with the pages.
    report.fontSize = size;
    frmShowSpravki* viewer = show(report);
    QApplication::processEvents();
    test::saveWindow(*viewer, "frmShowSpravki.png");
}

} // namespace
} // namespace tandril::reports
