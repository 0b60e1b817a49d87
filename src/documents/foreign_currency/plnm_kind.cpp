/*
 * Enters the transfer order's kind among the document kinds.
 */
#include "documents/foreign_currency/plnm_kind.h"

#include "documents/foreign_currency/plnm_record.h"

namespace tandril::documents {

void RegisterPlnMKind() {
    RegisterDocumentKind(PlnMKind());
}

} // namespace tandril::documents
