// The generic table store: every table of the program is reached through one of these. Callers
// say what they want (read number n, the one after n, write this record, the lowest free
// number, walk in this order) and the store does it with SQL on the schema it was given.
// On first use on a connection it repairs the table: creates a missing table, creates missing
// indexes, and renumbers the keys 1..n in their old order when duplicates stop the unique key
// index from being built. Every change runs in one transaction.
#pragma once

#include "platform/storage/database_file.h"
#include "platform/storage/schema.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tandril::storage {

// One term of a walk or renumbering order. `byName` sorts the column's text in the program's
// one order of names (Bulgarian alphabet, case-insensitive).
struct OrderTerm {
    QString column;
    bool byName = false;
    bool descending = false;
};

// Where a renumbering took the rows a caller follows: each followed number with the number its
// row holds now, 0 when no row held it. A number that several rows held follows the first of
// them, the one a read by that number found.
struct NumberMoves {
    std::vector<std::pair<std::int32_t, std::int32_t>> moves;
    // The number now held by the row that held `old`; 0 when none did or `old` was not
    // followed.
    std::int32_t newNumberOf(std::int32_t old) const {
        for (const auto& [from, to] : moves) {
            if (from == old) {
                return to;
            }
        }
        return 0;
    }
};

// Whoever keeps numbers of a table outside it (the record on an entry screen) follows them
// through every renumbering: `followed` names them just before the numbers move, and `moved`
// hears where they went once the change is committed for good (inside a larger change, when
// that one commits; never when it rolls back); `repair` tells the repair of repeated
// numbers on open (which the user is told of) from a renumbering a caller asked for.
struct RenumberFollower {
    std::function<std::vector<std::int32_t>()> followed;
    std::function<void(const NumberMoves&, bool repair)> moved;
};

struct ColumnInfo {
    QString name;
    ColumnType type;
    int width;
};

// The parts of the store that do not depend on the record type.
class TableStoreBase {
public:
    TableStoreBase(DatabaseFile& file, QString table, std::vector<ColumnInfo> columns,
                   QString keyColumn, QString keyIndex, std::vector<IndexSpec> indexes);
    virtual ~TableStoreBase() = default;
    TableStoreBase(const TableStoreBase&) = delete;
    TableStoreBase& operator=(const TableStoreBase&) = delete;

    const QString& table() const { return m_table; }
    DatabaseFile& file() { return m_file; }
    Connection& connection() { return m_file.connection(); }

    // Makes sure the table and its indexes are there (creating and repairing as needed).
    void open();

    std::int64_t count();
    // Deletes the row with this key; false when there was none.
    bool remove(std::int32_t key);
    bool contains(std::int32_t key);
    // Deletes every row whose text in `column` (a Null as the empty text) `doomed` picks, in
    // one transaction that also reads the rows, so that none changes in between; returns how
    // many went. A column the table lacks is error 3265 and deletes nothing.
    std::int64_t removeWhere(const QString& column,
                             const std::function<bool(const QString& text)>& doomed);
    // The key `steps` rows after `key` in key order (before it when negative), stopping at the
    // last or the first row; a key the table lacks counts from where it would stand. Nothing
    // on an empty table.
    std::optional<std::int32_t> keyStepsFrom(std::int32_t key, int steps);
    // Rows before the first row whose key is `key` or above, in key order: the place that
    // row has in a list of every row. Counts from whichever end of the table is nearer.
    std::int64_t rowsBefore(std::int32_t key);
    // The lowest whole number from 1 upwards that no row holds. Keys that are not whole
    // numbers (written by another tool) neither count as held nor are offered.
    std::int32_t lowestFreeNumber();
    // Gives the rows the numbers 1..n in the given order (then the old key order), in one
    // transaction; the follower hears where its rows went.
    void renumber(const std::vector<OrderTerm>& order);
    // Drops the key index and builds it again (renumbering when numbers repeat).
    void rebuildKeyIndex();
    // Drops the key index and every further index and builds them again (renumbering when
    // numbers repeat).
    void rebuildIndexes();

    // Told of every renumbering once it is committed: the repair of repeated numbers (so that
    // the user can be told that numbers changed) and renumber().
    void setRenumberFollower(RenumberFollower follower) { m_follower = std::move(follower); }

    // Schema columns the table on disk lacks (a file written by an older version). A keyed
    // table gets them added at open; the one-row tables leave it to their owner.
    QStringList missingColumns();
    // Adds the missing columns in place, in one transaction.
    void addMissingColumns();
    void dropTable();

    // ---- rows as values, for code that walks any table by column names (the transfer files);
    // a name the schema does not know is error 3265.
    // The types of the named columns, in order.
    virtual std::vector<ColumnType> columnTypes(const QStringList& columns) const = 0;
    // Every row in key order (or in `order`) as the values of the named columns (texts at the
    // record field's width), one buffer for the whole walk; `visit` returns false to stop.
    virtual void walkValues(const QStringList& columns,
                            const std::function<bool(const std::vector<ColumnValue>&)>& visit,
                            const std::vector<OrderTerm>& order = {}) = 0;
    // Adds under `key` a row whose named columns take these values and every other column its
    // empty value. The key must be free: a held one is error 3022 and nothing is written.
    using ValueWriter = std::function<void(std::int32_t key, const std::vector<ColumnValue>&)>;
    // A writer for many rows of the same columns, the names looked up once.
    virtual ValueWriter valueWriter(const QStringList& columns) = 0;
    void writeValues(std::int32_t key, const QStringList& columns,
                     const std::vector<ColumnValue>& values) {
        valueWriter(columns)(key, values);
    }
    // Every row in key order as the texts the table holds in the named columns, exactly as
    // stored: nothing padded on, nothing cut; a Null column gives an empty text.
    void walkStoredTexts(const QStringList& columns,
                         const std::function<bool(const QStringList&)>& visit);
    // The greatest whole-number key held; 0 for an empty table.
    std::int32_t greatestKey();
    // The greatest whole number from `low` to `high` that `column` holds; nothing when none
    // does. Rows holding a text or a fraction there are passed over.
    std::optional<std::int64_t> greatestWhole(const QString& column, std::int64_t low,
                                              std::int64_t high);

protected:
    // The statements of the common calls, built once the columns on disk are known and
    // prepared once per connection (Connection::reuse).
    struct Sql {
        QString read, first, last, next, previous, nextIfHeld, previousIfHeld, page, single;
        QString insert, update;
        QString contains, remove, count;
        QString wholeKeys, keysInOrder;
        QString countBelow, countNull, countFrom, firstKey, lastKey;
    };
    const Sql& sql();
    // The lowest free number, for a caller that holds the write transaction.
    std::int32_t lowestFreeLocked(Connection& c);
    // Runs `change`, which adds (or deletes) the row under `key` inside the caller's write
    // transaction, and gives what the memo of the keys becomes by it; keepMemo(c, memo, final)
    // puts that in place once the transaction is committed for good (final: not inside an
    // outer one).
    std::optional<KeyMemo> oneRowChange(Connection& c, std::int32_t key, bool added,
                                        const std::function<void()>& change);
    void keepMemo(Connection& c, const std::optional<KeyMemo>& memo, bool final);

    // SELECT list of the schema's columns that exist; `present[i]` tells whether schema column
    // i is in it.
    const QString& selectList();
    // The schema columns of these names (matched without regard to case) that the table on
    // disk holds, in schema order; a name the schema does not know is error 3265.
    std::vector<std::size_t> presentColumns(const QStringList& names);
    QString selectListOf(const std::vector<std::size_t>& columns) const;
    // The columns of a read in two steps, in the order they are selected: the present `first`
    // ones, then the present `then` ones that are not among them.
    struct TwoStepColumns {
        std::vector<std::size_t> first;
        std::vector<std::size_t> then;
        std::vector<std::size_t> all;
    };
    TwoStepColumns twoStepColumns(const QStringList& first, const QStringList& then);
    const std::vector<bool>& present();
    QString orderClause(const std::vector<OrderTerm>& order) const;
    QString quotedKey() const;
    QString quotedTable() const;
    QString insertSql() const;
    QString updateByKeySql() const;
    void requireKey() const;

private:
    // Where the followed rows went when the repair renumbered the table; nothing when it did
    // not.
    std::optional<NumberMoves> ensure(Connection& c);
    void rebuild(bool allIndexes);
    void noticeRenumbered(Connection& c, const std::optional<NumberMoves>& moves,
                          bool repair) const;
    void forgetOnRollback(Connection& c);
    void createTable(Connection& c);
    void createIndex(Connection& c, const IndexSpec& index);
    NumberMoves renumberLocked(Connection& c, const std::vector<OrderTerm>& order);
    void loadPresentColumns(Connection& c);
    void buildSql();
    bool canUpgradeInPlace() const;
    void addColumnsLocked(Connection& c);
    QString notWholeKey() const;
    void ensureWholeKeyIndex(Connection& c);
    void createWholeKeyIndex(Connection& c);
    // This table's memo on the connection, emptied when its stamp is not `now`.
    KeyMemo& validMemo(Connection& c, const ChangeStamp& now);
    static std::int32_t checkedNumber(std::int64_t number);

    DatabaseFile& m_file;
    QString m_table;
    std::vector<ColumnInfo> m_columns;
    QString m_keyColumn;
    QString m_keyIndex;
    std::vector<IndexSpec> m_indexes;
    std::uint64_t m_id = 0;
    std::uint64_t m_seenGeneration = 0;
    std::vector<bool> m_present;
    QString m_selectList;
    Sql m_sql;
    RenumberFollower m_follower;
};

template <class R> class TableStore : public TableStoreBase {
public:
    TableStore(DatabaseFile& file, const TableSchema<R>& schema)
        : TableStoreBase(file, schema.table, infos(schema), schema.keyColumn, schema.keyIndex,
                         schema.indexes),
          m_schema(schema) {}

    const TableSchema<R>& schema() const { return m_schema; }

    std::optional<R> read(std::int32_t key) { return one(sql().read, key); }
    std::optional<R> first() { return one(sql().first); }
    std::optional<R> last() { return one(sql().last); }
    // The row after `key`; on the last row (or past it) the last row itself again.
    std::optional<R> next(std::int32_t key) {
        auto r = one(sql().next, key);
        return r ? r : last();
    }
    // The row before `key`; on the first row (or before it) the first row itself again.
    std::optional<R> previous(std::int32_t key) {
        auto r = one(sql().previous, key);
        return r ? r : first();
    }

    // From a held number the row after it (forward) or before it, the same row again at
    // either end; nothing when no row holds `key`. One search unless at an end.
    std::optional<R> stepFrom(std::int32_t key, bool forward) {
        if (auto r = one(forward ? sql().nextIfHeld : sql().previousIfHeld, key)) {
            return r;
        }
        if (!contains(key)) {
            return std::nullopt;
        }
        return forward ? last() : first();
    }

    // Replaces the row with the record's key, or adds one. A key below 1 is refused: nothing
    // is ever stored under number 0.
    void write(const R& record) {
        requireKey();
        const std::int32_t key = record.*(m_schema.key);
        if (key < 1) {
            throw StorageError(kBadKey,
                               QStringLiteral("Документ без номер не може да бъде записан."));
        }
        const Sql& q = sql();
        Connection& c = connection();
        Transaction t(c);
        bool replaced = false;
        {
            StatementLease update = c.reuse(q.update);
            bindAll(record, *update);
            update->bind(int(m_schema.columns.size()) + 1, std::int64_t(key));
            update->run();
            replaced = c.changes() > 0;
        }
        if (!replaced) {
            insert(c, record);
        }
        t.commit();
    }

    // Stores the record as a new row under `number`, the lowest free number the caller found
    // (and showed). Inside the write transaction one key lookup confirms that it is still
    // free; when another writer took it meanwhile, the lowest free number is searched again
    // under the write lock. No stored row is ever replaced. Returns the number used.
    std::int32_t writeNew(R record, std::int32_t number) {
        requireKey();
        sql();
        Connection& c = connection();
        Transaction t(c);
        const bool held = number < 1 || contains(number);
        const std::int32_t key = held ? lowestFreeLocked(c) : number;
        record.*(m_schema.key) = key;
        const std::optional<KeyMemo> memo = oneRowChange(c, key, true, [&] { insert(c, record); });
        t.commit();
        keepMemo(c, memo, !t.nested());
        return key;
    }

    // Visits the rows in key order (or the given order) one at a time, each in a buffer of the
    // walk's own; the callback returns false to stop.
    void walk(const std::function<bool(const R&)>& visit,
              const std::vector<OrderTerm>& order = {}) {
        open();
        Statement st =
            connection().prepare(QStringLiteral("SELECT %1 FROM %2 %3")
                                     .arg(selectList(), quotedTable(), orderClause(order)));
        const std::vector<bool> here = present();
        while (st.step()) {
            if (!visit(rowFrom(st, here))) {
                break;
            }
        }
    }

    // As walk(), reading only the named columns: the record's other fields keep their empty
    // value. A list that shows a few columns of a wide table reads no more than it shows.
    void walkColumns(const QStringList& columns, const std::function<bool(const R&)>& visit,
                     const std::vector<OrderTerm>& order = {}) {
        walkColumnsWhen(
            columns, {}, {}, [&](const R& record, bool) { return visit(record); }, order);
    }

    // As walkColumns, for a walk that tests each row before it needs the rest: the `first`
    // columns are read for every row and `wanted` decides (unset: every row is wanted); only
    // a wanted row reads the `then` columns too. `visit` sees every row and whether it was
    // wanted; the `then` fields of a row that was not are stale and must not be read.
    void walkColumnsWhen(const QStringList& first, const std::function<bool(const R&)>& wanted,
                         const QStringList& then, const std::function<bool(const R&, bool)>& visit,
                         const std::vector<OrderTerm>& order = {}) {
        open();
        const TwoStepColumns columns = twoStepColumns(first, then);
        const std::vector<std::size_t>& tested = columns.first;
        const std::vector<std::size_t>& rest = columns.then;
        Statement st = connection().prepare(
            QStringLiteral("SELECT %1 FROM %2 %3")
                .arg(selectListOf(columns.all), quotedTable(), orderClause(order)));
        // One buffer for the whole walk: every row loads each column it reads afresh (a Null
        // as the empty value), and the others are never touched.
        R record{};
        while (st.step()) {
            int at = 0;
            for (std::size_t i : tested) {
                m_schema.columns[i].load(record, st, at++);
            }
            const bool want = !wanted || wanted(record);
            if (want) {
                for (std::size_t i : rest) {
                    m_schema.columns[i].load(record, st, at++);
                }
            }
            if (!visit(record, want)) {
                break;
            }
        }
    }

    // Visits the rows in key order (backwards: from the last row), starting `skip` rows from
    // that end, one at a time in one buffer: the `first` columns of every row, the `then`
    // columns only when the visitor calls the loader it is handed (a list reads the shown
    // columns only for the rows it shows). The visitor returns false to stop. Skipping costs
    // steps on the key index only, never a row read.
    template <class Visit>
    void scan(const QStringList& first, const QStringList& then, std::int64_t skip, bool backwards,
              Visit&& visit) {
        open();
        const TwoStepColumns columns = twoStepColumns(first, then);
        const std::vector<std::size_t>& tested = columns.first;
        const std::vector<std::size_t>& rest = columns.then;
        Statement st = connection().prepare(
            QStringLiteral("SELECT %1 FROM %2 ORDER BY %3%4 LIMIT -1 OFFSET ?1")
                .arg(selectListOf(columns.all), quotedTable(), quotedKey(),
                     backwards ? QStringLiteral(" DESC") : QString()));
        st.bind(1, skip);
        R record{};
        const auto loadRest = [&] {
            int at = int(tested.size());
            for (std::size_t i : rest) {
                m_schema.columns[i].load(record, st, at++);
            }
        };
        while (st.step()) {
            int at = 0;
            for (std::size_t i : tested) {
                m_schema.columns[i].load(record, st, at++);
            }
            if (!visit(static_cast<const R&>(record), loadRest)) {
                break;
            }
        }
    }

    // A page of up to `n` rows in key order, from the first row whose key is `key` or above.
    // From a key past the last row the page holds the last row alone; an empty table gives
    // an empty page.
    std::vector<R> pageFrom(std::int32_t key, int n) {
        std::vector<R> rows;
        if (n < 1) {
            return rows;
        }
        StatementLease st = connection().reuse(sql().page);
        st->bind(1, std::int64_t(key)).bind(2, n);
        const std::vector<bool>& here = present();
        while (st->step()) {
            rows.push_back(rowFrom(*st, here));
        }
        if (rows.empty()) {
            if (auto lastRow = last()) {
                rows.push_back(*lastRow);
            }
        }
        return rows;
    }

    std::vector<ColumnType> columnTypes(const QStringList& columns) const override {
        std::vector<ColumnType> out;
        for (const auto* c : columnsNamed(columns)) {
            out.push_back(c->type);
        }
        return out;
    }

    void walkValues(const QStringList& columns,
                    const std::function<bool(const std::vector<ColumnValue>&)>& visit,
                    const std::vector<OrderTerm>& order = {}) override {
        const auto listed = columnsNamed(columns);
        std::vector<ColumnValue> values(listed.size());
        walkColumns(
            columns,
            [&](const R& record) {
                for (std::size_t i = 0; i < listed.size(); ++i) {
                    values[i] = listed[i]->value(record);
                }
                return visit(values);
            },
            order);
    }

    ValueWriter valueWriter(const QStringList& columns) override {
        requireKey();
        // The insert is prepared once for the writer: an import of a million rows asks for no
        // statement by its text per row.
        auto insert = std::make_shared<CachedStatement>();
        insert->statement = std::make_unique<Statement>(connection(), sql().insert);
        return [this, insert, listed = columnsNamed(columns)](
                   std::int32_t key, const std::vector<ColumnValue>& values) {
            if (key < 1) {
                throw StorageError(kBadKey,
                                   QStringLiteral("Документ без номер не може да бъде записан."));
            }
            R record{};
            for (std::size_t i = 0; i < listed.size() && i < values.size(); ++i) {
                listed[i]->setValue(record, values[i]);
            }
            record.*(m_schema.key) = key;
            StatementLease once(insert);
            bindAll(record, *once);
            once->run();
        };
    }

    // One-row tables: the row there is (the first, when several are), and its replacement.
    std::optional<R> readSingle() { return one(sql().single); }
    void replaceSingle(const R& record) {
        Connection& c = connection();
        open();
        Transaction t(c);
        c.exec(QStringLiteral("DELETE FROM %1").arg(quotedTable()));
        insert(c, record);
        t.commit();
    }

private:
    static std::vector<ColumnInfo> infos(const TableSchema<R>& schema) {
        std::vector<ColumnInfo> out;
        out.reserve(schema.columns.size());
        for (const auto& c : schema.columns) {
            out.push_back({c.name, c.type, c.width});
        }
        return out;
    }

    std::optional<R> one(const QString& statement, std::optional<std::int32_t> key = std::nullopt) {
        StatementLease st = connection().reuse(statement);
        if (key) {
            st->bind(1, std::int64_t(*key));
        }
        if (!st->step()) {
            return std::nullopt;
        }
        return rowFrom(*st, present());
    }

    void insert(Connection& c, const R& record) {
        StatementLease st = c.reuse(sql().insert);
        bindAll(record, *st);
        st->run();
    }

    // A fresh record per row: a column that is Null, or missing from an old table, reads as
    // the field's empty value, never as what an earlier record held.
    R rowFrom(const Statement& st, const std::vector<bool>& here) {
        R record{};
        int at = 0;
        for (std::size_t i = 0; i < m_schema.columns.size(); ++i) {
            if (here[i]) {
                m_schema.columns[i].load(record, st, at++);
            }
        }
        return record;
    }

    std::vector<const ColumnSpec<R>*> columnsNamed(const QStringList& columns) const {
        std::vector<const ColumnSpec<R>*> out;
        for (const QString& name : columns) {
            const auto found =
                std::find_if(m_schema.columns.begin(), m_schema.columns.end(), [&](const auto& c) {
                    return c.name.compare(name, Qt::CaseInsensitive) == 0;
                });
            if (found == m_schema.columns.end()) {
                throw StorageError(kFieldMissing,
                                   QStringLiteral("Полето „%1“ не е в „%2“.").arg(name, table()));
            }
            out.push_back(&*found);
        }
        return out;
    }

    void bindAll(const R& record, Statement& st) const {
        for (std::size_t i = 0; i < m_schema.columns.size(); ++i) {
            m_schema.columns[i].bind(record, st, int(i) + 1);
        }
    }

    TableSchema<R> m_schema;
};

} // namespace tandril::storage
