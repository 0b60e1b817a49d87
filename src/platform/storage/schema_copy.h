// Tables and indexes of a file rebuilt from what the engine reports of them (their columns),
// never from the SQL text the file keeps: a file made by someone else may carry any command
// in that text.
#pragma once

#include "platform/storage/sqlite.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tandril::storage {

struct StoredIndex {
    QString name;
    bool unique = false;
    // Partial or over an expression: not rebuilt from a column list.
    bool plainColumns = true;
    QStringList columns;
};

QString quotedName(const QString& identifier);

// The indexes the file holds on `table` of the attached database `schema` ("main" for the
// file itself), with their columns in order; the engine's own automatic ones left out.
std::vector<StoredIndex> storedIndexes(Connection& c, const QString& table,
                                       const QString& schema = QStringLiteral("main"));
// CREATE INDEX for such an index on `table` of the main database.
QString createIndexSql(const StoredIndex& index, const QString& table);
// CREATE TABLE for `table` in the main database with the columns of `table` in `schema`,
// each with its declared type when that is a plain type name.
QString createTableLikeSql(Connection& c, const QString& table, const QString& schema);

} // namespace tandril::storage
