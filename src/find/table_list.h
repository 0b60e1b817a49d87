// A find list over a table in key order that builds its lines a page at a time, when the
// window shows them. Opening it reads the count (or, under a filter, the filter's column of
// every row) and the first page; the memory it holds does not grow with the table: a few
// pages of lines, and for a filtered list at most kMarks places to start a page's walk from.
#pragma once

#include "find/list_columns.h"
#include "find/list_source.h"
#include "find/load_frame.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>

namespace tandril::find {

template <class R> class TableList final : public ListSource {
public:
    static constexpr int kPage = 64;
    static constexpr std::size_t kPagesKept = 16;
    static constexpr std::size_t kMarks = 1024;

    // `marks`: how many places to start a page's walk from a filtered list keeps at most.
    TableList(std::shared_ptr<const ListRow<R>> row, const ListSetup& setup,
              std::size_t marks = kMarks)
        : m_row(std::move(row)), m_frame(setup), m_current(setup.currentLine),
          m_marksKept(std::max<std::size_t>(marks, 2)) {
        std::vector<ColumnFormat> formats;
        for (const auto& c : m_row->columns) {
            m_shown << c.field.reads;
            formats.push_back({c.width, c.upper});
        }
        m_frame.setColumns(std::move(formats));
    }

    void load() override {
        storage::TableStore<R>& table = m_row->table();
        const auto key = table.schema().key;
        const auto lowest = table.first();
        const auto highest = table.last();
        if (lowest && highest) {
            m_frame.expectNumbers((*lowest).*key, (*highest).*key);
        }
        const std::optional<std::int32_t> document = m_frame.setup().documentKod;
        const int which = m_frame.filterField();
        if (which < 0) {
            m_filtered = false;
            m_count = int(std::min<std::int64_t>(table.count(), std::numeric_limits<int>::max()));
            if (document && table.contains(*document)) {
                m_current = int(table.rowsBefore(*document));
            }
            return;
        }
        m_filtered = true;
        if (which < int(m_row->filterFields.size())) {
            m_filter = &m_row->filterFields[std::size_t(which)];
        }
        // One pass over the key and the filter's column: the count, the document's line, the
        // places pages start from, and the first page.
        std::vector<QString> firstPage;
        std::int64_t place = 0;
        table.scan(tested(), m_shown, 0, false, [&](const R& record, const auto& readShown) {
            if (listed(record)) {
                if (m_count % m_stride == 0) {
                    addMark(place);
                }
                if (m_count < kPage) {
                    readShown();
                    firstPage.push_back(lineOf(record));
                }
                ++m_count;
            }
            if (document && record.*key == *document) {
                m_current = m_count - 1;
            }
            ++place;
            return !(m_frame.capped() && m_count >= LoadFrame::kDirectoryCap);
        });
        m_pages[0] = std::move(firstPage);
    }

    int lineCount() const override { return m_count; }
    int currentLine() const override { return m_current; }

    QString line(int index) override {
        if (index < 0 || index >= m_count) {
            return {};
        }
        const int page = index / kPage;
        auto it = m_pages.find(page);
        if (it == m_pages.end()) {
            if (m_pages.size() >= kPagesKept) {
                // The page farthest from the one wanted goes.
                auto far = std::max_element(
                    m_pages.begin(), m_pages.end(), [page](const auto& a, const auto& b) {
                        return std::abs(a.first - page) < std::abs(b.first - page);
                    });
                m_pages.erase(far);
            }
            it = m_pages.emplace(page, fetch(page)).first;
        }
        const auto& lines = it->second;
        const std::size_t at = std::size_t(index % kPage);
        return at < lines.size() ? lines[at] : QString();
    }

private:
    QStringList tested() const {
        QStringList columns{m_row->table().schema().keyColumn};
        if (m_filter != nullptr) {
            columns << m_filter->reads;
        }
        return columns;
    }

    // A filter field the kind does not have reads as "", listed only without a search text.
    bool listed(const R& record) const {
        return m_frame.listed(m_filter != nullptr ? m_filter->text(record) : QString());
    }

    QString lineOf(const R& record) const {
        std::vector<QString> texts(m_row->columns.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = m_row->columns[i].field.text(record);
        }
        return m_frame.lineOf(record.*(m_row->table().schema().key), texts);
    }

    // Line i * m_stride starts at row m_marks[i]; when the marks are full every other one
    // goes and the stride doubles.
    void addMark(std::int64_t place) {
        if (m_marks.size() >= m_marksKept) {
            std::vector<std::int64_t> kept;
            kept.reserve(m_marksKept);
            for (std::size_t i = 0; i < m_marks.size(); i += 2) {
                kept.push_back(m_marks[i]);
            }
            m_marks = std::move(kept);
            m_stride *= 2;
            if (m_count % m_stride != 0) {
                return;
            }
        }
        m_marks.push_back(place);
    }

    std::vector<QString> fetch(int page) {
        const int from = page * kPage;
        const int n = std::min(kPage, m_count - from);
        std::vector<QString> lines;
        lines.reserve(std::size_t(n));
        try {
            storage::TableStore<R>& table = m_row->table();
            if (!m_filtered) {
                // From the nearer end of the table: skipping rows costs index steps.
                QStringList read{table.schema().keyColumn};
                read << m_shown;
                const bool backwards = from + n / 2 > m_count / 2;
                const std::int64_t skip = backwards ? m_count - from - n : from;
                table.scan(read, {}, skip, backwards, [&](const R& record, const auto&) {
                    lines.push_back(lineOf(record));
                    return int(lines.size()) < n;
                });
                if (backwards) {
                    std::reverse(lines.begin(), lines.end());
                }
            } else if (!m_marks.empty()) {
                const std::size_t mark = std::min(std::size_t(from / m_stride), m_marks.size() - 1);
                int at = int(mark) * m_stride;
                table.scan(tested(), m_shown, m_marks[mark], false,
                           [&](const R& record, const auto& readShown) {
                               if (!listed(record)) {
                                   return true;
                               }
                               if (at >= from) {
                                   readShown();
                                   lines.push_back(lineOf(record));
                               }
                               ++at;
                               return at < from + n;
                           });
            }
        } catch (const storage::StorageError&) {
            // The table failed after the list was opened (its error was shown then or will be
            // at the next opening): the lines stay blank.
        }
        lines.resize(std::size_t(std::max(n, 0)));
        return lines;
    }

    std::shared_ptr<const ListRow<R>> m_row;
    LoadFrame m_frame;
    QStringList m_shown;
    const ListField<R>* m_filter = nullptr;
    bool m_filtered = false;
    int m_count = 0;
    int m_current = 0;
    std::size_t m_marksKept;
    int m_stride = kPage;
    std::vector<std::int64_t> m_marks;
    std::map<int, std::vector<QString>> m_pages;
};

} // namespace tandril::find
