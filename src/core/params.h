// The program's parameters: the one row of ParamTable (colour choice, report signature lines,
// the order-receipt's salary line, values carried along) and its in-memory mirror.
#pragma once

#include "platform/storage/currency.h"
#include "platform/storage/fixed_text.h"
#include "platform/storage/schema.h"

#include <cstdint>

namespace tandril::core {

using storage::FixedText;

inline const QString kVersionText = QStringLiteral("Ver 3.4.0");

struct ParamData {
    FixedText<12> Version;
    FixedText<10> DanNomer;
    FixedText<85> podpis1;
    FixedText<85> podpis2;
    FixedText<85> podpis3;
    FixedText<85> podpis4;
    FixedText<85> podpis5;
    FixedText<85> podpis6;
    FixedText<85> podpis7;
    FixedText<85> podpis8;
    FixedText<85> podpis9;
    FixedText<85> podpis10;
    FixedText<85> textraz;
    std::int16_t Plnb = 0;
    std::int16_t Plnb4 = 0;
    std::int16_t Bpln = 0;
    std::int16_t Pln = 0;
    std::int16_t Isk = 0;
    std::int16_t Vnos = 0;
    std::int16_t Raz = 0;
    std::int16_t PKO = 0;
    std::int16_t RKO = 0;
    // First-use stamp: days since 30.12.1899 with the time of day as the fraction.
    storage::Currency PlnM;

    // Signature line 1..10 of the reports.
    FixedText<85>& podpis(int line);
};

extern ParamData ParamRecord;

const storage::TableSchema<ParamData>& ParamSchema();

// The default lines given to a never-filled signature line and salary line.
inline const QString kSignatureLong =
    QStringLiteral("Съставил: _____________________           Приел: _____________________");
inline const QString kSignatureShort = QStringLiteral("Съставил: _____________________");
inline const QString kTextRazDefault = QStringLiteral("Сумата не е за заплати.");

// Fills ParamRecord from the row, gives never-filled lines their defaults, stamps the first
// use and stores the row straight back when that would change it (a missing, empty or older
// table, a Null field, any field that differs); a row already as it would be written is left
// alone. A table of an older layout is replaced by one of this layout holding what was read,
// in one transaction.
void ReadParams();
// Replaces the row by ParamRecord in one transaction; false (after the error box) when it
// failed, the old row then stays.
bool SaveParams();

// The first-use stamp for a moment: days since 30.12.1899, time of day as the fraction.
storage::Currency DateTimeStamp(const QDateTime& moment);

} // namespace tandril::core
