#include "documents/credit_transfer/pln_lists.h"

#include "documents/common/order_lists.h"
#include "documents/credit_transfer/pln_record.h"

namespace tandril::documents {

namespace {

// The detail key shows the reason and the further explanations.
std::vector<find::ListField<PlnDocument>> detail() {
    return {find::field(QStringLiteral("osnovanie"), &PlnDocument::osnovanie),
            find::field(QStringLiteral("poiasnenia"), &PlnDocument::poiasnenia)};
}

} // namespace

find::FindListKind PlnFindList() {
    return OrderFindList(orderListOf(find::kFindPln, &PlnDocuments, false, PlnRecord, detail()));
}

find::FindListKind SprPlnFindList() {
    return SprOrderFindList(
        orderListOf(find::kFindSprPln, &PlnDocuments, true, PlnRecord, detail()));
}

} // namespace tandril::documents
