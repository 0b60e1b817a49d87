#include "documents/credit_transfer/pln_lists.h"

#include "documents/common/order_lists.h"
#include "documents/credit_transfer/pln_record.h"

namespace tandril::documents {

namespace {

using R = PlnDocument;

// The detail key shows the reason and the further explanations.
OrderLists<R> lists() {
    return PayeeOrdererLists<R>(find::kFindPln, find::kFindSprPln, PlnDocuments, PlnRecord,
                                {find::field(QStringLiteral("osnovanie"), &R::osnovanie),
                                 find::field(QStringLiteral("poiasnenia"), &R::poiasnenia)});
}

} // namespace

find::FindListKind PlnFindList() {
    return MainOrderList(lists());
}

find::FindListKind SprPlnFindList() {
    return SprOrderList(lists());
}

} // namespace tandril::documents
