// The cash book screen under the offscreen platform: what a repaint shows and never writes,
// the row write on leaving a row, the keys, delete, the copy from the row above, the date key
// and the posting that reaches the open screen; a row held back by a date or an amount that
// does not read, on every way off it.
#include "support/fixed_clock.h"
#include "support/gui/program_boxes.h"
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/gui/window_switch.h"
#include "support/refused_writes.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "cash_desk/cash_order.h"
#include "cash_desk/frm_oborot.h"
#include "cash_desk/gui/frm_kasa.h"
#include "core/database.h"
#include "core/gui/main_window.h"
#include "core/number_text.h"
#include "core/startup.h"
#include "documents/common/box_rules.h"
#include "platform/gui/fonts.h"
#include "platform/regional.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tandril::cash_desk {
namespace {

using storage::Currency;

class FrmKasaTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        KasaPage.fill(KasaRow{});
        core::CalendarDate = QDate(2008, 3, 5);
    }
    void TearDown() override {
        if (screen) {
            screen->close();
        }
        // A screen a test left holding a row back stays open on close: it goes all the same.
        delete screen.data();
        QApplication::processEvents();
    }
    void open() {
        screen = new frmKasa();
        screen->show();
        QApplication::setActiveWindow(screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    }
    static KasaRow row(std::int32_t kod, const QString& note, Currency in = {}) {
        KasaRow r;
        r.Kod = kod;
        r.DocNo = QString::number(kod);
        r.DocDate = QDateTime(QDate(2008, 3, kod), QTime(0, 0));
        r.Note = note;
        r.Prihod = in;
        return r;
    }
    QLineEdit* cell(int r, KasaColumn c) { return screen->cell(r, c); }
    // Whether the row told of is stored: a new row is not written, of a stored row (still in
    // the book with its old values) the change is not.
    enum class RowIs { New, Stored };
    static QString heldHead(RowIs is, int shownRow) {
        return (is == RowIs::Stored
                    ? QStringLiteral(
                          "Промяната на ред %1 от екрана на касовата книга не е записана.\r\n")
                    : QStringLiteral("Ред %1 от екрана на касовата книга не е записан.\r\n"))
            .arg(shownRow);
    }
    // The row of the screen, counted from 1, and the text in its date cell, in the common
    // wording of a date box's text that is no date.
    static QString heldAmountMessage(RowIs is, int shownRow, const QString& caption,
                                     const QString& text) {
        return heldHead(is, shownRow) +
               core::TypedAmountRefusal(caption, text, core::AmountSign::Allowed);
    }
    static QString heldMessage(RowIs is, int shownRow, const QString& text) {
        const QString head = heldHead(is, shownRow);
        if (text.isEmpty()) {
            return head + QStringLiteral("Полето „Дата“ е празно.\r\nВъведете датата във вида "
                                         "дд.мм.гггг.");
        }
        return head + documents::NoDateMessage(QStringLiteral("Дата"), text);
    }
    void focus(int r, KasaColumn c) {
        cell(r, c)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    void type(int r, KasaColumn c, const QString& text) {
        focus(r, c);
        cell(r, c)->selectAll();
        test::typeText(cell(r, c), text);
    }
    void key(Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QApplication::processEvents();
    }
    // Rows 1 to 3, "ред 1" to "ред 3" with incomes 1 to 3, on the open screen.
    void openOnThreeRows() {
        for (int k = 1; k <= 3; ++k) {
            KasaTable().write(row(k, QStringLiteral("ред %1").arg(k), Currency::fromUnits(k)));
        }
        open();
    }
    void clickKey(const char* name) {
        QTest::mouseClick(screen->key(QString::fromLatin1(name)), Qt::LeftButton);
        QApplication::processEvents();
    }
    // Every way off grid row 3, and every key that would read the page again or report
    // without it.
    std::vector<std::pair<const char*, std::function<void()>>> waysOffRow3() {
        return {
            {"Изход", [&] { clickKey("cmdExit"); }},
            {"Esc", [&] { key(Qt::Key_Escape); }},
            {"close box", [&] { screen->close(); }},
            {"first", [&] { clickKey("cmdFirst"); }},
            {"previous page", [&] { clickKey("cmdFPrevious"); }},
            {"previous", [&] { clickKey("cmdPrevious"); }},
            {"next", [&] { clickKey("cmdNext"); }},
            {"next page", [&] { clickKey("cmdFNext"); }},
            {"last", [&] { clickKey("cmdLast"); }},
            {"PgUp", [&] { key(Qt::Key_PageUp); }},
            {"PgDn", [&] { key(Qt::Key_PageDown); }},
            {"Up", [&] { key(Qt::Key_Up); }},
            {"Down", [&] { key(Qt::Key_Down); }},
            {"Enter past the row",
             [&] {
                 focus(3, KasaColumn::Razhod);
                 door.clear();
                 key(Qt::Key_Return);
             }},
            {"Tab into the next row",
             [&] {
                 focus(3, KasaColumn::Razhod);
                 door.clear();
                 key(Qt::Key_Tab);
                 QApplication::processEvents();
             }},
            {"click into another row",
             [&] {
                 QTest::mouseClick(cell(0, KasaColumn::Note), Qt::LeftButton);
                 QApplication::processEvents();
             }},
            {"New", [&] { clickKey("cmdNew"); }},
            {"Sort", [&] { clickKey("cmdSort"); }},
            {"period closing", [&] { clickKey("cmdEndPeriod"); }},
            {"Find", [&] { clickKey("cmdFind"); }},
            {"turnover", [&] { clickKey("cmdOborot"); }},
            {"journal", [&] { clickKey("cmdPrint"); }},
        };
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    test::ScriptedDialogs dialogs;
    QPointer<frmKasa> screen;
};

TEST_F(FrmKasaTest, ARepaintShowsAmountsRoundedAndNeverWritesThemBack) {
    KasaTable().write(row(1, QStringLiteral("с четири знака"), Currency::fromRaw(123456)));
    KasaTable().write(row(2, QStringLiteral("прекалено"), Currency::fromUnits(1'000'000'000)));
    open();
    EXPECT_EQ(screen->lblCount()->text(), QStringLiteral(" 2 "));
    EXPECT_EQ(cell(0, KasaColumn::Prihod)->text(), QStringLiteral("12.35"));
    EXPECT_EQ(cell(0, KasaColumn::DocDate)->text(), QStringLiteral("01.03.2008"));
    EXPECT_EQ(cell(1, KasaColumn::Prihod)->text(), QStringLiteral("Препълва"));
    // Walking through both rows writes each of them: the amounts stay as stored.
    focus(0, KasaColumn::Note);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(KasaTable().read(1)->Prihod, Currency::fromRaw(123456));
    EXPECT_EQ(KasaTable().read(2)->Prihod, Currency::fromUnits(1'000'000'000));
    EXPECT_EQ(screen->CurrentRow, 2);
    EXPECT_EQ(cell(2, KasaColumn::Note)->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(cell(2, KasaColumn::DocNo)->palette().color(QPalette::Base), QColor(211, 211, 211));
}

TEST_F(FrmKasaTest, EnterWalksTheRowWritesItAndGoesOnToTheNextRow) {
    open();
    EXPECT_EQ(screen->lblCount()->text(), QStringLiteral(" 0 "));
    type(0, KasaColumn::Prihod, QStringLiteral("15,5"));
    key(Qt::Key_Return);
    EXPECT_EQ(KasaTable().count(), 0); // an amount alone is not written
    type(0, KasaColumn::DocNo, QStringLiteral("ПКО 1"));
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), cell(0, KasaColumn::DocDate));
    test::typeText(cell(0, KasaColumn::DocDate), QStringLiteral("7-3-2008"));
    key(Qt::Key_Return);
    EXPECT_EQ(cell(0, KasaColumn::DocDate)->text(), QStringLiteral("07.03.2008"));
    focus(0, KasaColumn::Razhod);
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), cell(1, KasaColumn::DocNo));
    const auto stored = KasaTable().read(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Prihod, Currency::fromUnits(15, 5000));
    EXPECT_EQ(stored->DocDate.date(), QDate(2008, 3, 7));
    EXPECT_EQ(screen->lblCount()->text(), QStringLiteral(" 1 "));
}

TEST_F(FrmKasaTest, ADateThatReadsAsNoDateIsToldOnceAndLeftInItsCellForCorrection) {
    KasaTable().write(row(1, QStringLiteral("наем")));
    open();
    auto typeDateAndTab = [&](QLineEdit* date, const QString& text) {
        QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(4, date->height() / 2));
        QApplication::processEvents();
        ASSERT_TRUE(date->hasFocus());
        QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(date, Qt::Key_Delete);
        }
        test::typeText(date, text);
        key(Qt::Key_Tab);
    };
    QLineEdit* date = cell(0, KasaColumn::DocDate);
    for (const QString& typed : {QStringLiteral("31.02.2008"), QStringLiteral("abc")}) {
        SCOPED_TRACE(typed.toStdString());
        door.clear();
        typeDateAndTab(date, typed);
        EXPECT_EQ(door.texts(), QStringList{heldMessage(RowIs::Stored, 1, typed)});
        EXPECT_EQ(QApplication::focusWidget(), cell(0, KasaColumn::Note));
        EXPECT_EQ(date->text(), typed);
        // Leaving the next cell tries the row again: the text is not told twice, and the row
        // is not written while its date cell holds it.
        test::typeText(cell(0, KasaColumn::Note), QStringLiteral("юни"));
        key(Qt::Key_Return);
        EXPECT_EQ(door.texts().size(), 1);
        EXPECT_EQ(date->text(), typed);
        const auto stored = KasaTable().read(1);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->DocDate.date(), QDate(2008, 3, 1));
        EXPECT_EQ(stored->Note.trimmed(), QStringLiteral("наем"));
    }
    door.clear();
    typeDateAndTab(date, QStringLiteral("01122026"));
    EXPECT_EQ(date->text(), QStringLiteral("01.12.2026"));
    EXPECT_EQ(KasaTable().read(1)->DocDate.date(), QDate(2026, 12, 1));
    // Emptied, the row has no date: it keeps the stored one, said on leaving the row.
    typeDateAndTab(date, QString());
    EXPECT_TRUE(door.messages().empty()) << door.texts().join(u'|').toStdString();
    EXPECT_EQ(KasaTable().read(1)->DocDate.date(), QDate(2026, 12, 1));
    key(Qt::Key_Down);
    EXPECT_EQ(door.texts(), QStringList{heldMessage(RowIs::Stored, 1, QString())});
    EXPECT_EQ(QApplication::focusWidget(), date);
    door.clear();
    typeDateAndTab(date, QStringLiteral("01.12.2026"));

    // A new row whose date cell holds a text that is no date is not stored, its note
    // neither; it is once the date reads.
    QLineEdit* next = cell(1, KasaColumn::DocDate);
    typeDateAndTab(next, QStringLiteral("5.3"));
    EXPECT_EQ(door.texts().size(), 1);
    EXPECT_EQ(next->text(), QStringLiteral("5.3"));
    test::typeText(cell(1, KasaColumn::Note), QStringLiteral("заплати"));
    key(Qt::Key_Return);
    EXPECT_EQ(KasaTable().count(), 1);
    typeDateAndTab(next, QStringLiteral("05.03.2008"));
    EXPECT_EQ(KasaTable().count(), 2);
    EXPECT_EQ(KasaTable().read(2)->Note.trimmed(), QStringLiteral("заплати"));
}

TEST_F(FrmKasaTest, AnAmountCellReadsGroupingAndHoldsATextThatIsNoAmount) {
    KasaTable().write(row(1, QStringLiteral("наем"), Currency::fromUnits(7)));
    open();
    struct Case {
        const char* typed;
        KasaColumn column;
        std::optional<Currency> stored; // none: told, and the row keeps what it held
    };
    const Case cases[] = {
        {"1 000,50", KasaColumn::Prihod, Currency::fromUnits(1000, 5000)},
        {"abc", KasaColumn::Prihod, std::nullopt},
        {"1.000,50", KasaColumn::Prihod, Currency::fromUnits(1000, 5000)},
        {"12а", KasaColumn::Prihod, std::nullopt},
        {"1,000.50", KasaColumn::Prihod, Currency::fromUnits(1000, 5000)},
        {"1000.50", KasaColumn::Prihod, Currency::fromUnits(1000, 5000)},
        {"1000,5", KasaColumn::Prihod, Currency::fromUnits(1000, 5000)},
        {"-5", KasaColumn::Razhod, Currency::fromUnits(-5)},
        {"1.2.3", KasaColumn::Razhod, std::nullopt},
        {"0", KasaColumn::Razhod, Currency()},
        // A thousand or one: told with both readings. Read to the cent as the cell shows it.
        {"1.000", KasaColumn::Prihod, std::nullopt},
        {"12,345", KasaColumn::Prihod, Currency::fromUnits(12, 3500)},
        {"-1.000", KasaColumn::Razhod, std::nullopt},
        {"-0,005", KasaColumn::Razhod, Currency::fromUnits(0, -100)},
        {"", KasaColumn::Prihod, Currency()},
    };
    Currency in = Currency::fromUnits(7);
    Currency out;
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(c.typed);
        door.clear();
        type(0, c.column, typed);
        if (typed.isEmpty()) {
            QTest::keyClick(cell(0, c.column), Qt::Key_Delete);
        }
        key(Qt::Key_Tab);
        Currency& kept = c.column == KasaColumn::Prihod ? in : out;
        if (c.stored) {
            EXPECT_TRUE(door.messages().empty()) << door.texts().join(u'|').toStdString();
            kept = *c.stored;
        } else {
            const QString caption = c.column == KasaColumn::Prihod ? QStringLiteral("Приход")
                                                                   : QStringLiteral("Разход");
            EXPECT_EQ(door.texts(),
                      QStringList{heldAmountMessage(RowIs::Stored, 1, caption, typed)});
            EXPECT_EQ(cell(0, c.column)->text(), typed);
            // Leaving the row is stopped, told again, and the focus goes back to the cell.
            door.clear();
            key(Qt::Key_Down);
            EXPECT_EQ(door.texts(),
                      QStringList{heldAmountMessage(RowIs::Stored, 1, caption, typed)});
            EXPECT_EQ(QApplication::focusWidget(), cell(0, c.column));
            EXPECT_EQ(cell(0, c.column)->text(), typed);
        }
        EXPECT_EQ(KasaTable().read(1)->Prihod, in);
        EXPECT_EQ(KasaTable().read(1)->Razhod, out);
        EXPECT_EQ(KasaTable().read(1)->Note.trimmed(), QStringLiteral("наем"));
    }
}

TEST_F(FrmKasaTest, EscDropsTheTypedRowAndExitWritesIt) {
    open();
    // Dated, the row is an ordinary one: Esc drops it.
    type(0, KasaColumn::Note, QStringLiteral("не се пише"));
    type(0, KasaColumn::DocDate, QStringLiteral("05.03.2008"));
    QTest::keyClick(cell(0, KasaColumn::DocDate), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(KasaTable().count(), 0);
    KasaPage.fill(KasaRow{});
    open();
    type(0, KasaColumn::DocDate, QStringLiteral("05.03.2008"));
    type(0, KasaColumn::Note, QStringLiteral("пише се"));
    screen->key(QStringLiteral("cmdExit"))->click();
    QApplication::processEvents();
    ASSERT_TRUE(KasaTable().read(1));
    EXPECT_EQ(KasaTable().read(1)->Note.trimmed(), QStringLiteral("пише се"));
}

TEST_F(FrmKasaTest, AStoreThatFailsKeepsTheTypedRowAndTheWindowOpen) {
    KasaTable().write(row(1, QStringLiteral("ред 1")));
    test::refuseWrites(core::mainDatabase().connection(), "UPDATE", "KasaTable");
    open();
    type(0, KasaColumn::Note, QStringLiteral("наем за март"));
    const auto exit = [this] {
        QTest::mouseClick(screen->key(QStringLiteral("cmdExit")), Qt::LeftButton);
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"close box", [this] { screen->close(); }}, {"Exit", exit}};
    for (const auto& [name, act] : ways) {
        SCOPED_TRACE(name);
        door.clear();
        act();
        QApplication::processEvents();
        EXPECT_EQ(door.texts().size(), 1);
        ASSERT_TRUE(screen && screen->isVisible());
        EXPECT_EQ(cell(0, KasaColumn::Note)->text(), QStringLiteral("наем за март"));
        EXPECT_EQ(KasaTable().read(1)->Note.trimmed(), QStringLiteral("ред 1"));
    }
    // The store works again: Exit writes the row as typed.
    core::mainDatabase().connection().exec(QStringLiteral("DROP TRIGGER refuse"));
    exit();
    QApplication::processEvents();
    EXPECT_FALSE(screen && screen->isVisible());
    EXPECT_EQ(KasaTable().read(1)->Note.trimmed(), QStringLiteral("наем за март"));
}

// Three stored rows, and on the fourth line of the screen a new row typed as a user types
// it: a date that is no date (told on Tab), a note and an income.
class HeldRowTest : public FrmKasaTest {
protected:
    void SetUp() override {
        FrmKasaTest::SetUp();
        openOnThreeRows();
        type(3, KasaColumn::DocDate, QStringLiteral("31.02.2008"));
        key(Qt::Key_Tab);
        ASSERT_EQ(door.texts(),
                  QStringList{heldMessage(RowIs::New, 4, QStringLiteral("31.02.2008"))});
        test::typeText(cell(3, KasaColumn::Note), QStringLiteral("наем"));
        key(Qt::Key_Tab);
        test::typeText(cell(3, KasaColumn::Prihod), QStringLiteral("100"));
        door.clear();
    }
    // The row is on the screen as typed, and nothing of it is stored.
    void expectHeld(int at = 3) {
        EXPECT_EQ(cell(at, KasaColumn::DocDate)->text(), QStringLiteral("31.02.2008"));
        EXPECT_EQ(cell(at, KasaColumn::Note)->text(), QStringLiteral("наем"));
        // As typed, or as a repaint shows the amount.
        const QString income = cell(at, KasaColumn::Prihod)->text();
        EXPECT_TRUE(income == QStringLiteral("100") || income == QStringLiteral("100.00"))
            << income.toStdString();
        EXPECT_FALSE(KasaTable().read(4));
    }
    // The date mended: the row is stored with everything typed into it.
    void mend(int at = 3) {
        type(at, KasaColumn::DocDate, QStringLiteral("28.02.2008"));
        key(Qt::Key_Tab);
        const auto stored = KasaTable().read(4);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->DocDate.date(), QDate(2008, 2, 28));
        EXPECT_EQ(stored->Note.trimmed(), QStringLiteral("наем"));
        EXPECT_EQ(stored->Prihod, Currency::fromUnits(100));
    }
};

TEST_F(HeldRowTest, EveryWayOffTheRowStopsTellsOnceAndKeepsWhatWasTyped) {
    for (const auto& [name, act] : waysOffRow3()) {
        SCOPED_TRACE(name);
        act();
        // No question before the stop: a sort, a closing or a search answered would be
        // answered for nothing.
        EXPECT_EQ(door.texts(),
                  QStringList{heldMessage(RowIs::New, 4, QStringLiteral("31.02.2008"))});
        EXPECT_TRUE(door.requests().empty());
        EXPECT_TRUE(screen && screen->isVisible());
        EXPECT_TRUE(KasaOpen());
        EXPECT_EQ(QApplication::focusWidget(), cell(3, KasaColumn::DocDate));
        EXPECT_EQ(cell(0, KasaColumn::Note)->text(), QStringLiteral("ред 1"));
        expectHeld();
        EXPECT_EQ(KasaTable().count(), 3);
        door.clear();
    }
    mend();
    EXPECT_TRUE(door.messages().empty());
    EXPECT_EQ(screen->lblCount()->text(), QStringLiteral(" 4 "));
}

// The focus moves of a user's mouse, as a window manager delivers them.
using DesktopKasaHeldRow = HeldRowTest;

TEST_F(DesktopKasaHeldRow, AClickOrADoubleClickIntoAnotherRowBringsTheFocusBack) {
    const QString told = heldMessage(RowIs::New, 4, QStringLiteral("31.02.2008"));
    const auto focusIn = [](QWidget* box) {
        return QTest::qWaitFor([box] { return QApplication::focusWidget() == box; });
    };
    QTest::mouseClick(cell(1, KasaColumn::Note), Qt::LeftButton);
    EXPECT_TRUE(focusIn(cell(3, KasaColumn::DocDate)));
    EXPECT_EQ(door.texts(), QStringList{told});
    EXPECT_EQ(screen->CurrentRow, 3);
    // A double click copies nothing into the row clicked: the focus is back first.
    door.clear();
    QTest::mouseDClick(cell(2, KasaColumn::Note), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !door.texts().isEmpty(); }));
    EXPECT_TRUE(focusIn(cell(3, KasaColumn::DocDate)));
    EXPECT_EQ(cell(2, KasaColumn::Note)->text(), QStringLiteral("ред 3"));
    expectHeld();
    // Within the row the focus goes where it is sent, and nothing more is said.
    door.clear();
    QTest::mouseClick(cell(3, KasaColumn::Razhod), Qt::LeftButton);
    EXPECT_TRUE(focusIn(cell(3, KasaColumn::Razhod)));
    QApplication::processEvents();
    EXPECT_TRUE(door.texts().isEmpty());
    mend();
    QTest::mouseClick(cell(0, KasaColumn::Note), Qt::LeftButton);
    EXPECT_TRUE(focusIn(cell(0, KasaColumn::Note)));
}

TEST_F(HeldRowTest, LeavingTheProgramAndTheCashReportsOfTheMainMenuStopToo) {
    core::Tandril main;
    int ended = 0;
    main.endProgram = [&] { ++ended; };
    door.answer({ui::Answer::Ok});
    main.mnuExit_Click();
    EXPECT_EQ(ended, 0);
    ASSERT_EQ(door.texts().size(), 2);
    EXPECT_EQ(door.texts()[1], heldMessage(RowIs::New, 4, QStringLiteral("31.02.2008")));
    expectHeld();

    for (const char* mode : {"DK", "K"}) {
        door.clear();
        auto* dialog = new frmOborot(QString::fromLatin1(mode));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        dialog->cmdStart()->click();
        EXPECT_EQ(door.texts(),
                  QStringList{heldMessage(RowIs::New, 4, QStringLiteral("31.02.2008"))})
            << mode;
        dialog->close();
        QApplication::processEvents();
    }
    expectHeld();

    // The search asks before its text is typed, and the report keys' way in asks too: the book
    // tells its row and takes the focus to it.
    for (const auto& [name, act] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"search", [] { FindInCashJournal(nullptr); }},
             {"turnover", [] { EXPECT_EQ(ShowCashPeriod(QStringLiteral("K"), nullptr), nullptr); }},
         }) {
        SCOPED_TRACE(name);
        door.clear();
        focus(3, KasaColumn::Note);
        act();
        EXPECT_EQ(door.texts(),
                  QStringList{heldMessage(RowIs::New, 4, QStringLiteral("31.02.2008"))});
        EXPECT_TRUE(door.requests().empty());
        EXPECT_EQ(QApplication::focusWidget(), cell(3, KasaColumn::DocDate));
    }
    expectHeld();

    QApplication::setActiveWindow(screen);
    mend();
    door.clear();
    door.answer({ui::Answer::Ok});
    main.mnuExit_Click();
    EXPECT_EQ(ended, 1);
    QApplication::processEvents();
    EXPECT_FALSE(screen);
    EXPECT_FALSE(KasaOpen());
}

TEST_F(HeldRowTest, DeleteAsksAboutTheHeldRowAndOkDeletesItAsAsked) {
    door.answer({ui::Answer::Cancel});
    clickKey("cmdDel");
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Изтрива маркирания ред.")});
    expectHeld();
    clickKey("cmdDel");
    EXPECT_EQ(door.texts().size(), 2);
    EXPECT_EQ(cell(3, KasaColumn::DocDate)->text(), QStringLiteral(" "));
    EXPECT_EQ(cell(3, KasaColumn::Note)->text(), QString());
    EXPECT_EQ(KasaTable().count(), 3);
}

TEST_F(HeldRowTest, APostingTakesANumberOfItsOwnAndTheHeldRowStaysOnTheScreen) {
    door.answer({ui::Answer::Ok});
    PostCashOrder(QStringLiteral("Отразява прихода в касовата книга"), 7,
                  QStringLiteral("Петър Петров"), Currency::fromUnits(10), Currency());
    // Told on Tab already: the question is the only word.
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Отразява прихода в касовата книга")});
    const auto posted = KasaTable().read(5);
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->Note.trimmed(), QStringLiteral("Петър Петров"));
    expectHeld();
    EXPECT_EQ(cell(4, KasaColumn::Note)->text(), QStringLiteral("Петър Петров"));
    EXPECT_EQ(screen->lblCount()->text(), QStringLiteral(" 4 "));
    EXPECT_EQ(QApplication::focusWidget(), cell(3, KasaColumn::Prihod));

    // A second posting goes on after the first; mended, the row takes its own number.
    PostCashOrder(QStringLiteral("Отразява прихода в касовата книга"), 8,
                  QStringLiteral("Иван Иванов"), Currency::fromUnits(20), Currency());
    EXPECT_TRUE(KasaTable().read(6));
    expectHeld();
    mend();
    EXPECT_EQ(KasaTable().read(5)->Note.trimmed(), QStringLiteral("Петър Петров"));
    EXPECT_EQ(KasaTable().read(6)->Note.trimmed(), QStringLiteral("Иван Иванов"));
    EXPECT_EQ(KasaTable().count(), 6);
}

TEST_F(FrmKasaTest, APostingKeepsAStoredRowHeldBackWithWhatWasTypedIntoIt) {
    KasaTable().write(row(1, QStringLiteral("първи")));
    KasaTable().write(row(2, QStringLiteral("втори")));
    open();
    const QString question = QStringLiteral("Отразява разхода в касовата книга");
    type(0, KasaColumn::DocDate, QStringLiteral("abc"));
    PostCashOrder(question, 3, QStringLiteral("Георги"), Currency(), Currency::fromUnits(5));
    // Not told before: the posting tells it once, after its question.
    EXPECT_EQ(door.texts(),
              (QStringList{question, heldMessage(RowIs::Stored, 1, QStringLiteral("abc"))}));
    EXPECT_EQ(KasaTable().read(3)->Note.trimmed(), QStringLiteral("Георги"));
    EXPECT_EQ(cell(2, KasaColumn::Note)->text(), QStringLiteral("Георги"));

    door.clear();
    key(Qt::Key_Tab);
    test::typeText(cell(0, KasaColumn::Note), QStringLiteral("поправен"));
    PostCashOrder(question, 4, QStringLiteral("Мария"), Currency(), Currency::fromUnits(6));
    EXPECT_EQ(door.texts(), QStringList{question});
    EXPECT_EQ(KasaTable().read(4)->Note.trimmed(), QStringLiteral("Мария"));
    const auto stored = KasaTable().read(1);
    EXPECT_EQ(stored->Note.trimmed(), QStringLiteral("първи"));
    EXPECT_EQ(stored->DocDate.date(), QDate(2008, 3, 1));
    EXPECT_EQ(cell(0, KasaColumn::DocDate)->text(), QStringLiteral("abc"));
    EXPECT_EQ(cell(0, KasaColumn::Note)->text(), QStringLiteral("поправен"));
    EXPECT_EQ(cell(3, KasaColumn::Note)->text(), QStringLiteral("Мария"));
    // Emptied, the date cell gives no date: the row is still held, now for want of one.
    type(0, KasaColumn::DocDate, QString());
    QTest::keyClick(cell(0, KasaColumn::DocDate), Qt::Key_Delete);
    key(Qt::Key_Tab);
    EXPECT_EQ(KasaTable().read(1)->Note.trimmed(), QStringLiteral("първи"));
    type(0, KasaColumn::DocDate, QStringLiteral("02.03.2008"));
    key(Qt::Key_Tab);
    EXPECT_EQ(KasaTable().read(1)->Note.trimmed(), QStringLiteral("поправен"));
    EXPECT_EQ(KasaTable().read(1)->DocDate.date(), QDate(2008, 3, 2));
    EXPECT_EQ(KasaTable().count(), 4);
}

TEST_F(FrmKasaTest, ARowShowingTheDateReadFromTheFileIsWrittenAsItStands) {
    KasaRow old = row(1, QStringLiteral("стар"));
    // 1905 lies outside the years typed dates are read in.
    old.DocDate = QDateTime(QDate(1905, 5, 1), QTime(10, 30));
    KasaTable().write(old);
    open();
    EXPECT_EQ(cell(0, KasaColumn::DocDate)->text(), QStringLiteral("01.05.1905"));
    type(0, KasaColumn::Note, QStringLiteral("стар запис"));
    key(Qt::Key_Down);
    EXPECT_TRUE(door.messages().empty()) << door.texts().join(u'|').toStdString();
    EXPECT_EQ(KasaTable().read(1)->Note.trimmed(), QStringLiteral("стар запис"));
    EXPECT_EQ(KasaTable().read(1)->DocDate, old.DocDate);
    // Typed, the same year is judged by the typing rules.
    type(0, KasaColumn::DocDate, QStringLiteral("02.05.1905"));
    key(Qt::Key_Tab);
    EXPECT_EQ(door.texts(),
              QStringList{heldMessage(RowIs::Stored, 1, QStringLiteral("02.05.1905"))});
    EXPECT_EQ(KasaTable().read(1)->DocDate, old.DocDate);
}

TEST_F(FrmKasaTest, DeleteAsksThenRemovesTheRowAndCancelKeepsIt) {
    for (int k = 1; k <= 3; ++k) {
        KasaTable().write(row(k, QStringLiteral("ред %1").arg(k)));
    }
    open();
    focus(1, KasaColumn::Note);
    door.answer({ui::Answer::Cancel});
    screen->key(QStringLiteral("cmdDel"))->click();
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Изтрива маркирания ред.")});
    EXPECT_EQ(KasaTable().count(), 3);
    screen->key(QStringLiteral("cmdDel"))->click();
    EXPECT_EQ(KasaTable().count(), 2);
    EXPECT_FALSE(KasaTable().read(2));
    EXPECT_EQ(cell(1, KasaColumn::Note)->text(), QStringLiteral("ред 3"));
    EXPECT_EQ(screen->lblCount()->text(), QStringLiteral(" 2 "));
    EXPECT_EQ(QApplication::focusWidget(), cell(1, KasaColumn::Note));
}

TEST_F(FrmKasaTest, DoubleClickCopiesFromTheRowAboveAndTheDateKeySetsTheDate) {
    KasaTable().write(row(1, QStringLiteral("наем"), Currency::fromUnits(40)));
    open();
    QTest::mouseDClick(cell(0, KasaColumn::Note), Qt::LeftButton);
    EXPECT_EQ(KasaTable().count(), 1); // nothing to copy on the first row
    QTest::mouseDClick(cell(1, KasaColumn::DocDate), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(cell(1, KasaColumn::DocDate)->text(), QStringLiteral("01.03.2008"));
    EXPECT_EQ(QApplication::focusWidget(), cell(1, KasaColumn::Note));
    QTest::mouseDClick(cell(1, KasaColumn::Note), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(cell(1, KasaColumn::Note)->text(), QStringLiteral("наем"));
    EXPECT_EQ(QApplication::focusWidget(), cell(1, KasaColumn::Prihod));
    QTest::mouseDClick(cell(1, KasaColumn::Prihod), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), cell(2, KasaColumn::DocNo));
    ASSERT_TRUE(KasaTable().read(2));
    EXPECT_EQ(KasaTable().read(2)->Prihod, Currency::fromUnits(40));

    focus(1, KasaColumn::DocNo);
    dialogs.runDate = [](QDate& d) {
        d = QDate(2008, 4, 1);
        return true;
    };
    screen->key(QStringLiteral("cmdDate"))->click();
    EXPECT_EQ(KasaTable().read(2)->DocDate.date(), QDate(2008, 4, 1));
    EXPECT_EQ(QApplication::focusWidget(), cell(1, KasaColumn::Note));
}

TEST_F(FrmKasaTest, APostingWritesTheTypedRowFirstAndRepaintsTheScreen) {
    KasaTable().write(row(1, QStringLiteral("първи")));
    open();
    type(1, KasaColumn::DocDate, QStringLiteral("02.03.2008"));
    type(1, KasaColumn::Note, QStringLiteral("пише се ръчно"));
    PostCashOrder(QStringLiteral("Отразява прихода в касовата книга"), 4,
                  QStringLiteral("Петър Петров"), Currency::fromUnits(10), Currency());
    EXPECT_EQ(KasaTable().read(2)->Note.trimmed(), QStringLiteral("пише се ръчно"));
    EXPECT_EQ(KasaTable().read(3)->Note.trimmed(), QStringLiteral("Петър Петров"));
    EXPECT_EQ(cell(2, KasaColumn::Note)->text(), QStringLiteral("Петър Петров"));
    EXPECT_EQ(screen->lblCount()->text(), QStringLiteral(" 3 "));
    screen->close();
    QApplication::processEvents();
    EXPECT_FALSE(KasaOpen());
}

TEST_F(FrmKasaTest, SortAndClosingAskFirst) {
    KasaTable().write(row(1, QStringLiteral("късен"), Currency::fromUnits(5)));
    KasaRow early = row(2, QStringLiteral("ранен"));
    early.DocDate = QDateTime(QDate(2008, 1, 1), QTime(0, 0));
    KasaTable().write(early);
    open();
    door.answer({ui::Answer::Cancel});
    screen->key(QStringLiteral("cmdSort"))->click();
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Сортира записите по дати?")});
    EXPECT_EQ(cell(0, KasaColumn::Note)->text(), QStringLiteral("късен"));
    screen->key(QStringLiteral("cmdSort"))->click();
    EXPECT_EQ(cell(0, KasaColumn::Note)->text(), QStringLiteral("ранен"));

    door.clear();
    door.answer({ui::Answer::Cancel});
    screen->key(QStringLiteral("cmdEndPeriod"))->click();
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].title, QStringLiteral("Приключване"));
    EXPECT_EQ(KasaTable().count(), 2);
    screen->key(QStringLiteral("cmdEndPeriod"))->click();
    EXPECT_EQ(KasaTable().count(), 1);
    EXPECT_EQ(cell(0, KasaColumn::Note)->text(), QStringLiteral("Салдо"));
    EXPECT_EQ(cell(0, KasaColumn::Prihod)->text(), QStringLiteral("5.00"));
    EXPECT_EQ(screen->lblCount()->text(), QStringLiteral(" 1 "));
}

TEST_F(FrmKasaTest, TheReportKeysOpenThePeriodDialogInTheirModes) {
    open();
    const auto shownDialog = [] {
        frmOborot* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<frmOborot*>(w); d && d->isVisible()) {
                found = d;
            }
        }
        return found;
    };
    const std::pair<const char*, const char*> keys[] = {{"cmdOborot", "K"}, {"cmdPrint", "DK"}};
    for (const auto& [key, mode] : keys) {
        screen->key(QString::fromLatin1(key))->click();
        QApplication::processEvents();
        frmOborot* dialog = shownDialog();
        ASSERT_NE(dialog, nullptr) << key;
        EXPECT_EQ(dialog->mode(), QString::fromLatin1(mode));
        EXPECT_TRUE(dialog->isModal());
        dialog->close();
        QApplication::processEvents();
    }
    // The search key asks for the text first and hands it to the journal's dialog.
    door.type({QStringLiteral("каса")});
    screen->key(QStringLiteral("cmdFind"))->click();
    QApplication::processEvents();
    frmOborot* dialog = shownDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->mode(), QStringLiteral("DK"));
    EXPECT_EQ(dialog->filter(), QStringLiteral("каса"));
    dialog->close();
    QApplication::processEvents();
}

// Three stored rows with incomes 1, 2 and 3, and on the fourth line of the screen a new row
// that holds an amount and nothing else: typed, or copied from the row above by a double
// click. Such a row is held for want of a date on every way off it, never dropped.
class UndatedRowTest : public FrmKasaTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        FrmKasaTest::SetUp();
        openOnThreeRows();
        if (copied()) {
            // The copy acts as Enter on the last cell: the row would be left, and is told.
            QTest::mouseDClick(cell(3, KasaColumn::Prihod), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(door.texts(), QStringList{heldMessage(RowIs::New, 4, QString())});
        } else {
            type(3, KasaColumn::Prihod, QStringLiteral("75"));
            // Within the row nothing is said: its date may come after its amount.
            key(Qt::Key_Return);
            EXPECT_TRUE(door.texts().isEmpty());
            key(Qt::Key_Tab);
            EXPECT_EQ(door.texts(), QStringList{heldMessage(RowIs::New, 4, QString())});
        }
        EXPECT_EQ(QApplication::focusWidget(), cell(3, KasaColumn::DocDate));
        door.clear();
    }
    bool copied() const { return GetParam(); }
    QString income() const { return copied() ? QStringLiteral("3.00") : QStringLiteral("75"); }
};

TEST_P(UndatedRowTest, IsHeldAndToldOnEveryWayOffItUntilItHasADate) {
    for (const auto& [name, act] : waysOffRow3()) {
        SCOPED_TRACE(name);
        act();
        EXPECT_EQ(door.texts(), QStringList{heldMessage(RowIs::New, 4, QString())});
        EXPECT_TRUE(door.requests().empty());
        EXPECT_TRUE(screen && screen->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), cell(3, KasaColumn::DocDate));
        const QString shown = cell(3, KasaColumn::Prihod)->text();
        EXPECT_TRUE(shown == income() || shown == QStringLiteral("75.00")) << shown.toStdString();
        EXPECT_EQ(cell(0, KasaColumn::Note)->text(), QStringLiteral("ред 1"));
        EXPECT_EQ(KasaTable().count(), 3);
        door.clear();
    }
    // Given a date, the row is stored with what it holds.
    type(3, KasaColumn::DocDate, QStringLiteral("05.03.2008"));
    key(Qt::Key_Down);
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    const auto stored = KasaTable().read(4);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Prihod, copied() ? Currency::fromUnits(3) : Currency::fromUnits(75));
    EXPECT_EQ(stored->DocDate.date(), QDate(2008, 3, 5));
}

INSTANTIATE_TEST_SUITE_P(TypedOrCopied, UndatedRowTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Copied") : std::string("Typed");
                         });

TEST_F(FrmKasaTest, ARowWhereNothingWasTypedIsLeftWithoutAWord) {
    KasaRow undated = row(1, QStringLiteral("без дата"), Currency::fromUnits(4));
    undated.DocDate = storage::zeroDateTime();
    KasaTable().write(undated);
    open();
    // A stored row without a date, walked through, and the empty rows under it.
    focus(0, KasaColumn::Prihod);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Escape);
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    EXPECT_FALSE(screen && screen->isVisible());
    EXPECT_EQ(KasaTable().count(), 1);
}

// Whatever key brings the focus into a cell, its whole text is selected: typing replaces it.
TEST_F(FrmKasaTest, ACellReachedByAnyKeyHasItsWholeTextSelected) {
    for (int k = 1; k <= 40; ++k) {
        KasaRow r = row(1, QStringLiteral("ред %1").arg(k), Currency::fromUnits(500 + k));
        r.Kod = k;
        r.DocNo = QString::number(k);
        KasaTable().write(r);
    }
    open();
    struct Case {
        const char* name;
        int fromRow;
        KasaColumn from;
        Qt::Key key;
        int toRow;
        KasaColumn to;
        const char* shows;
    };
    const Case cases[] = {
        {"Enter", 0, KasaColumn::Note, Qt::Key_Return, 0, KasaColumn::Prihod, "501.00"},
        {"Enter on the last cell", 0, KasaColumn::Razhod, Qt::Key_Return, 1, KasaColumn::DocNo,
         "2"},
        {"Down", 0, KasaColumn::Prihod, Qt::Key_Down, 1, KasaColumn::Prihod, "502.00"},
        {"Up", 2, KasaColumn::Note, Qt::Key_Up, 1, KasaColumn::Note, "ред 2"},
        {"Tab", 1, KasaColumn::Note, Qt::Key_Tab, 1, KasaColumn::Prihod, "502.00"},
        {"PgDn", 3, KasaColumn::Prihod, Qt::Key_PageDown, 0, KasaColumn::Prihod, "518.00"},
        {"Down at the bottom", 17, KasaColumn::Prihod, Qt::Key_Down, 17, KasaColumn::Prihod,
         "536.00"},
        {"Up at the top", 0, KasaColumn::Prihod, Qt::Key_Up, 0, KasaColumn::Prihod, "518.00"},
        {"PgUp", 5, KasaColumn::Note, Qt::Key_PageUp, 0, KasaColumn::Note, "ред 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focus(c.fromRow, c.from);
        cell(c.fromRow, c.from)->setCursorPosition(0);
        key(c.key);
        QLineEdit* reached = cell(c.toRow, c.to);
        ASSERT_EQ(QApplication::focusWidget(), reached);
        EXPECT_EQ(reached->text(), QString::fromUtf8(c.shows));
        EXPECT_EQ(reached->selectedText(), reached->text());
    }
    // Typing over an amount reached by a key replaces it.
    focus(0, KasaColumn::Note);
    key(Qt::Key_Return);
    test::typeText(QApplication::focusWidget(), QStringLiteral("2"));
    key(Qt::Key_Down);
    EXPECT_EQ(KasaTable().read(1)->Prihod, Currency::fromUnits(2));
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
}

TEST_F(FrmKasaTest, TheNumberAndTheNoteTakeNoMoreThanTheirColumnsHold) {
    open();
    type(0, KasaColumn::DocDate, QStringLiteral("05.03.2008"));
    type(0, KasaColumn::DocNo, QStringLiteral("ПКО-1234567890"));
    type(0, KasaColumn::Note, QStringLiteral("Наем за месец март 2008 г. по договор"));
    EXPECT_EQ(cell(0, KasaColumn::DocNo)->text(), QStringLiteral("ПКО-12345678"));
    EXPECT_EQ(cell(0, KasaColumn::Note)->text(), QStringLiteral("Наем за месец март 2008 г. по "));
    key(Qt::Key_Down);
    ASSERT_TRUE(KasaTable().read(1));
    EXPECT_EQ(KasaTable().read(1)->DocNo.trimmed(), QStringLiteral("ПКО-12345678"));
    EXPECT_EQ(KasaTable().read(1)->Note.trimmed(), QStringLiteral("Наем за месец март 2008 г. по"));
}

// Another window activated and then the cash book again, as a user switches windows on a
// desktop: every cell shows what was left in it, with the cursor and selection where they
// were, and the row is judged only when it is left.
using DesktopKasaWindowSwitch = FrmKasaTest;

TEST_F(DesktopKasaWindowSwitch, TypedDatesAndAmountsSurviveASwitchAwayAndBack) {
    KasaTable().write(row(1, QStringLiteral("наем"), Currency::fromUnits(7)));
    struct Case {
        const char* name;
        int row;
        KasaColumn column;
        const char* typed;
        bool told; // leaving the row tells of the text; else the row is stored as typed
    };
    const Case cases[] = {
        {"stored row, good date", 0, KasaColumn::DocDate, "15.03.2008", false},
        {"stored row, no date", 0, KasaColumn::DocDate, "31.02.2008", true},
        {"stored row, no amount", 0, KasaColumn::Prihod, "12а", true},
        {"new row, good date", 1, KasaColumn::DocDate, "16.03.2008", false},
        {"new row, no date", 1, KasaColumn::DocDate, "31.02.2008", true},
        {"new row, no amount", 1, KasaColumn::Prihod, "12а", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KasaPage.fill(KasaRow{});
        open();
        const QString typed = QString::fromUtf8(c.typed);
        if (c.row == 1) {
            type(1, KasaColumn::Note, QStringLiteral("заплати"));
            if (c.column != KasaColumn::DocDate) {
                type(1, KasaColumn::DocDate, QStringLiteral("05.03.2008"));
            }
        }
        type(c.row, c.column, typed);
        QLineEdit* box = cell(c.row, c.column);
        // The cursor two characters back, and the last two selected.
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        ASSERT_EQ(box->selectedText(), typed.right(2));
        door.clear();
        test::switchAwayAndBack(screen);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), typed);
        EXPECT_EQ(box->selectedText(), typed.right(2));
        EXPECT_EQ(box->cursorPosition(), typed.size() - 2);
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 255, 0));
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
        // Typing goes on where it was left: the selection is replaced.
        test::typeText(box, typed.right(2));
        EXPECT_EQ(box->text(), typed);
        key(Qt::Key_Down);
        const auto stored = KasaTable().read(c.row + 1);
        if (c.told) {
            EXPECT_EQ(door.texts().size(), 1);
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->text(), typed);
            EXPECT_EQ(KasaTable().read(1)->DocDate.date(), QDate(2008, 3, 1));
            EXPECT_EQ(KasaTable().read(1)->Prihod, Currency::fromUnits(7));
            // A new row is stored only with the date and without the amount that was refused.
            if (c.row == 1 && stored) {
                EXPECT_EQ(stored->DocDate.date(), QDate(2008, 3, 5));
                EXPECT_EQ(stored->Prihod, Currency());
            }
        } else {
            EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->DocDate.date(), regional::parseDate(typed));
        }
        // The next case starts from the stored row alone.
        KasaTable().connection().exec(QStringLiteral("DELETE FROM KasaTable WHERE kod > 1"));
        KasaTable().write(row(1, QStringLiteral("наем"), Currency::fromUnits(7)));
        delete screen.data();
        QApplication::processEvents();
    }
}

// After the message about a cell's text, the keys go to that cell, whatever took the focus
// away within the row (Tab, Enter, a click into another cell of it): what is typed next
// replaces the refused text, and the cell the user was going to keeps what it held; left
// again, the cell lets the focus go where it is sent without a second word. The row is stored
// with its note as it was once the text is mended.
using DesktopKasaKeysAfterAMessage = FrmKasaTest;

TEST_F(DesktopKasaKeysAfterAMessage, TheCellToldOfTakesTheKeysWhateverTookTheFocusAway) {
    KasaTable().write(row(3, QStringLiteral("тест 3"), Currency::fromUnits(3)));
    KasaPage.fill(KasaRow{});
    open();
    const struct {
        const char* what;
        KasaColumn told;
        const char* refused;
        const char* mended;
        KasaColumn next;    // where Tab and Enter send the focus
        KasaColumn clicked; // another cell of the row, clicked into
    } cases[] = {
        {"date", KasaColumn::DocDate, "31.02.2008", "03.04.2008", KasaColumn::Note,
         KasaColumn::Razhod},
        {"income", KasaColumn::Prihod, "abc", "7", KasaColumn::Razhod, KasaColumn::Note},
    };
    enum class Way { Tab, Enter, Click };
    const std::pair<Way, const char*> ways[] = {
        {Way::Tab, "Tab"}, {Way::Enter, "Enter"}, {Way::Click, "a click"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit* told = cell(0, c.told);
        const QString refused = QString::fromUtf8(c.refused);
        for (const auto& [way, wayName] : ways) {
            SCOPED_TRACE(wayName);
            QLineEdit* goingTo = cell(0, way == Way::Click ? c.clicked : c.next);
            const auto leave = [&] {
                if (way == Way::Click) {
                    QTest::mouseClick(goingTo, Qt::LeftButton, {},
                                      QPoint(4, goingTo->height() / 2));
                } else {
                    QTest::keyClick(told, way == Way::Tab ? Qt::Key_Tab : Qt::Key_Return);
                }
                QApplication::processEvents();
            };
            for (const bool typedAfter : {true, false}) {
                SCOPED_TRACE(typedAfter ? "typed after OK" : "left again after OK");
                QTest::mouseClick(told, Qt::LeftButton, {}, QPoint(4, told->height() / 2));
                QTest::keyClick(told, Qt::Key_A, Qt::ControlModifier);
                test::typeText(told, refused);
                const QString before = goingTo->text();
                door.clear();
                {
                    test::ProgramBoxes boxes(door);
                    leave();
                    EXPECT_EQ(boxes.told().size(), 1) << boxes.told().join(u'|').toStdString();
                    EXPECT_TRUE(test::waitKeysIn(told, refused)) << test::keysHolder();
                }
                EXPECT_EQ(KasaTable().read(3)->Note.trimmed(), QStringLiteral("тест 3"));
                if (typedAfter) {
                    // Typed where the keyboard's keys go now.
                    test::typeWhereTheKeysAre(QString::fromUtf8(c.mended));
                    EXPECT_EQ(told->text(), QString::fromUtf8(c.mended));
                    EXPECT_EQ(goingTo->text(), before);
                } else {
                    // Held and told: leaving again goes where the user sends it, without a word.
                    leave();
                    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
                    EXPECT_EQ(QApplication::focusWidget(), goingTo) << test::keysHolder();
                    EXPECT_EQ(told->text(), refused);
                    QTest::mouseClick(told, Qt::LeftButton, {}, QPoint(4, told->height() / 2));
                    QTest::keyClick(told, Qt::Key_A, Qt::ControlModifier);
                    test::typeText(told, QString::fromUtf8(c.mended));
                }
                // Mended, the row is stored as typed, its note as it was.
                key(Qt::Key_Down);
                EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
                const auto stored = KasaTable().read(3);
                ASSERT_TRUE(stored);
                EXPECT_EQ(stored->Note.trimmed(), QStringLiteral("тест 3"));
                EXPECT_EQ(stored->Razhod, Currency());
                if (c.told == KasaColumn::DocDate) {
                    EXPECT_EQ(stored->DocDate.date(), QDate(2008, 4, 3));
                } else {
                    EXPECT_EQ(stored->Prihod, Currency::fromUnits(7));
                }
            }
        }
    }
}

TEST_F(FrmKasaTest, Screenshot) {
    const QString dir = qEnvironmentVariable("TANDRIL_SCREENS_DIR");
    if (dir.isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    ui::installFontSubstitutions();
    const char* notes[] = {"Салдо",   "Наем за март", "Иван Петров",  "Канцеларски материали",
                           "Заплати", "Гориво",       "Петър Иванов", "Куриерски услуги"};
    for (int k = 1; k <= 8; ++k) {
        KasaRow r = row(k, QString::fromUtf8(notes[k - 1]));
        r.DocNo = k == 1 ? QStringLiteral("0") : QString::number(100 + k);
        if (k % 3 == 0) {
            r.Razhod = Currency::fromUnits(35 * k, 5000);
        } else {
            r.Prihod = Currency::fromUnits(120 * k);
        }
        KasaTable().write(r);
    }
    open();
    focus(2, KasaColumn::Note);
    ASSERT_TRUE(screen->grab().save(QDir(dir).filePath(QStringLiteral("frmKasa.png"))));
}

} // namespace
} // namespace tandril::cash_desk
