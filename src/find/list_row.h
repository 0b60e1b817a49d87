// A kind's find list as data (list_columns.h): MakeFindList turns it into the row the find
// list registers, so adding a kind's list is one ListRow and a registration.
#pragma once

#include "core/text_trim.h"
#include "find/find_list_kind.h"
#include "find/list_columns.h"
#include "find/load_frame.h"
#include "find/table_list.h"
#include "platform/storage/table_store.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace tandril::find {

// Another order than the key's: one walk over the table builds every line.
template <class R>
std::function<void(LoadFrame&)> walkedList(std::shared_ptr<const ListRow<R>> row) {
    return [row](LoadFrame& frame) {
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
}

template <class R> FindListKind MakeFindList(ListRow<R> source) {
    auto row = std::make_shared<const ListRow<R>>(std::move(source));
    FindListKind kind;
    kind.findKind = row->findKind;
    kind.header = row->header;
    kind.filter = row->filter;
    kind.start = row->start;
    kind.documentKod = row->documentKod;
    kind.reloadBeforeDetail = row->reloadBeforeDetail;
    if (row->order.empty()) {
        // Key order: the lines are built a page at a time as the window shows them.
        kind.source = [row](const ListSetup& setup) -> std::unique_ptr<ListSource> {
            return std::make_unique<TableList<R>>(row, setup);
        };
    } else {
        kind.load = walkedList(row);
    }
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
