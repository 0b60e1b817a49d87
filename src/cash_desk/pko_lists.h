// The find lists of the cash receipt orders: the main list (FindKind 11, every order, no
// filter) and the reports-side list (FindKind 26, with the amount).
#pragma once

#include "find/find_list_kind.h"

namespace tandril::cash_desk {

find::FindListKind PKOFindList();
find::FindListKind SprPKOFindList();

} // namespace tandril::cash_desk
