// The find lists of the four-payment budget orders: the main list (FindKind 13, filtered by
// orderer, payee or bank) and the reports-side list (FindKind 28, with the order's total). The
// reason and the explanations they show are those of payment 1.
#pragma once

#include "find/find_list_kind.h"

namespace tandril::documents {

find::FindListKind PlnB4FindList();
find::FindListKind SprPlnB4FindList();

} // namespace tandril::documents
