// How a directory reads its page: all or nothing. A read asks the table everything it needs
// (the count, where the page starts, its rows) before the page changes; the first question the
// table refuses (its file held by another program) stops the read and is told once, and the
// page, its current row and its count stay as they stood, so that the same move can be made
// again once the file is free. The refusals are counted, so that a window can tell whether one
// was told since the user last acted.
#pragma once

#include "platform/storage/table_store.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tandril::reference {

// Where a page read starts, as the table finds it; nothing leaves the page as it is.
template <class R>
using PageStart = std::function<std::optional<std::int32_t>(storage::TableStore<R>&)>;

// What a page read found: the table's row count and the rows from where the page starts.
template <class R> struct PageRead {
    std::int64_t count = 0;
    std::vector<R> rows;
};

class PageReads {
public:
    // Runs `read`, which asks the table and throws the StorageError it meets; such an error is
    // told in the error box, saying that the page stays, and gives false.
    bool run(const std::function<void()>& read);

    // Reads up to `rows` rows of `table` from the key `from` finds in it; nothing when `from`
    // finds no place to read from (the page stays), or when the table refused (told).
    template <class R>
    std::optional<PageRead<R>> read(storage::TableStore<R>& table, int rows,
                                    const PageStart<R>& from) {
        std::optional<PageRead<R>> found;
        run([&] {
            table.open();
            const std::int64_t count = table.count();
            if (const std::optional<std::int32_t> start = from(table)) {
                found = PageRead<R>{count, table.pageFrom(*start, rows)};
            }
        });
        return found;
    }

    // How many reads the table refused so far.
    int refused() const { return m_refused; }

private:
    int m_refused = 0;
};

} // namespace tandril::reference
