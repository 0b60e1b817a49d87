// The budget transfer entry screen under the offscreen platform: what its boxes and keys do
// beyond the credit-transfer screen (the amount in words, the amount box, the document-kind
// list, the boxes copied only when left, the period key, the payment-type keys, F2 on six
// boxes), its commands' texts and its copy for reports into a reports file numbered apart.
#include "support/document_store_checks.h"
#include "support/gui/screen_fixture.h"

#include "core/amount_in_words.h"
#include "documents/budget_transfer/frm_plnb.h"
#include "documents/common/replace_dialog.h"
#include "find/find_kind.h"
#include "find/list_line.h"
#include "platform/gui/fonts.h"
#include "reference/klient_table.h"

#include <QComboBox>

using namespace tandril;
using documents::frmPlnB;
using documents::PlnBDocument;
using documents::PlnBDocuments;
using documents::PlnBRecord;
using storage::Currency;

namespace {

// The fixed part of the window caption. The tests append " No: " and the number the record holds,
// so a change of wording is made here once.
const QString kTitle = QStringLiteral("Преводно нареждане за плащане от/към бюджета");

// Each test starts with a blank order and the screen already open on it. Tests drive the boxes and
// keys through the fixture and then look in three places: the box texts, the global PlnBRecord
// behind the screen, and the stored orders.
class FrmPlnBTest : public test::ScreenFixture<frmPlnB> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The record and the reports flag are globals that outlive a test. They are reset before
        // open(), because the screen shows the record it finds on opening and would otherwise
        // start with the order of the test before.
        PlnBRecord = PlnBDocument{};
        documents::PlnBFromArchive = 0;
        open();
    }
    // Leaving a box is done with the enter key, so the focus lands on the next box of the walk. A
    // test that needs a certain box focused afterwards has to focus it itself.
    void leave() { enter(); }
    // The line a text or combo box is typed in.
    QLineEdit* lineOf(const char* name) {
        // An editable combo box keeps its text in an inner line edit, and the keys have to go
        // there. The result is null when the combo is not editable or the box is neither kind, so
        // callers name only boxes with a line.
        if (auto* combo = qobject_cast<QComboBox*>(box(name))) {
            return combo->lineEdit();
        }
        return qobject_cast<QLineEdit*>(box(name));
    }
    // "name=text" of each box, to compare several boxes at once.
    QStringList shown(std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* name : names) {
            out << QString::fromLatin1(name) + QChar(u'=') + text(name);
        }
        return out;
    }

    // An order recognisable by its number alone: order(5) is number 5, payee "Получател 5", amount
    // 5 in BGN. The remaining fields stay blank, which the reports test relies on for its empty
    // date of submission.
    static PlnBDocument order(std::int32_t kod) {
        PlnBDocument d;
        d.Kod = kod;
        d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
        d.suma = Currency::fromUnits(kod);
        d.Valuta = QStringLiteral("BGN");
        return d;
    }
    // Writes straight to the main file under the given numbers, past the screen, so gaps such as
    // {2, 5} can be set up.
    void store(std::initializer_list<std::int32_t> numbers) {
        for (auto n : numbers) {
            PlnBDocuments().write(order(n));
        }
    }
    static std::vector<std::int32_t> keys() { return test::MainKeys(PlnBDocuments()); }
};

TEST_F(FrmPlnBTest, OpensOnTheRecordWithTheCurrencyOnlyInABlankField) {
    EXPECT_EQ(screen->windowTitle(), kTitle + QStringLiteral(" No: 0"));
    // The record's currency is blank here and the screen fills in BGL. The second half of the test
    // shows that a currency already in the record, EUR, is not replaced.
    EXPECT_EQ(text("valuta"), QStringLiteral("BGL"));
    EXPECT_EQ(text("suma"), QString());
    EXPECT_EQ(text("dumi"), QString());
    EXPECT_EQ(text("VidDoc"), QString());
    // A zero date shows as one space, not as an empty text, so a comparison with QString() would
    // fail here.
    EXPECT_EQ(text("DocDate"), QStringLiteral(" "));
    EXPECT_EQ(screen->boxCount(), 31);

    screen->close();
    // The record is filled while no screen is open, so what the boxes show next can only come from
    // opening on it.
    PlnBRecord.Kod = 7;
    PlnBRecord.Valuta = QStringLiteral("EUR");
    PlnBRecord.suma = Currency::fromUnits(2);
    PlnBRecord.VidDoc = 3;
    open();
    EXPECT_EQ(screen->windowTitle(), kTitle + QStringLiteral(" No: 7"));
    EXPECT_EQ(text("valuta"), QStringLiteral("EUR"));
    EXPECT_EQ(text("dumi"), QStringLiteral("Два EUR"));
    // The kind code is shown two places wide and aligned to the right: 3 becomes " 3".
    EXPECT_EQ(text("VidDoc"), QStringLiteral(" 3"));
}

TEST_F(FrmPlnBTest, TheAmountInWordsFollowsTheAmountAndTheCurrency) {
    // The comma is accepted as the decimal sign. The box keeps the text as typed until it is left,
    // and only then turns it into "1234.50" with a point and two decimals.
    type("suma", QStringLiteral("1234,5"));
    // While typing: the words already follow.
    EXPECT_EQ(text("dumi"), QStringLiteral("Хиляда Двеста Тридесет и Четири лв. 50 ст."));
    leave();
    EXPECT_EQ(text("suma"), QStringLiteral("1234.50"));
    // The second argument of fromUnits counts ten-thousandths, so 5000 is 50 hundredths and 1234,
    // 5000 is 1234.50.
    EXPECT_EQ(PlnBRecord.suma, Currency::fromUnits(1234, 5000));
    EXPECT_EQ(text("dumi"), core::AmountInWords(PlnBRecord.suma, QStringLiteral("BGL")));

    type("valuta", QStringLiteral("eur"));
    // The words already say EUR while the box is still being typed in with small letters. BGL is
    // worded as "лв." and "ст.", EUR by its own code and "cent".
    EXPECT_EQ(text("dumi"), QStringLiteral("Хиляда Двеста Тридесет и Четири EUR 50 cent"));
    leave();
    EXPECT_EQ(text("valuta"), QStringLiteral("EUR"));
    EXPECT_EQ(text("dumi"), QStringLiteral("Хиляда Двеста Тридесет и Четири EUR 50 cent"));

    // An emptied amount clears the words too, instead of leaving those of the last amount or
    // wording a zero.
    type("suma", QString());
    leave();
    EXPECT_EQ(text("dumi"), QString());
}

TEST_F(FrmPlnBTest, TheAmountBoxShowsWhatTheRecordHoldsAndNeverReadsTheOverflowBack) {
    // What is typed, what the box shows after it is left, and what the record holds. The last two
    // are kept apart because on overflow they differ.
    struct Case {
        QString typed;
        QString shown;
        Currency held;
    };
    // "12,345" is rounded in the record as well as in the box: 12, 3500 is held, not 12, 3450.
    // Blanks between digits are dropped, so "1 234,50" is 1234.50. Nine whole digits still show as
    // a number; the eleven-digit amount shows the overflow text while the record keeps the full
    // value.
    const std::vector<Case> cases{
        {QStringLiteral("1234.5"), QStringLiteral("1234.50"), Currency::fromUnits(1234, 5000)},
        {QStringLiteral("12,345"), QStringLiteral("12.35"), Currency::fromUnits(12, 3500)},
        {QStringLiteral("1 234,50"), QStringLiteral("1234.50"), Currency::fromUnits(1234, 5000)},
        {QStringLiteral("0"), QString(), Currency()}, // no amount, as the paper prints it
        {QStringLiteral("999999999,99"), QStringLiteral("999999999.99"),
         Currency::fromUnits(999999999, 9900)},
        {QStringLiteral("12345678901"), QStringLiteral("Препълва"),
         Currency::fromUnits(12345678901)},
    };
    for (const auto& c : cases) {
        type("suma", c.typed);
        leave();
        EXPECT_EQ(text("suma"), c.shown) << c.typed.toStdString();
        EXPECT_EQ(PlnBRecord.suma, c.held) << c.typed.toStdString();
    }
    // The overflow text went through more repaints and copies: the amount is still there, and
    // so are its words.
    focus("suma");
    // The box is left without an edit, at a moment when its text is a word and not a number.
    // Reading that text back would lose the amount.
    leave();
    // Typing in another box brings a further round of copying and repainting in which the amount
    // box was not touched.
    type("osnovanie", QStringLiteral("x"));
    leave();
    EXPECT_EQ(PlnBRecord.suma, Currency::fromUnits(12345678901));
    EXPECT_EQ(text("dumi"),
              core::AmountInWords(Currency::fromUnits(12345678901), QStringLiteral("BGL")));
}

TEST_F(FrmPlnBTest, BoxesShowTheirFieldsAsTheFormWantsThem) {
    struct Case {
        const char* box;
        QString typed;
        QString shown;
    };
    // The boxes treat blanks differently: Poluchatel drops only the trailing ones, Bankap loses
    // the leading ones, PayTypep keeps its leading blank. A zero kind or tax shows as nothing, but
    // -2 stays visible. The three ways of typing 5 March 2008 end in the same text. The order of
    // the rows matters, since the checks after the loop read what the last row of a box left
    // behind.
    const std::vector<Case> cases{
        {"Poluchatel", "  НАП  ", "  НАП"},
        {"Bankap", "  БНБ", "БНБ"},
        {"PayTypep", " 4410", " 4410"},
        {"BICp", "bnbgbgsf", "BNBGBGSF"},
        {"VidDoc", "3", " 3"},
        {"VidDoc", "0", ""},
        {"DocNum", "12/2008  ", "12/2008"},
        {"DocDate", "5/3/2008", "05.03.2008"},
        {"DocDate", "05-03-2008", "05.03.2008"},
        {"DocDate", "05032008", "05.03.2008"},
        {"DocDate", "", " "},
        {"tax", "0", ""},
        {"tax", "-2", "-2"},
        {"RegNo", QString(40, QChar(u'R')), QString(35, QChar(u'R'))},
    };
    for (const auto& c : cases) {
        type(c.box, c.typed);
        leave();
        EXPECT_EQ(text(c.box), c.shown) << c.box << " " << c.typed.toStdString();
    }
    // The last DocDate row was the empty one and the last VidDoc row was "0", so both fields must
    // be back at their blank values and not keep 05.03.2008 and 3.
    EXPECT_EQ(PlnBRecord.DocDate, storage::zeroDate());
    EXPECT_EQ(PlnBRecord.VidDoc, 0);
    EXPECT_EQ(PlnBRecord.DocNum.trimmed(), QStringLiteral("12/2008"));
    // A box takes no more than its field holds: the typing stops there.
    for (const auto& [name, width] : std::vector<std::pair<const char*, int>>{
             {"Bulstat", 15}, {"egn", 15}, {"LNC", 15}, {"BICn", 15}, {"PayTypen", 10}}) {
        type(name, QString(20, QChar(u'7')));
        // Checked before the box is left, so it is the typing itself that stops: of 20 sevens, 15
        // remain in Bulstat and 10 in PayTypen.
        EXPECT_EQ(text(name), QString(width, QChar(u'7'))) << name;
        leave();
    }
    type("PayTypen", QString(15, QChar(u'7')));
    leave();
    // The whole field is compared, without trimming: 15 digits typed leave exactly the 10 that
    // fill it.
    EXPECT_EQ(PlnBRecord.PayTypen.full(), QString(10, QChar(u'7')));
}

TEST_F(FrmPlnBTest, FourBoxesReachTheRecordOnlyWhenLeft) {
    type("RegNo", QStringLiteral("R-1"));
    // The focus is still in RegNo, so nothing may have reached the record yet.
    EXPECT_TRUE(PlnBRecord.RegNo.trimmed().isEmpty());
    // Typing in the next box leaves the one before it: period1 lets go of RegNo, period2 of
    // period1, uridic of period2. Only uridic is still being edited after the loop.
    for (const char* name : {"period1", "period2", "uridic"}) {
        type(name, QStringLiteral("05.03.2008"));
    }
    EXPECT_TRUE(PlnBRecord.uridic.trimmed().isEmpty()); // still being typed in
    // Going to another box is enough to copy uridic; no enter key is needed.
    type("osnovanie", QStringLiteral("о"));
    EXPECT_EQ(PlnBRecord.uridic.trimmed(), QStringLiteral("05.03.2008"));
    EXPECT_EQ(PlnBRecord.RegNo.trimmed(), QStringLiteral("R-1"));
    EXPECT_EQ(PlnBRecord.period1, QDate(2008, 3, 5));
    EXPECT_EQ(PlnBRecord.period2, QDate(2008, 3, 5));
    // Other boxes copy as they are typed.
    EXPECT_EQ(PlnBRecord.osnovanie.trimmed(), QStringLiteral("о"));
}

TEST_F(FrmPlnBTest, EnterWalksTheFieldsPastTheWordsAndWrapsToTheFirst) {
    // Pairs of a box and the one the enter key must reach from it. They are the places where the
    // walk is easily broken: suma goes to osnovanie past the read-out in words, and WorkDate, the
    // last box, wraps round to PayTypen.
    const std::vector<std::pair<const char*, const char*>> steps{{"PayTypen", "DoBanka"},
                                                                 {"VidDoc", "DocNum"},
                                                                 {"suma", "osnovanie"},
                                                                 {"pDate", "Poluchatel"},
                                                                 {"WorkDate", "PayTypen"}};
    for (const auto& [from, to] : steps) {
        focus(from);
        leave();
        EXPECT_TRUE(box(to)->hasFocus()) << from;
    }
    // The last step ended in PayTypen, the first box of the walk, yet its number is 29.
    // CurrentField therefore cannot be read as the place in the walk.
    EXPECT_EQ(screen->CurrentField, 29);
    // The mask tests the Tab bit alone; whether the words can take the focus in some other way is
    // left open.
    EXPECT_FALSE(box("dumi")->focusPolicy() & Qt::TabFocus);
    focus("suma");
    // The focused box is yellow and the others pale green. The colour has to move with the focus,
    // so both the box left and the box entered are looked at.
    EXPECT_EQ(box("suma")->palette().color(QPalette::Base), QColor(255, 255, 0));
    leave();
    EXPECT_EQ(box("suma")->palette().color(QPalette::Base), QColor(226, 255, 226));
    EXPECT_EQ(box("osnovanie")->palette().color(QPalette::Base), QColor(255, 255, 0));
}

TEST_F(FrmPlnBTest, TheDocumentKindListSetsTheCodeAndKeepsTheNumber) {
    auto* combo = qobject_cast<QComboBox*>(box("DocNum"));
    // The combo is used through this pointer in the rest of the test, so a wrong box type has to
    // end the test here and not only be noted.
    ASSERT_NE(combo, nullptr);
    // The picks below go by position, up to 6, and are meaningless if the list has another length.
    ASSERT_EQ(combo->count(), 7);
    // The code is the number the entry begins with, not its position: entry 5 carries code 6, but
    // entry 6 carries code 9.
    EXPECT_EQ(combo->itemText(5), QStringLiteral("6 постановление за принудително събиране"));
    // Selects the old number first, so that the typed one replaces it and is not added to it. The
    // keys go to the combo's inner line edit.
    const auto typeNumber = [this](const QString& number) {
        focus("DocNum");
        lineOf("DocNum")->selectAll();
        test::typeText(lineOf("DocNum"), number);
    };
    // Typed and left, as the user goes on to the next box.
    typeNumber(QStringLiteral("12345/2008"));
    leave();
    type("osnovanie", QStringLiteral("данък"));
    // Picking an entry would normally put its text into the combo's line. Here it must only set
    // VidDoc, and the number typed before has to come back.
    test::pickListEntry(combo, 6); // "9 други"
    EXPECT_EQ(PlnBRecord.VidDoc, 9);
    EXPECT_EQ(text("VidDoc"), QStringLiteral(" 9"));
    EXPECT_EQ(text("DocNum"), QStringLiteral("12345/2008"));
    EXPECT_EQ(PlnBRecord.DocNum.trimmed(), QStringLiteral("12345/2008"));
    // What was typed in the box being edited when the list was opened is kept too.
    EXPECT_EQ(PlnBRecord.osnovanie.trimmed(), QStringLiteral("данък"));

    // Typed and not left: the box copies every key, so the pick keeps it as well.
    typeNumber(QStringLiteral("АУВ 17/2008"));
    test::pickListEntry(combo, 2); // "3 наказателно постановление"
    EXPECT_EQ(text("DocNum"), QStringLiteral("АУВ 17/2008"));
    EXPECT_EQ(text("VidDoc"), QStringLiteral(" 3"));
    // An entry longer than the box's field is a kind, not a text cut to the field: nothing is
    // told of it, and the kind's code is taken.
    door.clear();
    test::pickListEntry(combo, 5); // "6 постановление за принудително събиране"
    // Lets events still waiting in the queue run, so that a late message or a late change of the
    // text would be seen by the checks below.
    QApplication::processEvents();
    EXPECT_EQ(text("DocNum"), QStringLiteral("АУВ 17/2008"));
    EXPECT_EQ(text("VidDoc"), QStringLiteral(" 6"));
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    // Goes back to kind 3, so the stored order is checked against this pick and not against the 6
    // just chosen.
    test::pickListEntry(combo, 2);

    click("cmdSave");
    // Nothing was stored before, so the saved order takes number 1.
    const auto stored = PlnBDocuments().read(1);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->DocNum.trimmed(), QStringLiteral("АУВ 17/2008"));
    EXPECT_EQ(stored->VidDoc, 3);
    EXPECT_EQ(stored->osnovanie.trimmed(), QStringLiteral("данък"));
}

TEST_F(FrmPlnBTest, ThePeriodKeyRunsFromThePickedDayToTheEndOfItsMonth) {
    struct Case {
        QDate picked;
        QDate end;
    };
    // The end of the month is tried in a leap February, a common February, in December, where the
    // next month falls in another year, and on a day that is already the last of its month.
    const std::vector<Case> cases{{QDate(2008, 2, 15), QDate(2008, 2, 29)},
                                  {QDate(2009, 2, 15), QDate(2009, 2, 28)},
                                  {QDate(2008, 12, 1), QDate(2008, 12, 31)},
                                  {QDate(2008, 12, 31), QDate(2008, 12, 31)}};
    for (const auto& c : cases) {
        // The date dialog is replaced by a function that writes the picked day and returns true
        // for accepted. It refers to the current case, so each pass sets a new one before its
        // click.
        dialogs.runDate = [&c](QDate& d) {
            d = c.picked;
            return true;
        };
        click("cmdM1");
        EXPECT_EQ(PlnBRecord.period1, c.picked);
        EXPECT_EQ(PlnBRecord.period2, c.end) << c.picked.toString().toStdString();
        EXPECT_EQ(text("period2"), c.end.toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(QApplication::focusWidget(), box("period1"));
    }
    // Returning false stands for a cancelled dialog, and the date passed in is left alone.
    dialogs.runDate = [](QDate&) { return false; };
    // The focus is first put elsewhere; otherwise it would still be in period1 from the loop and
    // the last check would prove nothing.
    focus("DoBanka");
    click("cmdM1"); // cancelled: nothing changes, the focus still goes to the box
    EXPECT_EQ(PlnBRecord.period1, QDate(2008, 12, 31));
    EXPECT_EQ(QApplication::focusWidget(), box("period1"));
}

TEST_F(FrmPlnBTest, TheOtherDateKeysFillTheirOwnBox) {
    dialogs.runDate = [](QDate& d) {
        d = QDate(2008, 3, 5);
        return true;
    };
    struct Case {
        const char* key;
        const char* box;
        QString shown;
    };
    // The same day is shown in two forms: the date of submission is a text with the month spelled
    // out, the other three are dates shown as digits.
    const std::vector<Case> cases{{"cmdtDat", "pDate", QStringLiteral("05 март 2008 г.")},
                                  {"cmdDat", "DocDate", QStringLiteral("05.03.2008")},
                                  {"cmdM2", "period2", QStringLiteral("05.03.2008")},
                                  {"cmdM3", "WorkDate", QStringLiteral("05.03.2008")}};
    for (const auto& c : cases) {
        click(c.key);
        EXPECT_EQ(text(c.box), c.shown) << c.key;
        EXPECT_EQ(QApplication::focusWidget(), box(c.box)) << c.key;
    }
    EXPECT_EQ(PlnBRecord.WorkDate, QDate(2008, 3, 5));
    // The key of period2 fills that box alone, unlike cmdM1, which sets both ends of the period.
    EXPECT_EQ(PlnBRecord.period1, storage::zeroDate());
}

TEST_F(FrmPlnBTest, PaymentTypeKeysTakeTheParagraphCodeCutToTheirField) {
    // The line a pick list gives back: the record number, then the columns parted by " | ". The
    // code has 12 digits and the field 10, so 441100123456 becomes 4411001234.
    picked = find::NumberField(3) + QStringLiteral(" | 441100123456 | ДАНЪК");
    click("cmdPayp");
    EXPECT_EQ(pickedKinds.back(), find::kFindParagraf);
    EXPECT_TRUE(pickCaption.isEmpty());
    EXPECT_EQ(PlnBRecord.PayTypep.full(), QStringLiteral("4411001234"));
    EXPECT_EQ(text("PayTypep"), QStringLiteral("4411001234"));
    // Here the code is shorter than its column, and the padding blanks must not show in the box.
    picked = find::NumberField(4) + QStringLiteral(" | 5510       | ДРУГО");
    click("cmdPayn");
    EXPECT_EQ(text("PayTypen"), QStringLiteral("5510"));
    picked.clear(); // a cancelled list leaves the field
    click("cmdPayp");
    EXPECT_EQ(PlnBRecord.PayTypep.full(), QStringLiteral("4411001234"));
}

TEST_F(FrmPlnBTest, CounterpartyKeysFillThePayeeAndTheOrdererWithItsBank) {
    // A bank name and town longer than the fields they go into.
    reference::KlientTable().write({.Kod = 4,
                                    .KlIme = u"Агро Трейд ООД",
                                    .Grad = u"Пловдив",
                                    .street = u"ул. Иван Вазов 3",
                                    .Bulstat = u"121212121",
                                    .MOL = u"Иван Петров",
                                    .Phone = u"",
                                    .BankIme = QString(40, QChar(u'Б')),
                                    .IBAN = u"BG80BNBG96611020345678",
                                    .BIC = u"BNBGBGSDXXX",
                                    .BAE = u"",
                                    .bgrad = QString(40, QChar(u'Г')),
                                    .bstreet = u"ул. Раковски 1"});
    // Both keys below pick this same counterparty, number 4, so the differences in the result come
    // from the keys alone.
    picked = find::NumberField(4) + QStringLiteral(" | АГРО");

    door.type({QStringLiteral("false")}); // the same as no name: every counterparty
    click("cmdFindP");
    EXPECT_EQ(pickedKinds.back(), find::kFindKlient);
    EXPECT_EQ(pickCaption, QStringLiteral("Контрагенти"));
    EXPECT_TRUE(core::LastSearchText.isEmpty());
    // The payee key takes the name, account and bank, and the 40 letters of the bank's name fit
    // Bankap whole. Bulstat stays empty, because it does not describe the payee.
    EXPECT_EQ(shown({"Poluchatel", "IBANp", "Bankap", "Bulstat"}),
              (QStringList{"Poluchatel=Агро Трейд ООД", "IBANp=BG80BNBG96611020345678",
                           "Bankap=" + QString(40, QChar(u'Б')), "Bulstat="}));

    door.type({QStringLiteral("агро")});
    click("cmdFindN");
    // The bank's name and town cut to the order's fields; the BULSTAT is the obligated
    // person's; the obligated person's name stays.
    EXPECT_EQ(
        shown({"Nareditel", "DoBanka", "Clon", "Adress", "IBANn", "BICn", "Bulstat", "uridic"}),
        (QStringList{"Nareditel=Агро Трейд ООД", "DoBanka=" + QString(35, QChar(u'Б')),
                     "Clon=" + QString(35, QChar(u'Г')), "Adress=ул. Раковски 1",
                     "IBANn=BG80BNBG96611020345678", "BICn=BNBGBGSDXXX", "Bulstat=121212121",
                     "uridic="}));
    // The search text is a global, so it must not be left filled with "агро" for the next search.
    EXPECT_TRUE(core::SearchText.isEmpty());
}

TEST_F(FrmPlnBTest, F2OnSixBoxesOpensTheReplaceDialogWithTheirCodes) {
    std::vector<documents::ReplaceRequest> requests;
    // The opener is kept outside the test and refers to the local list of requests. F2 then adds a
    // request to the list instead of opening a dialog.
    documents::SetReplaceDialogOpener(
        [&requests](const documents::ReplaceRequest& r) { requests.push_back(r); });
    // The codes do not follow the order of the boxes, so each is written out. The position counts
    // too: requests[2], used further down, is the one of IBANp.
    const std::vector<std::pair<const char*, QString>> boxes{{"pDate", "6"},  {"Poluchatel", "3"},
                                                             {"IBANp", "1"},  {"BICp", "4"},
                                                             {"Bankap", "5"}, {"IBANn", "2"}};
    for (const auto& [name, code] : boxes) {
        // The filing date takes a date, copied as Save would store it.
        const bool date = QString::fromLatin1(name) == QStringLiteral("pDate");
        type(name, date ? QStringLiteral("05032008") : QStringLiteral("Z1"));
        // F2 is pressed while the box is still being edited, so the request has to carry the text
        // just typed and not the one from before.
        QTest::keyClick(box(name), Qt::Key_F2);
        ASSERT_FALSE(requests.empty()) << name;
        EXPECT_EQ(requests.back().mode, QStringLiteral("1"));
        EXPECT_EQ(requests.back().fieldCode, code) << name;
        EXPECT_EQ(requests.back().startText,
                  date ? QStringLiteral("05.03.2008") : QStringLiteral("Z1"))
            << name;
    }
    // One request for each box: F2 must not open the dialog twice.
    EXPECT_EQ(requests.size(), boxes.size());
    for (const char* name : {"suma", "DocDate", "Nareditel"}) {
        focus(name);
        QTest::keyClick(box(name), Qt::Key_F2);
    }
    EXPECT_EQ(requests.size(), boxes.size());
    // The answer goes to the box that asked, although the focus has moved to Nareditel since. The
    // trailing blank it brings is dropped in the box.
    requests[2].writeBack(QStringLiteral("BG80BNBG96611020345678 "));
    EXPECT_EQ(text("IBANp"), QStringLiteral("BG80BNBG96611020345678"));
    documents::SetReplaceDialogOpener({});
}

TEST_F(FrmPlnBTest, NewAndDeleteSpeakOfTheBudgetOrder) {
    store({1, 2, 3});
    PlnBRecord = order(3);
    screen->showRecord();
    // The user refuses to clear the order, and order 3 must stay in the record.
    door.answer({ui::Answer::Cancel});
    click("cmdNew");
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.texts().front(), QStringLiteral("Изчиства текущя документ?"));
    // Clearing proposes Cancel, so a hasty enter key loses nothing. Deleting, below, proposes Ok.
    EXPECT_EQ(door.messages()[0].defaultButton, ui::Answer::Cancel);
    EXPECT_EQ(PlnBRecord.Kod, 3);

    door.clear();
    // The list gives order 2 while the screen shows order 3: the key deletes what is picked, not
    // what is shown.
    picked = find::NumberField(2) + QStringLiteral(" | x");
    click("cmdDel");
    EXPECT_EQ(pickedKinds.back(), find::kFindPlnB);
    EXPECT_EQ(pickCaption, QStringLiteral("Преводно Нареждане от/към Бюджета"));
    ASSERT_EQ(door.messages().size(), 2u);
    EXPECT_EQ(door.texts()[0], QStringLiteral("Изтрива: Преводно Нареждане от/към Бюджета No: 2"));
    EXPECT_EQ(door.messages()[0].defaultButton, ui::Answer::Ok);
    EXPECT_EQ(door.texts()[1],
              QStringLiteral("Преводно Нареждане от/към Бюджета No: 2 е изтрито.\r\n"
                             "Данните са на екрана.\r\nМожете да го запишете отново."));
    // Order 2 is gone from the file but now fills the screen, which is what makes the offer to
    // save it again possible.
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(text("Poluchatel"), QStringLiteral("Получател 2"));
    EXPECT_EQ(screen->windowTitle(), kTitle + QStringLiteral(" No: 2"));

    // Save stores it again: 2 is the lowest free number, so only the new-number key shows.
    choice = 2;
    click("cmdSave");
    // An empty text means the key for overwriting is not offered: no order is stored under 2 any
    // more.
    EXPECT_TRUE(saveKey.isEmpty());
    EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   2"));
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3}));

    // A new order saved as 4: the caption says so at once.
    door.answer({ui::Answer::Ok});
    click("cmdNew");
    // A cleared order has no currency in its box, unlike a screen opened on a blank record, which
    // shows BGL.
    EXPECT_TRUE(text("valuta").isEmpty());
    EXPECT_EQ(screen->windowTitle(), kTitle + QStringLiteral(" No: 0"));
    type("Poluchatel", QStringLiteral("Нов"));
    choice = 2;
    click("cmdSave");
    // Numbers 1 to 3 are taken, so the new order gets 4.
    EXPECT_EQ(PlnBDocuments().read(4)->Poluchatel.trimmed(), QStringLiteral("Нов"));
    EXPECT_EQ(screen->windowTitle(), kTitle + QStringLiteral(" No: 4"));
}

TEST_F(FrmPlnBTest, TheCopyForReportsIsNumberedInTheReportsFileAlone) {
    store({1, 2});
    PlnBRecord = order(2);
    screen->showRecord();
    choice = 2;
    click("cmdBase");
    // The reports key and the reports file's lowest free number, no overwriting.
    EXPECT_EQ((QStringList{spr ? "За СПРАВКИ" : "", saveKey, saveAsKey}),
              (QStringList{"За СПРАВКИ", "", "Нов запис No:   1"}));
    // Order 2 is reports copy 1, with the work date for its empty date of submission.
    ASSERT_TRUE(PlnBDocuments().readSpr(1));
    EXPECT_EQ(PlnBDocuments().readSpr(1)->Poluchatel.trimmed() + QStringLiteral(" / ") +
                  PlnBDocuments().readSpr(1)->pDate.trimmed(),
              QStringLiteral("Получател 2 / 05 март 2008 г."));
    // The screen keeps its number and its empty date.
    EXPECT_EQ(PlnBRecord.Kod, 2);
    EXPECT_TRUE(PlnBRecord.pDate.trimmed().isEmpty());
    EXPECT_EQ(screen->windowTitle(), kTitle + QStringLiteral(" No: 2"));
    // The main file still has just its two orders: the copy was stored only among the reports.
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2}));

    // A dated order keeps its date; the next copy is reports copy 2.
    type("pDate", QStringLiteral("01 април 2008 г."));
    // The date is put into the record before the key is pressed, so the copy takes it instead of
    // the work date.
    leave();
    click("cmdBase");
    EXPECT_EQ(PlnBDocuments().readSpr(2)->pDate.trimmed(), QStringLiteral("01 април 2008 г."));
    // Had the second copy gone into the main file, it would have become number 3 there.
    EXPECT_FALSE(PlnBDocuments().read(3));

    // A document the deletion of reports documents left: Save refuses, the copy stores it back.
    documents::PlnBFromArchive = -1;
    door.clear();
    click("cmdSave");
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Този документ е от база справки.")});
    click("cmdBase");
    EXPECT_TRUE(PlnBDocuments().readSpr(3));
}

TEST_F(FrmPlnBTest, ReadTakesTheOrderFromItsListAndClearsTheReportsFlag) {
    store({2, 5});
    // Set beforehand, so that the zero found after reading is the work of the key and not the
    // value from SetUp.
    documents::PlnBFromArchive = -1;
    picked = find::NumberField(5) + QStringLiteral(" | x");
    click("cmdRead");
    EXPECT_EQ(pickedKinds.back(), find::kFindPlnB);
    EXPECT_EQ(pickCaption, QStringLiteral("Преводно Нареждане от/към Бюджета"));
    EXPECT_EQ(PlnBRecord.Kod, 5);
    EXPECT_EQ(documents::PlnBFromArchive, 0);
    EXPECT_EQ(QApplication::focusWidget(), box("suma"));
    // order(5) is in BGN, which is worded as "лв." just like BGL.
    EXPECT_EQ(text("dumi"), QStringLiteral("Пет лв."));
    // The step back goes to the nearest stored order: from 5 straight to 2, over the unused 4 and
    // 3.
    click("cmdPrevious");
    EXPECT_EQ(text("Poluchatel"), QStringLiteral("Получател 2"));
}

TEST_F(FrmPlnBTest, PrintWarnsOfBothAccountsBeforeAskingForCopies) {
    type("IBANp", QStringLiteral("bg81"));
    type("IBANn", QStringLiteral("bg00"));
    // Typing in IBANn left IBANp, so whatever was told up to here is dropped and only the messages
    // around printing are counted.
    door.clear();
    choice = 0;
    click("cmdPrint"); // leaving IBANn warns once, the print warns of both
    EXPECT_EQ(door.texts(), (QStringList{QStringLiteral("Невалиден IBAN номер: BG00"),
                                         QStringLiteral("Невалиден IBAN номер: BG81"),
                                         QStringLiteral("Невалиден IBAN номер: BG00")}));
    // The question for copies uses the same key texts as saving, so its second key is read from
    // saveAsKey.
    EXPECT_EQ(saveAsKey, QStringLiteral("1 копие"));
}

TEST_F(FrmPlnBTest, NoCaptionIsClippedOrCoveredInTheProgramsFonts) {
    EXPECT_EQ(clippedCaptions(), "");
}

// docs/screens: a filled order, drawn when TANDRIL_SCREENS_DIR names a folder.
// The order of the picture and the printed sample.
PlnBDocument samplePlnBOrder() {
    // Named initialisers must stand in the order in which the fields are declared, or the code
    // does not compile; a field left out would keep its default value.
    return PlnBDocument{
        .Kod = 12,
        .DoBanka = u"УниКредит Булбанк АД",
        .Clon = u"София - Център",
        .Adress = u"пл. Света Неделя 7",
        .RegNo = u"0012-2008",
        .pDate = u"05 март 2008 г.",
        .Poluchatel = u"ТД на НАП София",
        .IBANp = u"BG80BNBG96611020345678",
        .BICp = u"BNBGBGSD",
        .Bankap = u"Българска народна банка",
        .PayTypep = u"441100",
        .Valuta = u"BGN",
        .suma = Currency::fromUnits(1234, 5000),
        .osnovanie = u"Данък върху доходите",
        .poiasnenia = u"за месец февруари 2008 г.",
        .VidDoc = 1,
        .DocNum = u"12345/2008",
        .DocDate = QDate(2008, 3, 5),
        .period1 = QDate(2008, 2, 1),
        .period2 = QDate(2008, 2, 29),
        .uridic = u"Лумбрат ЕООД",
        .Bulstat = u"121212121",
        .egn = u"7501011234",
        .LNC = u"1000000001",
        .nareditel = u"Тандрил ООД",
        .IBANn = u"BG18RZBB91550123456789",
        .BICn = u"RZBBBGSF",
        .PaySystem = u"БИСЕРА",
        .tax = 2,
        .WorkDate = QDate(2008, 3, 6),
        .PayTypen = u"441100",
    };
}

TEST_F(FrmPlnBTest, Screenshot) {
    // The fonts are set up before the order is drawn, because the picture depends on them.
    ui::installFontSubstitutions();
    PlnBRecord = samplePlnBOrder();
    screen->showRecord();
    // The skip comes after the order has been shown, so filling the screen with the sample is
    // exercised even when no picture is wanted.
    if (test::screensFolder().isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    test::saveWindow(*screen, "frmPlnB.png");
}

// docs/print: the stored order read back into the screen and printed in two copies on one
// sheet by the print key.
TEST_F(FrmPlnBTest, PrintSample) {
    // Asked first, so that an ordinary run neither reopens the screen nor stores or prints
    // anything.
    if (!test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    reopenInProgramFonts();
    printStoredSample(QStringLiteral("budget-transfer-two-copies"), PlnBDocuments(),
                      samplePlnBOrder(), PlnBRecord, 1);
}

} // namespace
