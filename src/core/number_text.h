// Amounts read from what the user typed, and numbers written right-aligned in a fixed width
// for reports, lists and the amount boxes of printed documents. A number too wide for its
// width shows the overflow text "Препълва" instead of a cut number.
#pragma once

#include "platform/storage/currency.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace tandril::core {

// A typed amount: the argument is trimmed of blanks and every "," turned into "." (in place),
// then read as a number; a text that is no number, or one outside the currency range, is 0.
storage::Currency ParseAmount(QString& text);

// Whether an amount box takes a sign: most boxes hold a positive amount or none, the cash
// orders and the consent also a negative one.
enum class AmountSign { None, Allowed };

// An amount as a user types it into a box, grouping included. Blanks at either end are
// dropped; an empty text is 0. A "," or a "." that stands once is the decimal mark ("1000.50",
// "1000,5", "12,345"); where both stand, the last one is the decimal mark and the other groups
// the thousands ("1.000,50", "1,000.50"); a mark that stands more than once groups the
// thousands and there are no decimals ("1.000.000"). Blanks group the thousands too
// ("1 000,50"), but never beside another grouping mark. Grouped, the whole part is one to
// three digits and then groups of exactly three. One point between one to three digits (the
// first not 0) and exactly three ("1.000", "12.500") reads two ways, a thousand or one, and is
// no amount until the user writes which. Anything else is no amount: letters, any other
// character, a grouping that breaks this ("1.2.3", "10 00"), a sign where the box takes none
// ("-5", "+5"), an amount outside the currency range. What is read is rounded to the cent
// (half a cent away from zero), so that what is stored is what the box, the paper and the
// words show. Stored amounts and transfer files are never read this way.
std::optional<storage::Currency> ReadTypedAmount(QStringView text, AmountSign sign);
// What a user is told of a text the amount box named `caption` cannot read as an amount,
// naming the box and quoting the text (and both readings of one that reads two ways); empty
// when the text reads (an emptied box included).
QString TypedAmountRefusal(const QString& caption, const QString& text, AmountSign sign);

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
