// How the program reads a text as a number wherever it needs one (typed amounts, stored
// choices such as the colour setting, numbers cut from list lines): blanks, tabs and line
// feeds anywhere are skipped; then an optional sign, digits, optionally "." and digits,
// optionally an exponent (E or D, a sign, digits); reading stops at the first other
// character, and a text that starts with no number reads as 0. A comma is not a decimal
// separator here.
#pragma once

#include "platform/storage/currency.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace tandril::core {

// The number read, kept exactly as decimal digits so that money never passes a double:
// value = (negative ? -1 : 1) * digits * 10^exponent.
struct LeadingNumber {
    bool negative = false;
    QByteArray digits; // significant digits, no leading or trailing zeros; empty for 0
    std::int64_t exponent = 0;

    bool isZero() const { return digits.isEmpty(); }
    // For counts, codes and choices; infinite when the text's exponent is beyond a double.
    double toDouble() const;
    // Rounded to ten-thousandths, half away from zero; nothing when outside the currency range.
    std::optional<storage::Currency> toCurrency() const;
};

LeadingNumber readLeadingNumber(QStringView text);

// The value of the number a text starts with, for everything that is not money.
double leadingNumberValue(QStringView text);

} // namespace tandril::core
