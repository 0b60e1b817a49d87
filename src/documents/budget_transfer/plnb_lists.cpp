#include "documents/budget_transfer/plnb_lists.h"

#include "documents/budget_transfer/plnb_record.h"
#include "documents/common/order_lists.h"

namespace tandril::documents {

namespace {

using R = PlnBDocument;
using find::field;

OrderLists<R> lists() {
    const auto payee = field(QStringLiteral("poluchatel"), &R::Poluchatel);
    const auto orderer = field(QStringLiteral("nareditel"), &R::nareditel);
    const auto bank = field(QStringLiteral("DoBanka"), &R::DoBanka);
    return {
        .findKind = find::kFindPlnB,
        .sprFindKind = find::kFindSprPlnB,
        .store = PlnBDocuments,
        .documentKod = [] { return PlnBRecord.Kod; },
        .bank = bank,
        .firstParty = payee,
        .secondParty = orderer,
        .reason = field(QStringLiteral("osnovanie"), &R::osnovanie),
        .amount = &R::suma,
        // The copies come in the order of the date index: the date text, then the number.
        .sprOrder = PlnBDocuments().dateOrder(),
        .filterFields = {orderer, payee, bank},
        .detail = {field(QStringLiteral("osnovanie"), &R::osnovanie),
                   field(QStringLiteral("poiasnenia"), &R::poiasnenia)},
    };
}

} // namespace

find::FindListKind PlnBFindList() {
    return MainOrderList(lists());
}

find::FindListKind SprPlnBFindList() {
    return SprOrderList(lists());
}

} // namespace tandril::documents
