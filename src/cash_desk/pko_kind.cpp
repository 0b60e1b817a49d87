/*
 * Hands the receipt order's descriptor, built on first use, to the shared registry.
 */
#include "cash_desk/pko_kind.h"

#include "cash_desk/pko_record.h"

namespace tandril::cash_desk {

void RegisterPKOKind() {
    documents::RegisterDocumentKind(PKOKind());
}

} // namespace tandril::cash_desk
