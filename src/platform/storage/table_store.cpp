#include "platform/storage/table_store.h"

#include "platform/storage/schema_copy.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace tandril::storage {

namespace {

QString quoted(const QString& identifier) {
    QString q = identifier;
    q.replace(QChar(u'"'), QStringLiteral("\"\""));
    return QChar(u'"') + q + QChar(u'"');
}

} // namespace

QString sqlType(ColumnType type, int width) {
    switch (type) {
    case ColumnType::Long:
        return QStringLiteral("INTEGER");
    case ColumnType::Integer:
        return QStringLiteral("SMALLINT");
    case ColumnType::Text:
        return QStringLiteral("VARCHAR(%1)").arg(width);
    case ColumnType::Currency:
        // ten-thousandths as an integer
        return QStringLiteral("MONEY_INTEGER");
    case ColumnType::Double:
        return QStringLiteral("DOUBLE");
    case ColumnType::Date:
        return QStringLiteral("DATE_TEXT");
    case ColumnType::DateTime:
        return QStringLiteral("DATETIME_TEXT");
    }
    return QStringLiteral("TEXT");
}

TableStoreBase::TableStoreBase(DatabaseFile& file, QString table, std::vector<ColumnInfo> columns,
                               QString keyColumn, QString keyIndex, std::vector<IndexSpec> indexes)
    : m_file(file), m_table(std::move(table)), m_columns(std::move(columns)),
      m_keyColumn(std::move(keyColumn)), m_keyIndex(std::move(keyIndex)),
      m_indexes(std::move(indexes)) {
    static std::uint64_t lastId = 0;
    m_id = ++lastId;
}

QString TableStoreBase::quotedKey() const {
    return quoted(m_keyColumn);
}
QString TableStoreBase::quotedTable() const {
    return quoted(m_table);
}

void TableStoreBase::requireKey() const {
    if (m_keyColumn.isEmpty()) {
        throw StorageError(kIndexMissing, QStringLiteral("Таблицата „%1“ няма ключ.").arg(m_table));
    }
}

void TableStoreBase::open() {
    Connection& c = connection();
    noticeRenumbered(c, ensure(c), true);
}

// A renumbering inside a larger change (an import) is final only with it: the follower hears
// of it once that commits, and not at all when it rolls back.
void TableStoreBase::noticeRenumbered(Connection& c, const std::optional<NumberMoves>& moves,
                                      bool repair) const {
    if (moves && m_follower.moved) {
        c.whenCommitted(
            [moved = m_follower.moved, moves = *moves, repair] { moved(moves, repair); });
    }
}

// A repair made inside a larger change that then rolls back is undone with it: the table is
// checked again at its next use.
void TableStoreBase::forgetOnRollback(Connection& c) {
    // The file outlives its connection's pending actions; this store may not (a rollback can
    // come after it is gone).
    c.whenCommitted({}, [file = &m_file, table = m_table] { file->forget(table); });
}

std::optional<NumberMoves> TableStoreBase::ensure(Connection& c) {
    if (m_seenGeneration == m_file.generation() && !m_present.empty()) {
        return std::nullopt;
    }
    const bool exists = c.tableExists(m_table);
    if (exists) {
        loadPresentColumns(c);
    }
    const bool upgrade = exists && canUpgradeInPlace();
    std::optional<NumberMoves> renumbered;
    auto needsRepair = [&] {
        if (!exists || upgrade) {
            return true;
        }
        if (!m_keyIndex.isEmpty() && !c.indexExists(m_keyIndex)) {
            return true;
        }
        for (const auto& index : m_indexes) {
            if (!c.indexExists(index.name)) {
                return true;
            }
        }
        return false;
    };
    // Only a table that needs repair takes a write transaction, so that a read-only file can
    // still be read.
    if (needsRepair()) {
        Transaction t(c);
        if (!exists) {
            createTable(c);
        }
        if (upgrade) {
            addColumnsLocked(c);
        }
        if (!m_keyIndex.isEmpty() && !c.indexExists(m_keyIndex)) {
            try {
                createIndex(c, {m_keyIndex, {m_keyColumn}, true});
            } catch (const StorageError& e) {
                if (e.number() != kDuplicateKey) {
                    throw;
                }
                // Numbers found twice: number the rows 1..n in their old order, then build
                // the index (renumberLocked does both).
                renumbered = renumberLocked(c, {});
            }
        }
        for (const auto& index : m_indexes) {
            if (!c.indexExists(index.name)) {
                createIndex(c, index);
            }
        }
        t.commit();
        if (upgrade) {
            // Other stores of the table read its columns again.
            m_file.forget(m_table);
        }
        forgetOnRollback(c);
    }
    ensureWholeKeyIndex(c);
    loadPresentColumns(c);
    m_file.setChecked(m_table, m_id);
    m_seenGeneration = m_file.generation();
    return renumbered;
}

// A table of an older layout gets the columns it lacks, empty, with its rows kept. Only a
// numbered table of ours: one without its number column is not an older layout but something
// else, and the one-row tables have their owners' own upgrade.
bool TableStoreBase::canUpgradeInPlace() const {
    if (m_keyColumn.isEmpty()) {
        return false;
    }
    bool missing = false;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].name.compare(m_keyColumn, Qt::CaseInsensitive) == 0 && !m_present[i]) {
            return false;
        }
        missing = missing || !m_present[i];
    }
    return missing;
}

void TableStoreBase::addColumnsLocked(Connection& c) {
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (!m_present[i]) {
            c.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                       .arg(quotedTable(), quoted(m_columns[i].name),
                            sqlType(m_columns[i].type, m_columns[i].width)));
        }
    }
}

// Keys that are not whole numbers from 1 to 2^31-1 (a fraction, a text, a Null, 0 or below,
// as another tool may have written them).
QString TableStoreBase::notWholeKey() const {
    return QStringLiteral("NOT (typeof(%1) = 'integer' AND %1 BETWEEN 1 AND 2147483647)")
        .arg(quotedKey());
}

// A partial index of the keys that are not whole numbers: normally empty, it lets the number
// search count them without reading the whole key index. SQLite keeps it up to date whoever
// writes the table. A file that cannot be written does without it (the count then reads the
// key index).
void TableStoreBase::ensureWholeKeyIndex(Connection& c) {
    if (m_keyIndex.isEmpty()) {
        return;
    }
    const QString name = m_keyIndex + QStringLiteral("_NotWhole");
    if (c.indexExists(name)) {
        return;
    }
    try {
        Transaction t(c);
        createWholeKeyIndex(c);
        t.commit();
        forgetOnRollback(c);
    } catch (const StorageError& e) {
        if (e.number() != kReadOnly) {
            throw;
        }
    }
}

void TableStoreBase::createWholeKeyIndex(Connection& c) {
    c.exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3) WHERE %4")
               .arg(quoted(m_keyIndex + QStringLiteral("_NotWhole")), quotedTable(), quotedKey(),
                    notWholeKey()));
}

void TableStoreBase::createTable(Connection& c) {
    QStringList defs;
    for (const auto& col : m_columns) {
        defs << quoted(col.name) + QChar(u' ') + sqlType(col.type, col.width);
    }
    c.exec(
        QStringLiteral("CREATE TABLE %1 (%2)").arg(quotedTable(), defs.join(QStringLiteral(", "))));
}

void TableStoreBase::createIndex(Connection& c, const IndexSpec& index) {
    QStringList cols;
    for (const auto& col : index.columns) {
        cols << quoted(col);
    }
    c.exec(QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
               .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), quoted(index.name),
                    quotedTable(), cols.join(QStringLiteral(", "))));
}

void TableStoreBase::loadPresentColumns(Connection& c) {
    QSet<QString> onDisk;
    Statement st = c.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quotedTable()));
    while (st.step()) {
        onDisk.insert(st.text(1).toLower());
    }
    m_present.assign(m_columns.size(), false);
    QStringList list;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (onDisk.contains(m_columns[i].name.toLower())) {
            m_present[i] = true;
            list << quoted(m_columns[i].name);
        }
    }
    // A table with none of the columns still needs a valid SELECT list.
    m_selectList = list.isEmpty() ? QStringLiteral("NULL") : list.join(QStringLiteral(", "));
    buildSql();
}

void TableStoreBase::buildSql() {
    const QString t = quotedTable();
    const QString select = QStringLiteral("SELECT %1 FROM %2 ").arg(m_selectList, t);
    m_sql.single = select + QStringLiteral("ORDER BY rowid LIMIT 1");
    m_sql.insert = insertSql();
    m_sql.count = QStringLiteral("SELECT count(*) FROM %1").arg(t);
    if (m_keyColumn.isEmpty()) {
        return;
    }
    const QString k = quotedKey();
    m_sql.read = select + QStringLiteral("WHERE %1 = ?1").arg(k);
    m_sql.first = select + QStringLiteral("ORDER BY %1 LIMIT 1").arg(k);
    m_sql.last = select + QStringLiteral("ORDER BY %1 DESC LIMIT 1").arg(k);
    m_sql.next = select + QStringLiteral("WHERE %1 > ?1 ORDER BY %1 LIMIT 1").arg(k);
    m_sql.previous = select + QStringLiteral("WHERE %1 < ?1 ORDER BY %1 DESC LIMIT 1").arg(k);
    const QString held = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2 = ?1)").arg(t, k);
    m_sql.nextIfHeld =
        select + QStringLiteral("WHERE %1 > ?1 AND %2 ORDER BY %1 LIMIT 1").arg(k, held);
    m_sql.previousIfHeld =
        select + QStringLiteral("WHERE %1 < ?1 AND %2 ORDER BY %1 DESC LIMIT 1").arg(k, held);
    m_sql.page = select + QStringLiteral("WHERE %1 >= ?1 ORDER BY %1 LIMIT ?2").arg(k);
    m_sql.update = updateByKeySql();
    m_sql.contains = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?1").arg(t, k);
    m_sql.countBelow = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 < ?1").arg(t, k);
    m_sql.countNull = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NULL").arg(t, k);
    m_sql.countFrom = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 >= ?1").arg(t, k);
    m_sql.firstKey = QStringLiteral("SELECT min(%2) FROM %1").arg(t, k);
    m_sql.lastKey = QStringLiteral("SELECT max(%2) FROM %1").arg(t, k);
    m_sql.remove = QStringLiteral("DELETE FROM %1 WHERE %2 = ?1").arg(t, k);
    // The number search: the keys from 1 up in order, and the count of all rows (which SQLite
    // counts page by page on the smallest index) and of the keys that are not whole numbers
    // (counted on their partial index), with the greatest whole-number key.
    const QString whole =
        QStringLiteral("typeof(%1) = 'integer' AND %1 BETWEEN 1 AND 2147483647").arg(k);
    m_sql.wholeKeys = QStringLiteral("SELECT (SELECT count(*) FROM %1),"
                                     " (SELECT count(*) FROM %1 WHERE %2),"
                                     " (SELECT %3 FROM %1 WHERE %4 ORDER BY %3 DESC LIMIT 1)")
                          .arg(t, notWholeKey(), k, whole);
    m_sql.keysInOrder = QStringLiteral("SELECT %1 FROM %2 WHERE %1 >= 1 ORDER BY %1").arg(k, t);
}

const TableStoreBase::Sql& TableStoreBase::sql() {
    open();
    return m_sql;
}

const QString& TableStoreBase::selectList() {
    open();
    return m_selectList;
}

const std::vector<bool>& TableStoreBase::present() {
    open();
    return m_present;
}

TableStoreBase::TwoStepColumns TableStoreBase::twoStepColumns(const QStringList& first,
                                                              const QStringList& then) {
    TwoStepColumns out;
    out.first = presentColumns(first);
    for (std::size_t i : presentColumns(then)) {
        if (std::find(out.first.begin(), out.first.end(), i) == out.first.end()) {
            out.then.push_back(i);
        }
    }
    out.all = out.first;
    out.all.insert(out.all.end(), out.then.begin(), out.then.end());
    return out;
}

std::vector<std::size_t> TableStoreBase::presentColumns(const QStringList& names) {
    const auto& here = present();
    std::vector<bool> wanted(m_columns.size(), false);
    for (const auto& name : names) {
        bool known = false;
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                wanted[i] = true;
                known = true;
            }
        }
        if (!known) {
            throw StorageError(kFieldMissing,
                               QStringLiteral("Полето „%1“ не е в „%2“.").arg(name, m_table));
        }
    }
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (wanted[i] && here[i]) {
            out.push_back(i);
        }
    }
    return out;
}

QString TableStoreBase::selectListOf(const std::vector<std::size_t>& columns) const {
    QStringList list;
    for (std::size_t i : columns) {
        list << quoted(m_columns[i].name);
    }
    return list.isEmpty() ? QStringLiteral("NULL") : list.join(QStringLiteral(", "));
}

QString TableStoreBase::orderClause(const std::vector<OrderTerm>& order) const {
    QStringList terms;
    for (const auto& term : order) {
        terms << quoted(term.column) +
                     (term.byName ? QStringLiteral(" COLLATE BGTEXT") : QString()) +
                     (term.descending ? QStringLiteral(" DESC") : QString());
    }
    if (!m_keyColumn.isEmpty()) {
        terms << quotedKey();
    }
    terms << QStringLiteral("rowid");
    return QStringLiteral("ORDER BY ") + terms.join(QStringLiteral(", "));
}

QString TableStoreBase::insertSql() const {
    QStringList names;
    QStringList params;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        names << quoted(m_columns[i].name);
        params << QStringLiteral("?%1").arg(i + 1);
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quotedTable(), names.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
}

QString TableStoreBase::updateByKeySql() const {
    QStringList sets;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        sets << QStringLiteral("%1 = ?%2").arg(quoted(m_columns[i].name)).arg(i + 1);
    }
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?%4")
        .arg(quotedTable(), sets.join(QStringLiteral(", ")), quotedKey())
        .arg(m_columns.size() + 1);
}

std::int64_t TableStoreBase::count() {
    const Sql& q = sql();
    Connection& c = connection();
    // A count of every row reads the whole of the smallest index: what this connection saw
    // last stands while nothing has changed since.
    const ChangeStamp now = c.changeStamp();
    KeyMemo& memo = validMemo(c, now);
    if (memo.rows) {
        return *memo.rows;
    }
    StatementLease st = c.reuse(q.count);
    st->step();
    memo.rows = st->int64(0);
    return *memo.rows;
}

bool TableStoreBase::contains(std::int32_t key) {
    requireKey();
    StatementLease st = connection().reuse(sql().contains);
    st->bind(1, std::int64_t(key));
    return st->step();
}

std::optional<std::int32_t> TableStoreBase::keyStepsFrom(std::int32_t key, int steps) {
    requireKey();
    open();
    const QString k = quotedKey();
    const QString t = quotedTable();
    const auto one = [this](const QString& sql, std::int64_t a, std::int64_t b) {
        Statement st = connection().prepare(sql);
        st.bind(1, a).bind(2, b);
        return st.step() ? std::optional<std::int32_t>(std::int32_t(st.int64(0))) : std::nullopt;
    };
    const QString forward =
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 %3 ?1 ORDER BY %1 LIMIT 1 OFFSET ?2");
    const QString back =
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 < ?1 ORDER BY %1 DESC LIMIT 1 OFFSET ?2");
    const QString end = QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 %3 LIMIT 1 OFFSET ?2 - ?1");
    std::optional<std::int32_t> found;
    if (steps < 0) {
        found = one(back.arg(k, t), key, -std::int64_t(steps) - 1);
    } else {
        const QString op = steps == 0 ? QStringLiteral(">=") : QStringLiteral(">");
        found = one(forward.arg(k, t, op), key, steps == 0 ? 0 : std::int64_t(steps) - 1);
    }
    if (found) {
        return found;
    }
    return one(end.arg(k, t, steps < 0 ? QStringLiteral("ASC") : QStringLiteral("DESC")), 0, 0);
}

bool TableStoreBase::remove(std::int32_t key) {
    requireKey();
    const Sql& q = sql();
    Connection& c = connection();
    Transaction t(c);
    bool removed = false;
    const std::optional<KeyMemo> memo = oneRowChange(c, key, false, [&] {
        StatementLease st = c.reuse(q.remove);
        st->bind(1, std::int64_t(key));
        st->run();
        removed = c.changes() > 0;
    });
    t.commit();
    keepMemo(c, memo, !t.nested());
    return removed;
}

std::int64_t TableStoreBase::removeWhere(const QString& column,
                                         const std::function<bool(const QString& text)>& doomed) {
    open();
    const std::vector<std::size_t> found = presentColumns({column});
    if (found.empty()) {
        throw StorageError(kFieldMissing,
                           QStringLiteral("Полето „%1“ липсва в „%2“.").arg(column, m_table));
    }
    Connection& c = connection();
    Transaction t(c);
    // By rowid: a row whose key another tool left repeated or not whole goes all the same.
    std::vector<std::int64_t> rows;
    {
        Statement st = c.prepare(
            QStringLiteral("SELECT rowid, %1 FROM %2").arg(selectListOf(found), quotedTable()));
        while (st.step()) {
            if (doomed(st.isNull(1) ? QString() : st.text(1))) {
                rows.push_back(st.int64(0));
            }
        }
    }
    Statement del = c.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quotedTable()));
    for (std::int64_t row : rows) {
        del.bind(1, row);
        del.run();
        del.reset();
    }
    t.commit();
    return std::int64_t(rows.size());
}

std::int64_t TableStoreBase::rowsBefore(std::int32_t key) {
    requireKey();
    const Sql& q = sql();
    Connection& c = connection();
    const auto number = [&c](const QString& statement, std::optional<std::int32_t> bound) {
        StatementLease st = c.reuse(statement);
        if (bound) {
            st->bind(1, std::int64_t(*bound));
        }
        st->step();
        return st->int64(0);
    };
    // Keys spread evenly enough for the nearer end to be told by the key itself.
    const std::int64_t low = number(q.firstKey, std::nullopt);
    const std::int64_t high = number(q.lastKey, std::nullopt);
    if (std::int64_t(key) - low <= high - std::int64_t(key)) {
        return number(q.countNull, std::nullopt) + number(q.countBelow, key);
    }
    return count() - number(q.countFrom, key);
}

std::int32_t TableStoreBase::lowestFreeNumber() {
    requireKey();
    sql();
    return lowestFreeLocked(connection());
}

KeyMemo& TableStoreBase::validMemo(Connection& c, const ChangeStamp& now) {
    KeyMemo& memo = c.keyMemo(m_table);
    if (memo.stamp != now) {
        memo = KeyMemo{now, std::nullopt, std::nullopt};
    }
    return memo;
}

// One or two searches on the key index. A walk in key order stops at the first number
// missing; when it finds none among the first few, one count tells whether there is a gap at
// all: the whole-number keys number as many as the greatest of them exactly when 1..n are all
// held. A table found without a gap is remembered with the change stamp read before the
// count; while the stamp stands (nothing written by anyone, no change of structure) the
// number after the greatest key is the answer without counting again.
std::int32_t TableStoreBase::lowestFreeLocked(Connection& c) {
    const Sql& q = sql();
    const ChangeStamp now = c.changeStamp();
    KeyMemo& memo = validMemo(c, now);
    if (memo.gaplessHighest) {
        return checkedNumber(*memo.gaplessHighest + 1);
    }
    constexpr int kFirstSteps = 32;
    StatementLease walk = c.reuse(q.keysInOrder);
    std::int64_t lowest = 1;
    // Steps to the next whole-number key; false at the end of the keys. Keys that are not
    // whole numbers (a fraction, a text after every number) are passed over.
    const auto nextKey = [&](std::int64_t& key) {
        while (walk->step()) {
            if (walk->isInteger(0)) {
                key = walk->int64(0);
                return true;
            }
        }
        return false;
    };
    std::int64_t key = 0;
    bool stopped = false; // at the gap or the end of the keys
    for (int steps = 0; steps < kFirstSteps; ++steps) {
        if (!nextKey(key) || key != lowest) {
            stopped = true;
            break;
        }
        ++lowest;
    }
    if (!stopped) {
        // No gap among the first keys: ask the count before walking on.
        std::int64_t whole = 0;
        std::int64_t highest = 0;
        {
            StatementLease st = c.reuse(q.wholeKeys);
            st->step();
            const std::int64_t rows = st->int64(0);
            whole = rows - st->int64(1);
            highest = st->isNull(2) ? 0 : st->int64(2);
            memo.rows = rows;
        }
        if (whole == highest) {
            memo.gaplessHighest = highest;
            lowest = highest + 1;
        } else {
            while (nextKey(key) && key == lowest) {
                ++lowest;
            }
        }
    }
    return checkedNumber(lowest);
}

std::int32_t TableStoreBase::checkedNumber(std::int64_t number) {
    if (number > std::numeric_limits<std::int32_t>::max()) {
        throw StorageError(kOverflow, QStringLiteral("Препълване"));
    }
    return std::int32_t(number);
}

std::optional<KeyMemo> TableStoreBase::oneRowChange(Connection& c, std::int32_t key, bool added,
                                                    const std::function<void()>& change) {
    // The memo as it stood before this write, if it still stands.
    const ChangeStamp before = c.changeStamp();
    const KeyMemo known = c.keyMemo(m_table);
    change();
    if (known.stamp != before) {
        return std::nullopt;
    }
    // Exactly one row added or deleted, and nothing else changed: the memo follows the write.
    // It takes effect only once the write is committed for good (a rollback, which leaves the
    // count of changes where it is, must not leave it standing).
    const ChangeStamp after = c.changeStamp();
    if (after.changes != before.changes + 1 || after.data != before.data ||
        after.schema != before.schema) {
        return std::nullopt;
    }
    KeyMemo next{after, std::nullopt, std::nullopt};
    if (known.rows) {
        next.rows = *known.rows + (added ? 1 : -1);
    }
    if (known.gaplessHighest) {
        const std::int64_t highest = *known.gaplessHighest;
        if (key < 1) {
            // Below the numbers the search looks at: 1..n stay as they were.
            next.gaplessHighest = highest;
        } else if (added && key == highest + 1) {
            next.gaplessHighest = key;
        } else if (!added && key == highest) {
            next.gaplessHighest = highest - 1;
        }
    }
    return next;
}

void TableStoreBase::keepMemo(Connection& c, const std::optional<KeyMemo>& memo, bool final) {
    if (memo && final) {
        c.keyMemo(m_table) = *memo;
    }
}

void TableStoreBase::renumber(const std::vector<OrderTerm>& order) {
    requireKey();
    open();
    Connection& c = connection();
    Transaction t(c);
    const NumberMoves moves = renumberLocked(c, order);
    t.commit();
    noticeRenumbered(c, moves, false);
}

NumberMoves TableStoreBase::renumberLocked(Connection& c, const std::vector<OrderTerm>& order) {
    // A row keeps its rowid while its number changes: that is how a followed row is found
    // again. Looked up before the indexes go, so that the key index still serves the search.
    std::vector<std::pair<std::int32_t, std::optional<std::int64_t>>> followed;
    if (m_follower.followed) {
        Statement find = c.prepare(QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ?1 ORDER BY "
                                                  "rowid LIMIT 1")
                                       .arg(quotedTable(), quotedKey()));
        for (const std::int32_t number : m_follower.followed()) {
            find.reset();
            find.bind(1, std::int64_t(number));
            followed.emplace_back(number, find.step() ? std::optional(find.int64(0))
                                                      : std::optional<std::int64_t>());
        }
    }
    // Every index of the table goes while the numbers move (a unique index that includes the
    // key would meet a number still held by the next row) and comes back after: ours from our
    // own definitions, any other from its column list, never from the text the file keeps.
    const std::vector<StoredIndex> saved = storedIndexes(c, m_table);
    for (const auto& index : saved) {
        c.exec(QStringLiteral("DROP INDEX %1").arg(quoted(index.name)));
    }
    c.exec(QStringLiteral("UPDATE %1 SET %2 = m.rn FROM (SELECT rowid AS r, row_number() OVER (%3)"
                          " AS rn FROM %1) AS m WHERE %1.rowid = m.r")
               .arg(quotedTable(), quotedKey(), orderClause(order)));
    const auto named = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    for (const auto& index : saved) {
        if (named(index.name, m_keyIndex)) {
            continue;
        }
        if (named(index.name, m_keyIndex + QStringLiteral("_NotWhole"))) {
            createWholeKeyIndex(c);
            continue;
        }
        const auto own =
            std::find_if(m_indexes.begin(), m_indexes.end(),
                         [&](const IndexSpec& mine) { return named(mine.name, index.name); });
        if (own != m_indexes.end()) {
            createIndex(c, *own);
        } else if (index.plainColumns) {
            c.exec(createIndexSql(index, m_table));
        }
    }
    if (!m_keyIndex.isEmpty()) {
        createIndex(c, {m_keyIndex, {m_keyColumn}, true});
    }
    NumberMoves moves;
    Statement now = c.prepare(
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(quotedKey(), quotedTable()));
    for (const auto& [number, rowid] : followed) {
        std::int32_t to = 0;
        if (rowid) {
            now.reset();
            now.bind(1, *rowid);
            if (now.step()) {
                to = std::int32_t(now.int64(0));
            }
        }
        moves.moves.emplace_back(number, to);
    }
    return moves;
}

void TableStoreBase::rebuildKeyIndex() {
    rebuild(false);
}

void TableStoreBase::rebuildIndexes() {
    rebuild(true);
}

void TableStoreBase::rebuild(bool allIndexes) {
    requireKey();
    Connection& c = connection();
    Transaction t(c);
    c.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoted(m_keyIndex)));
    if (allIndexes) {
        for (const auto& index : m_indexes) {
            c.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(quoted(index.name)));
        }
    }
    m_file.forget(m_table);
    const std::optional<NumberMoves> renumbered = ensure(c);
    t.commit();
    forgetOnRollback(c);
    noticeRenumbered(c, renumbered, true);
}

QStringList TableStoreBase::missingColumns() {
    const auto& here = present();
    QStringList missing;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (!here[i]) {
            missing << m_columns[i].name;
        }
    }
    return missing;
}

void TableStoreBase::addMissingColumns() {
    const auto& here = present();
    Connection& c = connection();
    Transaction t(c);
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (!here[i]) {
            c.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                       .arg(quotedTable(), quoted(m_columns[i].name),
                            sqlType(m_columns[i].type, m_columns[i].width)));
        }
    }
    t.commit();
    m_file.forget(m_table);
}

void TableStoreBase::walkStoredTexts(const QStringList& columns,
                                     const std::function<bool(const QStringList&)>& visit) {
    open();
    // Every named column is read; one the file lacks gives Null, an empty text.
    const auto& here = present();
    QStringList list;
    for (const QString& name : columns) {
        std::size_t at = m_columns.size();
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0) {
                at = i;
            }
        }
        if (at == m_columns.size()) {
            throw StorageError(kFieldMissing,
                               QStringLiteral("Полето „%1“ не е в „%2“.").arg(name, m_table));
        }
        list << (here[at] ? quoted(m_columns[at].name) : QStringLiteral("NULL"));
    }
    Statement st = connection().prepare(
        QStringLiteral("SELECT %1 FROM %2 %3")
            .arg(list.isEmpty() ? QStringLiteral("NULL") : list.join(QStringLiteral(", ")),
                 quotedTable(), orderClause({})));
    QStringList texts;
    while (st.step()) {
        texts.clear();
        for (int i = 0; i < int(columns.size()); ++i) {
            texts << (st.isNull(i) ? QString() : st.text(i));
        }
        if (!visit(texts)) {
            break;
        }
    }
}

std::int32_t TableStoreBase::greatestKey() {
    requireKey();
    return std::int32_t(greatestWhole(m_keyColumn, 1, 2147483647).value_or(0));
}

// Walks an index on the column down from `high`: texts rank above every number and are never
// reached, a fraction is stepped over.
std::optional<std::int64_t> TableStoreBase::greatestWhole(const QString& column, std::int64_t low,
                                                          std::int64_t high) {
    open();
    StatementLease st = connection().reuse(
        QStringLiteral("SELECT %1 FROM %2 WHERE typeof(%1) = 'integer' AND %1 BETWEEN ?1 AND ?2 "
                       "ORDER BY %1 DESC LIMIT 1")
            .arg(quoted(column), quotedTable()));
    st->bind(1, low).bind(2, high);
    return st->step() ? std::optional(st->int64(0)) : std::nullopt;
}

void TableStoreBase::dropTable() {
    Connection& c = connection();
    c.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quotedTable()));
    m_file.forget(m_table);
}

} // namespace tandril::storage
