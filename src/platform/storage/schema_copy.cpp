#include "platform/storage/schema_copy.h"

#include <QRegularExpression>

namespace tandril::storage {

QString quotedName(const QString& identifier) {
    QString q = identifier;
    // An inner quote is doubled so that it can't end the name early: a"b becomes "a""b".
    q.replace(QChar(u'"'), QStringLiteral("\"\""));
    return QChar(u'"') + q + QChar(u'"');
}

std::vector<StoredIndex> storedIndexes(Connection& c, const QString& table, const QString& schema) {
    std::vector<StoredIndex> out;
    {
        Statement list = c.prepare(
            QStringLiteral("PRAGMA %1.index_list(%2)").arg(quotedName(schema), quotedName(table)));
        while (list.step()) {
            // seq, name, unique, origin ("c" made by CREATE INDEX), partial
            if (list.text(3) != QStringLiteral("c")) {
                continue;
            }
            StoredIndex index;
            index.name = list.text(1);
            index.unique = list.int64(2) != 0;
            index.plainColumns = list.int64(4) == 0;
            out.push_back(index);
        }
    }
    for (StoredIndex& index : out) {
        Statement info = c.prepare(QStringLiteral("PRAGMA %1.index_info(%2)")
                                       .arg(quotedName(schema), quotedName(index.name)));
        while (info.step()) {
            // An expression has no column name. For an index on (a, lower(b)) only a is collected,
            // and the cleared flag tells that the list is incomplete.
            if (info.isNull(2)) {
                index.plainColumns = false;
            } else {
                index.columns << info.text(2);
            }
        }
        index.plainColumns = index.plainColumns && !index.columns.isEmpty();
    }
    return out;
}

// Does not look at plainColumns: the caller must check it first, or a partial index would come
// back covering all rows.
QString createIndexSql(const StoredIndex& index, const QString& table) {
    QStringList columns;
    for (const QString& column : index.columns) {
        columns << quotedName(column);
    }
    // One arg call fills all the places in a single pass, so a name that itself holds %3 stays
    // intact.
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quotedName(index.name),
             quotedName(table), columns.join(QStringLiteral(", ")));
}

// Carries over names and types only; NOT NULL, defaults and keys are not copied.
QString createTableLikeSql(Connection& c, const QString& table, const QString& schema) {
    // A type the program writes ("VARCHAR(30)", "MONEY_INTEGER") or another plain type name;
    // anything else is left out, and the column takes values as they come.
    static const QRegularExpression plainType(
        QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_ ]*(\(\s*[+-]?\d+\s*(,\s*[+-]?\d+\s*)?\))?$)"));
    QStringList columns;
    Statement info = c.prepare(
        QStringLiteral("PRAGMA %1.table_info(%2)").arg(quotedName(schema), quotedName(table)));
    while (info.step()) {
        const QString type = info.text(2).trimmed();
        // DECIMAL(10,2) is kept, while a type holding a quote or semicolon, or an empty one,
        // leaves just the name.
        columns << quotedName(info.text(1)) +
                       (plainType.match(type).hasMatch() ? QChar(u' ') + type : QString());
    }
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(quotedName(table), columns.join(QStringLiteral(", ")));
}

} // namespace tandril::storage
