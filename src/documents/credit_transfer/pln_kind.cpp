/*
 * Hands the descriptor built by PlnKind to the shared document-kind registry.
 */
#include "documents/credit_transfer/pln_kind.h"

#include "documents/credit_transfer/pln_record.h"

namespace tandril::documents {

void RegisterPlnKind() {
    RegisterDocumentKind(PlnKind());
}

} // namespace tandril::documents
