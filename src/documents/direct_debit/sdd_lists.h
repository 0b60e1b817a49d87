// The find list of the direct-debit consents (FindKind 10): three columns, the bank, the
// recipient and the payer, filtered by payer, recipient or bank; no detail key.
#pragma once

#include "find/find_list_kind.h"

namespace tandril::documents {

find::FindListKind SDDFindList();

} // namespace tandril::documents
