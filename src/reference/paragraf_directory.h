// The paragraph directory's rules, free of widgets: the 15 lines it shows (entries 1 to 15 of
// ParagrafPage), heading lines, storing a line, the moves, Delete, the search's jump and the
// printed list.
#pragma once

#include "reference/page_reads.h"
#include "reference/paragraf_table.h"
#include "reference/table_seen.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace tandril::reference {

inline constexpr int kParagrafLines = 15;
// A page step: the last line of one page is the first of the next.
inline constexpr int kParagrafPageStep = 14;

// The moves, by the codes the screen's keys use.
enum class ParagrafMove {
    Stay = -1,     // read again from the row on line 0
    FromLine1 = 0, // read again from the row on line 1 (line 0 was deleted)
    First = 1,
    Previous = 2,
    Next = 3,
    Last = 4,
    PagePrevious = 5,
    PageNext = 6,
};

// What became of a line's boxes on storing: nothing to store, stored, or changed but not
// stored (the error was shown), in which case what was typed must stay on the screen.
enum class LineStore { Nothing, Stored, Refused };

// The number a code begins with, 0 when it begins with none ("10-00" is 10; "00-00", "0000",
// a blank code and letters are 0).
double ParagrafCodeValue(const QString& code);
// A heading line: its code's value is 0.
bool IsParagrafHeading(const QString& code);

class ParagrafDirectory {
public:
    // The boxes of line 0 to 14 as shown: code and text trimmed, nothing for a line without a
    // row.
    static QString shownCode(int line);
    static QString shownText(int line);
    // What the count box shows: " " and the row count after a read or move, " " and the row
    // number after a store. A read of an empty table with no row on the page keeps the last
    // text (none at first).
    const QString& countText() const { return m_countText; }

    // Reads the page again from the row on line 0 (from the first when that row is gone). A
    // read the table refuses is told and changes nothing, here and in every move below: false
    // then.
    bool reload();
    // The window became active again: TableSeen::refresh, the count box kept with the page.
    // True when the page was read.
    bool refresh();
    bool navigate(ParagrafMove move);
    // Whether the boxes of a line differ from what it shows.
    bool changed(int line, const QString& code, const QString& text) const;
    // Stores a line: a line without a row takes the lowest free row number. A new line with
    // code and text both blank is not stored.
    LineStore storeLine(int line, const QString& code, const QString& text);
    // Deletes the row of a line and reads the page again. False when the line has no row in
    // the table.
    bool removeLine(int line);
    // Reads the page from `row`. False when the table does not hold it.
    bool showFrom(std::int32_t row);

    // How many page reads the table refused, each told once.
    int refusedReads() const { return m_reads.refused(); }

private:
    // Reads the page and the count from where `from` finds (all or nothing); false when the
    // page stays. The count of an empty table is shown only with `countAnEmptyTable`.
    bool readPage(const PageStart<ParagrafRow>& from, bool countAnEmptyTable = true);

    PageReads m_reads;
    QString m_countText;
    TableSeen<ParagrafRow> m_seen{ParagrafSchema()};
};

// The printed list of paragraphs: a heading, an empty line, and one line per row in row
// order (10 blanks, the code in 12 characters, a blank, the text in 100).
QStringList ParagrafListLines();

} // namespace tandril::reference
