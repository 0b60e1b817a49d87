// What a directory window's page last read of its table, or stored into it. A window that
// becomes active again reads its page anew to show what other windows changed; when the table
// still holds just what the page read or stored, nothing changed elsewhere, and the page stays
// as it stands: a switch to another window and back then moves nothing (a row stored under a
// number from a gap stays where it was typed, a line opened by New keeps its number, a line kept
// in the page without being stored keeps what was typed, the count shown stays).
#pragma once

#include "platform/storage/schema.h"

#include <QHash>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace tandril::reference {

template <class R> class TableSeen {
public:
    explicit TableSeen(const storage::TableSchema<R>& schema) : m_schema(&schema) {}

    // A page was read: its rows (those with a number) are what the table holds.
    void read(const std::vector<R>& page) {
        m_rows.clear();
        m_seenRows.clear();
        for (const R& row : page) {
            if (row.*m_schema->key > 0) {
                stored(row);
            }
        }
    }
    // A row of the page was stored.
    void stored(const R& row) {
        m_rows.insert(row.*m_schema->key, values(row));
        m_seenRows.insert(row.*m_schema->key, row);
    }
    // The row the table holds under `key`, as the page last read or stored it; nullptr when the
    // page has seen none under that key.
    const R* seen(std::int32_t key) const {
        const auto it = m_seenRows.constFind(key);
        return it == m_seenRows.constEnd() ? nullptr : &*it;
    }

    // Whether a page read now holds just the rows the page last read or stored, as it did.
    bool holds(const std::vector<R>& fresh) const {
        TableSeen now(*m_schema);
        now.read(fresh);
        return now.m_rows == m_rows;
    }
    // The window became active again: `reread` reads `page` again, unless only this window
    // changed the table since the page was last read: when the table still holds just what the
    // page read or stored, the page, this record of it and `kept` (what the directory keeps
    // beside its page) are put back as they stood. True when the page read anew stands.
    template <class Kept, class Reread>
    bool refresh(std::vector<R>& page, Kept& kept, Reread reread) {
        const std::vector<R> shown = page;
        const Kept keptBefore = kept;
        const TableSeen before = *this;
        reread();
        if (!before.holds(page)) {
            return true;
        }
        page = shown;
        kept = keptBefore;
        *this = before;
        return false;
    }
    // Whether the entries `first` to `last` of the page hold a text the table lacks: a row
    // typed into the page and not stored (a line opened by New is none until something is
    // typed into it).
    bool holdsUnstored(const std::vector<R>& page, int first, int last) const {
        for (int i = first; i <= last && i < int(page.size()); ++i) {
            const R& row = page[std::size_t(i)];
            if (holdsText(row) && m_rows.value(row.*m_schema->key) != values(row)) {
                return true;
            }
        }
        return false;
    }

private:
    QStringList values(const R& row) const { return storage::RowValues(*m_schema, row); }
    bool holdsText(const R& row) const {
        for (const auto& c : m_schema->columns) {
            if (c.type == storage::ColumnType::Text &&
                !c.text(row).trimmed().remove(QChar()).isEmpty()) {
                return true;
            }
        }
        return false;
    }

    const storage::TableSchema<R>* m_schema;
    QHash<std::int32_t, QStringList> m_rows;
    QHash<std::int32_t, R> m_seenRows;
};

} // namespace tandril::reference
