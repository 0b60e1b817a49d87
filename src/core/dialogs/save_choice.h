// The save choice apart from its window: when the Save key asks at all, and how its keys
// show a number.
#pragma once

#include <QString>
#include <cstdint>

namespace tandril::core {

// The Save key of an entry screen asks nothing when a new document (number 0) would get
// number 1 anyway.
bool SaveNeedsChoice(std::int32_t current, std::int32_t freeNumber);

// A key text followed by a number the way the keys show it: one blank, then the digits.
QString WithNumber(const QString& text, std::int32_t number);

} // namespace tandril::core
