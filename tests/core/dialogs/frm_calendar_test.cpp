/*
 * Drives the calendar dialog through real key and mouse events. GetDate blocks while the dialog is
 * open, so each test first hands whenModal a callback that acts on the open window, and checks the
 * outcome after GetDate returns. Two dates are involved: the caller's variable, which changes only
 * on acceptance, and the global CalendarDate, which follows the moves even when the dialog is
 * cancelled.
 */
#include "core/dialogs/frm_calendar.h"
#include "core/startup.h"
#include "support/gui/widget_helpers.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace tandril::core {
namespace {

using test::whenModal;

// The modal must be a frmCalendar, since the cast gives null for any other widget.
CalendarGrid* gridOf(QWidget* modal) {
    return qobject_cast<frmCalendar*>(modal)->picMonth();
}

TEST(frmCalendar, LooksAsDesigned) {
    // Set before the dialog is built, because the month and year lists take their first selection
    // from it.
    CalendarDate = QDate(2008, 1, 31);
    frmCalendar picker;
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Избери дата"));
    EXPECT_EQ(picker.picMonth()->cellWidth(), 295);
    EXPECT_EQ(picker.picMonth()->cellHeight(), 200);
    ASSERT_EQ(picker.M_List()->count(), 12);
    EXPECT_EQ(picker.M_List()->itemText(1), QStringLiteral("Февруари"));
    // 1900 to 2100 with both ends included makes 201 entries.
    ASSERT_EQ(picker.Y_List()->count(), 201);
    EXPECT_EQ(picker.Y_List()->itemText(0), QStringLiteral("1900"));
    EXPECT_EQ(picker.Y_List()->itemText(200), QStringLiteral("2100"));
    EXPECT_EQ(picker.M_List()->currentText(), QStringLiteral("Януари"));
    EXPECT_EQ(picker.Y_List()->currentText(), QStringLiteral("2008"));
}

TEST(frmCalendar, PageDownThenEnterGivesTheLastDayOfFebruary) {
    CalendarDate = QDate(2008, 1, 31);
    QDate chosen = CalendarDate;
    frmCalendar picker;
    whenModal([](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        CalendarGrid* grid = gridOf(modal);
        // The grid needs the focus from the start, or the keys would go to one of the lists.
        EXPECT_EQ(modal->focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_PageDown);
        // Moving by key leaves the lists as they were.
        EXPECT_EQ(qobject_cast<frmCalendar*>(modal)->M_List()->currentText(),
                  QStringLiteral("Януари"));
        QTest::keyClick(grid, Qt::Key_Return);
    });
    EXPECT_TRUE(picker.GetDate(chosen));
    EXPECT_EQ(chosen, QDate(2008, 2, 29));
    EXPECT_EQ(CalendarDate, QDate(2008, 2, 29));
}

// Right goes from 31 January to 1 February and Down adds a week, giving 8 February. Escape leaves
// that in CalendarDate while the caller still has 31 January.
TEST(frmCalendar, EscapeAfterMovesKeepsTheCallersDateButNotTheWorkDate) {
    CalendarDate = QDate(2008, 1, 31);
    QDate chosen = CalendarDate;
    frmCalendar picker;
    whenModal([](QWidget* modal) {
        CalendarGrid* grid = gridOf(modal);
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Escape);
    });
    EXPECT_FALSE(picker.GetDate(chosen));
    EXPECT_EQ(chosen, QDate(2008, 1, 31));
    EXPECT_EQ(CalendarDate, QDate(2008, 2, 8));
}

TEST(frmCalendar, CloseBoxIsCancel) {
    QDate chosen(2010, 5, 5);
    frmCalendar picker;
    whenModal([](QWidget* modal) { modal->close(); });
    // The optional second argument becomes the window title, and it stays after the dialog has
    // closed.
    EXPECT_FALSE(picker.GetDate(chosen, QStringLiteral("Дата на документа")));
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Дата на документа"));
    EXPECT_EQ(chosen, QDate(2010, 5, 5));
}

TEST(frmCalendar, ClicksMoveAndDoubleClickAccepts) {
    // CalendarDate is not set here: the dialog starts from the date the caller passes in.
    QDate chosen(2012, 7, 10); // July 2012 starts on a Sunday
    frmCalendar picker;
    whenModal([](QWidget* modal) {
        CalendarGrid* grid = gridOf(modal);
        auto* picker = qobject_cast<frmCalendar*>(modal);
        // An empty cell before the first day changes nothing.
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(0, 0).center());
        EXPECT_EQ(picker->state().shown(), QDate(2012, 7, 10));
        // The right button selects as well. Column 2 of the second row is Wednesday the 4th, as
        // the 1st fills column 6 of the first row.
        QTest::mouseClick(grid, Qt::RightButton, {}, grid->cellRect(2, 1).center());
        EXPECT_EQ(picker->state().shown(), QDate(2012, 7, 4));
        // A double click into an empty cell accepts the day shown before it.
        QTest::mouseDClick(grid, Qt::LeftButton, {}, grid->cellRect(6, 5).center());
    });
    EXPECT_TRUE(picker.GetDate(chosen));
    EXPECT_EQ(chosen, QDate(2012, 7, 4));
}

TEST(frmCalendar, YearListKeepsAValidDateAndGivesTheFocusBack) {
    CalendarDate = QDate(2008, 2, 29);
    QDate chosen = CalendarDate;
    frmCalendar picker;
    whenModal([](QWidget* modal) {
        auto* picker = qobject_cast<frmCalendar*>(modal);
        QComboBox* years = picker->Y_List();
        // The list takes the focus first, so that its return to the grid can be seen.
        years->setFocus();
        const int index = years->findText(QStringLiteral("2009"));
        years->setCurrentIndex(index);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the test emits it itself.
        emit years->activated(index);
        EXPECT_EQ(picker->focusWidget(), picker->picMonth());
        // Key_Enter is the keypad key; the earlier test accepts with Key_Return, and both have to
        // work.
        QTest::keyClick(picker->picMonth(), Qt::Key_Enter);
    });
    EXPECT_TRUE(picker.GetDate(chosen));
    EXPECT_EQ(chosen, QDate(2009, 2, 28));
}

} // namespace
} // namespace tandril::core
