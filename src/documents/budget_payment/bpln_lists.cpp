#include "documents/budget_payment/bpln_lists.h"

#include "documents/budget_payment/bpln_record.h"
#include "documents/common/order_lists.h"

namespace tandril::documents {

namespace {

// The detail key shows the reason and the payment type.
std::vector<find::ListField<BPlnDocument>> detail() {
    return {find::field(QStringLiteral("osnovanie"), &BPlnDocument::osnovanie),
            find::field(QStringLiteral("PayType"), &BPlnDocument::PayType)};
}

} // namespace

find::FindListKind BPlnFindList() {
    return OrderFindList(orderListOf(find::kFindBPln, &BPlnDocuments, false, BPlnRecord, detail()));
}

find::FindListKind SprBPlnFindList() {
    return SprOrderFindList(
        orderListOf(find::kFindSprBPln, &BPlnDocuments, true, BPlnRecord, detail()));
}

} // namespace tandril::documents
