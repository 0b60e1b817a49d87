#include "documents/foreign_currency/plnm_lists.h"

#include "documents/common/order_list.h"
#include "documents/foreign_currency/plnm_record.h"
#include "find/find_kind.h"

namespace tandril::documents {

using R = PlnMDocument;

find::FindListKind PlnMFindList() {
    return find::MakeFindList(OrderListRow<R>(
        find::kFindPlnM, []() -> storage::TableStore<R>& { return PlnMDocuments().main(); },
        PlnMRecord, &R::DoBanka, &R::Poluchatel, &R::nareditel, &R::osnovanie));
}

} // namespace tandril::documents
