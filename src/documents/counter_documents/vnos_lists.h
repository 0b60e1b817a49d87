// The find lists of the deposit slips: the main list (FindKind 5: bank, beneficiary, depositor
// and reason; filtered by depositor, beneficiary or bank) and the reports-side list (FindKind
// 24, with the amount). Both show the reason in their detail.
#pragma once

#include "documents/counter_documents/counter_lists.h"
#include "documents/counter_documents/vnos_record.h"

namespace tandril::documents {

// The columns, filters, headings and detail of both lists.
counter::ListSpec<VnosDocument> VnosLists();

} // namespace tandril::documents
