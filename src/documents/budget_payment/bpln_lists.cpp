/*
 * Builds both find lists from one shared description, so they agree on store, record and detail
 * fields.
 */
#include "documents/budget_payment/bpln_lists.h"

#include "documents/budget_payment/bpln_record.h"
#include "documents/common/order_lists.h"

namespace tandril::documents {

namespace {

using R = BPlnDocument;

// The detail key shows the reason and the payment type.
OrderLists<R> lists() {
    // BPlnDocuments is passed as a function, not called here, so describing a list does not itself
    // open the way to the store.
    return PayeeOrdererLists<R>(find::kFindBPln, find::kFindSprBPln, BPlnDocuments, BPlnRecord,
                                {find::field(QStringLiteral("osnovanie"), &R::osnovanie),
                                 find::field(QStringLiteral("PayType"), &R::PayType)});
}

} // namespace

find::FindListKind BPlnFindList() {
    return MainOrderList(lists());
}

find::FindListKind SprBPlnFindList() {
    return SprOrderList(lists());
}

} // namespace tandril::documents
