// The two find lists of a bank order kind, built from what differs between the kinds: the
// main-side list (the bank, two parties and the reason; filtered by the party that pays or
// orders, the party paid, or the bank) and the reports-side list (the same columns with the
// reason cut shorter and the amount, every row, in number order or the kind's own).
#pragma once

#include "core/number_text.h"
#include "documents/common/document_store.h"
#include "find/find_kind.h"
#include "find/list_row.h"

#include <functional>
#include <vector>

namespace tandril::documents {

template <class R> struct OrderLists {
    std::int16_t findKind = 0;
    std::int16_t sprFindKind = 0;
    std::function<DocumentStore<R>&()> store;
    // The number of the document on the entry screen.
    std::function<std::int32_t()> documentKod;
    find::ListField<R> bank;
    // The two party columns, in the list's order, 20 characters each.
    find::ListField<R> firstParty;
    find::ListField<R> secondParty;
    find::ListField<R> reason;
    storage::Currency R::*amount = nullptr;
    // The order of the reports-side list; empty: by number.
    std::vector<storage::OrderTerm> sprOrder = {};
    // The field each search choice (0, 1, 2) looks in.
    std::vector<find::ListField<R>> filterFields;
    // The header captions the kind changes in both lists.
    std::vector<find::HeaderChange> captions = {};
    // The two texts of the detail key.
    std::vector<find::ListField<R>> detail = {};
};

// The lists of an order kind whose parties are the payee (`Poluchatel`) and the orderer
// (`nareditel`), searched by orderer, payee or bank; the record on screen is `record`.
template <class R>
OrderLists<R> PayeeOrdererLists(std::int16_t findKind, std::int16_t sprFindKind,
                                std::function<DocumentStore<R>&()> store, const R& record,
                                std::vector<find::ListField<R>> detail) {
    const auto orderer = find::field(QStringLiteral("nareditel"), &R::nareditel);
    const auto payee = find::field(QStringLiteral("poluchatel"), &R::Poluchatel);
    const auto bank = find::field(QStringLiteral("DoBanka"), &R::DoBanka);
    return {
        .findKind = findKind,
        .sprFindKind = sprFindKind,
        .store = std::move(store),
        .documentKod = [&record] { return record.Kod; },
        .bank = bank,
        .firstParty = payee,
        .secondParty = orderer,
        .reason = find::field(QStringLiteral("osnovanie"), &R::osnovanie),
        .amount = &R::suma,
        .filterFields = {orderer, payee, bank},
        .detail = std::move(detail),
    };
}

template <class R> find::FindListKind MainOrderList(const OrderLists<R>& lists) {
    return find::MakeFindList(find::ListRow<R>{
        .findKind = lists.findKind,
        .table = [store = lists.store]() -> storage::TableStore<R>& { return store().main(); },
        .columns =
            {{15, lists.bank}, {20, lists.firstParty}, {20, lists.secondParty}, {25, lists.reason}},
        .filter = find::ListFilter::Document,
        .filterFields = lists.filterFields,
        .start = find::StartingLine::DocumentElseRemembered,
        .header = lists.captions,
        .documentKod = lists.documentKod,
        .detail = lists.detail,
    });
}

template <class R> find::FindListKind SprOrderList(const OrderLists<R>& lists) {
    const auto member = lists.amount;
    find::ListColumn<R> amount{9, {{QStringLiteral("suma")}, [member](const R& r) {
                                       return core::FormatRight(r.*member, 9, 2);
                                   }}};
    std::vector<find::HeaderChange> header{{.label = 5, .width = 2025},
                                           {.label = 7, .visible = true}};
    header.insert(header.end(), lists.captions.begin(), lists.captions.end());
    return find::MakeFindList(find::ListRow<R>{
        .findKind = lists.sprFindKind,
        .table = [store = lists.store]() -> storage::TableStore<R>& { return store().reports(); },
        .order = lists.sprOrder,
        .columns = {{15, lists.bank},
                    {20, lists.firstParty},
                    {20, lists.secondParty},
                    {14, lists.reason},
                    amount},
        .filter = find::ListFilter::None,
        .start = find::StartingLine::DocumentElseCurrent,
        .header = std::move(header),
        .documentKod = lists.documentKod,
        .detail = lists.detail,
        .reloadBeforeDetail = true,
    });
}

} // namespace tandril::documents
