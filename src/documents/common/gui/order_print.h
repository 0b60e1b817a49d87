// Rows of the fill tables that the bank orders share: the labels printed as their box is
// typed, the six cells of a "dd.mm.yyyy" date, and part two printed from the record.
#pragma once

#include "documents/common/gui/document_print.h"

#include <initializer_list>

namespace tandril::documents {

// Each label filled with the text of the box of its own name, written as `how` says.
std::vector<FillRow> BoxesFilled(Fill how, std::initializer_list<const char*> names);

// The amount label `suma` from the box `suma` (written as `how` says with `blanks`) and the
// empty amount cells `SumNul`, shown only when there is no amount.
std::vector<FillRow> AmountWithCells(Fill how, int blanks);

// The day, month and last two digits of the year of the date in `box`, into the cells di1,
// di2, mi1, mi2, gi3 and gi4.
std::vector<FillRow> ExecutionDateCells(const QString& box);

// Part two from the record: one check box of each pair ticked (local person when the mode is
// 0), the countries, addresses and the description trimmed, the national bank's number spaced
// out. A layout without part two has none of these labels.
template <class R> std::vector<FillRow> PartTwoFill(const R& r) {
    return {
        {QStringLiteral("Checkn1"), fromRecord(r, &R::narMode), Fill::CheckedWhen, 0},
        {QStringLiteral("Checkn2"), fromRecord(r, &R::narMode), Fill::CheckedUnless, 0},
        {QStringLiteral("Checkp1"), fromRecord(r, &R::polMode), Fill::CheckedWhen, 0},
        {QStringLiteral("Checkp2"), fromRecord(r, &R::polMode), Fill::CheckedUnless, 0},
        {QStringLiteral("countryN"), fromRecord(r, &R::countryN), Fill::Trimmed},
        {QStringLiteral("countryP"), fromRecord(r, &R::countryP), Fill::Trimmed},
        {QStringLiteral("adressN"), fromRecord(r, &R::adressN), Fill::Trimmed},
        {QStringLiteral("adressP"), fromRecord(r, &R::adressP), Fill::Trimmed},
        {QStringLiteral("note"), fromRecord(r, &R::note), Fill::Trimmed},
        {QStringLiteral("BNBno"), fromRecord(r, &R::BNBno), Fill::SpaceOut},
    };
}

// Joins fill tables into one.
std::vector<FillRow> operator+(std::vector<FillRow> first, const std::vector<FillRow>& second);

} // namespace tandril::documents
