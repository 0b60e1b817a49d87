/*
 * Describes the searchable side of the credit-transfer orders once, in lists(), and has the shared
 * builders turn it into the main list and the reports-side list. A changed field there reaches
 * both lists.
 */
#include "documents/credit_transfer/pln_lists.h"

#include "documents/common/order_lists.h"
#include "documents/credit_transfer/pln_record.h"

namespace tandril::documents {

namespace {

using find::field;
using R = PlnDocument;

// The store and the document number are given as functions, so the number is read from PlnRecord
// at the moment of the call and not when the list is built.
OrderLists<R> lists() {
    const auto orderer = field(QStringLiteral("nareditel"), &R::nareditel);
    const auto payee = field(QStringLiteral("poluchatel"), &R::Poluchatel);
    const auto bank = field(QStringLiteral("DoBanka"), &R::DoBanka);
    return {
        .findKind = find::kFindPln,
        .sprFindKind = find::kFindSprPln,
        .store = PlnDocuments,
        .documentKod = [] { return PlnRecord.Kod; },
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

find::FindListKind PlnFindList() {
    return MainOrderList(lists());
}

find::FindListKind SprPlnFindList() {
    return SprOrderList(lists());
}

} // namespace tandril::documents
