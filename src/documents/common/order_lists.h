// The find lists of the payment orders that show the bank, the payee, the orderer and the
// reason: the main-side list (15, 20, 20 and 25 characters, filtered by orderer, payee or
// bank) and the reports-side list (15, 20, 20, 14 and the amount in 9, every row). A kind of
// that shape gives its table, its record on screen, its detail and, on the reports side, its
// order.
#pragma once

#include "core/number_text.h"
#include "documents/common/document_store.h"
#include "find/find_kind.h"
#include "find/list_row.h"
#include "platform/storage/table_store.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tandril::documents {

template <class R> struct OrderListSpec {
    std::int16_t findKind = 0;
    std::function<storage::TableStore<R>&()> table;
    const R* record = nullptr; // the order on screen, whose line is preselected
    // The two texts of the detail key.
    std::vector<find::ListField<R>> detail = {};
    // Empty: number order.
    std::vector<storage::OrderTerm> order = {};
};

// The list over one side of a kind's store (a function, so that the store is made on first
// use).
template <class R>
OrderListSpec<R> orderListOf(std::int16_t findKind, DocumentStore<R>& (*store)(), bool reportsSide,
                             const R& record, std::vector<find::ListField<R>> detail) {
    return {
        .findKind = findKind,
        .table = [store, reportsSide]() -> storage::TableStore<R>& {
            return reportsSide ? store().reports() : store().main();
        },
        .record = &record,
        .detail = std::move(detail),
    };
}

template <class R> find::FindListKind OrderFindList(OrderListSpec<R> spec) {
    using find::field;
    using find::textColumn;
    const R* record = spec.record;
    return find::MakeFindList(find::ListRow<R>{
        .findKind = spec.findKind,
        .table = std::move(spec.table),
        .order = std::move(spec.order),
        .columns =
            {
                textColumn(QStringLiteral("DoBanka"), &R::DoBanka, 15),
                textColumn(QStringLiteral("poluchatel"), &R::Poluchatel, 20),
                textColumn(QStringLiteral("nareditel"), &R::nareditel, 20),
                textColumn(QStringLiteral("osnovanie"), &R::osnovanie, 25),
            },
        .filter = find::ListFilter::Document,
        .filterFields =
            {
                field(QStringLiteral("nareditel"), &R::nareditel),
                field(QStringLiteral("poluchatel"), &R::Poluchatel),
                field(QStringLiteral("DoBanka"), &R::DoBanka),
            },
        .start = find::StartingLine::DocumentElseRemembered,
        .documentKod = [record] { return record->Kod; },
        .detail = std::move(spec.detail),
    });
}

template <class R> find::FindListKind SprOrderFindList(OrderListSpec<R> spec) {
    using find::textColumn;
    const R* record = spec.record;
    find::ListColumn<R> amount{
        9, {{QStringLiteral("suma")}, [](const R& r) { return core::FormatRight(r.suma, 9, 2); }}};
    return find::MakeFindList(find::ListRow<R>{
        .findKind = spec.findKind,
        .table = std::move(spec.table),
        .order = std::move(spec.order),
        .columns =
            {
                textColumn(QStringLiteral("DoBanka"), &R::DoBanka, 15),
                textColumn(QStringLiteral("poluchatel"), &R::Poluchatel, 20),
                textColumn(QStringLiteral("nareditel"), &R::nareditel, 20),
                textColumn(QStringLiteral("osnovanie"), &R::osnovanie, 14),
                amount,
            },
        .filter = find::ListFilter::None,
        .start = find::StartingLine::DocumentElseCurrent,
        .header = {{.label = 5, .width = 2025}, {.label = 7, .visible = true}},
        .documentKod = [record] { return record->Kod; },
        .detail = std::move(spec.detail),
        .reloadBeforeDetail = true,
    });
}

} // namespace tandril::documents
