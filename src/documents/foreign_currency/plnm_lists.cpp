#include "documents/foreign_currency/plnm_lists.h"

#include "documents/common/order_lists.h"
#include "documents/foreign_currency/plnm_record.h"
#include "find/find_kind.h"

namespace tandril::documents {

using find::field;
using R = PlnMDocument;

// The foreign-currency orders have a main-side list only: no report lists their copies.
find::FindListKind PlnMFindList() {
    const auto orderer = field(QStringLiteral("nareditel"), &R::nareditel);
    const auto payee = field(QStringLiteral("poluchatel"), &R::Poluchatel);
    const auto bank = field(QStringLiteral("DoBanka"), &R::DoBanka);
    return MainOrderList(OrderLists<R>{
        .findKind = find::kFindPlnM,
        .store = PlnMDocuments,
        .documentKod = [] { return PlnMRecord.Kod; },
        .bank = bank,
        .firstParty = payee,
        .secondParty = orderer,
        .reason = field(QStringLiteral("osnovanie"), &R::osnovanie),
        .amount = &R::suma,
        .filterFields = {orderer, payee, bank},
    });
}

} // namespace tandril::documents
