#include "documents/budget_transfer/plnb_lists.h"

#include "documents/budget_transfer/plnb_record.h"
#include "documents/common/order_lists.h"

namespace tandril::documents {

namespace {

using R = PlnBDocument;
using find::field;

OrderLists<R> lists() {
    OrderLists<R> out =
        PayeeOrdererLists<R>(find::kFindPlnB, find::kFindSprPlnB, PlnBDocuments, PlnBRecord,
                             {field(QStringLiteral("osnovanie"), &R::osnovanie),
                              field(QStringLiteral("poiasnenia"), &R::poiasnenia)});
    // The copies come in the order of the date index: the date text, then the number.
    out.sprOrder = PlnBDocuments().dateOrder();
    return out;
}

} // namespace

find::FindListKind PlnBFindList() {
    return MainOrderList(lists());
}

find::FindListKind SprPlnBFindList() {
    return SprOrderList(lists());
}

} // namespace tandril::documents
