/*
 * Hands the kind's one shared descriptor to the registry of document kinds.
 */
#include "documents/budget_payment/bpln_kind.h"

#include "documents/budget_payment/bpln_record.h"

namespace tandril::documents {

void RegisterBPlnKind() {
    RegisterDocumentKind(BPlnKind());
}

} // namespace tandril::documents
