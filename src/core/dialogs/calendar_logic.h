// What the date picker does, apart from drawing it: the shown date, the month grid (Monday
// first, six rows), moving by key, click and list, and acceptance. Every move is also the
// new work date CalendarDate, whether the user accepts later or not.
#pragma once

#include <QDate>
#include <QStringList>
#include <optional>

namespace tandril::core {

// The grid of one month: where its first day sits and how many days it has.
struct MonthGrid {
    int firstColumn = 0; // Monday 0 .. Sunday 6
    int days = 0;

    static MonthGrid of(const QDate& anyDayOfMonth);
    // Column and row (0..6, 0..5) of day d.
    int column(int day) const { return (firstColumn + day - 1) % 7; }
    int row(int day) const { return (firstColumn + day - 1) / 7; }
    // The day in a cell, or nothing for a cell before the first or after the last day.
    std::optional<int> dayAt(int column, int row) const;
};

enum class CalendarKey { Right, Left, Down, Up, PageDown, PageUp, Enter, Escape, Other };

class CalendarState {
public:
    explicit CalendarState(const QDate& shown);

    const QDate& shown() const { return m_shown; }
    bool accepted() const { return m_accepted; }
    MonthGrid grid() const { return MonthGrid::of(m_shown); }

    // Moves to a date; true when the month or year changed (the whole grid is drawn anew).
    bool moveTo(const QDate& date);
    // A key on the grid. Returns true when the picker is to close (Enter or Esc).
    bool key(CalendarKey k);
    // A press in a cell: moves when the cell holds a day of the shown month.
    void press(int column, int row);
    void accept() { m_accepted = true; }
    // The month list: the first day of that month (1..12) in the shown year.
    void chooseMonth(int month);
    // The year list: the same day and month in that year; a day the month lacks there
    // (29 February) becomes the month's last day.
    void chooseYear(int year);

private:
    QDate m_shown;
    bool m_accepted = false;
};

// The month list's names, January first.
const QStringList& MonthNames();
// The years the year list offers.
inline constexpr int kFirstListYear = 1900;
inline constexpr int kLastListYear = 2100;

} // namespace tandril::core
