/*
 * Describes the direct-debit orders once, in lists, and derives both find lists from that
 * description through MainOrderList and SprOrderList. A change to a field, caption or filter
 * therefore reaches the two lists together.
 */
#include "documents/direct_debit/isk_lists.h"

#include "documents/common/order_lists.h"
#include "documents/direct_debit/isk_record.h"

namespace tandril::documents {

namespace {

using find::field;
using R = IskDocument;

OrderLists<R> lists() {
    const auto payer = field(QStringLiteral("Platec"), &R::Platec);
    const auto recipient = field(QStringLiteral("Poluchatel"), &R::Poluchatel);
    const auto bank = field(QStringLiteral("DoBanka"), &R::DoBanka);
    // The captions must follow the parties: label 3 names firstParty and label 4 secondParty, so
    // swapping one pair without the other would mislabel the columns. documentKod reads IskRecord
    // when it is called, so it gives the Kod of the order held at that moment.
    return {
        .findKind = find::kFindIsk,
        .sprFindKind = find::kFindSprIsk,
        .store = IskDocuments,
        .documentKod = [] { return IskRecord.Kod; },
        .bank = bank,
        .firstParty = payer,
        .secondParty = recipient,
        .reason = field(QStringLiteral("osnovanie"), &R::osnovanie),
        .amount = &R::suma,
        .filterFields = {payer, recipient, bank},
        .captions = {{.label = 3, .caption = QStringLiteral("Платец")},
                     {.label = 4, .caption = QStringLiteral("Получател")}},
        .detail = {field(QStringLiteral("osnovanie"), &R::osnovanie),
                   field(QStringLiteral("poiasnenia"), &R::poiasnenia)},
    };
}

} // namespace

find::FindListKind IskFindList() {
    return MainOrderList(lists());
}

find::FindListKind SprIskFindList() {
    return SprOrderList(lists());
}

} // namespace tandril::documents
