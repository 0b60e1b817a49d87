// The list box of the find list: one selected line at most, and nothing kept per line. It
// paints only the lines in sight, each asked of the list when painted, so that opening a list
// of a million lines costs what opening one of twenty does. Keys and mouse as in a list box:
// the arrows, Page Up and Down, Home and End move the selection; a click selects a line, a
// double click picks it.
#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <functional>

namespace tandril::find {

class FindListBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    using LineText = std::function<QString(int line)>;

    explicit FindListBox(QWidget* parent = nullptr);

    // The lines from now on: their count and how to build one.
    void setLines(int count, LineText text);
    int lineCount() const { return m_count; }

    // The selected line, -1 when none is.
    int selectedLine() const { return m_selected; }
    // Selects the line and brings it to the middle of the box (-1: no selection).
    void selectLine(int line);
    void clearSelection() { selectLine(-1); }
    // The line at the top of the box.
    int topLine() const;
    void scrollToTop();
    // Where the line stands in the box's viewport (empty when out of sight).
    QRect lineRect(int line) const;

signals:
    // A double click on a line.
    void linePicked(int line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int lineHeight() const;
    int linesInSight() const;
    int lineAt(const QPoint& point) const;
    void updateScrollBars();
    // Selects `line` and scrolls no further than needed to show it.
    void moveTo(int line);

    int m_count = 0;
    LineText m_text;
    int m_selected = -1;
    int m_widest = 0; // the widest line painted so far, in pixels
};

} // namespace tandril::find
