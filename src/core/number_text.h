// Amounts read from what the user typed, and numbers written right-aligned in a fixed width
// for reports, lists and the amount boxes of printed documents. A number too wide for its
// width shows the overflow text "Препълва" instead of a cut number.
#pragma once

#include "platform/storage/currency.h"

#include <QString>
#include <cstdint>

namespace tandril::core {

// A typed amount: the argument is trimmed of blanks and every "," turned into "." (in place),
// then read as a number; a text that is no number, or one outside the currency range, is 0.
storage::Currency ParseAmount(QString& text);

// Right-aligned in width characters with decimals places and "."; 0 gives width blanks.
QString FormatRight(storage::Currency value, int width, int decimals);
// As FormatRight, with "," before the decimals, for printed documents.
QString FormatRightComma(storage::Currency value, int width, int decimals);
// As FormatRight, filled with leading zeros; 0 gives width zeros.
QString ZeroPad(storage::Currency value, int width, int decimals);
inline QString ZeroPad(std::int64_t value, int width, int decimals = 0) {
    return ZeroPad(storage::Currency::fromUnits(value), width, decimals);
}

// A key text followed by a number the way the keys and captions show it: one blank, then the
// digits.
QString WithNumber(const QString& text, std::int32_t number);

} // namespace tandril::core
