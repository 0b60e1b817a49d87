// The firm that uses the program: the one row of table Firma and its in-memory mirror.
#pragma once

#include "platform/storage/fixed_text.h"
#include "platform/storage/schema.h"

namespace tandril::core {

using storage::FixedText;

struct FirmaData {
    FixedText<30> ime;
    FixedText<30> Grad;
    FixedText<30> street;
    FixedText<30> Oblast;
    FixedText<30> Obstina;
    FixedText<13> Bulstat;
    FixedText<10> OsigNo;
    FixedText<30> Phone;
    FixedText<30> email;
    FixedText<30> Dzveno;
    FixedText<30> TRD;
    FixedText<30> Upravitel;
    FixedText<30> Schetovod;
    FixedText<30> Kasier;
};

extern FirmaData FirmaRecord;
// Set by ReadFirma when the table lacks a column of this version.
extern bool FirmaOutdated;

const storage::TableSchema<FirmaData>& FirmaSchema();

// Fills FirmaRecord from the row (creating the file and the table when missing) and sets
// FirmaOutdated. Errors are shown in the error box.
void ReadFirma();
// Replaces the row by FirmaRecord in one transaction; false (after the error box) when it
// failed, the old row then stays.
bool SaveFirma();
// Adds the columns of this version that an older table lacks, keeping its row.
void UpgradeFirmaTable();

} // namespace tandril::core
