/*
 * Hands the four-payment budget kind to the shared registry of document kinds.
 */
#include "documents/budget_transfer4/plnb4_kind.h"

#include "documents/budget_transfer4/plnb4_record.h"

namespace tandril::documents {

void RegisterPlnB4Kind() {
    RegisterDocumentKind(PlnB4Kind());
}

} // namespace tandril::documents
