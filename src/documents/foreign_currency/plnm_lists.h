// The find list of the foreign-currency transfer orders (FindKind 35): bank, payee, orderer and
// reason, filtered by orderer, payee or bank.
#pragma once

#include "find/find_list_kind.h"

namespace tandril::documents {

find::FindListKind PlnMFindList();

} // namespace tandril::documents
