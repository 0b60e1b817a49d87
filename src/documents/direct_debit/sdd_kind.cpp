/*
 * Hands the consent's kind descriptor to the shared document registration.
 */
#include "documents/direct_debit/sdd_kind.h"

#include "documents/direct_debit/sdd_record.h"

namespace tandril::documents {

void RegisterSDDKind() {
    RegisterDocumentKind(SDDKind());
}

} // namespace tandril::documents
