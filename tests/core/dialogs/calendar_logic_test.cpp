/*
 * Checks the calendar's logic without opening a window. MonthGrid turns a month into cells
 * addressed by column and row, both counted from zero with Monday first. CalendarState holds the
 * shown date and moves it by keys, list choices and cell presses. Those moves also write the
 * global CalendarDate, so the tests watch both values.
 */
#include "core/dialogs/calendar_logic.h"
#include "core/startup.h"

#include <gtest/gtest.h>

namespace tandril::core {
namespace {

struct GridCase {
    QDate month;
    int firstColumn;
    int days;
    int lastRow;
};

// The last row follows from the first column and the length of the month: June 2008 starts in
// column 6 and has 30 days, so day 30 sits at cell 6 + 29 = 35, which is row 5. The 15 February
// case shows that any day of the month may be passed to MonthGrid::of.
TEST(MonthGrid, PlacesDaysMondayFirst) {
    const GridCase cases[] = {
        {QDate(2008, 6, 1), 6, 30, 5}, // starts on a Sunday: seventh column, sixth row
        {QDate(2008, 3, 1), 5, 31, 5}, // 31 days from a Saturday
        {QDate(2009, 2, 1), 6, 28, 4},
        {QDate(2010, 2, 1), 0, 28, 3},  // Monday the 1st: exactly four rows
        {QDate(2008, 2, 15), 4, 29, 4}, // leap February
    };
    for (const auto& c : cases) {
        const MonthGrid g = MonthGrid::of(c.month);
        EXPECT_EQ(g.firstColumn, c.firstColumn) << c.month.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(g.days, c.days);
        EXPECT_EQ(g.row(g.days), c.lastRow);
        EXPECT_EQ(g.column(1), c.firstColumn);
    }
}

TEST(MonthGrid, CellsOutsideTheMonthHoldNoDay) {
    const MonthGrid g = MonthGrid::of(QDate(2008, 6, 1)); // Sunday the 1st
    EXPECT_FALSE(g.dayAt(0, 0));
    EXPECT_EQ(g.dayAt(6, 0), 1);
    EXPECT_EQ(g.dayAt(0, 5), 30);
    EXPECT_FALSE(g.dayAt(1, 5));
    // Column 7 has to be refused explicitly, because simply counting on from Sunday the 1st would
    // make it day 2.
    EXPECT_FALSE(g.dayAt(7, 0));
}

struct KeyCase {
    QDate from;
    CalendarKey key;
    QDate to;
    bool monthChanged;
};

// Page keys keep the day where the target month has it and otherwise fall back to that month's
// last day, so 31 January 2008 goes to 29 February.
TEST(CalendarState, KeysMoveTheShownDateAndTheWorkDate) {
    const KeyCase cases[] = {
        {QDate(2008, 1, 31), CalendarKey::PageDown, QDate(2008, 2, 29), true},
        {QDate(2009, 1, 31), CalendarKey::PageDown, QDate(2009, 2, 28), true},
        {QDate(2008, 3, 31), CalendarKey::PageUp, QDate(2008, 2, 29), true},
        {QDate(2008, 1, 31), CalendarKey::Right, QDate(2008, 2, 1), true},
        {QDate(2008, 1, 1), CalendarKey::Left, QDate(2007, 12, 31), true},
        {QDate(2008, 1, 10), CalendarKey::Down, QDate(2008, 1, 17), false},
        {QDate(2008, 1, 10), CalendarKey::Up, QDate(2008, 1, 3), false},
        {QDate(2008, 1, 10), CalendarKey::Other, QDate(2008, 1, 10), false},
    };
    for (const auto& c : cases) {
        // A date far from the table's values, so a match afterwards shows that the global was
        // really written.
        CalendarDate = QDate(2000, 1, 1);
        CalendarState s(c.from);
        const QDate before = s.shown();
        EXPECT_FALSE(s.key(c.key));
        EXPECT_EQ(s.shown(), c.to);
        EXPECT_FALSE(s.accepted());
        if (c.key != CalendarKey::Other) {
            EXPECT_EQ(CalendarDate, c.to);
            EXPECT_EQ(before.month() != c.to.month(), c.monthChanged);
        }
    }
}

// A true return from key means the dialog should end; accepted() tells whether the date was taken.
TEST(CalendarState, EnterAcceptsEscapeDoesNot) {
    CalendarState s(QDate(2008, 5, 5));
    EXPECT_TRUE(s.key(CalendarKey::Escape));
    EXPECT_FALSE(s.accepted());
    EXPECT_TRUE(s.key(CalendarKey::Enter));
    EXPECT_TRUE(s.accepted());
}

// The steps build on one another, so their order matters. The day lost in 2009 is not restored in
// 2012, and choosing a month goes to its 1st.
TEST(CalendarState, ListsAndClicks) {
    CalendarState s(QDate(2008, 2, 29));
    s.chooseYear(2009); // no 29 February: its last day, never the zero date
    EXPECT_EQ(s.shown(), QDate(2009, 2, 28));
    s.chooseYear(2012);
    EXPECT_EQ(s.shown(), QDate(2012, 2, 28));
    s.chooseMonth(7);
    EXPECT_EQ(s.shown(), QDate(2012, 7, 1));
    s.press(0, 0); // July 2012 starts on a Sunday: the first cell is empty
    EXPECT_EQ(s.shown(), QDate(2012, 7, 1));
    s.press(1, 1); // Tuesday of the second row
    EXPECT_EQ(s.shown(), QDate(2012, 7, 3));
    EXPECT_EQ(CalendarDate, QDate(2012, 7, 3));
}

} // namespace
} // namespace tandril::core
