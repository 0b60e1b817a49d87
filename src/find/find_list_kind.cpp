/*
 * Holds one row per findKind in a single map; registering a code again replaces its row.
 */
#include "find/find_list_kind.h"

#include <map>

namespace tandril::find {

namespace {

std::map<std::int16_t, FindListKind>& registry() {
    // Built on first call, so a row registered during static initialisation already finds the map.
    static std::map<std::int16_t, FindListKind> kinds;
    return kinds;
}

} // namespace

void RegisterFindList(FindListKind kind) {
    // The code is copied before the row is moved away.
    const std::int16_t code = kind.findKind;
    registry()[code] = std::move(kind);
}

void UnregisterFindList(std::int16_t findKind) {
    registry().erase(findKind);
}

const FindListKind* FindListOf(std::int16_t findKind) {
    const auto it = registry().find(findKind);
    return it == registry().end() ? nullptr : &it->second;
}

} // namespace tandril::find
