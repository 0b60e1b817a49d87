/*
 * Defines the one shared search filter; it starts empty, on field 0.
 */
#include "core/search_state.h"

namespace tandril::core {

QString SearchText;
QString LastSearchText;
std::int16_t SearchField = 0;

} // namespace tandril::core
