/*
 * Hands the kind that RazKind returns to the shared registration call.
 */
#include "documents/counter_documents/raz_kind.h"

#include "documents/counter_documents/raz_record.h"

namespace tandril::documents {

void RegisterRazKind() {
    RegisterDocumentKind(RazKind());
}

} // namespace tandril::documents
