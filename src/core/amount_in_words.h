// An amount of money in Bulgarian words, as payment and cash documents state it a second time:
// "Хиляда Двеста Тридесет и Четири лв. 50 ст.".
#pragma once

#include "platform/storage/currency.h"

#include <QString>

namespace tandril::core {

// The words of the amount in the given currency ("BGN", "BGL" and "ЛЕВ" in any case are the lev;
// another currency's code is its word and its cents are "cent"; with no currency the words name
// none and the cents are hundredths: "Три 20/100").
// Whole cents are worded after rounding half away from zero; a negative amount starts with
// "Минус"; amounts of a trillion and more give "ПРЕПЪЛВА".
QString AmountInWords(storage::Currency amount, const QString& currency);

// The kinds of three-digit group, which decide between "Една"/"Един" and "Две"/"Два".
enum class GroupKind { Billions = 1, Millions = 2, Thousands = 3, Units = 4 };

// The words of one group of three digit characters ("121" gives "Сто Двадесет и Един ").
QString GroupInWords(const QString& group, GroupKind kind);

// The stem of a digit word: "" for 0, "Еди", "Два", "Три" ... "Девет".
QString DigitStem(int digit);

} // namespace tandril::core
