// Which list the find list shows: the FindKind codes, and the global the caller sets before
// every use (0 again after every use).
#pragma once

#include <cstdint>

namespace tandril::find {

enum FindKindCode : std::int16_t {
    kFindNone = 0,
    kFindPlnB = 1,
    kFindBPln = 2,
    kFindPln = 3,
    kFindIsk = 4,
    kFindVnos = 5,
    kFindRaz = 6,
    kFindKlient = 7,
    kFindParagraf = 8,
    kFindMass = 9,
    kFindSDD = 10,
    kFindPKO = 11,
    kFindRKO = 12,
    kFindPlnB4 = 13,
    kFindSprPlnB = 20,
    kFindSprBPln = 21,
    kFindSprPln = 22,
    kFindSprIsk = 23,
    kFindSprVnos = 24,
    kFindSprRaz = 25,
    kFindSprPKO = 26,
    kFindSprRKO = 27,
    kFindSprPlnB4 = 28,
    kFindPlnM = 35,
    kFindBuyValuta = 36,
};

extern std::int16_t FindKind;

} // namespace tandril::find
