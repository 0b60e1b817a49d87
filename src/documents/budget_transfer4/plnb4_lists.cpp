#include "documents/budget_transfer4/plnb4_lists.h"

#include "documents/budget_transfer4/plnb4_record.h"
#include "documents/common/order_lists.h"

namespace tandril::documents {

namespace {

using find::field;
using R = PlnB4Document;

// The lists show payment 1's reason; the detail key its reason and further explanations.
OrderLists<R> lists() {
    return PayeeOrdererLists<R>(find::kFindPlnB4, find::kFindSprPlnB4, PlnB4Documents, PlnB4Record,
                                {field(QStringLiteral("osnovanie"), &R::osnovanie),
                                 field(QStringLiteral("poiasnenia"), &R::poiasnenia)});
}

} // namespace

find::FindListKind PlnB4FindList() {
    return MainOrderList(lists());
}

find::FindListKind SprPlnB4FindList() {
    return SprOrderList(lists());
}

} // namespace tandril::documents
