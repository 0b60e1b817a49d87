/*
 * Builds the picker window, and paints and drives its day grid. Dialog and grid share one
 * CalendarState, which the dialog owns and the grid holds by reference, so a change made by either
 * needs only a repaint. Keys travel from the grid to gridKey, which repaints or closes the dialog,
 * while mouse presses and the two lists change the state directly. GetDate replaces the state,
 * runs the dialog modally and then reads the outcome from the state.
 */
#include "core/dialogs/frm_calendar.h"

#include "core/gui/dialog_style.h"
#include "core/startup.h"
#include "platform/clock.h"
#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace tandril::core {

using ui::bgrColor;
using ui::twips;
using ui::twipsRect;

namespace {

constexpr std::uint32_t kGridBack = 0x00FFFFC0;

} // namespace

// An invalid CalendarDate falls back to today, so that the grid and the lists have a real month to
// start from.
frmCalendar::frmCalendar(QWidget* parent)
    : QDialog(parent), m_state(CalendarDate.isValid() ? CalendarDate : clock::today()) {
    styleFixedDialog(*this, QStringLiteral("frmCalendar"), QStringLiteral("Избери дата"),
                     0x00C0C0C0, ui::formFont(QStringLiteral("Microsoft Sans Serif"), 8.25, true));
    ui::placeWindowTwips(*this, 5145, 3810);

    // The grid comes first in the tab order, so that it has the focus on opening.
    m_grid = new CalendarGrid(*this, m_state);
    m_grid->setObjectName(QStringLiteral("picMonth"));
    m_grid->setGeometry(twipsRect(120, 740, 2080, 1215));

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("Picture1"));
    header->setGeometry(twipsRect(120, 435, 2080, 275));
    setBackground(*header, kGridBack);
    // These offsets are set by hand and are not quite evenly spaced (300 twips apart, once 270),
    // so they do not follow a change of the grid's width.
    const int lefts[] = {90, 390, 690, 960, 1260, 1560, 1860};
    const QString initials = QStringLiteral("ПВСЧПСН");
    for (int i = 0; i < 7; ++i) {
        // Letter i heads grid column i, so the string has to start with Monday, as MonthGrid does.
        auto* label = new QLabel(initials.mid(i, 1), header);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setFont(ui::formFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        label->move(twips(lefts[i]), twips(60) - 3);
    }

    auto* line = new QFrame(this);
    line->setGeometry(twips(120), twips(720), twips(2200 - 120), 1);
    setBackground(*line, 0x00FFFFFF);

    m_months = new QComboBox(this);
    m_months->setObjectName(QStringLiteral("M_List"));
    m_months->setGeometry(twipsRect(100, 60, 1335, 315));
    m_months->addItems(MonthNames());
    m_years = new QComboBox(this);
    m_years->setObjectName(QStringLiteral("Y_List"));
    m_years->setGeometry(twipsRect(1440, 60, 780, 315));
    // The years go in ascending and without gaps, because index and year are converted by adding
    // or subtracting kFirstListYear: 2024 sits at index 124.
    for (int y = kFirstListYear; y <= kLastListYear; ++y) {
        m_years->addItem(QString::number(y));
    }
    // The lists show the work date when the picker opens, and afterwards only what the user
    // chose in them; a year outside the list shows none.
    m_months->setCurrentIndex(m_state.shown().month() - 1);
    m_years->setCurrentIndex(m_state.shown().year() >= kFirstListYear &&
                                     m_state.shown().year() <= kLastListYear
                                 ? m_state.shown().year() - kFirstListYear
                                 : -1);
    // Qt emits activated only for a choice by the user, so setting the index from code does not
    // move the date. The index counts from 0, months from 1.
    connect(m_months, &QComboBox::activated, this, [this](int index) {
        m_state.chooseMonth(index + 1);
        m_grid->update();
        // Gives the keyboard back to the grid; otherwise the arrow keys would go on changing the
        // list.
        m_grid->setFocus();
    });
    connect(m_years, &QComboBox::activated, this, [this](int index) {
        m_state.chooseYear(kFirstListYear + index);
        m_grid->update();
        m_grid->setFocus();
    });
    ui::setDesignSize(*this, 2310, 2070);
    setTabOrder(m_grid, m_months);
    setTabOrder(m_months, m_years);
    m_grid->setFocus();
}

bool frmCalendar::GetDate(QDate& UserDate, const QString& Title) {
    // Assigning into m_state keeps the grid's reference valid and also clears the accepted flag of
    // an earlier showing.
    m_state = CalendarState(UserDate);
    if (!Title.isEmpty()) {
        setWindowTitle(Title);
    }
    m_grid->setFocus();
    exec();
    if (m_state.accepted()) {
        UserDate = m_state.shown();
        // Needed when the user accepts without moving: loading UserDate into the state does not
        // touch CalendarDate, only moveTo does.
        CalendarDate = m_state.shown();
        return true;
    }
    return false;
}

void frmCalendar::gridKey(CalendarKey key) {
    // key() returns true for both Enter and Esc, so the accepted flag decides which way the dialog
    // closes.
    if (m_state.key(key)) {
        if (m_state.accepted()) {
            accept();
        } else {
            reject();
        }
        return;
    }
    m_grid->update();
}

CalendarGrid::CalendarGrid(frmCalendar& picker, CalendarState& state)
    : QWidget(&picker), m_picker(picker), m_state(state) {
    // A plain QWidget takes no focus by default, and without focus keyPressEvent would not be
    // called.
    setFocusPolicy(Qt::StrongFocus);
    setBackground(*this, kGridBack);
}

int CalendarGrid::cellWidth() const {
    // Whole division can leave a narrow strip at the right edge. A press there gives column 7,
    // which dayAt turns away.
    return (ui::toTwips(width()) - ui::kTwipsPerPixel) / 7;
}

int CalendarGrid::cellHeight() const {
    return (ui::toTwips(height()) - ui::kTwipsPerPixel) / 6;
}

QRect CalendarGrid::cellRect(int column, int row) const {
    const int w = cellWidth();
    const int h = cellHeight();
    const int left = twips(column * w);
    const int top = twips(row * h);
    // Width and height are differences between converted edges, not converted sizes, so
    // neighbouring cells share an edge and rounding to pixels leaves no gaps or overlaps.
    return QRect(left, top, twips((column + 1) * w) - left, twips((row + 1) * h) - top);
}

void CalendarGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), bgrColor(kGridBack));
    const QDate shown = m_state.shown();
    const MonthGrid g = m_state.grid();
    const QDate today = clock::today();
    // Without the month and year test, the same day number would be bold in every month.
    const bool todaysMonth = today.year() == shown.year() && today.month() == shown.month();
    QFont regular = font();
    // Both weights are set outright, since the widget's own font may already be bold.
    regular.setBold(false);
    QFont bold = font();
    bold.setBold(true);
    p.setPen(Qt::black);
    for (int day = 1; day <= g.days; ++day) {
        p.setFont(todaysMonth && day == today.day() ? bold : regular);
        p.drawText(cellRect(g.column(day), g.row(day)), Qt::AlignCenter, QString::number(day));
    }
    // The shown day sits in a sunken frame: shadow on the left and top, highlight on the right
    // and bottom.
    const QRect cell = cellRect(g.column(shown.day()), g.row(shown.day()));
    const QPoint topLeft = cell.topLeft();
    // QRect::right() and bottom() lie one pixel inside left + width and top + height, so the
    // corners are added up here to put the frame on the edge shared with the next cell.
    const QPoint topRight(cell.left() + cell.width(), cell.top());
    const QPoint bottomRight(cell.left() + cell.width(), cell.top() + cell.height());
    const QPoint bottomLeft(cell.left(), cell.top() + cell.height());
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(bottomLeft, topLeft);
    p.drawLine(topLeft, topRight);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(topRight, bottomRight);
    p.drawLine(bottomRight, bottomLeft);
}

void CalendarGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Right:
        m_picker.gridKey(CalendarKey::Right);
        break;
    case Qt::Key_Left:
        m_picker.gridKey(CalendarKey::Left);
        break;
    case Qt::Key_Down:
        m_picker.gridKey(CalendarKey::Down);
        break;
    case Qt::Key_Up:
        m_picker.gridKey(CalendarKey::Up);
        break;
    case Qt::Key_PageDown:
        m_picker.gridKey(CalendarKey::PageDown);
        break;
    case Qt::Key_PageUp:
        m_picker.gridKey(CalendarKey::PageUp);
        break;
    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_picker.gridKey(CalendarKey::Enter);
        break;
    case Qt::Key_Escape:
        m_picker.gridKey(CalendarKey::Escape);
        break;
    default:
        // Tab and the rest go on to the dialog as usual.
        QWidget::keyPressEvent(event);
        return;
    }
    // Marks the key as handled, so that it does not travel on to the dialog, where QDialog has its
    // own handling of Enter and Esc.
    event->accept();
}

void CalendarGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Uses the same twip cell sizes as cellRect, so the pressed cell matches the painted one. On a
    // cell without a day press() leaves the date alone.
    m_state.press(ui::toTwips(at.x()) / cellWidth(), ui::toTwips(at.y()) / cellHeight());
    update();
}

void CalendarGrid::mouseDoubleClickEvent(QMouseEvent*) {
    // The first press of the double click has already moved to the clicked day.
    m_state.accept();
    // Closing the dialog is not enough by itself: GetDate ignores exec's result and tests the
    // state's flag, which is why that is raised as well.
    m_picker.accept();
}

} // namespace tandril::core
