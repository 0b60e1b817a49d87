// The save choice apart from its window: whether the Save key asks at all.
#pragma once

#include <cstdint>

namespace tandril::core {

// The Save key of an entry screen asks nothing when a new document (number 0) would get
// number 1 anyway.
bool SaveNeedsChoice(std::int32_t current, std::int32_t freeNumber);

} // namespace tandril::core
