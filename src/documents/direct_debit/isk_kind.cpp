/*
 * Adds the kind that IskKind describes to the document registry.
 */
#include "documents/direct_debit/isk_kind.h"

#include "documents/direct_debit/isk_record.h"

namespace tandril::documents {

void RegisterIskKind() {
    RegisterDocumentKind(IskKind());
}

} // namespace tandril::documents
