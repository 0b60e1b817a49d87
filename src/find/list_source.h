// Where the find list takes its lines from: a count and the line at a place, built when the
// window shows it. A table's list builds only the pages on screen, so opening it costs the
// same whatever the table's size; a loader that hands over every line keeps them itself.
#pragma once

#include <QString>
#include <QStringList>

namespace tandril::find {

class ListSource {
public:
    virtual ~ListSource() = default;
    // Reads what the list needs before it is shown (its count, the document's line).
    virtual void load() {}
    // The number of lines: LastLine + 1.
    virtual int lineCount() const = 0;
    // CurrentLine once the list is loaded: the document on screen, else as it was.
    virtual int currentLine() const = 0;
    // The line at `index` (0 .. lineCount() - 1).
    virtual QString line(int index) = 0;
};

// The lines a loader built one by one.
class StoredLines final : public ListSource {
public:
    StoredLines(QStringList lines, int currentLine)
        : m_lines(std::move(lines)), m_currentLine(currentLine) {}
    int lineCount() const override { return int(m_lines.size()); }
    int currentLine() const override { return m_currentLine; }
    QString line(int index) override { return m_lines.value(index); }

private:
    QStringList m_lines;
    int m_currentLine;
};

} // namespace tandril::find
