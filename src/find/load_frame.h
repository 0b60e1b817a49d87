// The frame every list loader runs in: the filter test, the line built from the columns, the
// mark of the document on screen, and the end of a filtered directory list after 51 lines.
// A loader only walks its table and hands each row's texts to the frame.
#pragma once

#include "find/find_list_kind.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace tandril::find {

struct ColumnFormat {
    int width = 0;
    bool upper = false; // shown in upper case (the directories' names and texts)
};

class LoadFrame {
public:
    // A filtered directory list ends after this many lines.
    static constexpr int kDirectoryCap = 51;

    using Setup = ListSetup;

    explicit LoadFrame(Setup setup);

    void setColumns(std::vector<ColumnFormat> columns) { m_columns = std::move(columns); }
    // The highest number the table holds, when the loader can tell: the number field is made
    // that wide from the first line on, so no line has to be built twice.
    void expectNumbersUpTo(std::int32_t highest);
    // The same for a list that knows its lowest number too (a negative one may be wider).
    void expectNumbers(std::int32_t lowest, std::int32_t highest);

    // Which filter field a loader must read for the test: 0 for a directory, SearchField for
    // a document list; -1 when every row is listed (no filter, or an empty search text).
    int filterField() const;
    // Whether a row whose filter field holds `text` is listed (SearchText occurs anywhere in
    // the upper-cased text).
    bool listed(const QString& text) const;
    // Adds the line of a listed row: the number, then one text per column.
    void add(std::int32_t key, const std::vector<QString>& texts);
    // Called for every row, listed or not: the document on screen moves CurrentLine to the
    // last line added (-1 when none was), so a filtered-out document selects the line before.
    void mark(std::int32_t key);
    // True once a filtered directory list has its 51 lines.
    bool done() const;
    // Whether the list ends after 51 lines (a filtered directory list).
    bool capped() const { return m_capped; }
    const Setup& setup() const { return m_setup; }
    // The line of a row as add() builds it, for a list that builds its lines when shown.
    QString lineOf(std::int32_t key, const std::vector<QString>& texts) const;

    // Index of the last line (-1 for none): LastLine.
    int lineCounter() const { return int(m_keys.size()) - 1; }
    int currentLine() const { return m_currentLine; }
    // The lines, the number field as wide as the widest number needs (at least 5).
    QStringList lines() const;

private:
    Setup m_setup;
    bool m_capped = false;
    std::vector<ColumnFormat> m_columns;
    std::vector<std::int32_t> m_keys;
    QStringList m_lines;
    int m_fieldWidth = 5;  // the number field the lines are built with
    int m_numberWidth = 0; // the widest number added
    qsizetype m_lineLength = 128;
    int m_currentLine = 0;
};

} // namespace tandril::find
