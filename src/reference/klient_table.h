// The counterparty directory: KlientTable, its row record and page, and the storage
// procedures through which every screen reads and writes it.
#pragma once

#include "platform/storage/fixed_text.h"
#include "platform/storage/table_store.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace tandril::reference {

using storage::FixedText;

struct KlientRow {
    std::int32_t Kod = 0;
    FixedText<85> KlIme;
    FixedText<35> Grad;
    FixedText<35> street;
    FixedText<15> Bulstat;
    FixedText<85> MOL;
    FixedText<85> Phone;
    FixedText<85> BankIme;
    FixedText<22> IBAN;
    FixedText<15> BIC;
    FixedText<15> BAE;
    FixedText<85> bgrad;
    FixedText<35> bstreet;
};

// Rows a page read fills: entries 1 to 21 (the directory shows 20 of them).
inline constexpr int kKlientPageRows = 21;

// Entries 0 to 21 from program start, 0 to 22 after a read that found rows. Entry 0 is the
// one-record buffer of the import.
extern std::vector<KlientRow> KlientPage;

const storage::TableSchema<KlientRow>& KlientSchema();
storage::TableStore<KlientRow>& KlientTable();

// Drops KlientIndex and builds it again (renumbering 1..n first when codes repeat). A failure
// throws its StorageError, which the re-index command reports.
void RebuildKlientIndex();
// Makes sure KlientTable and its unique KlientIndex are there, creating or repairing them.
// False after the error box.
bool OpenKlientTable();
// Reads a page into entries 1 to 21 from the counterparty numbered `fromKod` (or the next
// one on; from past the last, the last one alone); every other entry is reset. An empty
// table leaves the page as it was. False when nothing was read.
bool ReadKlientPage(std::int32_t fromKod);
// Puts the rows a page read found into entries 1 to 21, every other entry reset; no rows leave
// the page as it was. False for no rows.
bool FillKlientPage(const std::vector<KlientRow>& rows);
// Stores page entry `entry` under its code, replacing or adding the row. A code below 1 is
// never stored: with warn 1 the user is told "Не е посочен код.". False when nothing was
// stored.
bool WriteKlientRow(int entry, int warn);
// The line picked in the find list for the FindKind the caller set, "" when nothing was
// picked.
QString ChooseKlient();

} // namespace tandril::reference
