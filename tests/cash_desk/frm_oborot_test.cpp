// The cash period dialog: its caption by mode, today in both boxes, the date keys, the
// turnover shown over the boxes and hidden again by a click, a refused period, a table that
// cannot be read, and the screenshot.
#include "cash_reports_fixture.h"
#include "support/fixed_clock.h"
#include "support/gui/print_samples.h"
#include "support/gui/scripted_dialogs.h"
#include "support/gui/widget_helpers.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "cash_desk/frm_oborot.h"
#include "core/database.h"
#include "core/firma.h"
#include "core/gui/single_windows.h"
#include "core/launcher_registry.h"
#include "core/startup.h"
#include "platform/gui/fonts.h"
#include "reports/gui/frm_show_spravki.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tandril::cash_desk {
namespace {

// Each test gets its own database holding the rows of marchBook(), a clock fixed at 31 March 2008
// and scripted replacements for messages and dialogs. A test normally calls open(), period() and
// start() in that order, then reads Text1 or the messages caught by door.
class FrmOborotTest : public ::testing::Test {
protected:
    // The database must exist before the rows can be written. CalendarDate is set to 5 March,
    // different from the clock's 31 March, so a test expecting 31.03.2008 in the boxes also shows
    // which of the two dates the dialog takes for today.
    void SetUp() override {
        core::CreateMainDatabase();
        core::CalendarDate = QDate(2008, 3, 5);
        for (const KasaRow& r : test::marchBook()) {
            KasaTable().write(r);
        }
    }
    void TearDown() override {
        // The pointer is null when no dialog was opened or when the last one has already deleted
        // itself, as after a successful "DK" or "SKD" run.
        if (dialog) {
            dialog->close();
        }
        // Closing only schedules the deletion. Processing events here lets it happen while the
        // folder, door and clock still exist, since gtest destroys the fixture's members after
        // TearDown.
        QApplication::processEvents();
    }
    void open(const char* mode) {
        dialog = new frmOborot(QString::fromLatin1(mode));
        // The dialog has no parent and no owning pointer, so closing it is what frees it.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        QApplication::processEvents();
    }
    // The texts go in as given, with no keystrokes, so a test can enter anything, even "до края".
    // Call it after open(), because it uses the current dialog.
    void period(const char* first, const char* last) {
        dialog->otDate()->setText(QString::fromUtf8(first));
        dialog->doDate()->setText(QString::fromUtf8(last));
    }
    // Finds a dialog that the code under test opened by itself. The visibility check passes over
    // closed dialogs still waiting for deletion; the result is null when none is showing.
    static frmOborot* findDialog() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<frmOborot*>(w); d && d->isVisible()) {
                return d;
            }
        }
        return nullptr;
    }
    // After this call the dialog may be gone: processing events completes the deletion of one that
    // closed itself. Check the QPointer before using it in the modes that open the viewer.
    void start() {
        dialog->cmdStart()->click();
        QApplication::processEvents();
    }
    // Every line, the undated rows' too, stands whole in the box, and the last one shows.
    void expectEveryLineWhole(const QStringList& lines) const {
        EXPECT_LE(dialog->Text1()->document()->size().height(),
                  dialog->Text1()->viewport()->height());
        const QFontMetrics metrics(dialog->Text1()->font());
        // The document margin lies on both sides of the text, so it is taken off the viewport's
        // width twice.
        const int room = dialog->Text1()->viewport()->width() -
                         2 * int(dialog->Text1()->document()->documentMargin());
        // Lines are measured with their leading spaces, since the padding takes up room as well.
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
        }
    }

    ::tandril::test::TempProgramFolder folder;
    ::tandril::test::ScriptedDoor door;
    ::tandril::test::ScriptedDialogs dialogs;
    ::tandril::test::FixedClock clock{QDateTime(QDate(2008, 3, 31), QTime(10, 0))};
    // Becomes null by itself when Qt deletes the dialog, which lets tests check that it is really
    // gone and keeps TearDown off a dead object.
    QPointer<frmOborot> dialog;
};

TEST_F(FrmOborotTest, TheCaptionFollowsTheModeAndBothBoxesHoldToday) {
    // "X" stands for any mode the dialog does not know: it still opens, under a general caption.
    const std::pair<const char*, const char*> cases[] = {
        {"K", "Касов оборот"},
        {"DK", "Дневник на касата"},
        {"SKD", "Списък на касовите документи"},
        {"X", "Обороти"},
    };
    for (const auto& [mode, caption] : cases) {
        open(mode);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(caption)) << mode;
        EXPECT_EQ(dialog->otDate()->text(), QStringLiteral("31.03.2008"));
        EXPECT_EQ(dialog->doDate()->text(), QStringLiteral("31.03.2008"));
        EXPECT_TRUE(dialog->Text1()->isHidden());
        dialog->close();
    }
}

TEST_F(FrmOborotTest, StartShowsTheTurnoverOverTheBoxesAndAClickHidesIt) {
    open("K");
    // The first date is typed without leading zeros on purpose; the heading below must show it as
    // 01.03.2008.
    period("1.3.2008", "31.03.2008");
    start();
    ASSERT_TRUE(dialog->Text1()->isVisible());
    const QStringList lines = dialog->Text1()->toPlainText().split(u'\n');
    // The period as read, whatever way its boxes were typed.
    EXPECT_EQ(lines.at(1), QStringLiteral("   от 01.03.2008 до 31.03.2008"));
    EXPECT_EQ(lines.at(3), QStringLiteral("       Салдо       1715.00"));
    // The text has 17 characters, so it is padded to 23 and, with the three leading spaces, ends
    // at column 26, the same column where the balance lines above and below end.
    EXPECT_EQ(lines.at(4),
              QStringLiteral("   ") + QStringLiteral("1 без дата: 15.00").rightJustified(23));
    EXPECT_EQ(lines.at(8), QStringLiteral("       Остатък     1519.50"));
    expectEveryLineWhole(lines);
    // A scroll area receives its mouse events through the viewport, so the click is sent there and
    // not to the box itself.
    QTest::mouseClick(dialog->Text1()->viewport(), Qt::LeftButton);
    EXPECT_TRUE(dialog->Text1()->isHidden());
    EXPECT_TRUE(door.messages().empty());
}

// The widest undated rows' count and sum a book holds stand whole in the box too.
TEST_F(FrmOborotTest, ManyUndatedRowsWithALargeNegativeSumStandWholeInTheBox) {
    // The zero date marks a row as undated.
    const QDateTime none(storage::zeroDate(), QTime(0, 0));
    KasaTable().write(
        test::kasaRow(20, "", none, "Без дата", {}, storage::Currency::fromUnits(123471, 7800)));
    // Ten rows, 21 to 30, each with equal amounts in and out: they raise the count without moving
    // the sum. With the book's own undated row of 15.00 and row 20 that makes 12 rows, and 15.00 -
    // 123471.78 = -123456.78.
    for (std::int32_t kod = 21; kod <= 30; ++kod) {
        KasaTable().write(test::kasaRow(kod, "", none, "Без дата", storage::Currency::fromUnits(1),
                                        storage::Currency::fromUnits(1)));
    }
    open("K");
    period("01.03.2008", "31.03.2008");
    start();
    ASSERT_TRUE(dialog->Text1()->isVisible());
    const QStringList lines = dialog->Text1()->toPlainText().split(u'\n');
    // This text is exactly 23 characters long, so the justification adds nothing and the line
    // fills its column completely.
    EXPECT_EQ(lines.at(4),
              QStringLiteral("   ") + QStringLiteral("12 без дата: -123456.78").rightJustified(23));
    expectEveryLineWhole(lines);
}

// The box is named as the other date messages name theirs: without the label's colon.
TEST_F(FrmOborotTest, APeriodBoxWithoutADateIsRefusedAndNothingIsShown) {
    // Covers an empty box, a well-formed date missing from the calendar (31 February) and plain
    // words, with the other box valid each time so that the message can name only one field.
    const struct {
        const char* first;
        const char* last;
        const char* told;
    } cases[] = {
        {"", "31.03.2008", "Полето „От дата“ не съдържа дата (дд.мм.гггг)."},
        {"31.02.2008", "31.03.2008", "Полето „От дата“ не съдържа дата (дд.мм.гггг)."},
        {"01.03.2008", "до края", "Полето „До дата“ не съдържа дата (дд.мм.гггг)."},
        {"01.03.2008", "", "Полето „До дата“ не съдържа дата (дд.мм.гггг)."},
    };
    open("K");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.last);
        // One dialog serves all the cases, so earlier messages are dropped first. The comparison
        // with a one-item list then also proves that nothing else was told.
        door.clear();
        period(c.first, c.last);
        start();
        EXPECT_TRUE(dialog->Text1()->isHidden());
        EXPECT_EQ(door.texts(), QStringList{QString::fromUtf8(c.told)});
    }
}

TEST_F(FrmOborotTest, AnUnknownModeRunsNothing) {
    open("X");
    // Both boxes still hold today's valid date, so it is the mode and not the period that stops
    // the run.
    start();
    EXPECT_TRUE(dialog->Text1()->isHidden());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(FrmOborotTest, TheDateKeysFillTheirBox) {
    open("K");
    // Stands in for the date picker: true means a date was chosen and written to d, false means it
    // was cancelled and the box must keep its text.
    dialogs.runDate = [](QDate& d) {
        d = QDate(2008, 2, 1);
        return true;
    };
    dialog->findChild<QToolButton*>(QStringLiteral("cmdD1"))->click();
    EXPECT_EQ(dialog->otDate()->text(), QStringLiteral("01.02.2008"));
    EXPECT_EQ(dialog->doDate()->text(), QStringLiteral("31.03.2008"));
    dialogs.runDate = [](QDate&) { return false; };
    dialog->findChild<QToolButton*>(QStringLiteral("cmdD2"))->click();
    EXPECT_EQ(dialog->doDate()->text(), QStringLiteral("31.03.2008"));
}

TEST_F(FrmOborotTest, TheJournalAndTheListCloseTheDialogAndOpenTheViewer) {
    const std::pair<const char*, const char*> cases[] = {{"DK", "ДНЕВНИК НА КАСАТА"},
                                                         {"SKD", "Справка"}};
    for (const auto& [mode, caption] : cases) {
        open(mode);
        period("01.03.2008", "31.03.2008");
        start();
        // Null here means closed and deleted, not merely hidden.
        EXPECT_TRUE(dialog.isNull()) << mode;
        // Looks the viewer up by its window name; a null result, as the refused-period test
        // expects, means it was not opened.
        QWidget* viewer = core::OpenSingle(QStringLiteral("frmShowSpravki"));
        ASSERT_NE(viewer, nullptr) << mode;
        EXPECT_EQ(viewer->windowTitle(), QString::fromUtf8(caption));
        viewer->close();
        QApplication::processEvents();
    }
}

TEST_F(FrmOborotTest, ARefusedPeriodKeepsTheJournalsDialogOpen) {
    open("DK");
    period("01.03.2008", "");
    start();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(core::OpenSingle(QStringLiteral("frmShowSpravki")), nullptr);
}

TEST_F(FrmOborotTest, ATableThatCannotBeReadIsToldOnceAndNoReportIsShown) {
    // The journal reads the cash book, the list the receipt orders first: each replaced by a
    // table without its number column.
    const std::pair<const char*, const char*> cases[] = {{"DK", "KasaTable"}, {"SKD", "PKOTable"}};
    for (const auto& [mode, table] : cases) {
        SCOPED_TRACE(mode);
        const QString name = QString::fromLatin1(table);
        storage::Connection& file = core::mainDatabase().connection();
        // The broken tables stay for the rest of the test, so in the second case KasaTable is
        // still damaged too, and a single message is expected even then.
        file.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(name));
        file.exec(QStringLiteral("CREATE TABLE %1 (Note VARCHAR(30))").arg(name));
        door.clear();
        open(mode);
        period("01.03.2008", "31.03.2008");
        start();
        EXPECT_EQ(door.messages().size(), 1u) << door.texts().join(u'|').toStdString();
        EXPECT_EQ(core::OpenSingle(QStringLiteral("frmShowSpravki")), nullptr);
        ASSERT_FALSE(dialog.isNull());
        EXPECT_TRUE(dialog->isVisible());
        dialog->close();
        QApplication::processEvents();
    }
}

TEST_F(FrmOborotTest, TheCashBooksSearchAsksForTheTextFirst) {
    // Two answers are queued, one for each call below: the text "false" opens no dialog, while
    // std::nullopt leads to the journal's dialog with an empty filter.
    door.type({QStringLiteral("false"), std::nullopt});
    FindInCashJournal(nullptr);
    QApplication::processEvents();
    EXPECT_EQ(findDialog(), nullptr);
    ASSERT_EQ(door.requests().size(), 1u);
    EXPECT_EQ(door.requests().front().prompt, QStringLiteral("\r\n\r\nПосочете текст за търсене."));
    EXPECT_EQ(door.requests().front().title, QStringLiteral("Създава списък по зададен текст"));
    FindInCashJournal(nullptr);
    // Keeping the found dialog in the fixture's pointer lets TearDown close it.
    dialog = findDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->mode(), QStringLiteral("DK"));
    EXPECT_EQ(dialog->filter(), QString());
}

TEST_F(FrmOborotTest, TheMenuItemsOpenTheDialogModallyForTheJournalAndTheList) {
    const std::pair<const char*, const char*> cases[] = {{"mnuDnevnik", "DK"},
                                                         {"mnuCashReport", "SKD"}};
    for (const auto& [item, mode] : cases) {
        const core::WindowEntry* entry = core::RegisteredWindow(QString::fromLatin1(item));
        ASSERT_NE(entry, nullptr) << item;
        EXPECT_TRUE(entry->modal);
        // A twip is 1/1440 inch, so the offset is 1.875 inches across and about 2.08 down.
        EXPECT_EQ(entry->offsetTwips, QPoint(2700, 3000));
        // The entry hands over a new window that is never shown or closed here, so the unique_ptr
        // has to free it.
        std::unique_ptr<QWidget> window(entry->create());
        auto* created = qobject_cast<frmOborot*>(window.get());
        ASSERT_NE(created, nullptr) << item;
        EXPECT_EQ(created->mode(), QString::fromLatin1(mode));
    }
}

TEST_F(FrmOborotTest, Screenshot) {
    const QString dir = qEnvironmentVariable("TANDRIL_SCREENS_DIR");
    if (dir.isEmpty()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    // Done before the dialog is built, so that its widgets are laid out with the substituted
    // fonts.
    ui::installFontSubstitutions();
    open("K");
    period("01.03.2008", "31.03.2008");
    ASSERT_TRUE(dialog->grab().save(QDir(dir).filePath(QStringLiteral("frmOborot.png"))));
    start();
    ASSERT_TRUE(dialog->grab().save(QDir(dir).filePath(QStringLiteral("frmOborot-turnover.png"))));
}

// docs/print: the journal of March asked for in the dialog and printed from the viewer as it
// opens, its first page, by the print key.
TEST_F(FrmOborotTest, PrintSample) {
    if (!::tandril::test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    ui::installFontSubstitutions();
    core::FirmaRecord.ime = QStringLiteral("Лумбрат ЕООД");
    core::FirmaRecord.Grad = QStringLiteral("София");
    open("DK");
    ::tandril::test::retype(dialog->otDate(), QStringLiteral("01.03.2008"));
    ::tandril::test::retype(dialog->doDate(), QStringLiteral("31.03.2008"));
    QTest::mouseClick(dialog->cmdStart(), Qt::LeftButton);
    QApplication::processEvents();
    // The cast gives null both when no viewer is open and when the window is of another type, so
    // one assertion covers both.
    auto* viewer =
        dynamic_cast<reports::frmShowSpravki*>(core::OpenSingle(QStringLiteral("frmShowSpravki")));
    ASSERT_NE(viewer, nullptr);
    ::tandril::test::whenModal([](QWidget* choice) {
        // Arranged before the print key is pressed, because the modal choice would otherwise hold
        // the test with nobody to answer it.
        choice->findChild<QPushButton*>(QStringLiteral("cmdPrint1"))->click();
    });
    ::tandril::test::printSampleByKey(QStringLiteral("cash-journal"), viewer->cmdPrint());
    viewer->close();
}

} // namespace
} // namespace tandril::cash_desk
