// The find lists of the order-receipts: the main list (FindKind 6: bank, person paid, orderer;
// filtered by orderer, person paid or bank) and the reports-side list (FindKind 25).
#pragma once

#include "documents/counter_documents/counter_lists.h"
#include "documents/counter_documents/raz_record.h"

namespace tandril::documents {

// The columns, filters, headings and detail of both lists.
counter::ListSpec<RazDocument> RazLists();

} // namespace tandril::documents
