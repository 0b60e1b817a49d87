// Thin RAII wrapper over the SQLite C API: a connection, a prepared statement and a
// transaction guard. Nothing above the platform layer includes sqlite3.h.
#pragma once

#include "platform/storage/storage_error.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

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
    std::int64_t int64(int column) const;
    double real(int column) const;
    QString text(int column) const;
    QString columnName(int column) const;

private:
    Connection* m_connection;
    sqlite3_stmt* m_stmt = nullptr;
};

class Connection {
public:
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
    std::int64_t changes() const;
    bool tableExists(const QString& table);
    bool indexExists(const QString& index);

    sqlite3* handle() const { return m_db; }
    [[noreturn]] void fail(int rc, const QString& context = {}) const;

private:
    sqlite3* m_db = nullptr;
    QString m_path;
};

// BEGIN IMMEDIATE on construction; rolls back on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& m_connection;
    bool m_done = false;
    bool m_nested = false;
};

} // namespace tandril::storage
