// Thin RAII wrapper over the SQLite C API: a connection, a prepared statement and a
// transaction guard. Nothing above the platform layer includes sqlite3.h.
#pragma once

#include "platform/storage/storage_error.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tandril::storage {

class Connection;

class Statement {
public:
    Statement(Connection& connection, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept;

    // Parameters are 1-based, as in SQLite.
    Statement& bindNull(int index);
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, const QString& text);
    Statement& bindVariant(int index, const QVariant& value);

    // One step: true while a row is there.
    bool step();
    // Runs to the end, for statements that return no rows.
    void run();
    void reset();

    int columnCount() const;
    bool isNull(int column) const;
    // True when the column holds a whole number (SQLite's INTEGER storage class).
    bool isInteger(int column) const;
    std::int64_t int64(int column) const;
    double real(int column) const;
    QString text(int column) const;
    QString columnName(int column) const;

private:
    void check(int rc) const;

    Connection* m_connection;
    sqlite3_stmt* m_stmt = nullptr;
    // The UTF-8 of each text parameter, which SQLite reads in place (see bind), and the room
    // the next text is written into before it replaces one of them.
    std::vector<QByteArray> m_texts;
    QByteArray m_spareText;
};

struct CachedStatement {
    std::unique_ptr<Statement> statement;
    bool busy = false;
};

// A statement of the connection's cache, lent for one use: reset and unbound when the lease
// ends, so the next user finds it fresh.
class StatementLease {
public:
    explicit StatementLease(std::shared_ptr<CachedStatement> shared);
    explicit StatementLease(std::unique_ptr<Statement> own);
    ~StatementLease();
    StatementLease(const StatementLease&) = delete;
    StatementLease& operator=(const StatementLease&) = delete;
    StatementLease(StatementLease&& other) noexcept;

    Statement& operator*() const { return *m_statement; }
    Statement* operator->() const { return m_statement; }

private:
    // The cache entry stays alive while lent, even if the connection closes meanwhile.
    std::shared_ptr<CachedStatement> m_shared;
    std::unique_ptr<Statement> m_own;
    Statement* m_statement = nullptr;
};

// "Файлът „…“ е зает от друга програма; опитайте отново."
QString BusyText(const QString& path);

// Test seam: while set, connections opened afterwards let triggers run, so that a test can make
// a table refuse writes as a failing disk would. The program never sets it.
void allowTriggersForTests(bool allow);

// What tells whether a table may have changed since a value was read from it: every row this
// connection inserted, updated or deleted (`sqlite3_total_changes64`), every commit by another
// connection (`PRAGMA data_version`) and every change of structure (`PRAGMA schema_version`).
struct ChangeStamp {
    std::int64_t changes = 0;
    std::int64_t data = 0;
    std::int64_t schema = 0;
    bool operator==(const ChangeStamp&) const = default;
};

// What a table's keys were found to be at one stamp: the row count, and the greatest key when
// the whole-number keys are exactly 1..n (and no other key is held). Used only while the stamp
// stands.
struct KeyMemo {
    std::optional<ChangeStamp> stamp;
    std::optional<std::int64_t> rows;
    std::optional<std::int64_t> gaplessHighest;
};

class Connection {
public:
    // How long a file held by another program is waited for before it is told as busy.
    static constexpr int kBusyWaitMs = 5000;

    enum class Mode { OpenExisting, CreateIfMissing };

    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the file; a file that is not a database fails here, not at first use.
    void open(const QString& path, Mode mode);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    const QString& path() const { return m_path; }

    void exec(const QString& sql);
    Statement prepare(const QString& sql) { return Statement(*this, sql); }
    // The statement for this SQL, prepared on its first use and kept until the connection
    // closes. For one-shot statements (a read, a write, a count); a statement still lent out
    // (a nested use) is prepared afresh for the second user.
    StatementLease reuse(const QString& sql);
    // Runs a statement that returns no rows through the cache.
    void run(const QString& sql);
    std::int64_t changes() const;
    // The stamp as it stands now. Read it before the values it is to vouch for: a change
    // made after it then makes the next stamp differ.
    ChangeStamp changeStamp();
    // The memo of this table's keys on this connection (dropped when the connection closes).
    // Valid only when its stamp equals the stamp now.
    KeyMemo& keyMemo(const QString& table) { return m_keyMemos[table.toLower()]; }
    bool tableExists(const QString& table);
    bool indexExists(const QString& index);

    // What must wait until a change is final: outside a transaction `committed` runs at once;
    // inside one it runs when the outermost transaction commits, and `rolledBack` runs instead
    // when the step it was asked in (or any step around it) rolls back. Whoever is told of a
    // change outside the file (a screen following its document, a notice to the user) hears
    // only of what stays.
    void whenCommitted(std::function<void()> committed, std::function<void()> rolledBack = {});

    sqlite3* handle() const { return m_db; }
    [[noreturn]] void fail(int rc, const QString& context = {}) const;

private:
    friend class AttachPermit;
    friend class Transaction;
    struct Pending {
        int level;
        std::function<void()> committed;
        std::function<void()> rolledBack;
    };
    // A transaction of `level` (1 the outermost) ended; a level the connection no longer
    // counts (a transaction SQLite rolled back by itself) changes nothing.
    void transactionEnded(int level, bool committed);
    // Every pending action of the steps from `level` inwards, as rolled back.
    void dropPending(int level);
    static int authorize(void* self, int action, const char*, const char*, const char*,
                         const char*);

    sqlite3* m_db = nullptr;
    QString m_path;
    int m_attachPermits = 0;
    QHash<QString, std::shared_ptr<CachedStatement>> m_cache;
    QHash<QString, KeyMemo> m_keyMemos;
    // The transactions open on the connection, outermost first, and what waits for them.
    int m_depth = 0;
    std::vector<Pending> m_pending;
};

// While one lives, the connection may attach and detach other files, as the program's own pack
// (VACUUM INTO) and salvage (ATTACH, DETACH, VACUUM) do while their statements are prepared and
// run. Without one, every attach is refused, whatever SQL asks for it.
class AttachPermit {
public:
    explicit AttachPermit(Connection& connection) : m_connection(connection) {
        ++m_connection.m_attachPermits;
    }
    ~AttachPermit() { --m_connection.m_attachPermits; }
    AttachPermit(const AttachPermit&) = delete;
    AttachPermit& operator=(const AttachPermit&) = delete;

private:
    Connection& m_connection;
};

// BEGIN IMMEDIATE on construction; rolls back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
    // True when it runs inside an outer transaction: its commit is final only when the
    // outer one commits.
    bool nested() const { return m_nested; }

private:
    Connection& m_connection;
    bool m_done = false;
    bool m_nested = false;
    int m_level = 0;
};

} // namespace tandril::storage
