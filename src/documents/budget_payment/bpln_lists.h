// The find lists of the budget payment orders: the main list (FindKind 2, filtered by orderer,
// payee or bank) and the reports-side list (FindKind 21, in number order, with the amount).
// Their detail key shows the reason and the payment type.
#pragma once

#include "find/find_list_kind.h"

namespace tandril::documents {

find::FindListKind BPlnFindList();
find::FindListKind SprBPlnFindList();

} // namespace tandril::documents
