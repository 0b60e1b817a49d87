/*
 * Writes an amount as fixed-point text with integer arithmetic alone.
 */
#include "platform/storage/currency.h"

#include <algorithm>

namespace tandril::storage {

QString Currency::toString(int decimals, QChar separator) const {
    decimals = std::clamp(decimals, 0, 4);
    std::int64_t divisor = 1;
    for (int i = decimals; i < 4; ++i) {
        divisor *= 10;
    }
    const bool negative = m_raw < 0;
    // Work on the magnitude as unsigned so that the smallest value does not overflow.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(m_raw) : static_cast<std::uint64_t>(m_raw);
    // Adding half the divisor rounds halves up in magnitude: raw 12350 at two decimals gives
    // (12350 + 50) / 100 = 124, written 1.24.
    magnitude = (magnitude + divisor / 2) / divisor;
    std::uint64_t unitScale = 1;
    for (int i = 0; i < decimals; ++i) {
        unitScale *= 10;
    }
    QString text = QString::number(magnitude / unitScale);
    if (decimals > 0) {
        text += separator;
        text += QString::number(magnitude % unitScale).rightJustified(decimals, QChar(u'0'));
    }
    // The sign is decided after rounding: raw -40 at two decimals rounds to 0 and reads 0.00,
    // without a minus.
    if (negative && magnitude != 0) {
        text.prepend(QChar(u'-'));
    }
    return text;
}

} // namespace tandril::storage
