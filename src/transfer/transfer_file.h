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
// stored values (every field by the stored-value rule) writes the texts as the table holds them.
bool ExportTransferFile(storage::TableStoreBase& table, const Fields& fields, const QString& path,
                        const Progress& progress = {});

enum class ImportMode {
    FromOne, // the table is emptied and the documents numbered 1..n
    Append,  // numbered on after the greatest number the table holds
};

// Reads `path` into the table in one transaction, the table emptied first (FromOne) or not:
// all of it, or, after a short line or one of 32767 characters or more, the lines before it (the
// user is told where the import stopped). A line ends at CR, CR LF or LF. A file that cannot be
// read, or a table that cannot be emptied or written, leaves the table as it was and says so.
// Fields that are no number of their column's range are read as 0 and told in one message after
// the file. False when nothing was stored because of a failure.
bool ImportTransferFile(storage::TableStoreBase& table, const Fields& fields, const QString& path,
                        ImportMode mode, const Progress& progress = {});

} // namespace tandril::transfer
