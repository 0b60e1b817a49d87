// The find lists of the cash expense orders: the main list (FindKind 12, every order, no
// filter) and the reports-side list (FindKind 27, with the amount).
#pragma once

#include "find/find_list_kind.h"

namespace tandril::cash_desk {

find::FindListKind RKOFindList();
find::FindListKind SprRKOFindList();

} // namespace tandril::cash_desk
