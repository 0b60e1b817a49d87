// The two find lists a payment order shows the same way whatever its kind: the list of its
// orders (bank, payee, orderer and reason, filtered by the orderer, the payee or the bank, and
// starting at the order on screen) and the list of its copies for reports (the same columns
// with the amount, unfiltered, for picking the copy to delete). A kind names its fields once.
#pragma once

#include "core/number_text.h"
#include "find/list_row.h"

#include <functional>
#include <vector>

namespace tandril::documents {

template <class R> struct OrderListSpec {
    std::int16_t findKind = 0;
    std::function<storage::TableStore<R>&()> table = {};
    find::ListField<R> bank = {};
    find::ListField<R> payee = {};
    find::ListField<R> orderer = {};
    find::ListField<R> reason = {};
    // The reports list only: the order's amount, and the walk's order (empty: by number).
    storage::Currency R::*amount = nullptr;
    QString amountColumn = QStringLiteral("suma");
    std::vector<storage::OrderTerm> order = {};
    // The order on the kind's entry screen.
    std::function<std::int32_t()> documentKod = {};
    // The two texts of the detail key.
    std::vector<find::ListField<R>> detail = {};
};

template <class R> find::FindListKind OrderFindList(const OrderListSpec<R>& spec) {
    return find::MakeFindList(find::ListRow<R>{
        .findKind = spec.findKind,
        .table = spec.table,
        .columns = {{15, spec.bank}, {20, spec.payee}, {20, spec.orderer}, {25, spec.reason}},
        .filter = find::ListFilter::Document,
        .filterFields = {spec.orderer, spec.payee, spec.bank},
        .start = find::StartingLine::DocumentElseRemembered,
        .documentKod = spec.documentKod,
        .detail = spec.detail,
    });
}

template <class R> find::FindListKind ReportsCopyFindList(const OrderListSpec<R>& spec) {
    const auto amount = spec.amount;
    find::ListColumn<R> amountColumn{9, {{spec.amountColumn}, [amount](const R& r) {
                                             return core::FormatRight(r.*amount, 9, 2);
                                         }}};
    return find::MakeFindList(find::ListRow<R>{
        .findKind = spec.findKind,
        .table = spec.table,
        .order = spec.order,
        .columns = {{15, spec.bank},
                    {20, spec.payee},
                    {20, spec.orderer},
                    {14, spec.reason},
                    amountColumn},
        .filter = find::ListFilter::None,
        .start = find::StartingLine::DocumentElseCurrent,
        .header = {{.label = 5, .width = 2025}, {.label = 7, .visible = true}},
        .documentKod = spec.documentKod,
        .detail = spec.detail,
        .reloadBeforeDetail = true,
    });
}

} // namespace tandril::documents
