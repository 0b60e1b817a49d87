// The find lists of the budget transfer orders: the orders (list 1) and their copies for
// reports in the order of the date of submission (list 20).
#pragma once

#include "find/find_list_kind.h"

namespace tandril::documents {

find::FindListKind PlnBFindList();
find::FindListKind SprPlnBFindList();

} // namespace tandril::documents
