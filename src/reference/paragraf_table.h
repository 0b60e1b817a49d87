// The directory of budget paragraphs: ParagrafTable (keyed by its row number; the code is a
// text), its row record and page, and the storage procedures every screen reaches it through.
#pragma once

#include "platform/storage/fixed_text.h"
#include "platform/storage/table_store.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace tandril::reference {

using storage::FixedText;

struct ParagrafRow {
    std::int32_t row = 0; // 0: no row yet
    FixedText<12> kod;
    FixedText<100> ime;
};

// Rows a page read fills: entries 1 to 15, one per line of the directory screen.
inline constexpr int kParagrafPageRows = 15;
// Entries 0 to 16 from program start and after every read. Entry 0 is the one-record buffer
// of the search and the transfer; entry 16 is never used.
inline constexpr int kParagrafPageSize = 17;

extern std::vector<ParagrafRow> ParagrafPage;

const storage::TableSchema<ParagrafRow>& ParagrafSchema();
storage::TableStore<ParagrafRow>& ParagrafTable();

// Drops ParagrafIndex and builds it again (renumbering 1..n first when rows repeat). A failure
// throws its StorageError, which the re-index command reports.
void RebuildParagrafIndex();
// Makes sure ParagrafTable and its unique ParagrafIndex are there, creating or repairing
// them. False after the error box.
bool OpenParagrafTable();
// Clears the page, then reads entries 1 to 15 from the row numbered `fromRow` (or the next
// one on; from past the last, the last one alone). False when nothing was read.
bool ReadParagrafPage(std::int32_t fromRow);
// Clears the page, then puts the rows a page read found into entries 1 to 15. False for no
// rows.
bool FillParagrafPage(const std::vector<ParagrafRow>& rows);
// Stores page entry `entry` under its row number, replacing or adding the row. A row number
// below 1 is never stored. False when nothing was stored.
bool WriteParagrafRow(int entry);
// The line picked in the find list (FindKind 8), "" when nothing was picked.
QString ChooseParagraf();
// The paragraph code in a picked line: the whole 12-character code field, trimmed; "" when
// the line holds none or it does not begin with a character above the blank.
QString ParagrafCodeOfLine(const QString& line);

} // namespace tandril::reference
