/*
 * Does the date arithmetic of a month calendar without any widget. Cells are worked out on demand
 * from the shown date, and every key, cell and list move ends in moveTo, which ignores an invalid
 * date and otherwise writes both m_shown and the global CalendarDate. Enter only raises a flag, so
 * the caller has to ask accepted() to tell it from Escape.
 */
#include "core/dialogs/calendar_logic.h"

#include "core/startup.h"

#include <algorithm>

namespace tandril::core {

MonthGrid MonthGrid::of(const QDate& d) {
    const QDate first(d.year(), d.month(), 1);
    // Qt numbers weekdays from 1 for Monday to 7 for Sunday, so taking 1 off gives the column.
    return {first.dayOfWeek() - 1, first.daysInMonth()};
}

std::optional<int> MonthGrid::dayAt(int col, int row) const {
    // Column 7 of row 0 would otherwise come out as column 0 of row 1. A row that is too large
    // needs no test, as its day exceeds the month.
    if (col < 0 || col > 6 || row < 0) {
        return std::nullopt;
    }
    // The inverse of column() and row(): with firstColumn 2, cell (2, 0) gives 1, cell (0, 1)
    // gives 6 and cell (0, 0) gives -1, which is no day.
    const int day = col + 7 * row - firstColumn + 1;
    if (day < 1 || day > days) {
        return std::nullopt;
    }
    return day;
}

CalendarState::CalendarState(const QDate& shown) : m_shown(shown) {}

bool CalendarState::moveTo(const QDate& date) {
    if (!date.isValid()) {
        return false;
    }
    // Has to be compared before m_shown is overwritten.
    const bool otherMonth = date.year() != m_shown.year() || date.month() != m_shown.month();
    m_shown = date;
    CalendarDate = date;
    return otherMonth;
}

bool CalendarState::key(CalendarKey k) {
    switch (k) {
    case CalendarKey::Right:
        moveTo(m_shown.addDays(1));
        return false;
    case CalendarKey::Left:
        moveTo(m_shown.addDays(-1));
        return false;
    case CalendarKey::Down:
        moveTo(m_shown.addDays(7));
        return false;
    case CalendarKey::Up:
        moveTo(m_shown.addDays(-7));
        return false;
    // addMonths takes the target month's last day when it lacks the shown day.
    case CalendarKey::PageDown:
        moveTo(m_shown.addMonths(1));
        return false;
    case CalendarKey::PageUp:
        moveTo(m_shown.addMonths(-1));
        return false;
    case CalendarKey::Enter:
        m_accepted = true;
        return true;
    case CalendarKey::Escape:
        return true;
    case CalendarKey::Other:
        return false;
    }
    return false;
}

void CalendarState::press(int column, int row) {
    if (auto day = grid().dayAt(column, row)) {
        moveTo(QDate(m_shown.year(), m_shown.month(), *day));
    }
}

void CalendarState::chooseMonth(int month) {
    moveTo(QDate(m_shown.year(), month, 1));
}

void CalendarState::chooseYear(int year) {
    // 29 February 2024 moved to 2023 becomes min(29, 28) = 28; the uncut date would be invalid and
    // moveTo would ignore it.
    const int days = QDate(year, m_shown.month(), 1).daysInMonth();
    moveTo(QDate(year, m_shown.month(), std::min(m_shown.day(), days)));
}

const QStringList& MonthNames() {
    static const QStringList names{
        QStringLiteral("Януари"),   QStringLiteral("Февруари"), QStringLiteral("Март"),
        QStringLiteral("Април"),    QStringLiteral("Май"),      QStringLiteral("Юни"),
        QStringLiteral("Юли"),      QStringLiteral("Август"),   QStringLiteral("Септември"),
        QStringLiteral("Октомври"), QStringLiteral("Ноември"),  QStringLiteral("Декември"),
    };
    return names;
}

} // namespace tandril::core
