/*
 * Enters the one shared PlnBKind descriptor in the document kind registry.
 */
#include "documents/budget_transfer/plnb_kind.h"

#include "documents/budget_transfer/plnb_record.h"

namespace tandril::documents {

void RegisterPlnBKind() {
    RegisterDocumentKind(PlnBKind());
}

} // namespace tandril::documents
