// The find lists of the two bank counter documents, written once: each kind's main list
// (filtered by the search field, its document preselected) and its reports-side list (every
// row, the amount at the end). A kind gives its store, its columns, its filter fields, its
// headings and its detail.
#pragma once

#include "core/number_text.h"
#include "documents/common/document_store.h"
#include "find/list_row.h"

namespace tandril::documents::counter {

template <class R> struct ListSpec {
    std::int16_t findKind = 0;
    std::int16_t sprFindKind = 0;
    std::function<DocumentStore<R>&()> store;
    std::function<std::int32_t()> documentKod;
    std::vector<find::ListColumn<R>> columns;
    // The reports list's columns, before the amount.
    std::vector<find::ListColumn<R>> sprColumns;
    std::vector<find::ListField<R>> filterFields;
    std::vector<find::HeaderChange> header = {};
    std::vector<find::HeaderChange> sprHeader = {};
    std::vector<find::ListField<R>> detail = {};
};

template <class R> find::FindListKind MainList(const ListSpec<R>& lists) {
    return find::MakeFindList(find::ListRow<R>{
        .findKind = lists.findKind,
        .table = [store = lists.store]() -> storage::TableStore<R>& { return store().main(); },
        .columns = lists.columns,
        .filter = find::ListFilter::Document,
        .filterFields = lists.filterFields,
        .start = find::StartingLine::DocumentElseRemembered,
        .header = lists.header,
        .documentKod = lists.documentKod,
        .detail = lists.detail,
    });
}

template <class R> find::FindListKind ReportsList(const ListSpec<R>& lists) {
    auto columns = lists.sprColumns;
    columns.push_back({9, {{QStringLiteral("suma")}, [](const R& r) {
                               return core::FormatRight(r.suma, 9, 2);
                           }}});
    return find::MakeFindList(find::ListRow<R>{
        .findKind = lists.sprFindKind,
        .table = [store = lists.store]() -> storage::TableStore<R>& { return store().reports(); },
        .columns = std::move(columns),
        .filter = find::ListFilter::None,
        .start = find::StartingLine::DocumentElseCurrent,
        .header = lists.sprHeader,
        .documentKod = lists.documentKod,
        .detail = lists.detail,
        .reloadBeforeDetail = true,
    });
}

} // namespace tandril::documents::counter
