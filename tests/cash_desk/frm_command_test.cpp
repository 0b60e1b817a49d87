// The travel order's window: what it opens with, the person key (the name alone, the search
// text emptied), the date keys, the Enter order, the side choice (a cancel prints nothing) and
// the screenshot.
#include "support/gui/screen_fixture.h"
#include "support/sample_travel_order.h"

#include "cash_desk/frm_command.h"
#include "core/dialogs/frm_help.h"
#include "core/firma.h"
#include "core/gui/single_windows.h"
#include "platform/print/printer_choice.h"
#include "reference/klient_table.h"

#include <QFile>
#include <QRadioButton>
#include <QTextEdit>

namespace tandril::cash_desk {
namespace {

// Drives the travel order window through its own keys and boxes and checks what ends up in the
// boxes, in the focus and on disk. Each test prepares its global state and scripted dialog answers
// first, then opens the window and clicks, because the answers are taken while the click runs.
// Printing is judged by whether a PDF appears in the test's folder, so those tests point the
// shared printer choice at a file of their own. That choice is saved before each test and put back
// after it. The last two tests produce a picture and printed samples, and skip themselves unless
// these are asked for.
class FrmCommandTest : public test::ScreenFixture<frmCommand> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Must be set before open(): the opening test expects this name already in txtFirma.
        core::FirmaRecord.ime = QStringLiteral("Лумбрат ЕООД");
        savedTarget = print::printerChoice();
    }
    void TearDown() override {
        // printerChoice() hands out a reference to shared state, so without this assignment a PDF
        // path set by one test would still be the print target in the next.
        print::printerChoice() = savedTarget;
        ScreenFixture::TearDown();
    }
    print::PrinterTarget savedTarget;
};

TEST_F(FrmCommandTest, OpensWithTheFirmAWrittenReportAndTheFocusOnTheDestination) {
    open();
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Заповед за командировка"));
    EXPECT_EQ(text("txtFirma"), QStringLiteral("Лумбрат ЕООД"));
    EXPECT_TRUE(screen->option(QStringLiteral("Option1_0"))->isChecked());
    EXPECT_EQ(text("txtIme"), QString());
    EXPECT_EQ(QApplication::focusWidget(), box("txtTo"));
}

TEST_F(FrmCommandTest, EnterWalksTheBoxesInTheOrdersOwnOrder) {
    open();
    // Sixteen names, but the loop stops one short: it presses Enter 15 times, going from txtTo to
    // txtSmetka, which is then checked on its own because the next stop is not a text box.
    const char* order[] = {"txtTo",        "txtIn",     "txtSrok",     "txtDateOt",
                           "txtDateDo",    "txtWork",   "txtDayMoney", "txtNightMoney",
                           "txtTransport", "txtAuto",   "txtMarka",    "txtRegNo",
                           "txtGorivo",    "txtRazhod", "txtCena",     "txtSmetka"};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), box(order[i])) << order[i];
        enter();
    }
    EXPECT_EQ(QApplication::focusWidget(), box("txtSmetka"));
    // The first Enter leaves txtSmetka for the option pair, the second leaves the pair for txtIme.
    enter();
    enter(); // past the option pair
    EXPECT_EQ(QApplication::focusWidget(), box("txtIme"));
    for (int i = 0; i < 4; ++i) {
        enter(); // txtData, txtFirma, txtNo, txtDlj
    }
    EXPECT_EQ(QApplication::focusWidget(), box("txtDlj"));
    // Closes the ring: 15 presses to txtSmetka, 2 to txtIme, 4 to txtDlj and this one make 22 from
    // txtTo back to txtTo.
    enter();
    EXPECT_EQ(QApplication::focusWidget(), box("txtTo"));
}

TEST_F(FrmCommandTest, ThePersonKeyTakesTheNameAloneAndLeavesNoSearchText) {
    reference::KlientRow k;
    k.Kod = 4;
    k.KlIme = QStringLiteral("Петър Георгиев Петров");
    // The row has to be in the table before the person key is clicked; its code 4 is the number at
    // the front of the picked line below.
    reference::KlientTable().write(k);
    open();
    // Filled beforehand so that the check after the pick can show the position is left alone when
    // the name is taken.
    type("txtDlj", QStringLiteral("шофьор"));
    door.type({QStringLiteral("пет")});
    picked = QStringLiteral("    4 | ПЕТЪР ГЕОРГИЕВ ПЕТРОВ");
    QString searchedFor;
    // The search text is read inside the picker because it is already empty once the click
    // returns; this is the only moment the upper-cased form can be seen.
    dialogs.runPick = [&](std::int16_t, const QString& caption) {
        searchedFor = core::SearchText;
        pickCaption = caption;
        return picked;
    };
    click("cmdPerson");
    EXPECT_EQ(searchedFor, QStringLiteral("ПЕТ"));
    EXPECT_EQ(pickCaption, QStringLiteral("Контрагенти"));
    EXPECT_EQ(text("txtIme"), QStringLiteral("Петър Георгиев Петров"));
    EXPECT_EQ(text("txtDlj"), QStringLiteral("шофьор"));
    EXPECT_EQ(core::SearchText, QString());
    // The last search keeps the text as typed, in lower case, while the list was searched with
    // ПЕТ.
    EXPECT_EQ(core::LastSearchText, QStringLiteral("пет"));

    // A cancelled list changes nothing.
    door.type({std::nullopt});
    // An empty string is the picker's answer for nothing chosen; the name from the first pick must
    // survive it.
    dialogs.runPick = [](std::int16_t, const QString&) { return QString(); };
    click("cmdPerson");
    EXPECT_EQ(text("txtIme"), QStringLiteral("Петър Георгиев Петров"));
}

TEST_F(FrmCommandTest, TheDateKeysFillTheirOwnBoxOnly) {
    open();
    dialogs.runDate = [](QDate& d) {
        d = QDate(2008, 3, 12);
        return true;
    };
    click("cmdDateOt");
    EXPECT_EQ(text("txtDateOt"), QStringLiteral("12.03.2008"));
    EXPECT_EQ(text("txtDateDo"), QString());
    // From here the calendar is refused. It is tried on a box that already holds a date and on an
    // empty one, so both keeping the old value and staying blank are covered.
    dialogs.runDate = [](QDate&) { return false; };
    click("cmdDateOt");
    click("cmdDate");
    EXPECT_EQ(text("txtDateOt"), QStringLiteral("12.03.2008"));
    EXPECT_EQ(text("txtData"), QString());
}

TEST_F(FrmCommandTest, TheSideChoiceDecidesWhatIsPrintedAndACancelPrintsNothing) {
    open();
    type("txtTo", QStringLiteral("Пловдив"));
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("order.pdf"));
    print::printerChoice().outputFile = pdf;
    QString keys;
    // The lambda reads choice when the dialog runs, not when it is assigned, so setting choice
    // before each click is enough to change the answer: 0 cancels, 2 prints the front.
    dialogs.runChoice = [&](core::frmSave& dialog) {
        keys = dialog.SaveAs()->text() + u'|' + dialog.Save()->text();
        return choice;
    };
    choice = 0;
    click("cmdPrint");
    EXPECT_EQ(keys, QStringLiteral("Печата лице|Печата гръб"));
    // Checked before the second click, since both clicks share one path and the file would exist
    // afterwards.
    EXPECT_FALSE(QFile::exists(pdf));
    choice = 2;
    click("cmdPrint");
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(screen->order().value(QStringLiteral("txtTo")), QStringLiteral("Пловдив"));
}

// A task longer than its line holds even in the smallest size is told before anything is
// printed, by the caption over it; the user prints it anyway or goes back with nothing printed.
TEST_F(FrmCommandTest, ATaskThatCannotPrintWholeIsToldBeforePrintingAndEachKeyIsHeld) {
    const struct {
        const char* key;
        bool printed;
    } keys[] = {{"Печатай", true}, {"Отказ", false}};
    open();
    QString task;
    // The phrase is 58 characters with its trailing space, so the loop ends after 11 rounds at
    // 638, and trimming leaves 637.
    while (task.size() < 600) {
        task += QStringLiteral("Участие в обучение по прилагане на счетоводните стандарти ");
    }
    type("txtWork", task.trimmed());
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        // One file per key: with a shared name, the PDF from Печатай would still be there when
        // Отказ is checked to have printed nothing.
        const QString pdf = QDir(folder.path()).filePath(QStringLiteral("%1.pdf").arg(k.key));
        print::printerChoice().outputFile = pdf;
        dialogs.runChoice = [](core::frmSave&) { return 2; };
        // Counted before the click so that the assertion below proves exactly one question was
        // asked in this round, and back() is that question.
        const std::size_t asked = door.choices().size();
        door.press({QString::fromUtf8(k.key)});
        click("cmdPrint");
        ASSERT_EQ(door.choices().size(), asked + 1);
        const ui::Choice& question = door.choices().back();
        EXPECT_EQ(question.keys, QStringList({QStringLiteral("Печатай"), QStringLiteral("Отказ")}));
        // defaultKey and escapeKey are positions in keys; both must land on Отказ, so printing a
        // cut task takes a deliberate choice.
        EXPECT_EQ(question.keys.at(question.defaultKey), QStringLiteral("Отказ"));
        EXPECT_EQ(question.keys.at(question.escapeKey), QStringLiteral("Отказ"));
        EXPECT_TRUE(question.text.contains(QStringLiteral("„със задача“")))
            << question.text.toStdString();
        EXPECT_EQ(QFile::exists(pdf), k.printed);
    }
}

TEST_F(FrmCommandTest, HelpShowsTheTravelOrdersTextAndEscCloses) {
    open();
    click("cmdHelp");
    auto* help = qobject_cast<core::frmHelp*>(core::OpenSingle(QStringLiteral("frmHelp")));
    // The cast gives null when the window is not a frmHelp, so the test must stop here before
    // using the pointer.
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Помощна информация"));
    EXPECT_TRUE(help->txtHelp()->toPlainText().startsWith(
        QStringLiteral("     Процедурата подготвя заповед за командировка.")));
    EXPECT_TRUE(help->txtHelp()->toPlainText().endsWith(
        QStringLiteral("Ако няма да се прави писмен доклад, това не е задължително.")));
    // The help is closed first so that the Esc below is tried on the order's window with no help
    // over it.
    help->close();
    QTest::keyClick(box("txtIn"), Qt::Key_Escape);
    QApplication::processEvents();
    // The window may be deleted or merely hidden by closing; the null test comes first so that a
    // deleted one is not dereferenced.
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
}

TEST_F(FrmCommandTest, NoCaptionIsClipped) {
    open();
    reopenInProgramFonts();
    // Joining the clipped captions into one string makes a failure print them all by name.
    EXPECT_EQ(test::clippedCaptions(*screen).join(u'\n').toStdString(), "");
}

TEST_F(FrmCommandTest, Screenshot) {
    if (!test::screenshotsWanted()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    open();
    reopenInProgramFonts();
    for (const auto& [name, value] : test::kSampleTravelOrder) {
        type(name, QString::fromUtf8(value));
    }
    // Typing goes from box to box, so the focus is put back to give the picture the same look
    // whatever the sample's last box is.
    focus("txtTo");
    test::saveScreenshot(*screen, QStringLiteral("frmCommand"));
}

// docs/print: the order typed into the screen, its front and its back printed by the print key.
TEST_F(FrmCommandTest, PrintSample) {
    if (!test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    open();
    reopenInProgramFonts();
    for (const auto& [name, value] : test::kSampleTravelOrder) {
        type(name, QString::fromUtf8(value));
    }
    // These two come after the sample loop so that they replace whatever it put in the same boxes.
    type("txtIn", QStringLiteral("Агро Трейд ООД, ул. Марица 5"));
    type("txtWork", QStringLiteral("Участие в обучение по прилагане на новите счетоводни "
                                   "стандарти и среща с одиторите"));
    choice = 2; // "Печата лице"
    test::printSampleByKey(QStringLiteral("frmPrintCom"), screen->key(QStringLiteral("cmdPrint")));
    choice = 1; // "Печата гръб"
    // Both sides are printed from the same filled window; only choice changes between the two
    // presses, and it has to be set before each one.
    test::printSampleByKey(QStringLiteral("frmPrintCom2"), screen->key(QStringLiteral("cmdPrint")));
}

} // namespace
} // namespace tandril::cash_desk
