/*
 * Hands the kind that VnosKind returns to the shared registration call.
 */
#include "documents/counter_documents/vnos_kind.h"

#include "documents/counter_documents/vnos_record.h"

namespace tandril::documents {

void RegisterVnosKind() {
    RegisterDocumentKind(VnosKind());
}

} // namespace tandril::documents
