// The foreign-currency transfer screen under the offscreen platform: its opening defaults, the
// charges, the urgent mark and the amount in words, its Enter order, its own New and copy for
// reports, F2 under its own kind, part two and the print it fills.
#include "support/gui/captions.h"
#include "support/gui/drawn_layout.h"
#include "support/gui/print_question.h"
#include "support/gui/print_samples.h"
#include "support/gui/screen_fixture.h"
#include "support/gui/widget_helpers.h"

#include "full_orders.h"

#include "app/kinds.h"
#include "core/amount_in_words.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "core/startup.h"
#include "documents/common/gui/companion_window.h"
#include "documents/common/replace_dialog.h"
#include "documents/credit_transfer/pln_record.h"
#include "documents/foreign_currency/frm_plnm.h"
#include "documents/foreign_currency/plnm_print.h"
#include "find/list_line.h"
#include "platform/gui/fonts.h"
#include "reference/klient_table.h"
#include "transfer/replace_all.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tandril;
using documents::frmPLNm;
using documents::PlnMDocument;
using documents::PlnMDocuments;
using documents::PlnMRecord;

namespace {

// Runs the foreign-currency transfer screen over a fresh main database, with its dialogs answered
// from the fixture's members. A test types into boxes or presses keys and then compares the boxes,
// the global PlnMRecord, the stored orders or the filled print. The second window, part two, works
// on that same global record, which is how the two windows stay in step. SetUp resets the globals
// before open(), because opening fills defaults into a blank record.
class FrmPLNmTest : public test::ScreenFixture<frmPLNm> {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        PlnMRecord = PlnMDocument{};
        documents::PlnMFromArchive = 0;
        core::SearchText.clear();
        // A fixed work date, so that the date put on a copy for reports is known in advance: "05
        // март 2008 г."
        core::CalendarDate = QDate(2008, 3, 5);
        dialogs.runChoice = [this](core::frmSave&) { return choice; };
        dialogs.runSearch = [] { return true; };
        // The kind and the caption are ignored here; the test sets the line to be picked before it
        // clicks.
        dialogs.runPick = [this](std::int16_t, const QString&) { return picked; };
        open();
    }

    QWidget* box(const char* name) { return screen->box(QString::fromLatin1(name)); }
    QString text(const char* name) { return screen->boxText(QString::fromLatin1(name)); }
    QRadioButton* option(const char* name) { return screen->option(QString::fromLatin1(name)); }
    void focus(const char* name) { test::focusBox(box(name)); }
    void type(const char* name, const QString& t) { test::retype(box(name), t); }
    static void enter() { test::pressEnter(); }
    void click(const char* key) { screen->key(QString::fromLatin1(key))->click(); }
    // The number goes into the payee and the country, so order(1) and order(2) differ in what they
    // show ("DE1", "DE2"). The currency is USD and the charges are BEN, both unlike the defaults
    // for a blank order, and the date is left empty for the tests that need an undated one.
    static PlnMDocument order(std::int32_t kod) {
        PlnMDocument d;
        d.Kod = kod;
        d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
        d.countryP = QStringLiteral("DE%1").arg(kod);
        d.polMode = -1;
        d.BEN = -1;
        d.Valuta = QStringLiteral("USD");
        return d;
    }

    // The answer to the save dialog and the copies question, read when the dialog is run; 0
    // cancels the copies question.
    std::int16_t choice = 0;
    QString picked;
};

// A blank order gets BGL and OUR on opening. An order that already has a currency and a charge
// must keep them, as a default added beside them would leave two charges set at once.
TEST_F(FrmPLNmTest, OpeningPutsTheCurrencyAndTheChargesOnlyIntoABlankOrder) {
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Преводно нареждане за кредитен превод No: 0"));
    EXPECT_EQ(text("valuta"), QStringLiteral("BGL"));
    EXPECT_TRUE(option("OUR")->isChecked());
    EXPECT_EQ(PlnMRecord.OUR, -1);
    EXPECT_EQ(text("Grad"), QStringLiteral("3"));
    EXPECT_EQ(text("workDate"), QStringLiteral(" "));

    screen->close();
    // The record is replaced while no screen is open, so it is the opening step that meets a
    // filled order.
    PlnMRecord = order(7);
    open();
    EXPECT_EQ(text("valuta"), QStringLiteral("USD"));
    EXPECT_TRUE(option("BEN")->isChecked());
    // OUR must stay 0 in the record as well; a look at the option alone would not show a second
    // charge being stored.
    EXPECT_EQ(PlnMRecord.OUR, 0);
    EXPECT_EQ(PlnMRecord.BEN, -1);
}

// Follows one amount through its three forms: the text as typed, the words beside it and the
// currency value in the record. The words change with each edit, while the box and the record are
// checked after Enter.
TEST_F(FrmPLNmTest, TheAmountIsReadWithEitherSeparatorAndItsWordsNameTheCurrency) {
    type("valuta", QStringLiteral("eur"));
    type("suma", QStringLiteral("1234,5"));
    // The words follow the amount while it is typed.
    const QString words = text("Slovom");
    // The currency was typed as "eur", yet the words already use EUR, although the amount has not
    // been left yet.
    EXPECT_EQ(words,
              core::AmountInWords(storage::Currency::fromUnits(1234, 5000), QStringLiteral("EUR")));
    EXPECT_TRUE(words.endsWith(QStringLiteral("EUR 50 cent"))) << words.toStdString();
    enter();
    EXPECT_EQ(text("valuta"), QStringLiteral("EUR"));
    // Leaving the box rewrites the text with two decimals and a comma: 1234,5 becomes 1234,50,
    // stored as 1234 units and 5000 ten-thousandths.
    EXPECT_EQ(text("suma"), QStringLiteral("1234,50"));
    EXPECT_EQ(PlnMRecord.suma, storage::Currency::fromUnits(1234, 5000));

    type("valuta", QStringLiteral("BGN"));
    type("suma", QStringLiteral("1234.5"));
    // BGN is the currency whose words end in лв. and ст. instead of the code and "cent"; the dot
    // is read like the comma.
    EXPECT_TRUE(text("Slovom").endsWith(QStringLiteral("лв. 50 ст.")))
        << text("Slovom").toStdString();
    // A zero counts as no amount: the words vanish while it is typed, and on Enter the box itself
    // goes empty.
    type("suma", QStringLiteral("0"));
    EXPECT_TRUE(text("Slovom").isEmpty());
    enter();
    EXPECT_TRUE(text("suma").isEmpty());
    EXPECT_EQ(PlnMRecord.suma, storage::Currency());
}

// The two kinds of mark are stored differently: a chosen charge is -1 and the others 0, while the
// urgent mark is 1. Code that compares these fields with 1 or -1 has to keep them apart.
TEST_F(FrmPLNmTest, ChargesAndTheUrgentMarkAreStoredAsTheOrderEncodesThem) {
    option("SHA")->click();
    // One click must change two fields, since OUR was set by default on opening and has to be
    // cleared when SHA is chosen.
    EXPECT_EQ(PlnMRecord.OUR, 0);
    EXPECT_EQ(PlnMRecord.SHA, -1);
    EXPECT_EQ(PlnMRecord.BEN, 0);
    static_cast<QCheckBox*>(box("Express"))->click();
    EXPECT_EQ(PlnMRecord.Express, 1);
    type("KodValuta", QStringLiteral("978"));
    click("cmdSave");
    // Reads the order back from the table, where the first one saved into an empty table has
    // number 1.
    const auto stored = PlnMDocuments().read(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->OUR, 0);
    EXPECT_EQ(stored->SHA, -1);
    EXPECT_EQ(stored->BEN, 0);
    EXPECT_EQ(stored->Express, 1);
    EXPECT_EQ(stored->KodValuta.full(), QStringLiteral("978"));

    // New clears every charge: no option is chosen, and none comes back from the screen.
    door.answer({ui::Answer::Ok});
    click("cmdNew");
    EXPECT_EQ(door.texts().front(), QStringLiteral("Изчиства текущя документ?"));
    for (const char* name : {"OUR", "SHA", "BEN"}) {
        EXPECT_FALSE(option(name)->isChecked()) << name;
    }
    EXPECT_FALSE(static_cast<QCheckBox*>(box("Express"))->isChecked());
    // Leaving an edited box copies the screen to the record, which is the moment when a charge
    // still chosen on the screen would return.
    type("Poluchatel", QStringLiteral("x"));
    enter();
    EXPECT_EQ(PlnMRecord.OUR, 0);
    EXPECT_EQ(PlnMRecord.SHA, 0);
    EXPECT_EQ(PlnMRecord.BEN, 0);
    EXPECT_TRUE(text("valuta").trimmed().isEmpty());
}

// Each pair gives a box and where Enter goes from it. Enter passes the officer's boxes by, yet it
// also works from inside one: KodValuta leads on to workDate, the same place BICn leads to.
TEST_F(FrmPLNmTest, EnterWalksTheNumberedBoxesAndPassesTheOfficersBoxesBy) {
    const std::vector<std::pair<const char*, const char*>> steps{
        {"Adress", "pDate"},   {"Grad", "pDate"},     {"workDate", "Centre"},
        {"BICn", "workDate"},  {"suma", "Osnovanie"}, {"KodValuta", "workDate"},
        {"Addressp", "IBANp"},
    };
    // Each step sets its own starting focus, so one wrong pair does not shift the pairs after it;
    // the message names the box it started from.
    for (const auto& [from, to] : steps) {
        focus(from);
        enter();
        EXPECT_EQ(QApplication::focusWidget(), box(to)) << from;
    }
    // The shaded boxes are paler until they are first left.
    EXPECT_EQ(box("IBANn")->palette().color(QPalette::Base), QColor(221, 255, 255));
    EXPECT_EQ(box("BICn")->palette().color(QPalette::Base), QColor(153, 255, 255));
    EXPECT_EQ(box("IBANp")->palette().color(QPalette::Base), QColor(255, 255, 0));
}

// Tab, as the user presses it from the orderer's account on: the bank officer's currency code,
// the execution date, the urgent mark, then the charges, entered at BEN, the first of them in
// the order (the three options are one stop, the arrows move among them), and round to the
// first box.
TEST_F(FrmPLNmTest, TabTakesTheCurrencyCodeTheDateTheUrgentMarkAndTheCharges) {
    // SHA is chosen so that the test can tell the two apart: Tab enters the group at BEN, not at
    // the chosen option, and at the end SHA must still be chosen.
    option("SHA")->setChecked(true);
    focus("IBANn");
    QStringList visited;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        visited << QApplication::focusWidget()->objectName();
    }
    // The stops are compared as one string, so a failure shows the whole path and not just the
    // first wrong stop.
    EXPECT_EQ(visited.join(u' ').toStdString(), "BICn KodValuta workDate Express BEN Centre");
    // Shift+Tab walks the same stops back.
    visited.clear();
    // The focus is on Centre now, so five steps back lead to BICn; the walk starts with BEN, the
    // same option Tab came in by.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited.join(u' ').toStdString(), "BEN Express workDate KodValuta BICn");
    EXPECT_TRUE(option("SHA")->isChecked());
}

// The charges show the focus on the option that has it, as the arrows move it among them, and
// on none once the focus has left them.
TEST_F(FrmPLNmTest, OnlyTheChargeThatHasTheFocusIsYellow) {
    const QColor yellow(255, 255, 0);
    // Collects the names of all three options that are yellow, so an old highlight that was not
    // taken away shows up as a second name.
    const auto yellowOnes = [&] {
        QStringList yellowOnes;
        for (const char* name : {"OUR", "SHA", "BEN"}) {
            if (option(name)->palette().color(QPalette::Base) == yellow) {
                yellowOnes << QString::fromLatin1(name);
            }
        }
        return yellowOnes.join(u' ').toStdString();
    };
    focus("Express");
    for (const char* has : {"BEN", "SHA", "OUR"}) {
        // Tab comes in from the urgent mark at BEN, then Left moves to SHA and on to OUR. The
        // comparison goes through std::string because two char pointers would be compared by
        // address.
        QTest::keyClick(QApplication::focusWidget(),
                        has == std::string("BEN") ? Qt::Key_Tab : Qt::Key_Left);
        QApplication::processEvents();
        // A hard stop: the colour check that follows says nothing if the focus is not on the
        // expected option.
        ASSERT_EQ(QApplication::focusWidget(), option(has));
        EXPECT_EQ(yellowOnes(), has);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(yellowOnes(), "");
}

// Typing alone leaves the record as it was, and Enter copies the text. Code that reads PlnMRecord
// while a box is being edited would therefore see the old address.
TEST_F(FrmPLNmTest, ThePayeesAddressReachesTheRecordOnlyWhenLeft) {
    type("Addressp", QStringLiteral("Berlin"));
    EXPECT_TRUE(PlnMRecord.Addressp.trimmed().isEmpty());
    enter();
    EXPECT_EQ(PlnMRecord.Addressp.trimmed(), QStringLiteral("Berlin"));
    type("BICp", QStringLiteral("cobadeffxxx"));
    enter();
    // full() is compared with a code of eleven characters, so a field that cut it to eight would
    // fail.
    EXPECT_EQ(PlnMRecord.BICp.full(), QStringLiteral("COBADEFFXXX")); // all eleven characters
}

// New empties the record apart from DoBanka, which comes from a stored order here, and Cancel must
// leave the order on the screen as it is.
TEST_F(FrmPLNmTest, NewKeepsTheBankAReadBroughtAndCancelKeepsEverything) {
    PlnMDocument stored = order(3);
    stored.DoBanka = QStringLiteral("Тарвен банка");
    PlnMDocuments().write(stored);
    // From the blank order, number 0, the next key goes to the one stored order, number 3, and
    // loads its bank with it.
    click("cmdNext");
    ASSERT_EQ(PlnMRecord.Kod, 3);
    door.answer({ui::Answer::Cancel});
    click("cmdNew");
    EXPECT_EQ(PlnMRecord.Kod, 3);
    door.answer({ui::Answer::Ok});
    click("cmdNew");
    // Number 0 marks an order not yet stored, so a save after New does not refer to order 3.
    EXPECT_EQ(PlnMRecord.Kod, 0);
    EXPECT_TRUE(PlnMRecord.Poluchatel.trimmed().isEmpty());
    EXPECT_TRUE(PlnMRecord.countryP.trimmed().isEmpty());
    EXPECT_EQ(PlnMRecord.polMode, 0);
    EXPECT_EQ(PlnMRecord.DoBanka.trimmed(), QStringLiteral("Тарвен банка"));
}

// The date is put into the copy and not into the order on the screen, which must still be undated
// and still have number 1 afterwards.
TEST_F(FrmPLNmTest, ACopyForReportsIsDatedWithTheWorkDateOnlyWhenUndated) {
    PlnMDocuments().write(order(1));
    PlnMRecord = order(1);
    screen->showRecord();
    // The save dialog's answer that asks for a copy for reports.
    choice = 2;
    click("cmdBase");
    // The stored order has number 1, so the copy is numbered 2 and is read with readSpr() instead
    // of read(); the second copy below becomes 3.
    const auto undated = PlnMDocuments().readSpr(2);
    ASSERT_TRUE(undated);
    EXPECT_EQ(undated->pDate.trimmed(), QStringLiteral("05 март 2008 г."));
    EXPECT_EQ(PlnMRecord.Kod, 1);
    EXPECT_TRUE(PlnMRecord.pDate.trimmed().isEmpty());

    type("pDate", QStringLiteral("01.04.2008"));
    click("cmdBase");
    // A date that was typed is copied as it stands: it is neither replaced by the work date nor
    // rewritten with the month in words.
    EXPECT_EQ(PlnMDocuments().readSpr(3)->pDate.trimmed(), QStringLiteral("01.04.2008"));
    EXPECT_EQ(PlnMRecord.Kod, 1);
}

// One directory row is picked twice, once as payee and once as orderer, and lands in different
// boxes. For the payee the account, the BIC and the bank's name are taken; for the orderer the
// town and the street as well.
TEST_F(FrmPLNmTest, CounterpartiesFillPayeeOrOrdererAndTheDateKeysTheirDates) {
    reference::KlientRow k;
    k.Kod = 4;
    k.KlIme = QStringLiteral("Müller GmbH");
    k.IBAN = QStringLiteral("DE89370400440532013000");
    k.BIC = QStringLiteral("COBADEFFXXX");
    k.BankIme = QStringLiteral("Commerzbank AG");
    k.bgrad = QStringLiteral("Frankfurt");
    k.bstreet = QStringLiteral("Kaiserplatz 1");
    reference::KlientTable().write(k);
    // The row is found by the number at the start of the line, as the list writes it.
    picked = find::NumberField(4) + QStringLiteral(" | MÜLLER");
    // Typed before the pick, to show that picking a payee leaves an address already there alone.
    type("Addressp", QStringLiteral("Berlin"));
    door.type({std::nullopt, std::nullopt});
    click("cmdFindP");
    EXPECT_EQ(text("Poluchatel"), QStringLiteral("Müller GmbH"));
    EXPECT_EQ(text("IBANp"), QStringLiteral("DE89370400440532013000"));
    EXPECT_EQ(text("BICp"), QStringLiteral("COBADEFFXXX"));
    EXPECT_EQ(text("Bankap"), QStringLiteral("Commerzbank AG"));
    EXPECT_EQ(text("Addressp"), QStringLiteral("Berlin")); // the address is not the directory's
    EXPECT_TRUE(text("Nareditel").isEmpty());
    click("cmdFindN");
    EXPECT_EQ(text("Nareditel"), QStringLiteral("Müller GmbH"));
    EXPECT_EQ(text("Centre"), QStringLiteral("Frankfurt"));
    EXPECT_EQ(text("Adress"), QStringLiteral("Kaiserplatz 1"));
    EXPECT_EQ(text("IBANn"), QStringLiteral("DE89370400440532013000"));
    EXPECT_EQ(PlnMRecord.BICn.full(), QStringLiteral("COBADEFFXXX"));
    // The bank's name filled Bankap for the payee, but picking the orderer must not put it into
    // DoBanka.
    EXPECT_TRUE(PlnMRecord.DoBanka.trimmed().isEmpty());

    // Both date keys get the same day, but cmdDat writes it as text with the month in words, while
    // cmdM sets a date value in the record.
    dialogs.runDate = [](QDate& d) {
        d = QDate(2008, 3, 5);
        return true;
    };
    click("cmdDat");
    EXPECT_EQ(text("pDate"), QStringLiteral("05 март 2008 г."));
    EXPECT_EQ(QApplication::focusWidget(), box("pDate"));
    click("cmdM");
    EXPECT_EQ(PlnMRecord.workDate, QDate(2008, 3, 5));
    EXPECT_EQ(QApplication::focusWidget(), box("workDate"));
}

// The two kinds of order hold the same account under the same number 1, so a replacement run on
// the wrong table would change the credit transfer and be noticed.
TEST_F(FrmPLNmTest, F2ReplacesAccountsOfForeignCurrencyOrdersNeverOfCreditTransfers) {
    const QString old = QStringLiteral("BG80BNBG96611020345678");
    const QString fresh = QStringLiteral("BG18RZBB91550123456789");
    documents::PlnDocument credit;
    credit.Kod = 1;
    credit.IBANp = old;
    documents::PlnDocuments().write(credit);
    PlnMDocument foreign = order(1);
    foreign.IBANp = old;
    PlnMDocuments().write(foreign);

    std::vector<documents::ReplaceRequest> requests;
    // Takes the place of the real dialog: F2 only adds its request to the list, and the test then
    // runs the replacement itself.
    documents::SetReplaceDialogOpener(
        [&requests](const documents::ReplaceRequest& r) { requests.push_back(r); });
    type("IBANp", old);
    QTest::keyClick(box("IBANp"), Qt::Key_F2);
    type("IBANn", old);
    QTest::keyClick(box("IBANn"), Qt::Key_F2);
    focus("Bulstat");
    QTest::keyClick(box("Bulstat"), Qt::Key_F2);
    // The opener holds a reference to the local vector, so it has to be removed before the test
    // returns; a later F2 would otherwise write to a vector that is gone.
    documents::SetReplaceDialogOpener({});
    // Three presses give two requests: F2 in Bulstat, which is not an account box, opens nothing.
    ASSERT_EQ(requests.size(), 2u);
    // The code tells the two account boxes apart: "1" for the payee's and "2" for the orderer's.
    EXPECT_EQ(requests[0].fieldCode, QStringLiteral("1"));
    EXPECT_EQ(requests[0].startText, old);
    EXPECT_EQ(requests[1].fieldCode, QStringLiteral("2"));

    // The dialog's run under the screen's kind code: this kind's table, not the credit
    // transfer's.
    EXPECT_EQ(transfer::ReplaceKind(requests[0].mode), &documents::PlnMKind());
    ASSERT_EQ(transfer::ReplaceInAllDocuments(
                  {requests[0].mode, requests[0].fieldCode, requests[0].startText, fresh}),
              transfer::ReplaceResult::Done);
    EXPECT_EQ(PlnMDocuments().read(1)->IBANp.trimmed(), fresh);
    EXPECT_EQ(documents::PlnDocuments().read(1)->IBANp.trimmed(), old);
    // The request holds a callback into the box it came from, so the new account can appear on the
    // open screen without reading the order again.
    requests[1].writeBack(fresh);
    EXPECT_EQ(text("IBANn"), fresh);
}

// Part two stays open while the main screen moves between orders, and it must be refilled at each
// move, or a later copy to the record would write the old order's countries into the new one.
TEST_F(FrmPLNmTest, PartTwoIsRefilledWithEveryOrderAndKeepsEveryLetterOfTheDescription) {
    PlnMDocuments().write(order(1));
    PlnMDocument second = order(2);
    // The opposite of order(1), so both option pairs have to change on the way: -1 chooses the
    // second option of a pair and 0 the first.
    second.polMode = 0;
    second.narMode = -1;
    second.countryN = QStringLiteral("BG");
    PlnMDocuments().write(second);
    PlnMRecord = order(1);
    screen->showRecord();
    documents::CompanionWindow* two = screen->showCompanion();
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->windowTitle(), QStringLiteral("Данни за международен превод"));
    EXPECT_TRUE(two->option(QStringLiteral("Checkp2"))->isChecked());
    EXPECT_EQ(two->boxText(QStringLiteral("countryP")), QStringLiteral("DE1"));

    click("cmdNext");
    EXPECT_EQ(PlnMRecord.Kod, 2);
    EXPECT_EQ(two->boxText(QStringLiteral("countryP")), QStringLiteral("DE2"));
    EXPECT_EQ(two->boxText(QStringLiteral("countryN")), QStringLiteral("BG"));
    EXPECT_TRUE(two->option(QStringLiteral("Checkp1"))->isChecked());
    EXPECT_TRUE(two->option(QStringLiteral("Checkn2"))->isChecked());

    two->option(QStringLiteral("Checkn1"))->click();
    // A click on an option reaches the shared record at once, without leaving part two.
    EXPECT_EQ(PlnMRecord.narMode, 0);

    auto* note = static_cast<QPlainTextEdit*>(two->box(QStringLiteral("note")));
    note->setFocus();
    // A line break in the description turns into one space, "abc\r\ndef" into "abc def", so no
    // letter is lost and no two words run together.
    note->setPlainText(QStringLiteral("abc\r\ndef"));
    two->copyToRecord(true);
    EXPECT_EQ(PlnMRecord.Note.trimmedRight(), QStringLiteral("abc def"));

    // Enter walks the six boxes and passes the officer's code by.
    two->box(QStringLiteral("note"))->setFocus();
    QApplication::processEvents();
    QTest::keyClick(two->box(QStringLiteral("note")), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), two->box(QStringLiteral("BNBno")));
    QTest::keyClick(two->box(QStringLiteral("BNBno")), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), two->box(QStringLiteral("countryN")));
    // The officer's box takes no typing and holds nothing.
    EXPECT_EQ(two->boxText(QStringLiteral("Text1")), QString());

    door.answer({ui::Answer::Ok});
    click("cmdNew");
    // New is pressed on the main screen and has to clear part two as well; the option pairs fall
    // back to their first option, the one for 0.
    EXPECT_TRUE(two->boxText(QStringLiteral("note")).isEmpty());
    EXPECT_TRUE(two->option(QStringLiteral("Checkn1"))->isChecked());
    EXPECT_TRUE(two->option(QStringLiteral("Checkp1"))->isChecked());

    // A QPointer turns null when its object is destroyed, so it can be tested after the window is
    // gone, where the plain pointer could not.
    QPointer<documents::CompanionWindow> alive(two);
    // Escape is sent to the main screen, and part two has to go with it.
    QTest::keyClick(box("Centre"), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(alive.isNull());
}

// The screen of a filled order, as the samples and the print test use it.
PlnMDocument samplePlnMOrder() {
    PlnMDocument d = test::FullPlnMOrder(12);
    d.Valuta = QStringLiteral("eur"); // printed in capitals
    d.workDate = QDate(2008, 9, 5);
    d.countryP = QStringLiteral("DEU"); // a code of three letters fills its three cells
    d.Note = QStringLiteral("Доставка на машини по договор 7/2008");
    d.BNBno = QStringLiteral("A123");
    return d;
}

// The global comes first, as showRecord() reads the order from there.
void fillSample(frmPLNm& screen) {
    PlnMRecord = samplePlnMOrder();
    screen.showRecord();
}

// The main screen's values come from the box texts and part two's from PlnMRecord, so both have to
// be filled before FillDocument is called. The second half empties two boxes and looks at the same
// elements again.
TEST_F(FrmPLNmTest, ThePrintTakesTheBoxesAsShownAndPartTwoFromTheRecord) {
    fillSample(*screen);
    // A copy for the check at the end that a cancelled print changes nothing.
    const PlnMDocument before = PlnMRecord;
    const auto sheets = documents::FillDocument(documents::PlnMPrint(), screen->boxTexts(),
                                                {.copies = print::Copies::Two});
    ASSERT_EQ(sheets.size(), 2u); // one copy a sheet, twice
    const print::PrintPage& page = sheets.front();
    const auto textOf = [&page](const char* name) {
        return page.find(QString::fromLatin1(name), 0)->text;
    };
    const auto checked = [&page](const char* name) {
        return page.find(QString::fromLatin1(name), 0)->checked;
    };
    // The amount is right-aligned in ten places: seven characters after three spaces.
    EXPECT_EQ(textOf("suma"), QStringLiteral("   1234,50"));
    EXPECT_FALSE(page.find(QStringLiteral("SumNul"), 0)->visible);
    EXPECT_EQ(textOf("valuta"), QStringLiteral("E U R "));
    EXPECT_EQ(textOf("slovom"), text("Slovom"));
    EXPECT_TRUE(textOf("slovom").endsWith(QStringLiteral("EUR 50 cent")));
    EXPECT_EQ(textOf("IBANp"), QStringLiteral("D E 8 9   3 7 0 4   0 0 4 4   0 5 3 2   0 1 3 0   "
                                              "0 0 "));
    EXPECT_EQ(textOf("BICp"), QStringLiteral("C O B A D E F F X X X "));
    EXPECT_EQ(textOf("nareditel"), QStringLiteral("Лумбрат ЕООД"));
    EXPECT_FALSE(checked("OUR"));
    EXPECT_TRUE(checked("SHA"));
    EXPECT_FALSE(checked("BEN"));
    EXPECT_TRUE(checked("Express"));
    // One digit a cell, day, month and the last two of the year: 5 September 2008 gives 0, 5, 0,
    // 9, 0, 8.
    const QStringList date{textOf("di1"), textOf("di2"), textOf("mi1"),
                           textOf("mi2"), textOf("gi3"), textOf("gi4")};
    EXPECT_EQ(date.join(QString()), QStringLiteral("050908"));
    EXPECT_TRUE(checked("Checkn1"));
    EXPECT_FALSE(checked("Checkn2"));
    EXPECT_FALSE(checked("Checkp1"));
    EXPECT_TRUE(checked("Checkp2"));
    // A code of two letters fills the first two cells and leaves the third empty, so the three
    // joined are still "BG".
    EXPECT_EQ(textOf("countryN1") + textOf("countryN2") + textOf("countryN3"),
              QStringLiteral("BG"));
    EXPECT_EQ(textOf("countryP3"), QStringLiteral("U")); // the third of three
    EXPECT_EQ(textOf("BNBno"), QStringLiteral("A 1 2 3 "));
    EXPECT_EQ(textOf("note"), QStringLiteral("Доставка на машини по договор 7/2008"));
    EXPECT_EQ(textOf("KOD1"), QString()); // the officer's cells stay empty

    // With no amount the strip for a handwritten one shows; the date cells stay empty.
    for (const char* name : {"suma", "workDate"}) {
        type(name, QString());
        QTest::keyClick(box(name), Qt::Key_Backspace);
    }
    enter();
    const auto empty = documents::FillDocument(documents::PlnMPrint(), screen->boxTexts(),
                                               {.copies = print::Copies::One});
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(empty.front().find(QStringLiteral("SumNul"), 0)->visible);
    EXPECT_TRUE(empty.front().find(QStringLiteral("di1"), 0)->text.trimmed().isEmpty());

    // Printing cancelled at the copies question prints nothing and changes nothing.
    choice = 0;
    click("cmdPrint");
    EXPECT_EQ(PlnMRecord.Poluchatel.full(), before.Poluchatel.full());
    EXPECT_EQ(PlnMRecord.narMode, before.narMode);
}

// The bank's registration number above the date and part two's operation code belong to no
// field: nothing would store or print what is typed there. Both take no typing: a click and
// keys leave the registration number's "3" and an empty code, and change nothing else.
TEST_F(FrmPLNmTest, TheBanksOwnBoxesTakeNoTyping) {
    PlnMRecord = test::FullPlnMOrder(12);
    screen->showRecord();
    // What every box of the screen shows, one line each.
    const auto shown = [this] {
        const QHash<QString, QString> texts = screen->boxTexts();
        QStringList lines;
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            lines << it.key() + QStringLiteral(": ") + it.value();
        }
        lines.sort();
        return lines.join(u'\n').toStdString();
    };
    const std::string before = shown();
    const PlnMDocument record = PlnMRecord;
    // The ASSERT macros need a function that returns nothing, and a failure in here ends the
    // lambda, not the test around it.
    const auto typeInto = [](QWidget* box) {
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(test::clickInto(box));
        // Typing, deleting backwards and forwards, and pasting are tried one after another, as a
        // box could refuse one way of changing it and still accept another.
        test::typeText(box, QStringLiteral("120 Код"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    };
    // The clipboard is given a text first, or Ctrl+V would have nothing sure to paste and would
    // prove nothing.
    QApplication::clipboard()->setText(QStringLiteral("77"));
    typeInto(box("Grad"));
    EXPECT_EQ(text("Grad"), QStringLiteral("3"));
    EXPECT_TRUE(static_cast<QLineEdit*>(box("Grad"))->isReadOnly());
    EXPECT_EQ(shown(), before);

    QTest::mouseClick(screen->companionKey(), Qt::LeftButton);
    documents::CompanionWindow* two = screen->showCompanion();
    ASSERT_NE(two, nullptr);
    // Keys and clicks go to the active window, so part two has to become active before anything is
    // typed into it.
    ASSERT_TRUE(test::showActive(two));
    QWidget* code = two->box(QStringLiteral("Text1"));
    typeInto(code);
    EXPECT_EQ(two->boxText(QStringLiteral("Text1")), QString());
    EXPECT_TRUE(static_cast<QLineEdit*>(code)->isReadOnly());
    EXPECT_EQ(two->boxText(QStringLiteral("countryN")), QStringLiteral("BG"));
    EXPECT_EQ(PlnMRecord.Note.full(), record.Note.full());
    EXPECT_EQ(PlnMRecord.BNBno.full(), record.BNBno.full());
    // Compares the whole main screen once more, now after the typing in part two.
    EXPECT_EQ(shown(), before);
}

// A country typed longer than its three cells on paper is asked about before printing, by the
// caption over its cells, as any value that cannot print whole: „Печатай“ prints its first
// three letters, „Отказ“ prints nothing. A code that fits its cells prints without a word.
TEST_F(FrmPLNmTest, ACountryLongerThanItsCellsIsAskedAboutBeforePrinting) {
    PlnMRecord = samplePlnMOrder();
    screen->showRecord();
    QTest::mouseClick(screen->companionKey(), Qt::LeftButton);
    documents::CompanionWindow* two = screen->showCompanion();
    ASSERT_NE(two, nullptr);
    ASSERT_TRUE(test::showActive(two));
    // The rows differ in which country is too long: none, the payee's, then the payer's. The
    // caption expected in the question changes with it, so a question about the wrong box would
    // fail.
    const struct {
        const char* what;
        QString payer;
        QString payee;
        test::PrintAnswered print; // the payee's cells as the paper shows them
    } cases[] = {
        {"codes that fit",
         QStringLiteral("BG"),
         QStringLiteral("DEU"),
         {{}, {}, QStringLiteral("DEU")}},
        {"a country typed whole, printed anyway",
         QStringLiteral("BG"),
         QStringLiteral("Германия"),
         {QStringLiteral("Печатай"), QStringLiteral("„Държава на получателя“"),
          QStringLiteral("Гер"), QStringLiteral("Германия")}},
        {"a country typed whole, not printed",
         QStringLiteral("България"),
         QStringLiteral("DE"),
         {QStringLiteral("Отказ"), QStringLiteral("„Държава на наредителя“"), {}}},
    };
    for (const auto& c : cases) {
        // Adds the row's description to a failure, which would otherwise look the same for all
        // three.
        SCOPED_TRACE(c.what);
        for (const auto& [name, typed] :
             {std::pair{"countryN", c.payer}, std::pair{"countryP", c.payee}}) {
            QWidget* country = two->box(QString::fromLatin1(name));
            ASSERT_TRUE(test::clickInto(country));
            // Selects what the row before left in the box, so the typing replaces it instead of
            // adding to it.
            QTest::keyClick(country, Qt::Key_A, Qt::ControlModifier);
            test::typeText(country, typed);
        }
        choice = 2; // one copy
        test::expectPrintAnswered(door, screen->key(QStringLiteral("cmdPrint")),
                                  QDir(folder.path()).filePath(QStringLiteral("order.pdf")),
                                  c.print);
    }
}

TEST_F(FrmPLNmTest, NoCaptionIsClipped) {
    // The screen is made anew once the fonts are mapped, as the program maps them first.
    reopenInProgramFonts();
    // Part two is a window of its own, so its captions are gathered separately from those of the
    // main screen.
    documents::CompanionWindow* two = screen->showCompanion();
    QApplication::processEvents();
    const QStringList clipped = test::clippedCaptions(*screen) + test::clippedCaptions(*two);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
}

// The orderer's boxes stand inside their bands: the rule under each band runs below a box's
// lower edge, not along it.
TEST_F(FrmPLNmTest, TheOrderersBoxesStandAboveTheRulesUnderThem) {
    reopenInProgramFonts();
    screen->show();
    // The boxes and lines are measured after the window has really been shown, when its layout is
    // final.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.data()));
    // The filter keeps the orderer's boxes and the reason. The names are anchored at the start and
    // followed by a space, so a box whose name merely begins the same way is not taken in.
    const QStringList resting = test::boxesRestingOnLines(*screen).filter(QRegularExpression(
        QStringLiteral("^(Osnovanie|Nareditel|NarAddress|Bulstat|IBANn|BICn) ")));
    EXPECT_TRUE(resting.isEmpty()) << resting.join(u'\n').toStdString();
}

// Takes the two windows as separate pictures, and is skipped when TANDRIL_SCREENS_DIR is not set.
TEST_F(FrmPLNmTest, Screenshot) {
    if (!test::screenshotsWanted()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    ui::installFontSubstitutions();
    // Part two reads the same global record, so filling it here serves both pictures.
    fillSample(*screen);
    test::saveScreenshot(*screen, QStringLiteral("frmPLNm"));
    documents::CompanionWindow* two = screen->showCompanion();
    test::saveScreenshot(*two, QStringLiteral("frmPlnm2"));
}

// Prints the sample order as stored, with the widest values the paper has to hold, and is skipped
// when TANDRIL_PRINT_DIR is not set.
TEST_F(FrmPLNmTest, PrintSample) {
    if (!test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    reopenInProgramFonts();
    choice = 2; // one copy (this fixture answers the copies with its own choice)
    PlnMDocument d = samplePlnMOrder();
    // The national bank's number at its full fifteen characters, the widest it prints.
    d.BNBno = QStringLiteral("200803051234567");
    // The countries' codes as the bank's cells take them: three characters each.
    printStoredSample(QStringLiteral("foreign-currency-transfer"), PlnMDocuments(), d, PlnMRecord,
                      2, [] {
                          // The codes are written to the global record, which is where the print
                          // takes part two from, and not to d.
                          PlnMRecord.countryN = QStringLiteral("BGR");
                          PlnMRecord.countryP = QStringLiteral("DEU");
                      });
}

} // namespace
