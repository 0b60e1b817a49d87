// The thirteen kinds that travel in transfer files, in the order of the transfer screen's rows
// (the order of an import run): eleven document kinds, whose descriptors give each its file
// and fields, and the two directories, which register theirs here. One list drives the
// screen, the export and the import; the kinds give data, the one driver does the work.
#pragma once

#include "core/numbering.h"
#include "documents/common/document_kind.h"
#include "transfer/transfer_file.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace tandril::transfer {

struct TransferKind {
    std::int16_t code; // 1..13: the screen's row
    QString name;      // "PlnB": its tick is cPlnB and its count label lblPlnB
    QString caption;   // the tick's caption, with the dots that lead to the count
    core::TableKind tableKind;
};

const std::vector<TransferKind>& TransferKinds();
const TransferKind* TransferKindOf(std::int16_t code);
// The order in which an export run writes the kinds, by code.
const std::vector<std::int16_t>& ExportOrder();

// The file, fields and table of a directory (the document kinds' stand in their descriptors).
void RegisterDirectoryTransfer(core::TableKind tableKind, QString file, Fields fields,
                               core::StoreAccess table);
void UnregisterDirectoryTransfer(core::TableKind tableKind);
// The counterparties ("KLIENT.TXT", their values as stored) and the budget paragraphs
// ("PARAGRAF.TXT").
void RegisterDirectoryTransfers();

// What a kind's export and import work on; nothing when neither a registered descriptor nor
// a directory registration names the kind.
struct TransferSource {
    QString file;
    Fields fields;
    core::StoreAccess table;
    documents::DocumentKind* documentKind = nullptr; // nullptr for a directory
};
std::optional<TransferSource> TransferSourceOf(const TransferKind& kind);

// Writes the kind's file into `folder` (replacing one of the same name). False after the
// user was told why.
bool ExportKind(const TransferKind& kind, const QString& folder, const Progress& progress = {});
// The kind's file in `folder`, its name matched whatever the letter case; empty when the folder
// holds none.
QString TransferFileIn(const TransferKind& kind, const QString& folder);
// Reads the kind's file from `folder` into its table, emptied first (FromOne) in the same
// transaction, or after the greatest number held (Append). After an emptying import that took
// the file, the record on the kind's screen has lost its document: it loses the number, and the
// screen and the user are told.
ImportResult ImportKind(const TransferKind& kind, const QString& folder, ImportMode mode,
                        const Progress& progress = {});

} // namespace tandril::transfer
