// The counterparty directory window: keys, commits before moves, messages and commands.
#include "gui/window_fixture.h"
#include "support/gui/drawn_texts.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/search_state.h"
#include "find/frm_find.h"
#include "reference/frm_klients.h"
#include "reference/gui/box_look.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tandril;
using reference::frmKlients;
using reference::KlientPage;
using reference::KlientRow;
using reference::KlientTable;

namespace {

// Drives the counterparty window with real key presses and mouse clicks, then checks three places:
// what the boxes show, what the table holds and what the door was told. A test fills the table
// first and opens the window after, so the opening page already has the rows. Table numbers and
// KlientPage count from 1 while the window's rows count from 0, so on the opening page row 3 is
// number 4. The members are destroyed in reverse order: the window goes first, while the door and
// the folder still exist.
class FrmKlientsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds();
        core::CreateMainDatabase();
        // KlientPage is shared by the whole program, so rows left by an earlier test are replaced
        // with blank ones. The extra element is there because the page is read from index 1:
        // window row 0 is KlientPage[1].
        KlientPage.assign(reference::kKlientPageRows + 1, KlientRow{});
    }
    // Writes numbers 1 to n straight into the table, past the window and its checks. With no gaps,
    // number k stands in row k - 1 of the first page, and the expectations below lean on that.
    void fill(int n) {
        for (int k = 1; k <= n; ++k) {
            KlientRow r;
            r.Kod = k;
            r.KlIme = QStringLiteral("Фирма %1").arg(k);
            KlientTable().write(r);
        }
    }
    frmKlients& open() { return test::openActive(m_window); }
    void press(Qt::Key key) { test::pressInFocus(key); }
    void type(const QString& text) { test::typeOverFocus(text); }
    // The number of the counterparty in the window's first row, which tells where the page begins.
    std::int32_t top() const { return KlientPage[1].Kod; }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    std::unique_ptr<frmKlients> m_window;
};

TEST_F(FrmKlientsTest, OpensOnTheFirstRowWithCountAndCaption) {
    fill(3);
    frmKlients& w = open();
    EXPECT_EQ(QApplication::focusWidget(), w.Ime(0));
    EXPECT_EQ(w.Ime(2)->text(), QStringLiteral("Фирма 3"));
    EXPECT_EQ(w.lblNo()->text(), QStringLiteral("3"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 1"));
    EXPECT_EQ(reference::boxBack(*w.Ime(0)), reference::kYellow);
    EXPECT_EQ(w.key(QStringLiteral("cmdSort"))->toolTip(),
              QStringLiteral("Подрежда по азбучен ред"));
}

// Follows the page through 45 counterparties. The first page starts at 1, so row 19 shows number
// 20; one step down makes the page start at 2 and row 19 show 21.
TEST_F(FrmKlientsTest, PagingEdges) {
    fill(45);
    frmKlients& w = open();
    w.Ime(19)->setFocus();
    press(Qt::Key_Down); // row 19: the page moves on by one and the row stays
    EXPECT_EQ(top(), 2);
    EXPECT_EQ(w.directory().CurrentRow, 19);
    EXPECT_EQ(QApplication::focusWidget(), w.Ime(19));
    EXPECT_EQ(w.Ime(19)->text(), QStringLiteral("Фирма 21"));

    // A page down moves by twenty, from 2 to 22, and puts the focus on the first row, unlike the
    // single step above, which left it in row 19.
    press(Qt::Key_PageDown);
    EXPECT_EQ(top(), 22);
    EXPECT_EQ(QApplication::focusWidget(), w.Ime(0));
    press(Qt::Key_PageDown);
    press(Qt::Key_PageDown);
    EXPECT_EQ(top(), 45); // fewer than twenty followed: the last alone
    EXPECT_EQ(w.Ime(1)->text(), QString());

    QTest::mouseClick(w.key(QStringLiteral("cmdFirst")), Qt::LeftButton);
    EXPECT_EQ(top(), 1);
    QTest::mouseClick(w.key(QStringLiteral("cmdLast")), Qt::LeftButton);
    EXPECT_EQ(top(), 45);
    EXPECT_EQ(w.Ime(0)->text(), QStringLiteral("Фирма 45"));
    // The last counterparty is shown alone, so the texts of the page before must be gone from the
    // rows under it.
    for (int r = 1; r < reference::kKlientRowsShown; ++r) {
        EXPECT_TRUE(w.Ime(r)->text().isEmpty());
    }
}

// A move must store the row being left before the page or the row changes, otherwise the typed
// text would be lost or land in another counterparty. The table is read directly, since the box
// alone would show the text even if nothing had been stored.
TEST_F(FrmKlientsTest, NavigationKeysCommitTheBoxFirst) {
    fill(25);
    frmKlients& w = open();
    w.Ime(3)->setFocus();
    type(QStringLiteral("Ново име"));
    press(Qt::Key_Down);
    EXPECT_EQ(KlientTable().read(4)->KlIme.trimmed(), QStringLiteral("Ново име"));
    EXPECT_EQ(QApplication::focusWidget(), w.Ime(4));

    // The field boxes belong to the current row. Down has just moved from row 3 to row 4, so this
    // town goes to number 5, and the page down then starts the next page at 21.
    w.fieldBox(reference::kGrad)->setFocus();
    type(QStringLiteral("Русе"));
    press(Qt::Key_PageDown);
    EXPECT_EQ(KlientTable().read(5)->Grad.trimmed(), QStringLiteral("Русе"));
    EXPECT_EQ(top(), 21);

    // A refused row stops the move: nothing stored, the focus stays on the row.
    w.fieldBox(reference::kBulstat)->setFocus();
    type(QStringLiteral("123"));
    // Forgets earlier messages, so that the count below belongs to this key press alone.
    door.clear();
    press(Qt::Key_Up);
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].text, QStringLiteral("Невалиден булстат!"));
    EXPECT_EQ(door.messages()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(top(), 21);
    EXPECT_EQ(QApplication::focusWidget(), w.fieldBox(reference::kBulstat));
    EXPECT_EQ(w.fieldBox(reference::kBulstat)->text(), QStringLiteral("123")); // to correct
    EXPECT_TRUE(KlientTable().read(21)->Bulstat.trimmed().isEmpty());
}

// With a mouse click the focus has already left the box when the row is refused, so the window has
// to bring back both the focus and the current row. Row 3 is number 4, which the caption must
// still show after the click on row 7.
TEST_F(FrmKlientsTest, ARefusedRowTakesTheFocusBackFromAMouseClick) {
    fill(10);
    frmKlients& w = open();
    w.Ime(3)->setFocus();
    w.fieldBox(reference::kBulstat)->setFocus();
    type(QStringLiteral("123"));
    door.clear();
    QTest::mouseClick(w.Ime(7), Qt::LeftButton);
    // Runs the events still pending after the click, so that the focus is read once the window has
    // settled.
    QApplication::processEvents();
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].text, QStringLiteral("Невалиден булстат!"));
    EXPECT_EQ(QApplication::focusWidget(), w.fieldBox(reference::kBulstat));
    EXPECT_EQ(w.directory().CurrentRow, 3);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 4"));

    // What was typed stays for correction, and every try to leave the row is told.
    EXPECT_EQ(w.fieldBox(reference::kBulstat)->text(), QStringLiteral("123"));
    // Cleared again so that the second refusal is counted by itself: a new try to leave the row
    // must give its own message even though the text has not changed.
    door.clear();
    QTest::mouseClick(w.Ime(8), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w.fieldBox(reference::kBulstat));

    // Emptied, as the row holds it, the BULSTAT lets the next click through.
    QTest::keyClick(w.fieldBox(reference::kBulstat), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.fieldBox(reference::kBulstat), Qt::Key_Backspace);
    door.clear();
    QTest::mouseClick(w.Ime(8), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(door.messages().empty());
    EXPECT_EQ(QApplication::focusWidget(), w.Ime(8));
    EXPECT_EQ(w.directory().CurrentRow, 8);
}

TEST_F(FrmKlientsTest, EnterWalksTheBoxesOfOneRowAndValidatesOnce) {
    fill(2);
    frmKlients& w = open();
    w.Ime(1)->setFocus();
    // Object names in the order Enter visits them. The name box is not listed because the walk
    // starts and ends there: ten presses reach the phone, the eleventh returns to the name.
    const char* order[] = {"grad",  "street",  "Bulstat", "MOL", "BankIme",
                           "bgrad", "bstreet", "IBAN",    "BIC", "phone"};
    for (const char* name : order) {
        press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        // The name box stays green while the focus is in another box of its row; it is yellow when
        // the focus is in the name box itself, as on opening.
        EXPECT_EQ(reference::boxBack(*w.Ime(1)), reference::kGreen);
    }
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.Ime(1));

    // An invalid IBAN: one message for the Enter, nothing stored, the next box all the same.
    w.fieldBox(reference::kIban)->setFocus();
    type(QStringLiteral("bg80"));
    door.clear();
    press(Qt::Key_Return);
    ASSERT_EQ(door.messages().size(), 1u);
    // The message shows the IBAN in capitals although the box keeps the small letters typed. The
    // BIC below is likewise stored in capitals.
    EXPECT_EQ(door.messages()[0].text, QStringLiteral("Невалиден IBAN номер: BG80"));
    EXPECT_EQ(QApplication::focusWidget(), w.fieldBox(reference::kBic));
    EXPECT_TRUE(KlientTable().read(2)->IBAN.trimmed().isEmpty());

    // The IBAN stays as typed; going on in the row tells nothing more and stores nothing.
    EXPECT_EQ(w.fieldBox(reference::kIban)->text(), QStringLiteral("bg80"));
    type(QStringLiteral("bnbgbgsd"));
    press(Qt::Key_Return);
    EXPECT_EQ(door.messages().size(), 1u);
    // The row is stored as a whole, so a BIC entered after a refused IBAN waits in its box until
    // the IBAN passes.
    EXPECT_TRUE(KlientTable().read(2)->BIC.trimmed().isEmpty());
    EXPECT_EQ(w.fieldBox(reference::kBic)->text(), QStringLiteral("bnbgbgsd"));

    // Once the IBAN is corrected, leaving the row stores it all.
    w.fieldBox(reference::kIban)->setFocus();
    type(QStringLiteral("BG80BNBG96611020345678"));
    w.Ime(0)->setFocus(); // leaving by a click commits
    EXPECT_EQ(KlientTable().read(2)->BIC.trimmed(), QStringLiteral("BNBGBGSD"));
    EXPECT_EQ(KlientTable().read(2)->IBAN.trimmed(), QStringLiteral("BG80BNBG96611020345678"));
    EXPECT_EQ(door.messages().size(), 1u);
}

TEST_F(FrmKlientsTest, ARowWithABadBulstatKeepsEveryTypedTextAndStoresNothing) {
    fill(2);
    frmKlients& w = open();
    // A new counterparty in the empty row under the last one, its BULSTAT typed first.
    QTest::mouseClick(w.Ime(2), Qt::LeftButton);
    QTest::mouseClick(w.fieldBox(reference::kBulstat), Qt::LeftButton);
    QApplication::processEvents();
    test::typeText(w.fieldBox(reference::kBulstat), QStringLiteral("12345"));
    press(Qt::Key_Return);
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].text, QStringLiteral("Невалиден булстат!"));

    // Starts at the box after the BULSTAT and wraps through the name to the street, because that
    // is the order in which Enter visits them. The loop types into the box expected to have the
    // focus, so a change of the walk's order must be made here too.
    const std::pair<reference::KlientField, QString> typed[] = {
        {reference::kMol, QStringLiteral("Иван Петров Иванов")},
        {reference::kBankIme, QStringLiteral("Обединена българска банка")},
        {reference::kBgrad, QStringLiteral("София")},
        {reference::kBstreet, QStringLiteral("ул. Света София 5")},
        {reference::kIban, QStringLiteral("BG80BNBG96611020345678")},
        {reference::kBic, QStringLiteral("UBBSBGSF")},
        {reference::kPhone, QStringLiteral("за отоплението")},
        {reference::kIme, QStringLiteral("Топлофикация София ЕАД")},
        {reference::kGrad, QStringLiteral("София")},
        {reference::kStreet, QStringLiteral("ул. Ястребец 23")},
    };
    for (const auto& [field, text] : typed) {
        ASSERT_EQ(QApplication::focusWidget(), w.fieldBox(field)) << text.toStdString();
        test::typeText(w.fieldBox(field), text);
        press(Qt::Key_Return);
    }
    // Told once while the BULSTAT stayed as it was; every text still in its box.
    EXPECT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w.fieldBox(reference::kBulstat));
    EXPECT_EQ(w.fieldBox(reference::kBulstat)->text(), QStringLiteral("12345"));
    for (const auto& [field, text] : typed) {
        EXPECT_EQ(w.fieldBox(field)->text(), text);
    }
    EXPECT_EQ(w.directory().CurrentRow, 2);
    EXPECT_EQ(KlientTable().count(), 2);
    // Window row 2 is element 3 of the page. The typed name must not reach the shared page either
    // while the row is refused.
    EXPECT_TRUE(KlientPage[3].KlIme.trimmed().isEmpty());

    // Another window and back: the texts stay.
    QWidget other;
    ASSERT_TRUE(test::showActive(&other));
    ASSERT_TRUE(test::showActive(&w));
    EXPECT_EQ(w.fieldBox(reference::kIme)->text(), QStringLiteral("Топлофикация София ЕАД"));

    // Leaving the row is told again and stays in it.
    press(Qt::Key_Down);
    EXPECT_EQ(door.messages().size(), 2u);
    EXPECT_EQ(w.directory().CurrentRow, 2);
    EXPECT_EQ(KlientTable().count(), 2);

    // A valid BULSTAT stores the row as typed.
    type(QStringLiteral("831642181"));
    press(Qt::Key_Return);
    EXPECT_EQ(door.messages().size(), 2u);
    // Stops the test here if the row was not added, before the next line dereferences the result
    // of reading number 3.
    ASSERT_EQ(KlientTable().count(), 3);
    const KlientRow stored = *KlientTable().read(3);
    EXPECT_EQ(stored.KlIme.trimmed(), QStringLiteral("Топлофикация София ЕАД"));
    EXPECT_EQ(stored.Bulstat.trimmed(), QStringLiteral("831642181"));
    EXPECT_EQ(stored.MOL.trimmed(), QStringLiteral("Иван Петров Иванов"));
    EXPECT_EQ(stored.BIC.trimmed(), QStringLiteral("UBBSBGSF"));
    EXPECT_EQ(stored.street.trimmed(), QStringLiteral("ул. Ястребец 23"));
}

TEST_F(FrmKlientsTest, EscDiscardsWhatWasTyped) {
    fill(2);
    frmKlients& w = open();
    // Goes to the name in row 0, where the focus is on opening, so number 1 is the one that must
    // keep its name.
    type(QStringLiteral("Друго"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(KlientTable().read(1)->KlIme.trimmed(), QStringLiteral("Фирма 1"));
}

TEST_F(FrmKlientsTest, DeleteAsksFirst) {
    fill(3);
    frmKlients& w = open();
    w.Ime(1)->setFocus();
    // The answers are used in order, one for each question: the first press is cancelled and the
    // second is confirmed.
    door.answer({ui::Answer::Cancel, ui::Answer::Ok});
    QTest::mouseClick(w.key(QStringLiteral("cmdDel")), Qt::LeftButton);
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].text, QStringLiteral("Изтрива: Фирма 2"));
    EXPECT_EQ(door.messages()[0].buttons, ui::Buttons::OkCancel);
    EXPECT_TRUE(KlientTable().contains(2));
    EXPECT_EQ(reference::boxBack(*w.Ime(1)), reference::kYellow);

    QTest::mouseClick(w.key(QStringLiteral("cmdDel")), Qt::LeftButton);
    EXPECT_FALSE(KlientTable().contains(2));
    // The rows close up over the deleted counterparty: the third one moves from row 2 to row 1.
    EXPECT_EQ(w.Ime(1)->text(), QStringLiteral("Фирма 3"));
    EXPECT_EQ(w.lblNo()->text(), QStringLiteral("2"));
}

TEST_F(FrmKlientsTest, NewThenANameStoresTheNextNumber) {
    fill(3);
    // The gap at 2 tells the possible rules apart: the new number must be 4, one past the last,
    // and neither the free 2 nor 3, the count plus one.
    KlientTable().remove(2);
    frmKlients& w = open();
    QTest::mouseClick(w.key(QStringLiteral("cmdNew")), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), w.Ime(1));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Контрагент No: 4"));
    type(QStringLiteral("Четвърта"));
    press(Qt::Key_Return);
    EXPECT_EQ(KlientTable().read(4)->KlIme.trimmed(), QStringLiteral("Четвърта"));
}

// Sorting renumbers the table itself and not just the view: numbers 10, 11 and 12 become 1, 2 and
// 3 in name order, so "Яна" goes from 10 to 3.
TEST_F(FrmKlientsTest, SortAsksThenShowsTheFirstPageInNameOrder) {
    const QString names[] = {QStringLiteral("Яна"), QStringLiteral("Борис"), QStringLiteral("Ана")};
    std::int32_t kod = 10;
    for (const QString& n : names) {
        KlientRow r;
        r.Kod = kod++;
        r.KlIme = n;
        KlientTable().write(r);
    }
    frmKlients& w = open();
    // Only the first question has a scripted answer. The second press relies on the door's own
    // reply to let the sort go on.
    door.answer({ui::Answer::Cancel});
    QTest::mouseClick(w.key(QStringLiteral("cmdSort")), Qt::LeftButton);
    EXPECT_EQ(KlientTable().read(10)->KlIme.trimmed(), QStringLiteral("Яна"));
    QTest::mouseClick(w.key(QStringLiteral("cmdSort")), Qt::LeftButton);
    ASSERT_EQ(door.messages().size(), 2u);
    EXPECT_EQ(door.messages()[1].title, QStringLiteral("Подреждане"));
    EXPECT_EQ(w.Ime(0)->text(), QStringLiteral("Ана"));
    EXPECT_EQ(w.Ime(2)->text(), QStringLiteral("Яна"));
    EXPECT_EQ(KlientTable().read(1)->KlIme.trimmed(), QStringLiteral("Ана"));
    EXPECT_EQ(KlientTable().read(3)->KlIme.trimmed(), QStringLiteral("Яна"));
}

TEST_F(FrmKlientsTest, CopyIntoATakenRowIsRefused) {
    fill(2);
    frmKlients& w = open();
    QTest::mouseClick(w.key(QStringLiteral("cmdCopy")), Qt::LeftButton);
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].text, QStringLiteral("В полето има записан клиент."));
    // The refusal must come first: the user is not asked for anything when the current row is
    // already taken.
    EXPECT_TRUE(door.requests().empty());
}

TEST_F(FrmKlientsTest, FindShowsThePickedCounterpartyOnTop) {
    fill(30);
    frmKlients& w = open();
    w.Ime(2)->setFocus();
    door.type({QStringLiteral("фирма 17")});
    // Set up before the click, because the click does not return while the modal list is open; the
    // handler picks and closes it from inside. The search text is in small letters, so the match
    // must ignore case.
    test::whenModal([](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("Контрагенти"));
        auto* list = qobject_cast<find::frmFind*>(modal);
        ASSERT_NE(list, nullptr);
        list->cmdOK()->click();
    });
    QTest::mouseClick(w.key(QStringLiteral("cmdFind")), Qt::LeftButton);
    EXPECT_EQ(top(), 17);
    // The picked counterparty comes to row 0, but the current row stays 2, where it was before the
    // search.
    EXPECT_EQ(w.directory().CurrentRow, 2);
    EXPECT_EQ(w.Ime(0)->text(), QStringLiteral("Фирма 17"));
    // The search text is shared state and must be empty afterwards, or it would carry over into
    // the next search.
    EXPECT_TRUE(core::SearchText.isEmpty());
}

// The directory as a desktop draws it.
class DesktopFrmKlients : public FrmKlientsTest {};

TEST_F(DesktopFrmKlients, ALeftBoxShowsTheStartOfALongName) {
    fill(2);
    frmKlients& w = open();
    const QString name =
        QStringLiteral("Столична община, район Младост, за данъци и такси на етажните собственици");
    QTest::mouseClick(w.Ime(1), Qt::LeftButton);
    type(name);
    press(Qt::Key_Return);
    EXPECT_EQ(KlientTable().read(2)->KlIme.trimmed(), name);
    // The check after this one means something only if the name is wider than its box. A wider
    // font or a shorter name could make it fit, so the width is measured first.
    ASSERT_GT(QFontMetrics(w.Ime(1)->font()).horizontalAdvance(name), w.Ime(1)->width());
    EXPECT_TRUE(test::textBegunInside(*w.Ime(1)).startsWith(QStringLiteral("Столична")))
        << test::textBegunInside(*w.Ime(1)).toStdString();
}

} // namespace
