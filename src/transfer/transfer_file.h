// The export and import of one transfer file: the rows of a table in key order, one line a
// row, the fields by their rules joined by TABs, Windows-1251 with CR LF. Other installations
// read these files: their bytes keep the form given by the rules.
#pragma once

#include "documents/common/document_kind.h"
#include "platform/storage/table_store.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace tandril::transfer {

using Fields = std::vector<documents::TransferField>;
// The running count of an export, or the number given last by an import, after every row.
using Progress = std::function<void(std::int32_t)>;

// Writes every row of the table into `path`, replacing a file of that name only once every
// byte of the new one, and its last flush, went to the disk. A failure is told once, naming the
// file; false then, the old file stays as it was and no new one is left beside it. A list of
// stored values (every field by the stored-value rule) writes the texts as the table holds them,
// a field never filled as its width of blanks. Characters Windows-1251 lacks are written as "?"
// and told after the file, with the line and field of the first.
bool ExportTransferFile(storage::TableStoreBase& table, const Fields& fields, const QString& path,
                        const Progress& progress = {});

enum class ImportMode {
    FromOne, // the table is emptied and the documents numbered 1..n
    Append,  // numbered on after the greatest number the table holds
};

// What an import did.
enum class ImportEnd {
    Whole,   // every line of the file was read
    Stopped, // a short line, or one of 32767 characters or more, stopped the reading
    Failed,  // the file or the table failed: nothing was changed
};
struct ImportResult {
    ImportEnd end = ImportEnd::Failed;
    // The table took what the file gave: every line (after it was emptied, when asked), or,
    // appending, the lines before a stop. False when the table is as it was.
    bool changed = false;
    std::int32_t lastNumber = 0; // the number the last stored line took; 0 for none
};

// Reads `path` into the table in one transaction, the table emptied first (FromOne) or not.
// Emptying and reading are one change, made only when the whole file reads; a file of no bytes
// is a table without documents and empties it (the user is told how many documents went). A
// short line, or one of 32767 characters or more, stops the reading: appending keeps the lines
// before it, emptying keeps the table as it was; the user is told where and what stands. A line
// ends at CR, CR LF or LF. The file is read whole in one code, decided for the whole file by
// what one reading cannot produce: UTF-8 where its UTF-8 reading holds what no Windows-1251 text
// gives; Windows-1251 where it is no UTF-8 and no line of it reads as UTF-8 by that evidence up
// to where the line breaks the form, or where C1 controls are all its UTF-8 reading holds past
// ASCII; where both readings are text, the user is asked before anything changes, and „Отказ“
// leaves the table as it was. A file with that evidence that breaks the form somewhere (a
// character cut by an exporter that counts bytes) may be read as UTF-8 then, the bytes of each
// break stored as "?" and told. One marked as UTF-8 must be UTF-8 throughout, and is refused
// when it is not; one in UTF-16 or UTF-32 is refused. A file that cannot be read, or a
// table that cannot be emptied or written, leaves the table as it was and says so. Values that
// do not read whole (no number of their column's range, a number or date with more in its
// text, a date that is none), bytes to which the reading gives no character (stored as "?"),
// control characters inside a field (read as blanks) and lines with more fields than the list
// are stored as the rules read them and told in one message after the file.
ImportResult ImportTransferFile(storage::TableStoreBase& table, const Fields& fields,
                                const QString& path, ImportMode mode,
                                const Progress& progress = {});

} // namespace tandril::transfer
