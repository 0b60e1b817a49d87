// Checks shared by the storage tests of the document kinds: the columns of a table as
// created, a record compared field for field through its schema, and the key order of a
// reports-side walk.
#pragma once

#include "documents/common/document_store.h"
#include "platform/storage/schema.h"
#include "platform/storage/sqlite.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace tandril::test {

inline QStringList ColumnsOf(storage::Connection& db, const QString& table) {
    QStringList names;
    storage::Statement st = db.prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    while (st.step()) {
        names << st.text(1);
    }
    return names;
}

// Every column of `got` holds what it holds in `want` (the key too, unless told otherwise).
template <class R>
void expectSameFields(const storage::TableSchema<R>& schema, const R& got, const R& want,
                      bool withKey = true) {
    for (const auto& c : schema.columns) {
        if (withKey || c.name.compare(schema.keyColumn, Qt::CaseInsensitive) != 0) {
            EXPECT_EQ(c.text(got), c.text(want)) << c.name.toStdString();
        }
    }
}

template <class R>
std::vector<std::int32_t> SprKeys(documents::DocumentStore<R>& store, documents::SprOrder order) {
    std::vector<std::int32_t> out;
    store.walkSpr(order, [&](const R& d) {
        out.push_back(d.Kod);
        return true;
    });
    return out;
}

} // namespace tandril::test
