// The columns and rows of a kind's find list as data: its table, the columns it shows (width
// and the function that reads each from the record), its filter fields, header changes,
// starting line, the document it marks and the detail fields.
#pragma once

#include "find/find_list_kind.h"
#include "platform/storage/table_store.h"

#include <QStringList>
#include <functional>

namespace tandril::find {

// A text read from a record, with the stored columns it needs (the list reads no others).
template <class R> struct ListField {
    QStringList reads;
    std::function<QString(const R&)> text;
};

template <class R> struct ListColumn {
    int width = 0;
    ListField<R> field;
    bool upper = false;
};

// A text column of the record as stored ("" when never filled).
template <class R, int N>
ListField<R> field(const QString& column, storage::FixedText<N> R::*member) {
    return {{column}, [member](const R& r) { return (r.*member).stored(); }};
}

template <class R, int N>
ListColumn<R> textColumn(const QString& column, storage::FixedText<N> R::*member, int width,
                         bool upper = false) {
    return {width, field(column, member), upper};
}

template <class R> struct ListRow {
    std::int16_t findKind = 0;
    std::function<storage::TableStore<R>&()> table;
    // Empty: key order.
    std::vector<storage::OrderTerm> order = {};
    std::vector<ListColumn<R>> columns = {};
    ListFilter filter = ListFilter::None;
    // Document lists: one per SearchField choice (0, 1, 2); directories: the one field.
    std::vector<ListField<R>> filterFields = {};
    StartingLine start = StartingLine::Current;
    std::vector<HeaderChange> header = {};
    std::function<std::int32_t()> documentKod = {};
    // The first and the second text of the detail key; none: the key is hidden.
    std::vector<ListField<R>> detail = {};
    bool reloadBeforeDetail = false;
};

} // namespace tandril::find
