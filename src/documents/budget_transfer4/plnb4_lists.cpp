#include "documents/budget_transfer4/plnb4_lists.h"

#include "documents/budget_transfer4/plnb4_record.h"
#include "documents/common/order_lists.h"

namespace tandril::documents {

namespace {

// The detail key shows the reason and the further explanations of payment 1.
std::vector<find::ListField<PlnB4Document>> detail() {
    return {find::field(QStringLiteral("osnovanie"), &PlnB4Document::osnovanie),
            find::field(QStringLiteral("poiasnenia"), &PlnB4Document::poiasnenia)};
}

} // namespace

find::FindListKind PlnB4FindList() {
    return OrderFindList(
        orderListOf(find::kFindPlnB4, &PlnB4Documents, false, PlnB4Record, detail()));
}

find::FindListKind SprPlnB4FindList() {
    return SprOrderFindList(
        orderListOf(find::kFindSprPlnB4, &PlnB4Documents, true, PlnB4Record, detail()));
}

} // namespace tandril::documents
