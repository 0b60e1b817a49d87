#include "documents/foreign_currency/plnm_lists.h"

#include "documents/common/order_lists.h"
#include "documents/foreign_currency/plnm_record.h"
#include "find/find_kind.h"

namespace tandril::documents {

using R = PlnMDocument;

// The foreign-currency orders have a main-side list only: no report lists their copies.
find::FindListKind PlnMFindList() {
    return MainOrderList(PayeeOrdererLists<R>(find::kFindPlnM, 0, PlnMDocuments, PlnMRecord, {}));
}

} // namespace tandril::documents
