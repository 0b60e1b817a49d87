// The find lists of the credit-transfer orders: the main list (FindKind 3, filtered by
// orderer, payee or bank) and the reports-side list (FindKind 22, with the amount).
#pragma once

#include "find/find_list_kind.h"

namespace tandril::documents {

find::FindListKind PlnFindList();
find::FindListKind SprPlnFindList();

} // namespace tandril::documents
