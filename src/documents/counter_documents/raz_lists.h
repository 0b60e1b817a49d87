// The find lists of the order-receipts: the main list (FindKind 6: bank, person paid, orderer;
// filtered by orderer, person paid or bank) and the reports-side list (FindKind 25).
#pragma once

#include "find/find_list_kind.h"

namespace tandril::documents {

find::FindListKind RazFindList();
find::FindListKind SprRazFindList();

} // namespace tandril::documents
