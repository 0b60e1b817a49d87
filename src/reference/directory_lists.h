// The find lists of the two directories: the counterparties (FindKind 7) and the budget
// paragraphs (FindKind 8), filtered by name or text and capped at 51 lines when filtered.
#pragma once

#include "find/find_list_kind.h"

namespace tandril::reference {

find::FindListKind KlientFindList();
find::FindListKind ParagrafFindList();

} // namespace tandril::reference
