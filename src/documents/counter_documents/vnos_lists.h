// The find lists of the deposit slips: the main list (FindKind 5: bank, beneficiary, depositor
// and reason; filtered by depositor, beneficiary or bank) and the reports-side list (FindKind
// 24, with the amount). Both show the reason in their detail.
#pragma once

#include "find/find_list_kind.h"

namespace tandril::documents {

find::FindListKind VnosFindList();
find::FindListKind SprVnosFindList();

} // namespace tandril::documents
