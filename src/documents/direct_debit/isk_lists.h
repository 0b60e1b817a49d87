// The find lists of the direct-debit orders: the main list (FindKind 4, filtered by payer,
// recipient or bank) and the reports-side list (FindKind 23, with the amount); both show the
// payer before the recipient.
#pragma once

#include "find/find_list_kind.h"

namespace tandril::documents {

find::FindListKind IskFindList();
find::FindListKind SprIskFindList();

} // namespace tandril::documents
