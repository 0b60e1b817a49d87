// The direct-debit consent's entry screen under the offscreen platform: the amount kept as
// text, the recipient copied only when left, the Enter order, the focus moving on after Save,
// the save choice, the counterparty keys, the account box, and no reports side.
#include "support/gui/screen_fixture.h"

#include "documents/common/replace_dialog.h"
#include "documents/direct_debit/frm_sdd.h"
#include "find/find_kind.h"
#include "find/list_line.h"
#include "platform/gui/fonts.h"
#include "reference/klient_table.h"

using namespace tandril;
using documents::SDDDocument;
using documents::SDDDocuments;
using documents::SDDRecord;

namespace {

// SDDRecord is global and shared with the screen: assigning it does not change the boxes until
// showRecord() or a new open().
class FrmSDDTest : public test::ScreenFixture<documents::frmSDD> {
protected:
    // The record is emptied before open(), since the screen shows what the record holds at that
    // moment and the last test may have left something in it.
    void SetUp() override {
        ScreenFixture::SetUp();
        SDDRecord = SDDDocument{};
        open();
    }
    // Texts carry the number so that checks can tell consents apart. Razmer is plain text here,
    // and Grad is filled although no box shows it, to prove that it travels with the record.
    static SDDDocument consent(std::int32_t kod) {
        SDDDocument d;
        d.Kod = kod;
        d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
        d.Razmer = QStringLiteral("12,5");
        d.Grad = QStringLiteral("Град %1").arg(kod);
        return d;
    }
    // Writes to the table alone; SDDRecord and the screen stay as they are.
    void store(std::initializer_list<std::int32_t> numbers) {
        for (auto n : numbers) {
            SDDDocuments().write(consent(n));
        }
    }
};

TEST_F(FrmSDDTest, OpensOnTheRecordWithoutAReportsKey) {
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("СЪГЛАСИЕ за директен дебит No: 0"));
    EXPECT_EQ(screen->key(QStringLiteral("cmdBase")), nullptr);
    // A key that does exist is looked up the same way, so the null for cmdBase means the key is
    // absent and not that the lookup fails.
    EXPECT_NE(screen->key(QStringLiteral("cmdPrint")), nullptr);
    EXPECT_EQ(screen->companionKey(), nullptr);
    EXPECT_TRUE(text("Razmer").isEmpty());
}

TEST_F(FrmSDDTest, TheAmountIsStoredAsTextAndShownWithTwoDecimals) {
    const struct {
        QString typed;
        QString stored;
        QString shown;
    } cases[] = {
        {QStringLiteral("12,5"), QStringLiteral("12,5"), QStringLiteral("12.50")},
        {QStringLiteral("12.5"), QStringLiteral("12,5"), QStringLiteral("12.50")},
        {QStringLiteral("1.000,50"), QStringLiteral("1000,5"), QStringLiteral("1000.50")},
        {QStringLiteral("-250,75"), QStringLiteral("-250,75"), QStringLiteral("-250.75")},
        {QStringLiteral("9999999999"), QStringLiteral("9999999999"), QStringLiteral("Препълва")},
    };
    // The record keeps a decimal comma and the box shows a point. In "1.000,50" the dot separates
    // thousands and gives 1000,5, while the lone dot of "12.5" is read as the decimal sign. A too
    // large amount is stored as typed, and the box shows a word in its place.
    for (const auto& c : cases) {
        type("Razmer", c.typed);
        enter();
        EXPECT_EQ(SDDRecord.Razmer.trimmed(), c.stored) << c.typed.toStdString();
        EXPECT_EQ(text("Razmer"), c.shown) << c.typed.toStdString();
    }
    // Passing the overflow text again leaves the amount as it was.
    focus("Razmer");
    // Relies on the overflow row being the last of the table: the box still shows that word, and
    // leaving it must not write the word over the stored digits.
    enter();
    EXPECT_EQ(SDDRecord.Razmer.trimmed(), QStringLiteral("9999999999"));
}

TEST_F(FrmSDDTest, TheRecipientReachesTheRecordOnlyWhenItsBoxIsLeft) {
    type("Poluchatel", QStringLiteral("Топлофикация"));
    EXPECT_TRUE(SDDRecord.Poluchatel.trimmed().isEmpty());
    enter();
    EXPECT_EQ(SDDRecord.Poluchatel.trimmed(), QStringLiteral("Топлофикация"));
    EXPECT_EQ(QApplication::focusWidget(), box("Razmer"));
    type("pDate", QStringLiteral("  05 март 2008 г.  "));
    enter();
    // Trimming the right side alone still gives the bare date, so the leading blanks were removed
    // when the box was left.
    EXPECT_EQ(SDDRecord.pDate.trimmedRight(), QStringLiteral("05 март 2008 г."));
}

TEST_F(FrmSDDTest, EnterWalksTheBoxesAndWrapsFromThePayerToTheBank) {
    const std::vector<std::pair<const char*, const char*>> steps{
        {"Adress", "pDate"}, {"IBANn", "srok"}, {"uslovia", "Platec"}, {"Platec", "DoBanka"}};
    // The focus is set afresh for each pair, so the hops are checked independently. The last one
    // goes from the payer back to the top of the form.
    for (const auto& [from, to] : steps) {
        focus(from);
        enter();
        EXPECT_EQ(QApplication::focusWidget(), box(to)) << from;
    }
}

TEST_F(FrmSDDTest, SaveOffersItsChoicesAndMovesTheFocusOn) {
    // Typing leaves the focus in srok, which is why uslovia, the box after it, is expected to have
    // the focus once Save is done.
    type("srok", QStringLiteral("до 31.12.2008"));
    click("cmdSave"); // an empty table: number 1 without asking
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(SDDDocuments().read(1)->srok.trimmed(), QStringLiteral("до 31.12.2008"));
    EXPECT_EQ(QApplication::focusWidget(), box("uslovia"));
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("СЪГЛАСИЕ за директен дебит No: 1"));

    // With number 1 saved above, 1 to 6 are now all taken and the lowest free number is 7.
    store({2, 3, 4, 5, 6});
    SDDRecord = consent(3);
    screen->showRecord();
    choice = 0;
    click("cmdSave");
    EXPECT_EQ(saveKey, QStringLiteral("Презапис  No:   3"));
    EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   7"));
    EXPECT_EQ(SDDRecord.Kod, 3);
    // read() gives an empty result for a number that is not stored, so Cancel has written nothing.
    EXPECT_FALSE(SDDDocuments().read(7));

    SDDRecord = SDDDocument{};
    screen->showRecord();
    choice = 2;
    click("cmdSave");
    EXPECT_TRUE(saveKey.isEmpty());
    EXPECT_EQ(SDDRecord.Kod, 7);
    // The new consent was saved without an amount, and its text is stored as "0" and not left
    // empty.
    EXPECT_EQ(SDDDocuments().read(7)->Razmer.trimmed(), QStringLiteral("0"));
}

TEST_F(FrmSDDTest, DeleteKeepsTheConsentOnScreenAndStepsStopThere) {
    store({1, 2, 3});
    // The leading number field selects consent 2; the rest of the line is filler.
    picked = find::NumberField(2) + QStringLiteral(" | x");
    door.answer({ui::Answer::Ok});
    click("cmdDel");
    EXPECT_EQ(pickedKinds.back(), find::kFindSDD);
    EXPECT_EQ(pickCaption, QStringLiteral("СЪГЛАСИЕ за директен дебит"));
    // An ASSERT, because the next check reads the second message by its index.
    ASSERT_EQ(door.texts().size(), 2);
    EXPECT_EQ(door.texts()[1],
              QStringLiteral("СЪГЛАСИЕ за директен дебит No: 2 е изтрито.\r\n"
                             "Данните са на екрана.\r\nМожете да го запишете отново."));
    EXPECT_FALSE(SDDDocuments().read(2));
    EXPECT_EQ(text("Poluchatel"), QStringLiteral("Получател 2"));
    click("cmdNext"); // the deleted number is not stored: nothing changes
    EXPECT_EQ(SDDRecord.Kod, 2);
    EXPECT_EQ(SDDRecord.Grad.trimmed(), QStringLiteral("Град 2")); // carried, never shown

    // showRecord() is left out on purpose of the check: the boxes still hold consent 2, so
    // reaching number 1 shows that stepping goes by the number in the record.
    SDDRecord = SDDDocument{};
    click("cmdPrevious"); // a new consent: the first
    EXPECT_EQ(SDDRecord.Kod, 1);
}

TEST_F(FrmSDDTest, TheCounterpartyKeysFillTheRecipientOrThePayerWithItsBank) {
    reference::KlientRow k;
    k.Kod = 9;
    k.KlIme = QStringLiteral("Иван Петров");
    k.IBAN = QStringLiteral("BG80BNBG96611020345678");
    k.BankIme = QStringLiteral("Банка ДСК");
    k.bgrad = QStringLiteral("Варна");
    k.bstreet = QStringLiteral("ул. Шипка 3");
    reference::KlientTable().write(k);
    picked = find::NumberField(9) + QStringLiteral(" | ИВАН");

    door.type({QStringLiteral("false")}); // counts as no name
    click("cmdFindP");
    EXPECT_TRUE(core::LastSearchText.isEmpty());
    // The recipient takes the name alone. The row has an account too, but IBANn belongs to the
    // payer here and has to stay empty.
    EXPECT_EQ(text("Poluchatel"), QStringLiteral("Иван Петров"));
    EXPECT_TRUE(text("Platec").isEmpty());
    EXPECT_TRUE(text("IBANn").isEmpty());

    door.type({QStringLiteral("иван")});
    // On this screen cmdFindN fills the payer, while on the order's screen the key of that name
    // fills the recipient.
    click("cmdFindN");
    EXPECT_EQ(text("Platec"), QStringLiteral("Иван Петров"));
    EXPECT_EQ(text("DoBanka"), QStringLiteral("Банка ДСК"));
    // The box is called clon in lower case, although the field of the document is Clon.
    EXPECT_EQ(text("clon"), QStringLiteral("Варна"));
    EXPECT_EQ(text("Adress"), QStringLiteral("ул. Шипка 3"));
    EXPECT_EQ(text("IBANn"), QStringLiteral("BG80BNBG96611020345678"));
}

TEST_F(FrmSDDTest, TheAccountIsUpperCasedAndCheckedAndF2OpensNothing) {
    bool opened = false;
    documents::SetReplaceDialogOpener(
        [&opened](const documents::ReplaceRequest&) { opened = true; });
    // 26 characters are typed and the first 22 are kept, so the text ends at R. F2 is pressed
    // while the box still has the focus, before Enter leaves it and sets off the account check.
    type("IBANn", QStringLiteral("bg00abcdefghijklmnopqrstuv"));
    QTest::keyClick(box("IBANn"), Qt::Key_F2);
    enter();
    // Cleared while the flag still exists, because the global opener refers to this local
    // variable.
    documents::SetReplaceDialogOpener({});
    EXPECT_FALSE(opened);
    EXPECT_EQ(text("IBANn"), QStringLiteral("BG00ABCDEFGHIJKLMNOPQR")); // 22 characters
    EXPECT_EQ(door.texts(),
              QStringList{QStringLiteral("Невалиден IBAN номер: BG00ABCDEFGHIJKLMNOPQR")});
}

TEST_F(FrmSDDTest, EscClosesTheScreenAndReopeningShowsTheSameConsent) {
    type("srok", QStringLiteral("една година"));
    QTest::keyClick(box("srok"), Qt::Key_Escape);
    QApplication::processEvents();
    // The window is gone and the fixture's pointer has turned null, so the screen must not be used
    // until open() makes a new one. The text survives because it is in SDDRecord, which nothing
    // resets in between.
    EXPECT_TRUE(screen.isNull());
    open();
    EXPECT_EQ(text("srok"), QStringLiteral("една година"));
}

TEST_F(FrmSDDTest, NoCaptionIsClipped) {
    EXPECT_EQ(clippedCaptions(), "");
}

// The consent of the picture and the printed sample.
SDDDocument sampleSddConsent() {
    SDDDocument r;
    r.Kod = 3;
    r.DoBanka = QStringLiteral("Банка ДСК ЕАД");
    r.Clon = QStringLiteral("Клон Варна");
    r.Adress = QStringLiteral("Варна, ул. Шипка 3");
    r.pDate = QStringLiteral("05 март 2008 г.");
    r.Poluchatel = QStringLiteral("Енерго-Про Продажби АД");
    // A whole amount as text, without decimals; adding them is left to the screen.
    r.Razmer = QStringLiteral("150");
    r.IBANn = QStringLiteral("BG80BNBG96611020345678");
    r.srok = QStringLiteral("до 31.12.2008 г.");
    r.uslovia = QStringLiteral("Плащане в срок до 10 дни от получаване на фактурата");
    r.Platec = QStringLiteral("Иван Петров Иванов");
    return r;
}

TEST_F(FrmSDDTest, Screenshot) {
    if (test::screensFolder().isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    reopenInProgramFonts();
    SDDRecord = sampleSddConsent();
    // Without this call the picture would show the empty record that the screen was opened on.
    screen->showRecord();
    test::saveWindow(*screen, "frmSDD.png");
}

// docs/print: the stored consent read back into the screen and printed in two copies on one
// sheet by the print key.
TEST_F(FrmSDDTest, PrintSample) {
    if (!test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    reopenInProgramFonts();
    // A freshly built consent is passed beside SDDRecord, so what gets printed has gone through
    // the table first.
    printStoredSample(QStringLiteral("direct-debit-consent"), SDDDocuments(), sampleSddConsent(),
                      SDDRecord, 1);
}

} // namespace
