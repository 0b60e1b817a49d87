// A kind's find list as data: its table, the columns it shows (width and the function that
// reads each from the record), its filter fields, header changes, starting line, the document
// it marks and the detail fields. MakeFindList turns it into the row the find list registers,
// so adding a kind's list is one ListRow and a registration.
#pragma once

#include "core/text_trim.h"
#include "find/find_list_kind.h"
#include "find/load_frame.h"
#include "platform/storage/table_store.h"

#include <QStringList>
#include <functional>
#include <memory>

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

template <class R> FindListKind MakeFindList(ListRow<R> source) {
    auto row = std::make_shared<const ListRow<R>>(std::move(source));
    FindListKind kind;
    kind.findKind = row->findKind;
    kind.header = row->header;
    kind.filter = row->filter;
    kind.start = row->start;
    kind.documentKod = row->documentKod;
    kind.reloadBeforeDetail = row->reloadBeforeDetail;
    kind.load = [row](LoadFrame& frame) {
        storage::TableStore<R>& table = row->table();
        // The key and the filter field are read for every row; the columns only for the
        // rows the filter lists.
        QStringList tested{table.schema().keyColumn};
        QStringList shown;
        std::vector<ColumnFormat> formats;
        for (const auto& c : row->columns) {
            shown << c.field.reads;
            formats.push_back({c.width, c.upper});
        }
        frame.setColumns(std::move(formats));
        if (const auto highest = table.last()) {
            frame.expectNumbersUpTo((*highest).*(table.schema().key));
        }
        const int which = frame.filterField();
        const ListField<R>* filter = nullptr;
        if (which >= 0 && which < int(row->filterFields.size())) {
            filter = &row->filterFields[std::size_t(which)];
            tested << filter->reads;
        }
        std::function<bool(const R&)> listed;
        if (which >= 0) {
            // A filter field the kind does not have reads as "", listed only without a
            // search text.
            listed = [&](const R& record) {
                return frame.listed(filter ? filter->text(record) : QString());
            };
        }
        const auto key = table.schema().key;
        std::vector<QString> texts(row->columns.size());
        table.walkColumnsWhen(
            tested, listed, shown,
            [&](const R& record, bool isListed) {
                if (isListed) {
                    for (std::size_t i = 0; i < texts.size(); ++i) {
                        texts[i] = row->columns[i].field.text(record);
                    }
                    frame.add(record.*key, texts);
                }
                frame.mark(record.*key);
                return !frame.done();
            },
            row->order);
    };
    if (!row->detail.empty()) {
        kind.detail = [row](std::int32_t key) {
            DetailTexts out;
            const auto record = row->table().read(key);
            if (!record) {
                return out;
            }
            out.first = core::trimBlanks(row->detail[0].text(*record));
            if (row->detail.size() > 1) {
                out.second = core::trimBlanks(row->detail[1].text(*record));
            }
            return out;
        };
    }
    return kind;
}

} // namespace tandril::find
