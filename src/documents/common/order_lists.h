// The two find lists of a bank order kind, built from what differs between the kinds: the
// main-side list (the bank, two parties and the reason; filtered by the party that pays or
// orders, the party paid, or the bank) and the reports-side list (the same columns with the
// reason cut shorter and the amount, every row, in number order).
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
    // The field each search choice (0, 1, 2) looks in.
    std::vector<find::ListField<R>> filterFields;
    // The header captions the kind changes in both lists.
    std::vector<find::HeaderChange> captions = {};
    // The two texts of the detail key.
    std::vector<find::ListField<R>> detail = {};
};

template <class R> find::FindListKind MainOrderList(const OrderLists<R>& spec) {
    return find::MakeFindList(find::ListRow<R>{
        .findKind = spec.findKind,
        .table = [store = spec.store]() -> storage::TableStore<R>& { return store().main(); },
        .columns =
            {{15, spec.bank}, {20, spec.firstParty}, {20, spec.secondParty}, {25, spec.reason}},
        .filter = find::ListFilter::Document,
        .filterFields = spec.filterFields,
        .start = find::StartingLine::DocumentElseRemembered,
        .header = spec.captions,
        .documentKod = spec.documentKod,
        .detail = spec.detail,
    });
}

template <class R> find::FindListKind SprOrderList(const OrderLists<R>& spec) {
    const auto member = spec.amount;
    find::ListColumn<R> amount{9, {{QStringLiteral("suma")}, [member](const R& r) {
                                       return core::FormatRight(r.*member, 9, 2);
                                   }}};
    std::vector<find::HeaderChange> header{{.label = 5, .width = 2025},
                                           {.label = 7, .visible = true}};
    header.insert(header.end(), spec.captions.begin(), spec.captions.end());
    return find::MakeFindList(find::ListRow<R>{
        .findKind = spec.sprFindKind,
        .table = [store = spec.store]() -> storage::TableStore<R>& { return store().reports(); },
        .columns = {{15, spec.bank},
                    {20, spec.firstParty},
                    {20, spec.secondParty},
                    {14, spec.reason},
                    amount},
        .filter = find::ListFilter::None,
        .start = find::StartingLine::DocumentElseCurrent,
        .header = std::move(header),
        .documentKod = spec.documentKod,
        .detail = spec.detail,
        .reloadBeforeDetail = true,
    });
}

} // namespace tandril::documents
