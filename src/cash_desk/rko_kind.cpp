/*
 * Hands the expense order's descriptor, supplied by RKOKind, to the shared registry.
 */
#include "cash_desk/rko_kind.h"

#include "cash_desk/rko_record.h"

namespace tandril::cash_desk {

void RegisterRKOKind() {
    documents::RegisterDocumentKind(RKOKind());
}

} // namespace tandril::cash_desk
