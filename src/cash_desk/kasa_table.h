// The cash book: KasaTable with its key index KasaIndex, the row KasaRow, and the page
// KasaPage that the cash book screen keeps (elements 1 to 21 a page, element 0 the posting
// row). The cash book is no document kind: it has no find list and no lowest-free numbering,
// only pages of rows in number order and rows written under their numbers.
#pragma once

#include "platform/storage/currency.h"
#include "platform/storage/dates.h"
#include "platform/storage/fixed_text.h"
#include "platform/storage/table_store.h"

#include <QDateTime>
#include <array>
#include <cstdint>

namespace tandril::cash_desk {

struct KasaRow {
    std::int32_t Kod = 0;
    storage::FixedText<12> DocNo;
    storage::DateTime DocDate = storage::zeroDateTime();
    storage::FixedText<30> Note;
    storage::Currency Prihod;
    storage::Currency Razhod;
};

inline constexpr int kKasaPageRows = 21;
// The page, elements 1 to 21; element 0 is the posting row.
extern std::array<KasaRow, kKasaPageRows + 1> KasaPage;

const storage::TableSchema<KasaRow>& KasaSchema();
// The table in the main file, created and repaired on first use.
storage::TableStore<KasaRow>& KasaTable();

// Reads the page of up to 21 rows from the first row numbered `fromKod` or above into
// elements 1 to 21 (the posting row is emptied too). From a number past the last row the page
// holds the last row alone; an empty table empties the page, so that a deleted last row is not
// shown, and written, again.
void ReadKasaPage(std::int32_t fromKod);
// Stores element `entry` under its number (the row of that number is overwritten or added).
// An element without a number is not stored: false, and with `tell` the user is told so.
bool WriteKasaRow(int entry, bool tell);

// What a posting writes: a new row after the greatest number stored and after `after` (a
// number the open screen keeps for a row not yet stored), in one transaction.
void AppendKasaRow(KasaRow row, std::int32_t after = 0);

} // namespace tandril::cash_desk
