// Numbering of new records: the lowest number from 1 upwards that a table does not hold yet,
// so that numbers freed by deletion are given out again. Each kind names its table by its
// TableKind code; the kinds register their stores in one place (app/kinds.cpp).
#pragma once

#include "platform/storage/table_store.h"

#include <cstdint>
#include <functional>

namespace tandril::core {

enum TableKind : std::int16_t {
    kKlient = 1,
    kPlnB = 2,
    kBPln = 3,
    kPln = 4,
    kIsk = 5,
    kRaz = 6,
    kVnos = 7,
    kParagraf = 8,
    kMass = 9,
    kSDD = 10,
    kPKO = 11,
    kRKO = 12,
    kPlnB4 = 13,
    kPlnM = 14,
    kBuyValuta = 15,
};

using StoreAccess = std::function<storage::TableStoreBase&()>;

// A kind's tables on the main side and, where it has one, the reports side. The reports-side
// access makes sure its file exists before it hands out the store.
void RegisterTableKind(TableKind kind, StoreAccess mainSide, StoreAccess reportsSide = {});
void UnregisterTableKind(TableKind kind);

// The lowest free number of the kind's table. A failure (an unknown kind, a kind without a
// reports side, a storage error) is thrown as a StorageError, never returned as a number.
std::int32_t FindFreeNumber(std::int16_t kind);
std::int32_t FindFreeSprNumber(std::int16_t kind);

} // namespace tandril::core
