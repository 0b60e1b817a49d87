// The find list of the mass-payment orders (FindKind 9): bank, orderer and amount, filtered by
// the orderer or the bank. The kind has no reports-side list.
#pragma once

#include "find/find_list_kind.h"

namespace tandril::documents {

find::FindListKind MassFindList();

} // namespace tandril::documents
