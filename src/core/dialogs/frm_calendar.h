// The date picker: a month list, a year list, the weekday header and a grid of the days of one
// month, Monday first. GetDate shows it modally and hands back the chosen date.
#pragma once

#include "core/dialogs/calendar_logic.h"

#include <QDialog>

class QComboBox;

namespace tandril::core {

class CalendarGrid;

class frmCalendar : public QDialog {
    Q_OBJECT
public:
    explicit frmCalendar(QWidget* parent = nullptr);

    // Opens on UserDate; on acceptance UserDate and CalendarDate receive the chosen date and
    // the result is true. Enter and a double click accept; Esc and the close box do not.
    bool GetDate(QDate& UserDate, const QString& Title = {});

    const CalendarState& state() const { return m_state; }
    CalendarGrid* picMonth() const { return m_grid; }
    QComboBox* M_List() const { return m_months; }
    QComboBox* Y_List() const { return m_years; }

private:
    friend class CalendarGrid;
    void gridKey(CalendarKey key);

    CalendarState m_state;
    QComboBox* m_months = nullptr;
    QComboBox* m_years = nullptr;
    CalendarGrid* m_grid = nullptr;
};

// The day grid of the picker; it holds the focus while the picker is open.
class CalendarGrid : public QWidget {
    Q_OBJECT
public:
    CalendarGrid(frmCalendar& picker, CalendarState& state);

    // Cell size in twips: the inner size less one pixel, divided into 7 columns and 6 rows.
    int cellWidth() const;
    int cellHeight() const;
    // The pixel rectangle of a cell, for painting and for tests that click into it.
    QRect cellRect(int column, int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    frmCalendar& m_picker;
    CalendarState& m_state;
};

} // namespace tandril::core
