/*
 * Shows a list of which it knows only the count and a function giving a line's text. The vertical
 * scroll bar counts in lines, so its value is the top line, and painting, hit testing and line
 * positions all start from it. Keys and clicks go through moveTo(), which scrolls as little as it
 * can, while selectLine() centres the line. Texts are fetched only in paintEvent(), which
 * therefore also finds the width for horizontal scrolling.
 */
#include "find/gui/find_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace tandril::find {

namespace {

// The room left of a line's text, as a list box leaves it.
constexpr int kTextMargin = 3;

} // namespace

FindListBox::FindListBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setBackgroundRole(QPalette::Base);
    // paintEvent() fills only the selected row, so the rest of the background has to be cleared
    // for it.
    viewport()->setAutoFillBackground(true);
}

void FindListBox::setLines(int count, LineText text) {
    m_count = std::max(count, 0);
    m_text = std::move(text);
    m_selected = -1;
    // Forgets the old list's width; painting measures the new one.
    m_widest = 0;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

int FindListBox::lineHeight() const {
    return fontMetrics().height() + 1;
}

int FindListBox::linesInSight() const {
    // Counts whole lines only, but at least 1 even in a very low box, so the page step is never 0.
    return std::max(1, viewport()->height() / lineHeight());
}

int FindListBox::topLine() const {
    return verticalScrollBar()->value();
}

void FindListBox::scrollToTop() {
    verticalScrollBar()->setValue(0);
}

QRect FindListBox::lineRect(int line) const {
    const int row = line - topLine();
    // A line cut off at the bottom is still in sight: with lines of 15 pixels and a height of 100,
    // row 6 starts at 90 and counts, row 7 at 105 does not.
    if (line < 0 || line >= m_count || row < 0 || row * lineHeight() >= viewport()->height()) {
        return {};
    }
    return {0, row * lineHeight(), viewport()->width(), lineHeight()};
}

int FindListBox::lineAt(const QPoint& point) const {
    const int line = topLine() + point.y() / lineHeight();
    // The test on y is needed because division rounds towards zero: -5 / 15 is 0, which would hit
    // the top line.
    return point.y() >= 0 && line < m_count ? line : -1;
}

void FindListBox::updateScrollBars() {
    const int sight = linesInSight();
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, m_count - sight));
    v->setPageStep(sight);
    v->setSingleStep(1);
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, m_widest + 2 * kTextMargin - viewport()->width()));
    h->setPageStep(viewport()->width());
    h->setSingleStep(fontMetrics().averageCharWidth());
}

void FindListBox::selectLine(int line) {
    m_selected = line >= 0 && line < m_count ? line : -1;
    if (m_selected >= 0) {
        const int sight = linesInSight();
        verticalScrollBar()->setValue(m_selected - sight / 2);
    }
    viewport()->update();
}

void FindListBox::moveTo(int line) {
    // std::clamp needs a low bound not above the high one, and an empty list would give 0 and -1.
    if (m_count == 0) {
        return;
    }
    m_selected = std::clamp(line, 0, m_count - 1);
    const int sight = linesInSight();
    if (m_selected < topLine()) {
        verticalScrollBar()->setValue(m_selected);
    } else if (m_selected >= topLine() + sight) {
        verticalScrollBar()->setValue(m_selected - sight + 1);
    }
    viewport()->update();
}

void FindListBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int height = lineHeight();
    const int left = kTextMargin - horizontalScrollBar()->value();
    const int width = viewport()->width();
    const int top = topLine();
    const int baseline = (height - fontMetrics().height()) / 2 + fontMetrics().ascent();
    // The extra line is the one partly visible at the bottom.
    const int last = std::min(m_count, top + viewport()->height() / height + 1);
    int widest = m_widest;
    for (int line = top; line < last; ++line) {
        const QRect row(0, (line - top) * height, width, height);
        const QString text = m_text ? m_text(line) : QString();
        const bool selected = line == m_selected;
        if (selected) {
            painter.fillRect(row, palette().brush(QPalette::Highlight));
        }
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(left, row.top() + baseline, text);
        widest = std::max(widest, fontMetrics().horizontalAdvance(text));
    }
    // The width only grows while a list is shown, so a repaint caused by the new range finds
    // nothing wider and the updates settle.
    if (widest != m_widest) {
        m_widest = widest;
        updateScrollBars();
    }
}

void FindListBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void FindListBox::scrollContentsBy(int, int) {
    viewport()->update();
}

void FindListBox::keyPressEvent(QKeyEvent* event) {
    const int from = m_selected;
    // A page keeps one line of the previous view: 20 in sight move by 19.
    const int page = std::max(1, linesInSight() - 1);
    switch (event->key()) {
    case Qt::Key_Up:
        moveTo(from < 0 ? 0 : from - 1);
        break;
    case Qt::Key_Down:
        moveTo(from < 0 ? 0 : from + 1);
        break;
    case Qt::Key_PageUp:
        moveTo(from < 0 ? 0 : from - page);
        break;
    case Qt::Key_PageDown:
        moveTo(from < 0 ? 0 : from + page);
        break;
    case Qt::Key_Home:
        moveTo(0);
        break;
    case Qt::Key_End:
        moveTo(m_count - 1);
        break;
    default:
        // Returns before accept(), so that keys the base class ignores, such as Escape, go on to
        // the parent.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void FindListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const int line = lineAt(event->position().toPoint());
        if (line >= 0) {
            moveTo(line);
        } else {
            // A click below the last line clears the selection.
            m_selected = -1;
            viewport()->update();
        }
    }
    event->accept();
}

void FindListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    const int line = lineAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && line >= 0) {
        // Selects before the signal, because the receiver reads selectedLine().
        moveTo(line);
        emit linePicked(line);
    }
    event->accept();
}

} // namespace tandril::find
