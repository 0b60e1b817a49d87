/*
 * Keeps, for each record kind, the functions that reach its main and reports stores, and asks the
 * chosen store for its lowest free number. A kind must be registered before its first lookup.
 */
#include "core/numbering.h"

#include <map>

namespace tandril::core {

namespace {

struct Sides {
    StoreAccess main;
    StoreAccess reports;
};

// Built on the first call, so a registration made during static initialisation still finds the map
// ready.
std::map<std::int16_t, Sides>& registry() {
    static std::map<std::int16_t, Sides> kinds;
    return kinds;
}

std::int32_t lowestFree(std::int16_t kind, StoreAccess Sides::*side) {
    const auto it = registry().find(kind);
    // An accessor left empty, as reportsSide is by default, ends in the same error as an unknown
    // kind.
    if (it == registry().end() || !(it->second.*side)) {
        throw storage::StorageError(storage::kObjectInvalid,
                                    QStringLiteral("Няма таблица за вид документ%1.")
                                        .arg(QStringLiteral(" ") + QString::number(kind)));
    }
    return (it->second.*side)().lowestFreeNumber();
}

} // namespace

void RegisterTableKind(TableKind kind, StoreAccess mainSide, StoreAccess reportsSide) {
    registry()[kind] = Sides{std::move(mainSide), std::move(reportsSide)};
}

void UnregisterTableKind(TableKind kind) {
    registry().erase(kind);
}

std::int32_t FindFreeNumber(std::int16_t kind) {
    return lowestFree(kind, &Sides::main);
}

std::int32_t FindFreeSprNumber(std::int16_t kind) {
    return lowestFree(kind, &Sides::reports);
}

} // namespace tandril::core
