// The currency buy or sell screen under the offscreen platform: the page switch, the Enter
// order on the page shown, each page's fields in their own columns, the words in the amount's
// currency, the opening dates, the commands that differ and the print of both pages.
#include "support/gui/captions.h"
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
#include "documents/foreign_currency/buy_print.h"
#include "documents/foreign_currency/buy_print_layout.h"
#include "documents/foreign_currency/frm_buy_valuta.h"
#include "find/find_kind.h"
#include "find/list_line.h"
#include "platform/gui/fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tandril;
using documents::BuyValutaDocument;
using documents::BuyValutaDocuments;
using documents::BuyValutaRecord;
using documents::frmBuyValuta;
using documents::kBuyPage;
using documents::kSellPage;
using documents::PageControl;

namespace {

// Runs the buy or sell screen over a fresh main database, with the dialogs it would open answered
// by members of the fixture. A test sets choice or picked, presses keys on the screen and then
// looks at three places: the boxes, the global BuyValutaRecord and the stored orders. The record,
// the page flag and the archive flag are globals that outlive a screen, so SetUp resets them
// before open() reads them.
class FrmBuyValutaTest : public test::ScreenFixture<frmBuyValuta> {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        BuyValutaRecord = BuyValutaDocument{};
        documents::BuyValutaFromArchive = 0;
        // The screen opens on the page this flag names; without the reset, a test that ended on
        // the sell page would make the next one start there.
        documents::BuyPageFlag = kBuyPage;
        core::SearchText.clear();
        // The lambda captures the fixture and reads choice when the dialog is run, so a test may
        // set it at any time before the click.
        dialogs.runChoice = [this](core::frmSave& dialog) {
            // isHidden() tells whether the label itself was hidden. isVisible() would also be
            // false merely because the dialog is not on the screen.
            spr = !dialog.lblSpr()->isHidden();
            return choice;
        };
        dialogs.runSearch = [] { return true; };
        // Keeps what the screen asked for, so that a test can check the kind and the caption after
        // the click.
        dialogs.runPick = [this](std::int16_t kind, const QString& caption) {
            pickedKind = kind;
            pickCaption = caption;
            return picked;
        };
        // Comes last because opening already works on the globals above: it dates the undated
        // pages and shows the flagged page.
        open();
    }

    // The same field stands on both pages under different control names; this builds the name for
    // one page, for the boxes, the keys and the printed elements alike.
    static QString at(const char* name, int page) {
        return PageControl(QString::fromLatin1(name), page);
    }
    QWidget* box(const QString& name) { return screen->box(name); }
    QWidget* box(const char* name) { return screen->box(QString::fromLatin1(name)); }
    QString text(const QString& name) { return screen->boxText(name); }
    static void focus(QWidget* w) { test::focusBox(w); }
    static void type(QWidget* w, const QString& t) { test::retype(w, t); }
    static void enter() { test::pressEnter(); }
    void click(const QString& key) { screen->key(key)->click(); }
    void click(const char* key) { click(QString::fromLatin1(key)); }

    // The answer given to the save dialog and to the copies question; it starts as 0.
    std::int16_t choice = 0;
    bool spr = false;
    QString picked;
    QString pickCaption;
    std::int16_t pickedKind = 0;
};

// The key carries the name of the page it leads to, while the label names the page shown, so the
// two captions are opposite at any moment.
TEST_F(FrmBuyValutaTest, ThePageKeySwitchesPagesWithTheirCaptionsAndColours) {
    struct Shown {
        QString key;
        QString label;
        QColor back;
    };
    const Shown buy{QStringLiteral("Продажба"), QStringLiteral("ПОКУПКА / BUY"),
                    QColor(0xB0, 0xB0, 0xB0)};
    const Shown sell{QStringLiteral("Покупка"), QStringLiteral("ПРОДАЖБА / SELL"),
                     QColor(0x80, 0xFF, 0xFF)};
    // The other page is found as 1 - page, which relies on the two page constants being 0 and 1.
    const auto expect = [this](const Shown& s, int page) {
        EXPECT_EQ(screen->pageKey()->text(), s.key);
        EXPECT_EQ(screen->pageLabel()->text(), s.label);
        EXPECT_EQ(screen->pageLabel()->palette().color(QPalette::Window), s.back);
        EXPECT_TRUE(screen->page(page)->isVisible());
        EXPECT_FALSE(screen->page(1 - page)->isVisible());
        EXPECT_EQ(documents::BuyPageFlag, page);
    };
    EXPECT_EQ(screen->windowTitle(),
              QStringLiteral("Нареждане за покупка / продажба на валута  BUY / SELL ORDER"));
    expect(buy, kBuyPage);
    screen->pageKey()->click();
    expect(sell, kSellPage);
    screen->pageKey()->click();
    expect(buy, kBuyPage);

    // The screen opens again on the page shown last.
    screen->pageKey()->click();
    screen->close();
    // Lets the events queued by closing run before a second screen is opened.
    QApplication::processEvents();
    open();
    // SetUp does not run again inside a test, so the page flag still says sell and the new screen
    // follows it.
    expect(sell, kSellPage);
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("Label24"))->text(),
              QStringLiteral(" НАРЕЖДАНЕ ЗА ПОКУПКА / ПРОДАЖБА НА ВАЛУТА"));
    // The cash-desk line reads by the page.
    QStringList cashDesk;
    for (const auto* label : screen->page(kSellPage)->findChildren<QLabel*>()) {
        if (label->text().contains(QStringLiteral("на каса"))) {
            cashDesk << label->text();
        }
    }
    // Comparing whole lists also proves that just one label on the sell page mentions the cash
    // desk.
    EXPECT_EQ(cashDesk, QStringList{QStringLiteral("да бъде изкупена на каса")});
}

// The Enter order depends on the page shown: from RegNo it goes to Valuta of the visible page, and
// from the last field of the page it returns to Centre, a box both pages share.
TEST_F(FrmBuyValutaTest, EnterWalksTheHeaderThenThePageShown) {
    focus(box("RegNo"));
    enter();
    EXPECT_EQ(QApplication::focusWidget(), box(at("Valuta", kBuyPage)));
    // Switching the page keeps the user in the same field of the other page.
    focus(box(at("suma", kBuyPage)));
    // The switch is made with the focus in the buy amount, so the screen has to translate the
    // focused box to its counterpart on the other page.
    screen->pageKey()->click();
    EXPECT_EQ(QApplication::focusWidget(), box(at("suma", kSellPage)));
    enter(); // the words box is computed: Enter passes it by
    EXPECT_EQ(QApplication::focusWidget(), box(at("Valuta2", kSellPage)));
    focus(box("RegNo"));
    enter();
    EXPECT_EQ(QApplication::focusWidget(), box(at("Valuta", kSellPage)));
    focus(box(at("VidValuta", kSellPage)));
    enter(); // the check boxes are passed by
    EXPECT_EQ(QApplication::focusWidget(), box(at("IBAN2", kSellPage)));
    focus(box(at("workDate", kSellPage)));
    enter();
    EXPECT_EQ(QApplication::focusWidget(), box("Centre"));
}

// Fills the two pages with different values and reads the stored order back by page index, so a
// value that landed in the wrong half of an array would show.
TEST_F(FrmBuyValutaTest, EachPageKeepsItsOwnFieldsAndTheSellAmountIsStoredExact) {
    type(box(at("suma", kBuyPage)), QStringLiteral("10"));
    // The buy amount was typed without Enter, yet the stored order below must have it: changing
    // the page may not lose the text of the box being edited.
    screen->pageKey()->click();
    type(box(at("suma", kSellPage)), QStringLiteral("1234,56"));
    type(box(at("Mesto", kSellPage)), QStringLiteral("Пловдив"));
    static_cast<QCheckBox*>(box(at("Check1", kSellPage)))->click();
    type(box(at("IBAN2", kSellPage)), QStringLiteral("bg80bnbg96611020345678"));
    // Enter leaves the box before its text is compared: the account was typed in small letters and
    // is expected in capitals.
    enter();
    EXPECT_EQ(text(at("IBAN2", kSellPage)), QStringLiteral("BG80BNBG96611020345678"));
    click("cmdSave");
    // The table was empty, so the first order saved gets number 1.
    const auto stored = BuyValutaDocuments().read(1);
    ASSERT_TRUE(stored);
    // 1234,56 is 1234 units and 5600 ten-thousandths. Equality is exact here, with no tolerance
    // for rounding.
    EXPECT_EQ(stored->suma[kSellPage], storage::Currency::fromUnits(1234, 5600));
    EXPECT_EQ(stored->suma[kBuyPage], storage::Currency::fromUnits(10));
    EXPECT_EQ(stored->Check1[kSellPage], 1);
    EXPECT_EQ(stored->Check1[kBuyPage], 0);
    EXPECT_EQ(stored->Mesto[kSellPage].trimmed(), QStringLiteral("Пловдив"));
    EXPECT_TRUE(stored->Mesto[kBuyPage].trimmed().isEmpty());
    EXPECT_EQ(stored->IBAN2[kSellPage].full(), QStringLiteral("BG80BNBG96611020345678"));
}

// An order names two currencies. The amount is in Valuta2, so with BGN in Valuta and USD in
// Valuta2 the words must end in USD.
TEST_F(FrmBuyValutaTest, TheWordsNameTheCurrencyOfTheAmount) {
    type(box(at("Valuta", kBuyPage)), QStringLiteral("BGN"));
    type(box(at("Valuta2", kBuyPage)), QStringLiteral("USD"));
    type(box(at("suma", kBuyPage)), QStringLiteral("100"));
    const QString words =
        core::AmountInWords(storage::Currency::fromUnits(100), QStringLiteral("USD"));
    // Compared before Enter is pressed: the words follow the amount while it is being typed, and
    // the record is checked for them after Enter.
    EXPECT_EQ(text(at("slovom", kBuyPage)), words);
    EXPECT_TRUE(words.endsWith(QStringLiteral("USD")));
    enter();
    EXPECT_EQ(text(at("Valuta", kBuyPage)), QStringLiteral("BGN"));
    EXPECT_EQ(text(at("Valuta2", kBuyPage)), QStringLiteral("USD"));
    EXPECT_EQ(BuyValutaRecord.slovom[kBuyPage].trimmed(), words);

    type(box(at("suma", kBuyPage)), QStringLiteral("12,50"));
    enter();
    EXPECT_EQ(text(at("suma", kBuyPage)), QStringLiteral("12,50"));
    EXPECT_TRUE(text(at("slovom", kBuyPage)).endsWith(QStringLiteral("USD 50 cent")));
    // The words belong to one page; an amount typed on the buy page leaves those of the sell page
    // empty.
    EXPECT_TRUE(text(at("slovom", kSellPage)).isEmpty());
}

// Dating is a step of opening the screen, not of showing a record. That is why New leaves the date
// blank, and why the screen has to be closed and opened again to see the default come back.
TEST_F(FrmBuyValutaTest, OpeningDatesOnlyTheUndatedPagesAndNewClearsThem) {
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(text(at("workDate", kBuyPage)), today);
    EXPECT_EQ(text(at("workDate", kSellPage)), today);
    EXPECT_EQ(BuyValutaRecord.workDate[kSellPage], QDate::currentDate());

    door.answer({ui::Answer::Ok});
    click("cmdNew");
    EXPECT_EQ(door.texts().front(), QStringLiteral("Изчиства текущия документ?"));
    // An empty date shows as a single space in the box and is zeroDate() in the record, so a check
    // for an empty string would fail.
    EXPECT_EQ(text(at("workDate", kBuyPage)), QStringLiteral(" "));
    EXPECT_EQ(BuyValutaRecord.workDate[kBuyPage], storage::zeroDate());

    screen->close();
    // Set between close and open, as the opening step decides page by page: the buy page keeps
    // 05.03.2008 and the sell page gets today.
    BuyValutaRecord.workDate[kBuyPage] = QDate(2008, 3, 5);
    BuyValutaRecord.DoBanka = QStringLiteral("Тарвен");
    open();
    EXPECT_EQ(text(at("workDate", kBuyPage)), QStringLiteral("05.03.2008"));
    EXPECT_EQ(text(at("workDate", kSellPage)), today);
    door.answer({ui::Answer::Ok});
    click("cmdNew");
    EXPECT_EQ(BuyValutaRecord.DoBanka.trimmed(), QStringLiteral("Тарвен")); // no box fills it
}

// The save key with choice 2, which on the transfer screen makes a copy for reports, must here end
// in one message, with a single order in the table and number 4 still on the screen.
TEST_F(FrmBuyValutaTest, TheReportsKeySaysThereIsNoReportsSideAndStoresNothing) {
    BuyValutaDocument stored;
    stored.Kod = 4;
    BuyValutaDocuments().write(stored);
    // Assigning the global changes nothing on the screen by itself; showRecord() then carries it
    // into the boxes.
    BuyValutaRecord = stored;
    screen->showRecord();
    choice = 2;
    click("cmdBase");
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_FALSE(spr); // no copy is offered
    EXPECT_EQ(BuyValutaDocuments().main().count(), 1);
    EXPECT_EQ(BuyValutaRecord.Kod, 4);
}

// Reads while the sell page is shown, so the page has to survive the read and the focus has to
// land in that page's amount.
TEST_F(FrmBuyValutaTest, ReadShowsThePickedOrderOnThePageShownWithTheFocusInItsAmount) {
    BuyValutaDocument stored;
    stored.Kod = 3;
    stored.Titul = QStringLiteral("Иван Петров");
    stored.Mesto[kSellPage] = QStringLiteral("Варна");
    BuyValutaDocuments().write(stored);
    screen->pageKey()->click();
    // Set to a value other than 0 so that the reset done by the read can be seen.
    documents::BuyValutaFromArchive = -1;
    // A picked line begins with the order's number in the list's own format; the screen finds the
    // order by that number, and the text after the bar can be anything.
    picked = find::NumberField(3) + QStringLiteral(" | x");
    click("cmdRead");
    EXPECT_EQ(pickedKind, find::kFindBuyValuta);
    EXPECT_EQ(pickCaption, QStringLiteral("Преводно нареждане за кредитен превод"));
    EXPECT_EQ(BuyValutaRecord.Kod, 3);
    EXPECT_EQ(documents::BuyValutaFromArchive, 0);
    EXPECT_EQ(text("Titul"), QStringLiteral("Иван Петров"));
    EXPECT_EQ(text(at("Mesto", kSellPage)), QStringLiteral("Варна"));
    EXPECT_EQ(QApplication::focusWidget(), box(at("suma", kSellPage)));
    EXPECT_EQ(screen->windowTitle(),
              QStringLiteral("Нареждане за покупка / продажба на валута  BUY / SELL ORDER"));

    // Both answers are queued before the click, because the questions are asked while click() is
    // still running.
    door.answer({ui::Answer::Ok, ui::Answer::Ok});
    click("cmdDel");
    EXPECT_EQ(door.texts().front(),
              QStringLiteral("Изтрива: Преводно нареждане за кредитен превод No: 3"));
    EXPECT_FALSE(BuyValutaDocuments().read(3));
}

// The date key exists once per page, and the page in its name decides which element of workDate it
// sets; the buy page keeps the date it got on opening.
TEST_F(FrmBuyValutaTest, TheDateKeyOfAPageDatesThatPage) {
    dialogs.runDate = [](QDate& d) {
        d = QDate(2008, 9, 5);
        // True stands for a date accepted in the dialog; the chosen day goes back through the
        // reference.
        return true;
    };
    screen->pageKey()->click();
    click(at("cmdM", kSellPage));
    EXPECT_EQ(BuyValutaRecord.workDate[kSellPage], QDate(2008, 9, 5));
    EXPECT_EQ(BuyValutaRecord.workDate[kBuyPage], QDate::currentDate());
    EXPECT_EQ(QApplication::focusWidget(), box(at("workDate", kSellPage)));
}

// Both pages get a fixed date, so that what is printed or pictured does not change with the day
// the tests run.
BuyValutaDocument sampleBuyOrder() {
    BuyValutaDocument d = test::FullBuyOrder(5);
    // By reference, or the loop would date copies and leave the order as it was.
    for (QDate& date : d.workDate) {
        date = QDate(2008, 9, 5);
    }
    return d;
}

// The record is set first because showRecord() fills the boxes from it.
void fillSample(frmBuyValuta& screen) {
    BuyValutaRecord = sampleBuyOrder();
    screen.showRecord();
}

// FillDocument gets the texts of the boxes, not the record, so this covers the whole way from
// record to box to paper. Both pages of the order land on one sheet.
TEST_F(FrmBuyValutaTest, ThePrintFillsBothPagesFromTheBoxes) {
    fillSample(*screen);
    const auto sheets = documents::FillDocument(documents::BuyValutaPrint(), screen->boxTexts(),
                                                {.copies = print::Copies::One});
    ASSERT_EQ(sheets.size(), 1u);
    // A reference into sheets, which has to stay unchanged for as long as page and the lambda
    // below are in use.
    const print::PrintPage& page = sheets.front();
    const auto element = [&page](const char* name, int p) {
        return page.find(PageControl(QString::fromLatin1(name), p), 0);
    };
    EXPECT_EQ(page.find(QStringLiteral("Titul"), 0)->text, QStringLiteral("Иван Петров"));
    EXPECT_EQ(element("suma", kBuyPage)->text, QStringLiteral("100,00"));
    EXPECT_EQ(element("suma", kSellPage)->text, QStringLiteral("1234,56"));
    EXPECT_EQ(element("Valuta2", kSellPage)->text, QStringLiteral("EUR"));
    EXPECT_TRUE(element("slovom", kSellPage)->text.endsWith(QStringLiteral("EUR 56 cent")));
    // Each character is followed by a space and each full group of four by two more, so BG80
    // prints as "B G 8 0" with a gap of three spaces before the next group.
    EXPECT_EQ(element("IBAN1", kBuyPage)->text,
              QStringLiteral("B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 "));
    // The marks are set crosswise in the sample, Check1 on the buy page and Check2 on the sell
    // page, so swapped pages or swapped boxes would both fail.
    EXPECT_TRUE(element("Check1", kBuyPage)->checked);
    EXPECT_FALSE(element("Check2", kBuyPage)->checked);
    EXPECT_FALSE(element("Check1", kSellPage)->checked);
    EXPECT_TRUE(element("Check2", kSellPage)->checked);
    EXPECT_EQ(element("workDate", kSellPage)->text, QStringLiteral("05.09.2008"));

    // Both pages print whichever the screen shows; two copies are two sheets.
    screen->pageKey()->click();
    const auto two = documents::FillDocument(documents::BuyValutaPrint(), screen->boxTexts(),
                                             {.copies = print::Copies::Two});
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].find(PageControl(QStringLiteral("suma"), kBuyPage), 0)->text,
              QStringLiteral("100,00"));
}

// One page is visible at a time, so the captions are gathered twice, with the page switched in
// between. The screen is first reopened in the program's fonts, as the width of a caption depends
// on them.
TEST_F(FrmBuyValutaTest, NoCaptionIsClippedOnEitherPage) {
    reopenInProgramFonts();
    QStringList clipped = test::clippedCaptions(*screen);
    screen->pageKey()->click();
    clipped << test::clippedCaptions(*screen);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
}

// Writes a picture of each page when TANDRIL_SCREENS_DIR is set; otherwise the test is skipped,
// which does not count as a failure.
TEST_F(FrmBuyValutaTest, Screenshot) {
    if (!test::screenshotsWanted()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    // Must come before the pictures are taken, as the substitutions decide which fonts the
    // captions are drawn in.
    ui::installFontSubstitutions();
    fillSample(*screen);
    test::saveScreenshot(*screen, QStringLiteral("frmBuyValuta"));
    screen->pageKey()->click();
    test::saveScreenshot(*screen, QStringLiteral("frmBuyValuta-sell"));
}

// Prints the stored sample when TANDRIL_PRINT_DIR is set. It uses the fixed dates of
// sampleBuyOrder(), so two runs can be compared.
TEST_F(FrmBuyValutaTest, PrintSample) {
    if (!test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    reopenInProgramFonts();
    choice = 2; // one copy (this fixture answers the copies with its own choice)
    printStoredSample(QStringLiteral("currency-buy-sell"), BuyValutaDocuments(), sampleBuyOrder(),
                      BuyValutaRecord, 2);
}

} // namespace
