// The paragraph directory window: storing by Enter and by leaving, the last line, deletion
// with F8, heading colours and the search.
#include "gui/window_fixture.h"
#include "paragraf_fixture.h"
#include "support/gui/widget_helpers.h"
#include "support/pdf_text.h"
#include "support/refused_writes.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/search_state.h"
#include "find/frm_find.h"
#include "platform/print/printer_choice.h"
#include "reference/frm_paragraf.h"
#include "reference/gui/box_look.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tandril;
using reference::frmParagraf;
using reference::ParagrafPage;
using reference::ParagrafRow;
using reference::ParagrafTable;

namespace {

// Back colour the tests expect on a heading line; a wholly blank line and one whose code is 000000
// both get it.
constexpr std::uint32_t kHeadingBack = 0x00FF5555;

class FrmParagrafTest : public test::ParagrafFixture {
protected:
    // Fills m_window and returns the window it holds; m_window is null until a test calls this.
    frmParagraf& open() { return test::openActive(m_window); }
    void press(Qt::Key key) { test::pressInFocus(key); }
    // Replaces what the focused box holds, so the right box must have the focus first.
    void type(const QString& text) { test::typeOverFocus(text); }

    // Declared in the derived class, so the window is destroyed before the base fixture's members.
    std::unique_ptr<frmParagraf> m_window;
};

TEST_F(FrmParagrafTest, EmptyTableShowsBlankHeadingLines) {
    frmParagraf& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Списък на параграфите"));
    EXPECT_TRUE(w.nZapis()->text().isEmpty());
    EXPECT_EQ(w.Kod(3)->text(), QString());
    EXPECT_EQ(reference::boxBack(*w.Text(3)), kHeadingBack);
    EXPECT_EQ(reference::boxText(*w.Text(3)), reference::kYellow);
    EXPECT_EQ(QApplication::focusWidget(), w.Kod(0));
    EXPECT_EQ(reference::boxBack(*w.Kod(0)), 0x0010E6E6u);

    // A code as wide as the field, typed where a click leaves the cursor, is stored whole.
    w.Kod(0)->end(false);
    // Typed at the cursor and not over a selection, so all 12 characters must fit beside whatever
    // the box already holds.
    test::typeText(w.Kod(0), QStringLiteral("12-34-56-789"));
    press(Qt::Key_Return);
    // Compares the full field, not the trimmed one, so a lost last character or extra padding
    // would show.
    EXPECT_EQ(ParagrafTable().read(1)->kod.full(), QStringLiteral("12-34-56-789"));
}

TEST_F(FrmParagrafTest, EnterStoresTheLineAndMovesOn) {
    frmParagraf& w = open();
    type(QStringLiteral("10-00"));
    press(Qt::Key_Return);
    EXPECT_EQ(ParagrafTable().read(1)->kod.trimmed(), QStringLiteral("10-00"));
    EXPECT_EQ(w.nZapis()->text(), QStringLiteral(" 1"));
    EXPECT_EQ(QApplication::focusWidget(), w.Text(0));
    type(QStringLiteral("Данък върху доходите"));
    press(Qt::Key_Return);
    EXPECT_EQ(ParagrafTable().read(1)->ime.trimmed(), QStringLiteral("Данък върху доходите"));
    EXPECT_EQ(QApplication::focusWidget(), w.Kod(1));

    // A blank new line left by Enter is not stored; a heading is, by leaving its box.
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.Text(1));
    EXPECT_EQ(ParagrafTable().count(), 1);
    type(QStringLiteral("Приходи"));
    w.Kod(0)->setFocus();
    EXPECT_EQ(ParagrafTable().count(), 2);
    EXPECT_EQ(ParagrafTable().read(2)->ime.trimmed(), QStringLiteral("Приходи"));
}

TEST_F(FrmParagrafTest, EnterAtTheEndOfTheLastLineMovesThePageByOne) {
    fill(20);
    frmParagraf& w = open();
    w.Text(14)->setFocus();
    press(Qt::Key_Return); // code 1500: the page moves
    EXPECT_EQ(ParagrafPage[1].row, 2);
    EXPECT_EQ(QApplication::focusWidget(), w.Kod(14));
    EXPECT_EQ(w.Kod(14)->text(), QStringLiteral("1600"));

    type(QStringLiteral("0000"));
    w.Text(14)->setFocus();
    press(Qt::Key_Return); // a heading code: the page stays
    // Rows 17 to 20 still lie below, so it is the heading code and not the end of the table that
    // holds the page.
    EXPECT_EQ(ParagrafPage[1].row, 2);
    EXPECT_EQ(ParagrafTable().read(16)->kod.trimmed(), QStringLiteral("0000"));
}

TEST_F(FrmParagrafTest, ArrowsAndPagesStoreTheLineFirst) {
    fill(30);
    frmParagraf& w = open();
    w.Text(2)->setFocus();
    type(QStringLiteral("Поправен"));
    press(Qt::Key_Down);
    EXPECT_EQ(ParagrafTable().read(3)->ime.trimmed(), QStringLiteral("Поправен"));
    EXPECT_EQ(QApplication::focusWidget(), w.Text(3));
    type(QStringLiteral("Пак"));
    press(Qt::Key_PageDown);
    EXPECT_EQ(ParagrafTable().read(4)->ime.trimmed(), QStringLiteral("Пак"));
    // A page step is 14 rows, not 15: the old last row, 15, becomes the first line of the new
    // page.
    EXPECT_EQ(ParagrafPage[1].row, 15);
}

// A move must stop when its store fails: one message, the same page, the same focus and the typed
// text still in the box, with the table unchanged.
TEST_F(FrmParagrafTest, ARefusedStoreKeepsTheTypedTextAndTheLine) {
    // Every move that stores the line first: the key pressed in a line's box, or the
    // navigation key clicked.
    struct Case {
        int line;
        int column;
        Qt::Key key;
        const char* button;
    };
    const Case cases[] = {{2, 1, Qt::Key_PageDown, nullptr}, {2, 1, Qt::Key_PageUp, nullptr},
                          {2, 1, Qt::Key_Down, nullptr},     {2, 1, Qt::Key_Up, nullptr},
                          {0, 0, Qt::Key_Up, nullptr},       {14, 1, Qt::Key_Return, nullptr},
                          {2, 0, Qt::Key_Return, nullptr},   {2, 1, Qt::Key_unknown, "cmdNext"},
                          {2, 1, Qt::Key_unknown, "cmdLast"}};
    fill(40);
    test::refuseWrites(core::mainDatabase().connection(), "UPDATE", "ParagrafTable");
    frmParagraf& w = open();
    // Starting at row 10 of 40 leaves rows above and below, so every move has somewhere to go and
    // a page that stays put proves the refusal.
    w.directory().showFrom(10);
    w.MakeScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button != nullptr ? QString::fromLatin1(c.button).toStdString()
                                         : std::to_string(int(c.key)));
        QLineEdit* box = c.column == 0 ? w.Kod(c.line) : w.Text(c.line);
        box->setFocus();
        type(QStringLiteral("Нов текст"));
        // Cleared after the focus change and the typing, so that only messages from the move
        // itself are counted.
        door.clear();
        if (c.button != nullptr) {
            QTest::mouseClick(w.key(QString::fromLatin1(c.button)), Qt::LeftButton);
        } else {
            press(c.key);
        }
        // Lets queued events run, so a focus change posted during the refusal has happened before
        // the checks.
        QApplication::processEvents();
        EXPECT_EQ(door.messages().size(), 1u);
        EXPECT_EQ(ParagrafPage[1].row, 10);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text(), QStringLiteral("Нов текст"));
        EXPECT_EQ(ParagrafTable().read(10 + c.line)->ime.trimmed(),
                  QStringLiteral("Текст %1").arg(10 + c.line));
        // Redraws the lines from the page, so the refused text does not carry over into the next
        // case.
        w.MakeScreen();
    }
}

TEST_F(FrmParagrafTest, ARefusedStoreOnLeavingByMouseTakesTheFocusBack) {
    fill(5);
    test::refuseWrites(core::mainDatabase().connection(), "UPDATE", "ParagrafTable");
    frmParagraf& w = open();
    w.Text(1)->setFocus();
    type(QStringLiteral("Нов текст"));
    door.clear();
    QTest::mouseClick(w.Kod(3), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w.Text(1));
    EXPECT_EQ(w.Text(1)->text(), QStringLiteral("Нов текст"));

    // A command key takes the focus from the line as well: the store is refused once and
    // the command does not run.
    door.clear();
    QTest::mouseClick(w.key(QStringLiteral("cmdDel")), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), w.Text(1));
    EXPECT_TRUE(ParagrafTable().contains(2));
}

TEST_F(FrmParagrafTest, ComingBackToTheWindowKeepsTextThatIsNotStored) {
    fill(5);
    test::refuseWrites(core::mainDatabase().connection(), "UPDATE", "ParagrafTable");
    frmParagraf& w = open();
    w.Text(1)->setFocus();
    type(QStringLiteral("Нов текст"));
    press(Qt::Key_Down); // refused: the message box takes the window's activation away
    ASSERT_EQ(door.messages().size(), 1u);
    // ... and gives it back when it closes.
    QEvent activation(QEvent::ActivationChange);
    // sendEvent calls the handler directly, so its effect can be checked on the next line.
    QApplication::sendEvent(&w, &activation);
    ASSERT_TRUE(w.isActiveWindow());
    EXPECT_EQ(w.Text(1)->text(), QStringLiteral("Нов текст"));

    // With nothing unstored, coming back shows what changed meanwhile.
    core::mainDatabase().connection().exec(QStringLiteral("DROP TRIGGER refuse"));
    // Puts the stored name back in the box, so the line no longer differs from the table and the
    // window may reload.
    w.Text(1)->setText(ParagrafTable().read(2)->ime.trimmedRight());
    core::mainDatabase().connection().exec(
        QStringLiteral("UPDATE ParagrafTable SET ime = 'Другаде' WHERE row = 3"));
    QApplication::sendEvent(&w, &activation);
    EXPECT_EQ(w.Text(2)->text().trimmed(), QStringLiteral("Другаде"));
}

TEST_F(FrmParagrafTest, ALineOfSixZerosKeepsHeadingColoursOnLeaving) {
    fill(3);
    frmParagraf& w = open();
    w.Kod(1)->setFocus();
    type(QStringLiteral("000000"));
    w.Text(1)->setFocus();
    EXPECT_EQ(reference::boxBack(*w.Kod(1)), kHeadingBack);
    w.Kod(2)->setFocus();
    EXPECT_EQ(reference::boxText(*w.Kod(1)), 0x00FFFF00u); // cyan code after the text box
    w.Kod(0)->setFocus();
    type(QStringLiteral("0"));
    w.Kod(2)->setFocus();
    EXPECT_EQ(reference::boxBack(*w.Kod(0)), reference::kWhite);
}

TEST_F(FrmParagrafTest, F8DeletesAfterTheQuestion) {
    fill(5);
    frmParagraf& w = open();
    w.Kod(1)->setFocus();
    // Answers are used in order: F8 gets Cancel and keeps the row, the button click gets Ok and
    // deletes it.
    door.answer({ui::Answer::Cancel, ui::Answer::Ok});
    press(Qt::Key_F8);
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].text, QStringLiteral("Изтрива: 200-Текст 2"));
    EXPECT_TRUE(ParagrafTable().contains(2));
    EXPECT_EQ(QApplication::focusWidget(), w.Kod(1));
    QTest::mouseClick(w.key(QStringLiteral("cmdDel")), Qt::LeftButton);
    EXPECT_FALSE(ParagrafTable().contains(2));
    EXPECT_EQ(w.Kod(1)->text(), QStringLiteral("300"));
    EXPECT_EQ(w.nZapis()->text(), QStringLiteral(" 4"));
}

TEST_F(FrmParagrafTest, SearchShowsThePickedRowOnLineZero) {
    fill(30);
    frmParagraf& w = open();
    // Lower case on purpose: the search must find „Текст 17“ whatever the case of the letter.
    door.type({QStringLiteral("текст 17")});
    // Set up before the click, because the click does not return until the modal list is closed.
    test::whenModal([](QWidget* modal) {
        auto* list = qobject_cast<find::frmFind*>(modal);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->windowTitle(), QStringLiteral("Параграфи"));
        list->cmdOK()->click();
    });
    QTest::mouseClick(w.key(QStringLiteral("cmdFind")), Qt::LeftButton);
    ASSERT_EQ(door.requests().size(), 1u);
    EXPECT_EQ(door.requests()[0].title, QStringLiteral("Търси Параграф по име"));
    EXPECT_EQ(w.Text(0)->text(), QStringLiteral("Текст 17"));
    EXPECT_TRUE(core::SearchText.isEmpty());
}

} // namespace

namespace {

// The print key offers the list as a PDF file named by the window's caption, as a document is
// named by its own, and writes the list into the file chosen.
TEST_F(FrmParagrafTest, PrintToAFileOffersTheListUnderTheWindowsCaption) {
    fill(2);
    frmParagraf& w = open();
    // The printer choice is shared by the whole program, so it is copied here and put back at the
    // end for the tests that follow.
    const print::PrinterTarget saved = print::printerChoice();
    print::printerChoice() = print::PrinterTarget{};
    print::printerChoice().toPdfFile = true;
    QTemporaryDir dir;
    const QString chosen = QDir(dir.path()).filePath(QStringLiteral("списък.pdf"));
    // Queues the path that the file question will return; the list is then written there.
    door.chooseFiles({chosen});

    QTest::mouseClick(w.key(QStringLiteral("cmdPrint")), Qt::LeftButton);
    ASSERT_EQ(door.fileRequests().size(), 1u);
    // Only the file name is compared; the suggested folder is left open.
    EXPECT_EQ(QFileInfo(door.fileRequests()[0].suggestedPath).fileName(),
              QStringLiteral("Списък на параграфите.pdf"));
    const QString text = test::pdfText(chosen);
    EXPECT_TRUE(text.contains(QStringLiteral("СПИСЪК параграфи"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Текст 2"))) << text.toStdString();
    print::printerChoice() = saved;
}

} // namespace
