// The order-receipt and deposit-slip entry screens under the offscreen platform: the words box
// that follows the document shown, the commands' texts, the copy for reports that leaves the
// record's date as it was, F2 in the account box, the salary line kept across starts, the
// focus after a Save, the currency the print writes into its box and the words that follow it,
// and an amount of 0 that is no amount on the screen, in the record and on paper alike.
#include "support/gui/captions.h"
#include "support/gui/print_samples.h"
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/pdf_text.h"
#include "support/print_layout_checks.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"
#include "support/typed_texts.h"

#include "app/kinds.h"
#include "core/amount_in_words.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "core/params.h"
#include "core/startup.h"
#include "documents/common/replace_dialog.h"
#include "documents/counter_documents/frm_raz.h"
#include "documents/counter_documents/frm_vnos.h"
#include "documents/counter_documents/raz_print.h"
#include "documents/counter_documents/vnos_print.h"
#include "find/find_kind.h"
#include "find/list_line.h"
#include "platform/gui/fonts.h"
#include "platform/print/printer_choice.h"
#include "platform/storage/dates.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tandril;
using namespace tandril::documents;
using storage::Currency;

namespace {

// Drives the real screens through their boxes and keys, looked up by name, with scripted answers
// in place of every dialog. The document shown lives in the globals RazRecord and VnosRecord,
// which the tests also read to see what a screen has put into the record.
class FrmCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The database has to exist before the parameters are read from it.
        core::CreateMainDatabase();
        core::ReadParams();
        RegisterKinds();
        // These globals outlive a test. Without the reset a screen would open with the document,
        // the archive flag or the search text of the test before.
        RazRecord = RazDocument{};
        VnosRecord = VnosDocument{};
        RazFromArchive = 0;
        VnosFromArchive = 0;
        core::SearchText.clear();
        // A fixed work date, which an undated document's copy for reports takes.
        core::CalendarDate = QDate(2008, 3, 5);
        // Stands in for the save dialog. It notes the caption of the "save as" key before
        // answering, and reads choice at the time of the call, so a test can change the answer
        // between two clicks.
        dialogs.runChoice = [this](core::frmSave& dialog) {
            saveAsKey = dialog.SaveAs()->text();
            return choice;
        };
        // Stands in for the pick list: notes which kind and caption the screen asked for and
        // returns the line set in picked.
        dialogs.runPick = [this](std::int16_t kind, const QString& caption) {
            pickedKinds.push_back(kind);
            pickCaptions << caption;
            return picked;
        };
        dialogs.runSearch = [] { return true; };
    }
    // The screens are closed and their events handled while the door, the dialogs and the folder
    // still exist, since a closing screen may still use them.
    void TearDown() override {
        for (EntryScreen* s : {static_cast<EntryScreen*>(raz), static_cast<EntryScreen*>(vnos)}) {
            // A QPointer turns null when its widget is deleted, so a screen never shown or already
            // gone is skipped.
            if (s) {
                s->close();
            }
        }
        QApplication::processEvents();
    }

    // Opens a new screen and waits until it is active, because focusWidget() and typed keys depend
    // on the active window. A record to be shown from the start must be set before the call.
    // Calling it again with the same pointer leaves the earlier screen to the caller, who closes
    // it first.
    template <class W> W* show(QPointer<W>& at) {
        at = new W();
        at->show();
        QApplication::setActiveWindow(at);
        // EXPECT and not ASSERT: the latter returns without a value, which this function cannot
        // do.
        EXPECT_TRUE(QTest::qWaitForWindowActive(at));
        return at;
    }
    // The focus arrives as by the Tab key, and the events are handled at once, so whatever the box
    // left behind does on losing the focus is done before the test goes on.
    static void focus(EntryScreen& s, const char* name) {
        s.box(QString::fromLatin1(name))->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Selects the old text first, so the typed text replaces it. The name must be that of a
    // QLineEdit, as the cast is not checked.
    static void type(EntryScreen& s, const char* name, const QString& t) {
        focus(s, name);
        static_cast<QLineEdit*>(s.box(QString::fromLatin1(name)))->selectAll();
        test::typeText(s.box(QString::fromLatin1(name)), t);
    }
    static void click(EntryScreen& s, const char* key) { s.key(QString::fromLatin1(key))->click(); }
    static QString text(EntryScreen& s, const char* name) {
        return s.boxText(QString::fromLatin1(name));
    }

    // A short order-receipt with no date, whose recipient carries the number so that documents can
    // be told apart.
    static RazDocument razOf(std::int32_t kod, const char* currency, std::int64_t amount) {
        RazDocument d;
        d.Kod = kod;
        d.Valuta = QString::fromLatin1(currency);
        d.suma = Currency::fromUnits(amount);
        d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
        return d;
    }

    // The documents of the pictures: an order-receipt in euro and a deposit slip.
    static RazDocument sampleRaz() {
        RazDocument r;
        r.Kod = 5;
        r.DoBanka = QStringLiteral("Обединена българска банка");
        r.Clon = QStringLiteral("Витоша");
        r.Adress = QStringLiteral("бул. Витоша 89");
        r.Grad = QStringLiteral("София");
        r.pDate = QDate(2008, 3, 5);
        r.nareditel = QStringLiteral("ЛУМБРАТ ЕООД");
        r.IBANn = QStringLiteral("BG80BNBG96611020345678");
        r.BankaN = QStringLiteral("Обединена българска банка АД");
        r.Valuta = QStringLiteral("EUR");
        r.suma = Currency::fromUnits(1234, 5000);
        r.Poluchatel = QStringLiteral("Иван Петров Иванов");
        r.pasport = QStringLiteral("AB123456");
        r.egn = QStringLiteral("7501011234");
        return r;
    }
    static VnosDocument sampleVnos() {
        VnosDocument v;
        v.Kod = 3;
        v.DoBanka = QStringLiteral("Банка ДСК ЕАД");
        v.Clon = QStringLiteral("Средец");
        v.Adress = QStringLiteral("ул. Московска 19");
        v.Grad = QStringLiteral("Пловдив");
        v.pDate = QDate(2008, 3, 5);
        v.nareditel = QStringLiteral("ТАНДРИЛ ООД");
        v.IBANp = QStringLiteral("BG80BNBG96611020345678");
        v.Bankap = QStringLiteral("Банка ДСК ЕАД - клон Средец");
        v.Valuta = QStringLiteral("BGN");
        v.suma = Currency::fromUnits(980);
        v.vnositel = QStringLiteral("Петър Георгиев");
        v.osnovanie = QStringLiteral("Вноска по договор 12/2008");
        return v;
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    test::ScriptedDialogs dialogs;
    QPointer<frmRaz> raz;
    QPointer<frmVnos> vnos;
    // The answer given by runChoice, shared by the save and print questions. 0 cancels both; 2
    // saves a copy for reports under the new number, or prints one copy; 1 prints two copies.
    std::int16_t choice = 0;
    QString saveAsKey;
    QString picked;
    QStringList pickCaptions;
    std::vector<std::int16_t> pickedKinds;
};

// Both documents have the amount 100, so the words can change between them only if the currency of
// the document shown is followed.
TEST_F(FrmCounterTest, TheWordsFollowTheDocumentShownWithItsOwnCurrency) {
    RazDocuments().write(razOf(1, "BGN", 100));
    RazDocuments().write(razOf(2, "EUR", 100)); // the same amount, another currency
    frmRaz& s = *show(raz);
    // The record is still blank, so the first step forward lands on document 1.
    click(s, "cmdNext");
    EXPECT_EQ(text(s, "dumi"), core::AmountInWords(Currency::fromUnits(100), "BGN"));
    click(s, "cmdNext");
    EXPECT_EQ(RazRecord.Kod, 2);
    EXPECT_EQ(text(s, "dumi"), core::AmountInWords(Currency::fromUnits(100), "EUR"));
    EXPECT_TRUE(text(s, "dumi").contains("EUR"));

    // The amount is now no amount, and the words have to go while the user is still in the box.
    type(s, "suma", "0");
    EXPECT_TRUE(text(s, "dumi").isEmpty());
    // The words box is filled by the screen and is no stop for the Tab key.
    EXPECT_FALSE(s.box(QStringLiteral("dumi"))->focusPolicy() & Qt::TabFocus);

    VnosDocument v;
    v.Kod = 1;
    v.Valuta = QStringLiteral("USD");
    v.suma = Currency::fromUnits(5);
    VnosDocuments().write(v);
    frmVnos& d = *show(vnos);
    click(d, "cmdNext");
    EXPECT_EQ(text(d, "dumi"), core::AmountInWords(Currency::fromUnits(5), "USD"));
}

TEST_F(FrmCounterTest, CommandsCallTheDocumentsByTheirOwnNames) {
    // The captions are written out one by one because the order-receipt's differ slightly: a
    // hyphen when reading, none when deleting, and no space before "No" in the window title.
    const struct {
        bool isRaz;
        QString caption;
        QString readCaption;
        QString deleteCaption;
        QString deleted;
        std::int16_t findKind;
    } kinds[] = {
        {true, "Нареждане разпискаNo: 1", "Нареждане-Разписка", "Нареждане разписка", "Разписка",
         find::kFindRaz},
        {false, "Вносна бележка No: 1", "Вносна бележка", "Вносна бележка", "Вносна бележка",
         find::kFindVnos},
    };
    RazDocuments().write(razOf(1, "BGN", 1));
    VnosDocument v;
    v.Kod = 1;
    VnosDocuments().write(v);
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.caption.toStdString());
        // The cast gives both branches the common type EntryScreen; frmRaz and frmVnos alone have
        // none.
        EntryScreen& s = k.isRaz ? static_cast<EntryScreen&>(*show(raz)) : *show(vnos);
        // The line the pick list hands back: the number field in front, then any text. It serves
        // both the reading and the deletion that follows.
        picked = find::NumberField(1) + QStringLiteral(" | x");
        click(s, "cmdRead");
        EXPECT_EQ(s.windowTitle(), k.caption);
        EXPECT_EQ(pickCaptions.back(), k.readCaption);
        EXPECT_EQ(pickedKinds.back(), k.findKind);
        // Empties the list, so the two messages counted below are those of the deletion alone.
        door.clear();
        // One answer for two messages: the first asks whether to delete, the second only tells
        // that it is done.
        door.answer({ui::Answer::Ok});
        click(s, "cmdDel");
        EXPECT_EQ(pickCaptions.back(), k.deleteCaption);
        ASSERT_EQ(door.messages().size(), 2u);
        EXPECT_EQ(door.texts()[0], QStringLiteral("Изтрива: ") + k.deleted + " No: 1");
        EXPECT_EQ(door.texts()[1], k.deleted + QStringLiteral(" No: 1 е изтрита.\r\n"
                                                              "Данните са на екрана.\r\n"
                                                              "Можете да я запишете отново."));
        door.clear();
        // Cancelled, so New stops after its one question and leaves the screen as it is.
        door.answer({ui::Answer::Cancel});
        click(s, "cmdNew");
        EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Изчиства текущя документ?")});
    }
}

// An undated document takes the work date into its copy only; a dated one passes on its own date.
// In both cases the record on the screen keeps its number and date.
TEST_F(FrmCounterTest, CopyForReportsLeavesTheRecordsDateAsItWas) {
    RazDocuments().write(razOf(1, "BGN", 1));
    RazDocuments().write(razOf(2, "BGN", 1));
    VnosDocument v;
    v.Kod = 1;
    VnosDocuments().write(v);
    // Save as a new record in the reports side.
    choice = 2;
    for (bool isRaz : {true, false}) {
        SCOPED_TRACE(isRaz);
        EntryScreen& s = isRaz ? static_cast<EntryScreen&>(*show(raz)) : *show(vnos);
        click(s, "cmdNext"); // document 1, undated
        click(s, "cmdBase");
        // The copies share the table with the documents: with 1 and 2 stored the next free number
        // is 3, with 1 alone it is 2.
        const std::int32_t copyNo = isRaz ? 3 : 2;
        EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   %1").arg(copyNo));
        const QDate copied =
            isRaz ? RazDocuments().readSpr(copyNo)->pDate : VnosDocuments().readSpr(copyNo)->pDate;
        EXPECT_EQ(copied, QDate(2008, 3, 5)); // the work date
        EXPECT_EQ(isRaz ? RazRecord.Kod : VnosRecord.Kod, 1);
        // The work date went into the copy and must not have leaked back into the record.
        EXPECT_EQ(isRaz ? RazRecord.pDate : VnosRecord.pDate, storage::zeroDate());

        type(s, "pDate", "7.3.2008");
        click(s, "cmdBase");
        // The first copy took copyNo, so the second lies one further: 4 for the order-receipt, 3
        // for the deposit slip.
        const QDate dated = isRaz ? RazDocuments().readSpr(copyNo + 1)->pDate
                                  : VnosDocuments().readSpr(copyNo + 1)->pDate;
        EXPECT_EQ(dated, QDate(2008, 3, 7));
        EXPECT_EQ(isRaz ? RazRecord.pDate : VnosRecord.pDate, QDate(2008, 3, 7));
        // Typed as 7.3.2008, shown with two digits for day and month once the box is left.
        EXPECT_EQ(text(s, "pDate"), QStringLiteral("07.03.2008"));
    }
}

TEST_F(FrmCounterTest, F2InTheAccountBoxOpensTheReplaceDialogInTheKindsMode) {
    std::vector<ReplaceRequest> requests;
    // Catches the requests in place of the dialog.
    SetReplaceDialogOpener([&requests](const ReplaceRequest& r) { requests.push_back(r); });
    frmRaz& r = *show(raz);
    type(r, "IBANn", "BG00");
    QTest::keyClick(r.box(QStringLiteral("IBANn")), Qt::Key_F2);
    // F2 in the bank's name box must open nothing: three presses, but only two requests are
    // expected below.
    focus(r, "BankaN");
    QTest::keyClick(r.box(QStringLiteral("BankaN")), Qt::Key_F2);
    frmVnos& v = *show(vnos);
    type(v, "IBANp", "BG01");
    QTest::keyClick(v.box(QStringLiteral("IBANp")), Qt::Key_F2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].mode, QStringLiteral("7"));
    EXPECT_EQ(requests[0].fieldCode, QStringLiteral("1"));
    // What was typed in the account box is handed over as the starting text, though the document
    // was never saved.
    EXPECT_EQ(requests[0].startText, QStringLiteral("BG00"));
    EXPECT_EQ(requests[1].mode, QStringLiteral("6"));
    EXPECT_EQ(requests[1].startText, QStringLiteral("BG01"));
    // The opener is kept outside the fixture and refers to the local list, so it is taken out
    // before that list is gone.
    SetReplaceDialogOpener({});
}

TEST_F(FrmCounterTest, TheSalaryLineIsShownByItsKeyAndItsTextKeptAcrossStarts) {
    frmRaz& s = *show(raz);
    QWidget* line = s.box(QStringLiteral("txtSuma"));
    EXPECT_FALSE(line->isVisible());
    // The variant check box stays hidden along with the line on a fresh start.
    EXPECT_FALSE(s.variantCheck()->isVisible());
    click(s, "cmdSuma");
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(s.salaryLineOn());
    // The default text, as nothing has been stored yet in this new folder.
    EXPECT_EQ(text(s, "txtSuma"), QStringLiteral("Сумата не е за заплати."));

    // The two leading spaces are part of the check: the comparisons further down expect the text
    // without them at its start.
    type(s, "txtSuma", "  Сумата е за заплати за март.");
    QTest::keyClick(line, Qt::Key_Return); // Enter goes back to the first box
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), s.box(QStringLiteral("DoBanka")));
    // Switching the line off must not lose the text, which is looked for again after the restart.
    click(s, "cmdSuma");
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(s.salaryLineOn());

    // The next start reads it back; the screen opens with the line off.
    core::ParamRecord = {};
    // With the record emptied and the databases closed, the text can come only from what was
    // written to disk.
    core::CloseDatabases();
    core::ReadParams();
    EXPECT_EQ(core::ParamRecord.textraz.trimmed(), QStringLiteral("Сумата е за заплати за март."));
    // The old screen is closed before show() points raz at the new one, as TearDown closes only
    // the screen raz points to then.
    s.close();
    QApplication::processEvents();
    frmRaz& again = *show(raz);
    EXPECT_FALSE(again.salaryLineOn());
    click(again, "cmdSuma");
    EXPECT_EQ(text(again, "txtSuma"), QStringLiteral("Сумата е за заплати за март."));
}

// Save is pressed with the focus in the depositor's box, and the focus has to go on to the next
// one, osnovanie.
TEST_F(FrmCounterTest, AfterSaveTheDepositSlipMovesOnAsEnterDoes) {
    frmVnos& s = *show(vnos);
    type(s, "vnositel", "Петър Георгиев");
    click(s, "cmdSave"); // the first: stored as 1 without a question
    EXPECT_EQ(VnosDocuments().read(1)->vnositel.trimmed(), QStringLiteral("Петър Георгиев"));
    EXPECT_EQ(QApplication::focusWidget(), s.box(QStringLiteral("osnovanie")));
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Вносна бележка No: 1"));

    // The document now has a stored number, so this Save asks. Cancelling must not move the focus
    // a second time.
    choice = 0; // cancelled: the focus stays
    click(s, "cmdSave");
    EXPECT_EQ(QApplication::focusWidget(), s.box(QStringLiteral("osnovanie")));
}

// The currency is filled in only once the copies question is answered, and then it is part of the
// document and not just of the paper.
TEST_F(FrmCounterTest, PrintWritesBglIntoACurrencyBoxLeftEmpty) {
    frmVnos& s = *show(vnos);
    door.answer({ui::Answer::Ok});
    // New leaves the currency box blank, which is the starting point needed here.
    click(s, "cmdNew");
    EXPECT_TRUE(text(s, "Valuta").isEmpty());
    choice = 0; // the copies question cancelled: the box stays as it was
    click(s, "cmdPrint");
    EXPECT_TRUE(text(s, "Valuta").isEmpty());
    choice = 2; // one copy: the box takes "BGL" whether or not a printer is found
    click(s, "cmdPrint");
    EXPECT_EQ(text(s, "Valuta"), QStringLiteral("BGL"));
    // A change in another box takes the screen's texts into the record, BGL among them.
    type(s, "vnositel", "x");
    EXPECT_EQ(VnosRecord.Valuta.full(), QStringLiteral("BGL")); // the next copy takes it
}

// A negative amount is no amount of these boxes either: it is told and kept for correction
// (the table of every amount box shows it).
TEST_F(FrmCounterTest, AnAmountOfZeroIsNoAmountOnScreenInTheRecordAndOnPaper) {
    // Written once for both kinds: print is the form to fill and stored reads back the amount of
    // the saved document. It is a generic lambda because the two readers are different types.
    const auto check = [this](EntryScreen& s, const DocumentPrint& print, auto stored) {
        // A real amount first, so that the words have something to disappear from in the first
        // round.
        type(s, "suma", QStringLiteral("1234,5"));
        EXPECT_FALSE(text(s, "dumi").isEmpty());
        // Zero as a whole number, zero with decimals, and a box simply emptied have to end the
        // same way.
        for (const char* typed : {"0", "0,00", ""}) {
            SCOPED_TRACE(typed);
            type(s, "suma", QString::fromLatin1(typed));
            // Enter leaves the box, and only then is the typed zero taken away.
            test::pressEnter();
            EXPECT_TRUE(text(s, "suma").isEmpty());
            EXPECT_TRUE(text(s, "dumi").isEmpty());
            // The page is filled from the texts on the screen, without a printer. With no amount,
            // the lv and dumi elements are empty and SumNul is visible.
            const print::PrintPage page = FillDocument(print, s.boxTexts(), {}).front();
            EXPECT_TRUE(test::elementOf(page, "lv").text.isEmpty());
            EXPECT_TRUE(test::elementOf(page, "SumNul").visible);
            EXPECT_TRUE(test::elementOf(page, "dumi").text.isEmpty());
        }
        // The first save into an empty table, so the document gets number 1, which the readers
        // passed in below rely on.
        click(s, "cmdSave");
        EXPECT_EQ(stored(), Currency());
    };
    check(*show(raz), RazPrint(), [] { return RazDocuments().read(1)->suma; });
    check(*show(vnos), VnosPrint(), [] { return VnosDocuments().read(1)->suma; });
    EXPECT_EQ(RazRecord.suma, Currency());
    EXPECT_EQ(VnosRecord.suma, Currency());
}

// After New the currency box is blank and the print puts BGL into it: the words are in leva
// on the screen and on paper, never in a currency the form does not name.
TEST_F(FrmCounterTest, ABlankCurrencyIsWordedInLevAsThePrintNamesIt) {
    QTemporaryDir out;
    // The printer choice is one object for the whole program. It is copied here and put back at
    // the end, or later tests would print into this test's folder.
    const print::PrinterTarget saved = print::printerChoice();
    // ASSERT inside ends only this lambda, so the second kind and the restoring of the printer
    // choice still run.
    const auto check = [&](EntryScreen& s, const char* file) {
        SCOPED_TRACE(file);
        print::printerChoice().outputFile = out.filePath(QString::fromLatin1(file));
        door.answer({ui::Answer::Ok});
        click(s, "cmdNew");
        ASSERT_TRUE(text(s, "Valuta").isEmpty());
        // Larger than a 32-bit number can hold (4294967295), so the words reach the milliards and
        // also show that no digits are cut off.
        type(s, "suma", QStringLiteral("12345678901,99"));
        test::pressEnter();
        const QString words = QStringLiteral(
            "Дванадесет Милиарда Триста Четиридесет и Пет Милиона Шестстотин Седемдесет и Осем "
            "Хиляди Деветстотин и Един лв. 99 ст.");
        EXPECT_EQ(text(s, "dumi"), words);
        choice = 2; // one copy
        click(s, "cmdPrint");
        EXPECT_EQ(text(s, "Valuta"), QStringLiteral("BGL"));
        // The box changed from blank to BGL and the words must not change with it: both are worded
        // in leva.
        EXPECT_EQ(text(s, "dumi"), words);
        // simplified() turns line breaks and runs of spaces into single spaces, so words broken
        // over two lines of the form are still found.
        const QString paper = test::pdfText(print::printerChoice().outputFile).simplified();
        EXPECT_TRUE(paper.contains(QStringLiteral("Деветстотин и Един лв. 99 ст.")))
            << paper.toStdString();
        // The mark of a wording in a foreign currency, which must not reach the paper.
        EXPECT_FALSE(paper.contains(QStringLiteral("cent"))) << paper.toStdString();
    };
    check(*show(raz), "raz.pdf");
    check(*show(vnos), "vnos.pdf");
    print::printerChoice() = saved;
}

TEST_F(FrmCounterTest, NoCaptionIsClipped) {
    // Before the screens are made, so the captions are measured in the fonts they are shown with.
    ui::installFontSubstitutions();
    frmRaz& r = *show(raz);
    click(r, "cmdSuma"); // the salary line shown too
    QStringList clipped = test::clippedCaptions(r);
    clipped << test::clippedCaptions(*show(vnos));
    // All clipped captions of both screens are listed in the failure, one to a line.
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
}

TEST_F(FrmCounterTest, Screenshot) {
    // Writes pictures only when asked to by the environment variable; an ordinary run skips the
    // test.
    const QString dir = qEnvironmentVariable("TANDRIL_SCREENS_DIR");
    if (dir.isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    ui::installFontSubstitutions();
    // Set before the screen is made, which opens with the document in the global record.
    RazRecord = sampleRaz();
    frmRaz& s = *show(raz);
    click(s, "cmdSuma");
    QApplication::processEvents();
    ASSERT_TRUE(s.grab().save(QDir(dir).filePath(QStringLiteral("frmRaz.png"))));

    VnosRecord = sampleVnos();
    frmVnos& d = *show(vnos);
    QApplication::processEvents();
    ASSERT_TRUE(d.grab().save(QDir(dir).filePath(QStringLiteral("frmVnos.png"))));
}

// docs/print: each document stored, read back into its screen and printed in two copies by the
// print key; the order-receipt with its salary line.
TEST_F(FrmCounterTest, PrintSample) {
    if (!test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    ui::installFontSubstitutions();
    // Every word field filled up to the last whole word it stores, as users fill it.
    auto fullRaz = sampleRaz();
    // Changes fullRaz in place, using the widths in the store's schema.
    test::typeFullWords(fullRaz, RazDocuments().schema(), test::WordCut::AfterWholeWord);
    RazDocuments().write(fullRaz);
    // Read back from the table, so the screen and the paper show the texts as stored, with
    // whatever the field widths leave of them.
    RazRecord = *RazDocuments().read(fullRaz.Kod);
    frmRaz& r = *show(raz);
    // The line is hidden at the start and has to be switched on before it can be typed into.
    click(r, "cmdSuma");
    type(r, "txtSuma", QStringLiteral("Сумата не е за заплати."));
    // Stays in force for the deposit slip below as well.
    choice = 1; // two copies
    test::printSampleByKey(QStringLiteral("order-receipt-two-copies"), r.key("cmdPrint"));

    auto fullVnos = sampleVnos();
    test::typeFullWords(fullVnos, VnosDocuments().schema(), test::WordCut::AfterWholeWord);
    VnosDocuments().write(fullVnos);
    VnosRecord = *VnosDocuments().read(fullVnos.Kod);
    frmVnos& v = *show(vnos);
    test::printSampleByKey(QStringLiteral("deposit-slip-two-copies"), v.key("cmdPrint"));
}

} // namespace
