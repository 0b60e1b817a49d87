// The four-payment entry screen and its payments window under the offscreen platform: the
// total that follows the amounts as their boxes hold them, what reaches the record from the
// payments window and when, the Enter orders, the kind lists, the pickers and keys, and the
// commands where this kind words or settles them otherwise.
#include "documents/budget_transfer4/plnb4_sample.h"
#include "support/gui/captions.h"
#include "support/gui/screen_fixture.h"
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/frm_save.h"
#include "core/dialogs/search_state.h"
#include "core/launcher_registry.h"
#include "core/startup.h"
#include "core/text_services.h"
#include "documents/budget_transfer4/frm_plnb234.h"
#include "documents/budget_transfer4/frm_plnb4.h"
#include "documents/common/replace_dialog.h"
#include "find/find_kind.h"
#include "find/list_line.h"
#include "platform/gui/fonts.h"
#include "reference/klient_table.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace tandril;
using documents::CompanionWindow;
using documents::frmPlnB4;
using documents::PlnB4Document;
using documents::PlnB4Documents;
using documents::PlnB4Record;
using storage::Currency;

namespace {

Currency units(std::int64_t u, std::int64_t tenThousandths = 0) {
    return Currency::fromUnits(u, tenThousandths);
}

// The tests look at two places, the text in a box and the field in the global PlnB4Record, because
// many boxes hold typed text for a while before it reaches the record. A check on one of them says
// nothing about the other.
class FrmPlnB4Test : public test::ScreenFixture<frmPlnB4> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The record and the reports-side flag are globals that outlive a test, and one test sets
        // the flag to -1. Both are put back before open(), so that the screen is built on an empty
        // order.
        PlnB4Record = PlnB4Document{};
        documents::PlnB4FromArchive = 0;
        open();
    }

    CompanionWindow* openPayments() {
        screen->companionKey()->click();
        CompanionWindow* w = screen->companion();
        EXPECT_NE(w, nullptr);
        // Qt gives the keyboard focus to a widget of the active window, so the payments window has
        // to be active before a test can type into it or press Enter there.
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    QWidget* box(const char* name, documents::BoxForm* form = nullptr) {
        // Without a form the name is looked up on the entry screen. A box of the payments window
        // is reached by passing that window, as box("suma2", payments) does.
        return (form ? form : screen.data())->box(QString::fromLatin1(name));
    }
    QString text(const char* name, documents::BoxForm* form = nullptr) {
        return (form ? form : screen.data())->boxText(QString::fromLatin1(name));
    }
    // The box's window becomes the active one, as a click into it makes it.
    void focus(QWidget* w) {
        // The window is activated first, since focus set in an inactive window takes effect when
        // that window becomes active. Handling the pending events afterwards lets the box that
        // lost the focus finish its leaving work before the test looks at the record.
        QApplication::setActiveWindow(w->window());
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Types into a box, left where it is.
    void type(const char* name, const QString& t, documents::BoxForm* form = nullptr) {
        QWidget* w = box(name, form);
        // Taking the focus here makes the box typed into before be left. Two calls in a row
        // therefore store the first box and keep the second one pending, which several tests rely
        // on.
        focus(w);
        // In an editable list the text belongs to the line edit inside it, so the selection and
        // the keys go there. Selecting everything makes the new text replace the old one instead
        // of being added to it.
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            w = combo->lineEdit();
        }
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            line->selectAll();
        }
        test::typeText(w, t);
    }
    void click(const char* key, documents::BoxForm* form = nullptr) {
        (form ? form : screen.data())->key(QString::fromLatin1(key))->click();
    }
    // Builds an order whose total agrees with its amounts: order(1, 100, 5) has a total of 105,
    // and payments 3 and 4 stay empty. The number is repeated in the recipient and in the second
    // reason, so a test can tell from either text which order is shown.
    static PlnB4Document order(std::int32_t kod, std::int64_t first, std::int64_t second = 0) {
        PlnB4Document d;
        d.Kod = kod;
        d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
        d.suma1 = units(first);
        d.suma2 = units(second);
        d.suma = units(first + second);
        d.osnovanie2 = QStringLiteral("Второ плащане %1").arg(kod);
        return d;
    }
};

TEST_F(FrmPlnB4Test, TheTotalIsTheSumOfTheAmountsAsTheirBoxesHoldThemWithItsWords) {
    EXPECT_EQ(screen->windowTitle(),
              QStringLiteral("Преводно нареждане4/вн.бележка за плащане от/към бюджета No: 0"));
    EXPECT_EQ(text("Valuta"), QStringLiteral("BGL"));
    type("suma1", QStringLiteral("100"));
    EXPECT_EQ(text("suma"), QStringLiteral("100.00"));
    CompanionWindow* payments = openPayments();
    // Going on to suma3 leaves suma2, so 20 is stored while 30 remains in its box. The total takes
    // both: 100 + 20 + 30 = 150.
    type("suma2", QStringLiteral("20"), payments);
    type("suma3", QStringLiteral("30"), payments);
    // Typed and never left: counted in the total, not yet in the record.
    EXPECT_EQ(text("suma"), QStringLiteral("150.00"));
    EXPECT_EQ(text("dumi"), core::AmountInWords(units(150), QStringLiteral("BGL")));
    // The total in the record already counts the 30 that suma3 of the record does not have yet, so
    // until that box is left the stored total can differ from the sum of the stored amounts.
    EXPECT_EQ(PlnB4Record.suma, units(150));
    EXPECT_EQ(PlnB4Record.suma3, Currency());

    // A comma is a decimal separator; the box shows the regional one once left, the total a
    // point.
    type("suma1", QStringLiteral("12,5"));
    // Payment 1's amount reaches the record while it is being typed, before Enter, unlike the
    // amounts of the payments window. The total becomes 12.50 + 20 + 30 = 62.50.
    EXPECT_EQ(PlnB4Record.suma1, units(12, 5000));
    EXPECT_EQ(text("suma"), QStringLiteral("62.50"));
    enter();
    EXPECT_EQ(text("suma1"), QStringLiteral("12,50"));
    // Leaving a box of the entry screen leaves what is typed in the payments window alone.
    EXPECT_EQ(text("suma3", payments), QStringLiteral("30"));
    EXPECT_EQ(PlnB4Record.suma3, Currency());

    // The total cannot be typed; Enter visits it on the way from the currency to payment 1.
    focus(box("Valuta"));
    enter();
    EXPECT_EQ(QApplication::focusWidget(), box("suma"));
    // The total takes the focus but not the keys: the 9 must neither change the sum nor keep Enter
    // from going on to the payment type.
    test::typeText(box("suma"), QStringLiteral("9"));
    EXPECT_EQ(text("suma"), QStringLiteral("62.50"));
    enter();
    EXPECT_EQ(QApplication::focusWidget(), box("PayTypep1"));

    // An amount of 0 is no amount: it counts as none, and leaving it stores none.
    type("suma2", QStringLiteral("0"), payments);
    // The box overrules the record here: suma2 of the record still holds 20, yet the typed 0
    // counts, giving 12.50 + 0 + 30 = 42.50. Once the other amount is cleared as well, just the 30
    // of payment 3 is left.
    EXPECT_EQ(text("suma"), QStringLiteral("42.50"));
    test::pressEnter();
    EXPECT_TRUE(text("suma2", payments).isEmpty());
    EXPECT_EQ(PlnB4Record.suma2, Currency());
    type("suma1", QStringLiteral("0,00"));
    test::pressEnter();
    EXPECT_TRUE(text("suma1").isEmpty());
    EXPECT_EQ(PlnB4Record.suma1, Currency());
    EXPECT_EQ(text("suma"), QStringLiteral("30.00"));

    // Help on the total.
    door.clear();
    click("cmdHelp");
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].text, QStringLiteral("Общата сума се получава автоматично\r\n"
                                                      "след попълване на всяка от сумите."));
    EXPECT_EQ(door.messages()[0].title, QStringLiteral("ПНБ-4"));
}

TEST_F(FrmPlnB4Test, SaveWithThePaymentsWindowOpenStoresWhatItsBoxesHold) {
    type("suma1", QStringLiteral("100"));
    CompanionWindow* payments = openPayments();
    type("osnovanie2", QStringLiteral("Данък"), payments);
    type("suma2", QStringLiteral("25,5"), payments);
    // Pressing the key in code does not move the focus, so suma2 has not been left and its 25.50
    // is still in the box alone. Saving has to collect it for the stored total to be 100 + 25.50 =
    // 125.50.
    click("cmdSave"); // the first order: number 1 without a dialog
    EXPECT_TRUE(door.messages().empty());
    const auto stored = PlnB4Documents().read(1);
    // read() gives an optional, so the test must stop here when nothing was stored, before the
    // fields are reached through it.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->suma2, units(25, 5000));
    EXPECT_EQ(stored->osnovanie2.trimmed(), QStringLiteral("Данък"));
    EXPECT_EQ(stored->suma, units(125, 5000));
    EXPECT_EQ(screen->windowTitle(),
              QStringLiteral("Преводно нареждане4/вн.бележка за плащане от/към бюджета No: 1"));
}

TEST_F(FrmPlnB4Test, EscClosesThePaymentsWindowWithoutCopyingAndTheTotalFollowsTheRecordAgain) {
    PlnB4Documents().write(order(1, 100, 5));
    choice = 1;
    // The same order is put both into the base and on the screen, so the record starts with 5 for
    // payment 2, the value to which Esc must return.
    PlnB4Record = order(1, 100, 5);
    screen->showRecord();
    CompanionWindow* payments = openPayments();
    EXPECT_EQ(text("suma2", payments), QStringLiteral("5,00"));
    type("osnovanie3", QStringLiteral("пази се"), payments);
    type("suma2", QStringLiteral("40"), payments); // leaving the reason copied it
    EXPECT_EQ(text("suma"), QStringLiteral("140.00"));
    // A guarded pointer turns null when the window is destroyed, which lets the test tell a closed
    // window from a deleted one.
    QPointer<CompanionWindow> alive(payments);
    QTest::keyClick(box("suma2", payments), Qt::Key_Escape);
    // Closed, not yet deleted: what its boxes held unkept already counts for nothing, even for
    // an amount typed on the screen before the window is gone.
    EXPECT_EQ(text("suma"), QStringLiteral("105.00"));
    type("suma1", QStringLiteral("200"));
    // The box of the closed window still held 40, but payment 2 is taken from the record again:
    // 200 + 5 = 205, not 240.
    EXPECT_EQ(text("suma"), QStringLiteral("205.00"));
    type("suma1", QStringLiteral("100"));
    QApplication::processEvents();
    // processEvents() alone does not carry out a deleteLater() requested at this level, so the
    // deferred deletions are sent by name. Without this the pointer would still be set in the next
    // check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(alive.isNull());
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(PlnB4Record.suma2, units(5));
    // Esc drops what was pending, not what was already copied. The reason of payment 3 was stored
    // when the focus went on to suma2, so it survives, while the 40 is lost.
    EXPECT_EQ(PlnB4Record.osnovanie3.trimmed(), QStringLiteral("пази се"));
    EXPECT_EQ(text("suma"), QStringLiteral("105.00"));

    click("cmdSave");
    EXPECT_TRUE(door.messages().empty()); // no warning: the total is the four amounts
    EXPECT_EQ(PlnB4Documents().read(1)->suma2, units(5));
    EXPECT_EQ(PlnB4Documents().read(1)->suma, units(105));
}

TEST_F(FrmPlnB4Test, ThePaymentsWindowFollowsTheRecordAndCopiesOnlyWhenABoxIsLeft) {
    PlnB4Documents().write(order(1, 10, 1));
    PlnB4Documents().write(order(2, 20, 2));
    // From the empty order, number 0, the next key goes to the first stored one, number 1.
    click("cmdNext");
    CompanionWindow* payments = openPayments();
    EXPECT_EQ(text("osnovanie2", payments), QStringLiteral("Второ плащане 1"));
    type("poiasnenia2", QStringLiteral("пояснение"), payments);
    // Typing alone must leave the record untouched. The field is trimmed for the comparison
    // because padding does not count as content.
    EXPECT_TRUE(PlnB4Record.poiasnenia2.trimmed().isEmpty());
    enter(); // to the kind of payment 2
    EXPECT_EQ(PlnB4Record.poiasnenia2.trimmed(), QStringLiteral("пояснение"));
    EXPECT_EQ(QApplication::focusWidget(), box("VidDoc2", payments));

    // Typing a kind, a date in another form and too long a payment type.
    type("VidDoc2", QStringLiteral("7"), payments);
    enter();
    // The kind is shown in two places, aligned to the right, so a typed 7 comes back with a space
    // before it.
    EXPECT_EQ(text("VidDoc2", payments), QStringLiteral(" 7"));
    type("DocDate3", QStringLiteral("1.2.08"), payments);
    enter();
    // Read as day, month, year, with 08 taken as 2008: 1.2.08 is 1 February, not 2 January.
    EXPECT_EQ(PlnB4Record.DocDate3, QDate(2008, 2, 1));
    EXPECT_EQ(text("DocDate3", payments), QStringLiteral("01.02.2008"));
    // No date: told, left in the box, and the field keeps its date.
    type("DocDate3", QStringLiteral("31.02.2008"), payments);
    enter();
    EXPECT_EQ(text("DocDate3", payments), QStringLiteral("31.02.2008"));
    EXPECT_EQ(PlnB4Record.DocDate3, QDate(2008, 2, 1));
    EXPECT_EQ(door.texts(),
              QStringList{QStringLiteral("Полето „Дата на документа, плащане 3“ съдържа "
                                         "„31.02.2008“, което не е дата.\r\nВъведете датата във "
                                         "вида дд.мм.гггг.")});
    door.clear();
    type("PayTypep4", QStringLiteral("123456789012"), payments);
    enter();
    // Twelve characters are typed and the first ten are kept.
    EXPECT_EQ(PlnB4Record.PayTypep4.full(), QStringLiteral("1234567890"));

    // Enter walks each band and wraps from the last box to the first.
    const std::vector<std::pair<const char*, const char*>> steps{{"suma2", "osnovanie2"},
                                                                 {"period22", "PayTypep3"},
                                                                 {"period23", "PayTypep4"},
                                                                 {"period24", "PayTypep2"}};
    // Each pair is a box and the one Enter must go to. The pairs cover the ends of the bands,
    // where the order jumps: a payment's reason row leads back from its amount, and the period of
    // payment 4 returns to the type of payment 2.
    for (const auto& [from, to] : steps) {
        focus(box(from, payments));
        enter();
        EXPECT_EQ(QApplication::focusWidget(), box(to, payments)) << from;
    }

    // Another order: the window shows its payments and the total its amounts.
    click("cmdNext");
    EXPECT_EQ(PlnB4Record.Kod, 2);
    EXPECT_EQ(text("osnovanie2", payments), QStringLiteral("Второ плащане 2"));
    EXPECT_EQ(text("suma2", payments), QStringLiteral("2,00"));
    // The amounts now come from order 2: 20 + 2 = 22. The open payments window must not carry
    // anything over from order 1.
    EXPECT_EQ(text("suma"), QStringLiteral("22.00"));

    // The answer is prepared before the click, because the question is asked and answered while
    // the click is still running.
    door.answer({ui::Answer::Ok});
    click("cmdNew");
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Изчиства текущя документ?")});
    EXPECT_TRUE(text("suma2", payments).isEmpty());
    EXPECT_TRUE(text("suma").isEmpty());
    EXPECT_TRUE(text("dumi").isEmpty());

    // Esc on the entry screen closes both windows.
    QPointer<CompanionWindow> alive(payments);
    QTest::keyClick(box("DoBanka"), Qt::Key_Escape);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_TRUE(screen.isNull());
}

TEST_F(FrmPlnB4Test, TheDocumentKindListsSetTheKindAndShowTheTakenNumber) {
    auto* kinds = qobject_cast<QComboBox*>(box("DocNum"));
    ASSERT_NE(kinds, nullptr);
    // The box serves two fields: its text is the document number, its list sets the document kind.
    // The kind is the digit that opens the entry, not its position: entry 5 sets kind 6 and entry
    // 6 sets kind 9, so 7 and 8 have no entry.
    EXPECT_EQ(kinds->count(), 7);
    EXPECT_EQ(kinds->itemText(5), QStringLiteral("6 пост.за принудит. събиране"));
    EXPECT_EQ(kinds->itemText(6), QStringLiteral("9 други"));
    // Typed and taken with Enter: the number stays.
    type("DocNum", QStringLiteral("АУАН 12"));
    enter();
    // Picking from an editable list would normally put the entry's text into the box. Here the box
    // must show the document number again, taken from the record, where Enter has just stored it.
    test::pickListEntry(kinds, 5);
    EXPECT_EQ(PlnB4Record.VidDoc, 6);
    EXPECT_EQ(text("VidDoc"), QStringLiteral(" 6"));
    EXPECT_EQ(text("DocNum"), QStringLiteral("АУАН 12"));
    // Typed and not yet taken: it gives way to the number the record holds.
    type("DocNum", QStringLiteral("77"));
    test::pickListEntry(kinds, 6);
    EXPECT_EQ(PlnB4Record.VidDoc, 9);
    EXPECT_EQ(text("DocNum"), QStringLiteral("АУАН 12"));

    CompanionWindow* payments = openPayments();
    auto* fourth = qobject_cast<QComboBox*>(box("DocNum4", payments));
    type("DocNum4", QStringLiteral("99"), payments);
    enter();
    // The same rule in the payments window: 99 was taken with Enter and 98 was not, so after the
    // pick the box shows 99.
    type("DocNum4", QStringLiteral("98"), payments);
    test::pickListEntry(fourth, 5);
    EXPECT_EQ(PlnB4Record.VidDoc4, 6);
    EXPECT_EQ(text("VidDoc4", payments), QStringLiteral(" 6"));
    EXPECT_EQ(text("DocNum4", payments), QStringLiteral("99"));

    click("cmdSave");
    const auto stored = PlnB4Documents().read(1);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->DocNum.trimmed(), QStringLiteral("АУАН 12"));
    EXPECT_EQ(stored->VidDoc, 9);
    EXPECT_EQ(stored->DocNum4.trimmed(), QStringLiteral("99"));
    EXPECT_EQ(stored->VidDoc4, 6);

    // Kinds 0 and nothing show empty; letters are told and kept for correction.
    for (const char* typed : {"0", ""}) {
        type("VidDoc", QString::fromUtf8(typed));
        enter();
        EXPECT_TRUE(text("VidDoc").isEmpty()) << typed;
    }
    door.clear();
    type("VidDoc", QStringLiteral("аб"));
    enter();
    EXPECT_EQ(text("VidDoc"), QStringLiteral("аб"));
    // The kind stays 0, as the empty entry before it left it. The message gives the range of a
    // 16-bit integer, the limits for what can be typed here.
    EXPECT_EQ(PlnB4Record.VidDoc, 0);
    EXPECT_EQ(door.texts(),
              QStringList{QStringLiteral("Полето „Вид на документа“ съдържа „аб“, което не е "
                                         "цяло число.\r\nВъведете цяло число от -32768 до "
                                         "32767.")});
}

TEST_F(FrmPlnB4Test, EnterWalksTheEntryScreenInItsOrder) {
    const std::vector<std::pair<const char*, const char*>> steps{
        {"Adress", "RegNo"},   {"Valuta", "suma"},   {"suma1", "osnovanie"},  {"VidDoc", "DocNum"},
        {"period2", "uridic"}, {"LNC", "nareditel"}, {"PayTypen", "DoBanka"},
    };
    for (const auto& [from, to] : steps) {
        // Each start box is focused directly, so a wrong step in one pair does not shift the pairs
        // after it.
        focus(box(from));
        enter();
        EXPECT_EQ(QApplication::focusWidget(), box(to)) << from;
    }
    // The boxes that copy only when left: a half-typed date is not stored.
    type("DocDate", QStringLiteral("05.03"));
    // zeroDate() is how the record holds a date that is not filled in. The text 05.03 must not
    // turn into a date while typed, nor after Enter, since it has no year.
    EXPECT_EQ(PlnB4Record.DocDate, storage::zeroDate());
    enter();
    EXPECT_EQ(PlnB4Record.DocDate, storage::zeroDate()); // no year: no date
    type("DocDate", QStringLiteral("1-2-2008"));
    enter();
    EXPECT_EQ(text("DocDate"), QStringLiteral("01.02.2008"));
    type("RegNo", QStringLiteral("R7"));
    EXPECT_TRUE(PlnB4Record.RegNo.trimmed().isEmpty());
    type("BICp", QStringLiteral("uncrbgsf"));
    // Typing into BICp moved the focus away from RegNo, and that alone stored the registration
    // number; no Enter was needed.
    EXPECT_EQ(PlnB4Record.RegNo.trimmed(), QStringLiteral("R7"));
    enter();
    EXPECT_EQ(text("BICp"), QStringLiteral("UNCRBGSF"));
    EXPECT_EQ(box("BICp")->palette().color(QPalette::Base), QColor(226, 255, 226));
}

TEST_F(FrmPlnB4Test, DateKeysOfBothWindowsAndTheMonthKey) {
    QDate next;
    // Stands in for the date dialog. It captures next by reference, so each step sets the date to
    // be picked just before pressing a key; returning true means a date was chosen.
    dialogs.runDate = [&next](QDate& d) {
        d = next;
        return true;
    };
    const struct {
        QDate picked;
        QString from;
        QString to;
    } months[] = {
        {QDate(2024, 2, 15), "15.02.2024", "29.02.2024"},
        {QDate(2025, 12, 31), "31.12.2025", "31.12.2025"},
        {QDate(2025, 4, 1), "01.04.2025", "30.04.2025"},
    };
    // The picked day opens the period and the last day of its month closes it: 15.02.2024 ends on
    // the 29th in a leap year, and 31.12.2025 is both start and end.
    for (const auto& m : months) {
        next = m.picked;
        click("cmdM1");
        EXPECT_EQ(text("period1"), m.from);
        EXPECT_EQ(text("period2"), m.to);
    }
    EXPECT_EQ(QApplication::focusWidget(), box("period1"));
    next = QDate(2008, 3, 5);
    click("cmdtDat");
    EXPECT_EQ(text("pDate"), QStringLiteral("05 март 2008 г."));
    click("cmdM3");
    EXPECT_EQ(PlnB4Record.WorkDate, QDate(2008, 3, 5));

    CompanionWindow* payments = openPayments();
    next = QDate(2024, 2, 15);
    click("cmdM13", payments);
    // The key of payment 3 fills both ends of its period and stores them at once, without the
    // boxes being left.
    EXPECT_EQ(PlnB4Record.period13, QDate(2024, 2, 15));
    EXPECT_EQ(PlnB4Record.period23, QDate(2024, 2, 29));
    EXPECT_EQ(text("period23", payments), QStringLiteral("29.02.2024"));
    EXPECT_EQ(QApplication::focusWidget(), box("period13", payments));
    click("cmdDat4", payments);
    EXPECT_EQ(text("DocDate4", payments), QStringLiteral("15.02.2024"));

    // From here the date dialog is cancelled. The date stays unset, yet the focus still moves to
    // the box that the key belongs to.
    dialogs.runDate = [](QDate&) { return false; };
    click("cmdM22", payments);
    EXPECT_EQ(PlnB4Record.period22, storage::zeroDate());
    EXPECT_EQ(QApplication::focusWidget(), box("period22", payments));
}

TEST_F(FrmPlnB4Test, PickersFillTheRecordFromTheDirectories) {
    reference::KlientRow k;
    k.Kod = 4;
    k.KlIme = QStringLiteral("Община Витоша");
    k.IBAN = QStringLiteral("BG80BNBG96611020345678");
    k.BIC = QStringLiteral("BNBGBGSD");
    // Fifty characters, longer than one of the two bank boxes takes, so the two pickers below can
    // be told apart by how much of the name they keep.
    k.BankIme = QString(50, QChar(u'Б'));
    k.bgrad = QStringLiteral("София");
    k.bstreet = QStringLiteral("ул. Раковски 1");
    k.Bulstat = QStringLiteral("000696327");
    reference::KlientTable().write(k);
    // The picker needs the number that opens the list line. The rest of this line does not match
    // the stored name, and the boxes are filled from the directory row with number 4.
    picked = find::NumberField(4) + QStringLiteral(" | ОБЩИНА");
    door.type({std::nullopt});
    click("cmdFindP");
    EXPECT_EQ(text("Bankap"), QString(50, QChar(u'Б')));
    // The recipient's picker must not touch the ordering party's bank or its registration code;
    // those are filled by the second picker, which cuts the bank's name to 35 characters.
    EXPECT_TRUE(text("DoBanka").isEmpty());
    EXPECT_TRUE(text("Bulstat").isEmpty());
    door.type({std::nullopt});
    click("cmdFindN");
    EXPECT_EQ(text("nareditel"), QStringLiteral("Община Витоша"));
    EXPECT_EQ(text("DoBanka"), QString(35, QChar(u'Б')));
    EXPECT_EQ(text("Clon"), QStringLiteral("София"));
    EXPECT_EQ(text("Adress"), QStringLiteral("ул. Раковски 1"));
    EXPECT_EQ(text("Bulstat"), QStringLiteral("000696327"));
    EXPECT_EQ(PlnB4Record.IBANn.trimmed(), QStringLiteral("BG80BNBG96611020345678"));

    // A paragraph code is cut to the ten characters of a payment type.
    picked = find::NumberField(3) + QStringLiteral(" | 123456789012 | ДАНЪК");
    click("cmdPayp1");
    // pickedKinds collects the lists that were asked for, so its last entry shows which list this
    // key opened.
    EXPECT_EQ(pickedKinds.back(), find::kFindParagraf);
    EXPECT_EQ(PlnB4Record.PayTypep1.full(), QStringLiteral("1234567890"));
    CompanionWindow* payments = openPayments();
    click("cmdPayp3", payments);
    EXPECT_EQ(text("PayTypep3", payments), QStringLiteral("1234567890"));
    picked.clear(); // a cancelled list leaves the code
    click("cmdPayn");
    EXPECT_TRUE(text("PayTypen").isEmpty());
}

TEST_F(FrmPlnB4Test, CommandsWordTheirMessagesForThisKindAndCopyAnUndatedOrderWithTheWorkDate) {
    PlnB4Documents().write(order(1, 10));
    PlnB4Documents().write(order(2, 20));
    picked = find::NumberField(2) + QStringLiteral(" | x");
    click("cmdRead");
    EXPECT_EQ(pickedKinds.back(), find::kFindPlnB4);
    EXPECT_EQ(pickCaption, QStringLiteral("Преводно Нареждане4 от/към бюджета"));
    EXPECT_EQ(PlnB4Record.Kod, 2);
    // After reading an order the focus stands on the total.
    EXPECT_EQ(QApplication::focusWidget(), box("suma"));

    // With this choice the copy gets a number of its own: orders 1 and 2 exist, so it is offered
    // and stored as 3.
    choice = 2;
    click("cmdBase");
    EXPECT_EQ(saveAsKey, QStringLiteral("Нов запис No:   3"));
    const auto copy = PlnB4Documents().readSpr(3);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->pDate.trimmed(), QStringLiteral("05 март 2008 г."));
    EXPECT_EQ(copy->suma2, Currency());
    EXPECT_EQ(PlnB4Record.Kod, 2);
    // The work date is written into the copy alone. The order on the screen keeps its number 2 and
    // its empty date.
    EXPECT_TRUE(PlnB4Record.pDate.trimmed().isEmpty());

    // The list line picked for reading is still set, so the delete key gets order 2 as well, and
    // this answer confirms the deletion.
    door.answer({ui::Answer::Ok});
    click("cmdDel");
    EXPECT_EQ(pickCaption, QStringLiteral("Преводно Нареждане4 от/към Бюджета"));
    EXPECT_EQ(door.texts(),
              (QStringList{QStringLiteral("Изтрива: Преводно Нареждане4 от/към Бюджета No: 2"),
                           QStringLiteral("Нареждане за бюджета No: 2 е изтрито.\r\n"
                                          "Данните са на екрана.\r\nМожете да го запишете "
                                          "отново.")}));
    EXPECT_FALSE(PlnB4Documents().read(2).has_value());
    // Deleting removes the order from the base but leaves its data on the screen, as the message
    // promises, so that it can be saved again.
    EXPECT_EQ(text("Poluchatel"), QStringLiteral("Получател 2"));

    // An order from the reports side is not saved.
    door.clear();
    // A flag other than 0 marks the order as coming from the reports side, and saving then ends
    // with this single message.
    documents::PlnB4FromArchive = -1;
    click("cmdSave");
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Този документ е от база справки.")});
}

TEST_F(FrmPlnB4Test, F2InAnAccountBoxOpensTheReplaceDialogForFourPaymentOrders) {
    std::vector<documents::ReplaceRequest> requests;
    // The opener is global and writes into a local list, so it is cleared at the end of the test,
    // before that list goes away.
    documents::SetReplaceDialogOpener(
        [&requests](const documents::ReplaceRequest& r) { requests.push_back(r); });
    type("IBANp", QStringLiteral("BG80BNBG96611020345678"));
    QTest::keyClick(box("IBANp"), Qt::Key_F2);
    type("IBANn", QStringLiteral("BG18RZBB91550123456789"));
    QTest::keyClick(box("IBANn"), Qt::Key_F2);
    focus(box("Poluchatel"));
    QTest::keyClick(box("Poluchatel"), Qt::Key_F2);
    // Three boxes got F2 but two requests came: the recipient's name is not an account box and
    // opens nothing.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].mode, QStringLiteral("2"));
    EXPECT_EQ(requests[0].fieldCode, QStringLiteral("1"));
    EXPECT_EQ(requests[0].startText, QStringLiteral("BG80BNBG96611020345678"));
    EXPECT_EQ(requests[1].fieldCode, QStringLiteral("2"));
    // The request carries its own way back: what is passed to writeBack appears in the box from
    // which the dialog was opened, here the ordering party's account.
    requests[1].writeBack(QStringLiteral("BG66UNCR70001519562303"));
    EXPECT_EQ(text("IBANn"), QStringLiteral("BG66UNCR70001519562303"));
    documents::SetReplaceDialogOpener({});
}

TEST_F(FrmPlnB4Test, TheMenuItemOpensTheScreen) {
    const core::WindowEntry* entry = core::RegisteredWindow(QStringLiteral("mnuNarBudjet4"));
    ASSERT_NE(entry, nullptr);
    // create() hands over a plain window that no one else owns here, so the test deletes it
    // itself.
    QPointer<QWidget> w(entry->create());
    EXPECT_NE(dynamic_cast<frmPlnB4*>(w.data()), nullptr);
    delete w.data();
}

TEST_F(FrmPlnB4Test, TheWordsBoxIsCaptionedOnItsLeft) {
    const QLabel* caption = nullptr;
    for (const QLabel* label : screen->findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Сума с думи")) {
            caption = label;
        }
    }
    ASSERT_NE(caption, nullptr);
    const QRect words = box("dumi")->geometry();
    const QRect at = caption->geometry();
    // geometry() is measured within the parent widget, so these comparisons hold as long as the
    // caption and the box share a parent. The first asks for the caption to end before the box
    // begins, the next two for their heights to overlap, without demanding exact alignment.
    EXPECT_LE(at.right(), words.left());
    EXPECT_LT(at.top(), words.bottom());
    EXPECT_GT(at.bottom(), words.top());
    type("suma1", QStringLiteral("7"));
    EXPECT_EQ(text("dumi"), QStringLiteral("Седем лв."));
}

TEST_F(FrmPlnB4Test, NoCaptionOfTheScreenOrItsPaymentsWindowIsClipped) {
    // Whether a caption fits depends on the font's measurements, so the check means something just
    // with the fonts the program itself uses.
    reopenInProgramFonts();
    QStringList clipped = test::clippedCaptions(*screen);
    CompanionWindow* payments = screen->showCompanion();
    QApplication::processEvents();
    // The findings of both windows go into one list, so a failure names every clipped caption at
    // once.
    clipped << test::clippedCaptions(*payments);
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
}

TEST_F(FrmPlnB4Test, Screenshot) {
    // The pictures are made on request: without a target folder in the environment the test counts
    // as skipped, not failed.
    const QString dir = qEnvironmentVariable("TANDRIL_SCREENS_DIR");
    if (dir.isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    // The screen is made anew once the fonts are mapped, as the program maps them first.
    reopenInProgramFonts();
    // Changing the global record does not repaint the boxes; showRecord() has to follow it. The
    // payments window is opened later and so shows the sample from the start.
    PlnB4Record = test::SampleFourPaymentOrder();
    screen->showRecord();
    QApplication::processEvents();
    ASSERT_TRUE(screen->grab().save(QDir(dir).filePath(QStringLiteral("frmPlnB4.png"))));
    CompanionWindow* payments = screen->showCompanion();
    QApplication::processEvents();
    ASSERT_TRUE(payments->grab().save(QDir(dir).filePath(QStringLiteral("frmPlnb234.png"))));
}

// docs/print: the stored order with its four payments read back into the screen and printed
// by the print key, one copy.
TEST_F(FrmPlnB4Test, PrintSample) {
    // Printing samples is likewise optional, so an ordinary run writes none.
    if (!test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    reopenInProgramFonts();
    printStoredSample(QStringLiteral("budget-four-payments"), PlnB4Documents(),
                      test::SampleFourPaymentOrder(), PlnB4Record, 2);
}

} // namespace
