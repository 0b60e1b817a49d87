#include "documents/budget_transfer4/plnb4_lists.h"

#include "documents/budget_transfer4/plnb4_record.h"
#include "documents/common/order_lists.h"

namespace tandril::documents {

namespace {

using find::field;
using R = PlnB4Document;

// The lists show payment 1's reason; the detail key its reason and further explanations.
OrderLists<R> lists() {
    const auto orderer = field(QStringLiteral("nareditel"), &R::nareditel);
    const auto payee = field(QStringLiteral("poluchatel"), &R::Poluchatel);
    const auto bank = field(QStringLiteral("DoBanka"), &R::DoBanka);
    return {
        .findKind = find::kFindPlnB4,
        .sprFindKind = find::kFindSprPlnB4,
        .store = PlnB4Documents,
        .documentKod = [] { return PlnB4Record.Kod; },
        .bank = bank,
        .firstParty = payee,
        .secondParty = orderer,
        .reason = field(QStringLiteral("osnovanie"), &R::osnovanie),
        .amount = &R::suma,
        .filterFields = {orderer, payee, bank},
        .detail = {field(QStringLiteral("osnovanie"), &R::osnovanie),
                   field(QStringLiteral("poiasnenia"), &R::poiasnenia)},
    };
}

} // namespace

find::FindListKind PlnB4FindList() {
    return MainOrderList(lists());
}

find::FindListKind SprPlnB4FindList() {
    return SprOrderList(lists());
}

} // namespace tandril::documents
