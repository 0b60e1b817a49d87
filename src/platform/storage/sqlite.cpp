#include "platform/storage/sqlite.h"

#include "platform/regional.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>

namespace tandril::storage {

namespace {

bool g_triggersForTests = false;

// Sort order for names, registered on every connection (never stored in a file's schema, so
// any SQLite tool can still open the files).
int compareNames(void*, int lenA, const void* a, int lenB, const void* b) {
    const QString sa = QString::fromUtf8(static_cast<const char*>(a), lenA);
    const QString sb = QString::fromUtf8(static_cast<const char*>(b), lenB);
    return regional::compareText(sa, sb);
}

QString describe(sqlite3* db, int rc) {
    if (db != nullptr) {
        return QString::fromUtf8(sqlite3_errmsg(db));
    }
    return QString::fromUtf8(sqlite3_errstr(rc));
}

} // namespace

// ---- Connection -------------------------------------------------------------------------

Connection::~Connection() {
    close();
}

void Connection::open(const QString& path, Mode mode) {
    close();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (mode == Mode::CreateIfMissing) {
        flags |= SQLITE_OPEN_CREATE;
    }
    sqlite3* db = nullptr;
    const QByteArray utf8 = path.toUtf8();
    const int rc = sqlite3_open_v2(utf8.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString text = describe(db, rc);
        sqlite3_close(db);
        throw StorageError(kCannotOpen,
                           QStringLiteral("Файлът „%1“ не може да бъде отворен.").arg(path), text);
    }
    m_db = db;
    m_path = path;
    sqlite3_extended_result_codes(m_db, 1);
    // A file that another program holds briefly (a backup tool) is waited for before it is
    // told as busy.
    sqlite3_busy_timeout(m_db, kBusyWaitMs);
    sqlite3_create_collation(m_db, "BGTEXT", SQLITE_UTF8, nullptr, &compareNames);
    // A double-quoted name that matches no column must be an error, not a text literal.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    // A file made by someone else may carry triggers, views or functions in its schema; the
    // program uses none of them, so nothing a file carries runs as a command.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_TRIGGER, g_triggersForTests ? 1 : 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // No other file is reached through this one, except by the program's own pack and salvage.
    sqlite3_set_authorizer(m_db, &Connection::authorize, this);
    try {
        // Reading the schema is the first thing that fails on a file that is not a database
        // or is cut short; it must fail here, before anything could write to the file.
        exec(QStringLiteral("PRAGMA trusted_schema=OFF"));
        exec(QStringLiteral("PRAGMA synchronous=FULL"));
        // Reads straight from the mapped file rather than copying each page: walks over every
        // row of a large table are the program's heaviest reads.
        exec(QStringLiteral("PRAGMA mmap_size=1073741824"));
        Statement probe(*this, QStringLiteral("SELECT count(*) FROM sqlite_master"));
        probe.step();
    } catch (const StorageError&) {
        // Told as what it is: busy, damaged, unreadable.
        close();
        throw;
    }
}

int Connection::authorize(void* self, int action, const char*, const char*, const char*,
                          const char*) {
    if (action == SQLITE_ATTACH || action == SQLITE_DETACH) {
        return static_cast<Connection*>(self)->m_attachPermits > 0 ? SQLITE_OK : SQLITE_DENY;
    }
    return SQLITE_OK;
}

void Connection::close() {
    // Closing rolls back whatever transaction is open; what waited for it is dropped unheard
    // (the owner of the connection forgets what it had checked on it).
    m_pending.clear();
    m_depth = 0;
    // Cached statements go first: a statement left unfinalized would keep the file open.
    m_cache.clear();
    m_keyMemos.clear();
    if (m_db != nullptr) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Connection::fail(int rc, const QString& context) const {
    QString engine = describe(m_db, rc);
    if (!context.isEmpty()) {
        engine += QStringLiteral(" [") + context + QStringLiteral("]");
    }
    const int primary = rc & 0xff;
    int number = rc;
    QString text;
    switch (primary) {
    case SQLITE_CONSTRAINT:
        number = kDuplicateKey;
        text = QStringLiteral("Файлът „%1“ не прие записа: номерът или ключът вече е зает.");
        break;
    case SQLITE_READONLY:
        number = kReadOnly;
        text = QStringLiteral("Файлът „%1“ не може да бъде записан: отворен е само за четене.");
        break;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        number = kNotADatabase;
        text = QStringLiteral("Файлът „%1“ не е база данни на програмата или е повреден.");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        number = kBusy;
        text = BusyText(QStringLiteral("%1"));
        break;
    case SQLITE_IOERR:
        text =
            QStringLiteral("Файлът „%1“ не може да бъде прочетен или записан (грешка на диска).");
        break;
    case SQLITE_FULL:
        text = QStringLiteral("Дискът с файла „%1“ е пълен.");
        break;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        text = QStringLiteral("Файлът „%1“ или негов временен файл не може да бъде отворен.");
        break;
    case SQLITE_AUTH:
        text = QStringLiteral("Файлът „%1“ иска действие, което програмата не изпълнява.");
        break;
    default:
        text = QStringLiteral("Грешка при работа с файла „%1“.");
        break;
    }
    throw StorageError(number, text.arg(m_path), engine);
}

void allowTriggersForTests(bool allow) {
    g_triggersForTests = allow;
}

QString BusyText(const QString& path) {
    return QStringLiteral("Файлът „%1“ е зает от друга програма; опитайте отново.").arg(path);
}

void Connection::exec(const QString& sql) {
    if (m_db == nullptr) {
        throw StorageError(kObjectInvalid, QStringLiteral("Базата данни не е отворена."));
    }
    char* message = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_exec(m_db, utf8.constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        sqlite3_free(message);
        fail(rc);
    }
}

StatementLease Connection::reuse(const QString& sql) {
    std::shared_ptr<CachedStatement>& slot = m_cache[sql];
    if (!slot) {
        auto fresh = std::make_shared<CachedStatement>();
        fresh->statement = std::make_unique<Statement>(*this, sql);
        slot = std::move(fresh);
    }
    if (slot->busy) {
        return StatementLease(std::make_unique<Statement>(*this, sql));
    }
    return StatementLease(slot);
}

void Connection::run(const QString& sql) {
    reuse(sql)->run();
}

std::int64_t Connection::changes() const {
    return sqlite3_changes64(m_db);
}

ChangeStamp Connection::changeStamp() {
    const auto pragma = [this](const QString& sql) {
        StatementLease st = reuse(sql);
        st->step();
        return st->int64(0);
    };
    ChangeStamp s;
    s.changes = sqlite3_total_changes64(m_db);
    s.data = pragma(QStringLiteral("PRAGMA data_version"));
    s.schema = pragma(QStringLiteral("PRAGMA schema_version"));
    return s;
}

void Connection::whenCommitted(std::function<void()> committed, std::function<void()> rolledBack) {
    if (m_depth == 0) {
        if (committed) {
            committed();
        }
        return;
    }
    m_pending.push_back({m_depth, std::move(committed), std::move(rolledBack)});
}

void Connection::transactionEnded(int level, bool committed) {
    if (level < 1 || level > m_depth) {
        return;
    }
    m_depth = level - 1;
    if (!committed) {
        // A rollback gives back rows without moving the change stamp back: what was found
        // out about the keys inside it no longer stands.
        m_keyMemos.clear();
        dropPending(level);
        return;
    }
    if (level > 1) {
        // Released into the step around it: final only when that one is.
        for (Pending& p : m_pending) {
            if (p.level >= level) {
                p.level = level - 1;
            }
        }
        return;
    }
    // Taken out first: an action may start a transaction of its own.
    std::vector<Pending> done;
    done.swap(m_pending);
    for (Pending& p : done) {
        if (p.committed) {
            p.committed();
        }
    }
}

void Connection::dropPending(int level) {
    std::vector<Pending> dropped;
    auto firstDropped = std::stable_partition(
        m_pending.begin(), m_pending.end(), [level](const Pending& p) { return p.level < level; });
    std::move(firstDropped, m_pending.end(), std::back_inserter(dropped));
    m_pending.erase(firstDropped, m_pending.end());
    // Innermost first, as the rollback undid them.
    for (auto p = dropped.rbegin(); p != dropped.rend(); ++p) {
        if (p->rolledBack) {
            p->rolledBack();
        }
    }
}

bool Connection::tableExists(const QString& table) {
    Statement st(*this,
                 QStringLiteral(
                     "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE"));
    st.bind(1, table);
    return st.step();
}

bool Connection::indexExists(const QString& index) {
    Statement st(*this,
                 QStringLiteral(
                     "SELECT 1 FROM sqlite_master WHERE type='index' AND name=?1 COLLATE NOCASE"));
    st.bind(1, index);
    return st.step();
}

namespace {

// UTF-8 of a text with no surrogate, written into `out` (whose room is kept from text to
// text); false for a text with a surrogate, which Qt's own encoder handles.
bool encodeUtf8(const QString& text, QByteArray& out) {
    out.resize(text.size() * 3);
    char* to = out.data();
    const char16_t* from = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* const end = from + text.size();
    while (from < end) {
        const char16_t c = *from++;
        if (c < 0x80) {
            *to++ = char(c);
        } else if (c < 0x800) {
            to[0] = char(0xC0 | (c >> 6));
            to[1] = char(0x80 | (c & 0x3F));
            to += 2;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return false;
        } else {
            to[0] = char(0xE0 | (c >> 12));
            to[1] = char(0x80 | ((c >> 6) & 0x3F));
            to[2] = char(0x80 | (c & 0x3F));
            to += 3;
        }
    }
    out.resize(to - out.constData());
    return true;
}

} // namespace

// ---- Statement --------------------------------------------------------------------------

Statement::Statement(Connection& connection, const QString& sql) : m_connection(&connection) {
    if (connection.handle() == nullptr) {
        throw StorageError(kObjectInvalid, QStringLiteral("Базата данни не е отворена."));
    }
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(connection.handle(), utf8.constData(), int(utf8.size()),
                                      &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        connection.fail(rc);
    }
}

Statement::~Statement() {
    if (m_stmt != nullptr) {
        sqlite3_finalize(m_stmt);
    }
}

Statement::Statement(Statement&& other) noexcept
    : m_connection(other.m_connection), m_stmt(other.m_stmt), m_texts(std::move(other.m_texts)),
      m_spareText(std::move(other.m_spareText)) {
    other.m_stmt = nullptr;
}

// SQLite refuses a bind while the statement runs (and a parameter it does not have): the
// refusal is the storage error, so that nothing goes on with a value the caller did not mean.
void Statement::check(int rc) const {
    if (rc != SQLITE_OK) {
        m_connection->fail(rc, QStringLiteral("bind"));
    }
}

Statement& Statement::bindNull(int index) {
    check(sqlite3_bind_null(m_stmt, index));
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(m_stmt, index, value));
    return *this;
}

Statement& Statement::bind(int index, double value) {
    check(sqlite3_bind_double(m_stmt, index, value));
    return *this;
}

Statement& Statement::bind(int index, const QString& text) {
    if (text.isEmpty() || index < 1 || index > sqlite3_bind_parameter_count(m_stmt)) {
        const QByteArray utf8 = text.toUtf8();
        check(
            sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // A row of many texts (an import stores a million of them) would cost an allocation and a
    // copy per text: each parameter keeps its own buffer, which SQLite reads in place until the
    // parameter is bound again or the statement ends. The new text goes into the spare buffer
    // and takes the parameter's place only once SQLite has taken it: a refused bind leaves
    // the statement reading the buffer it was given, untouched.
    if (m_texts.size() < std::size_t(index)) {
        m_texts.resize(std::size_t(index));
    }
    if (!encodeUtf8(text, m_spareText)) {
        m_spareText = text.toUtf8();
    }
    check(sqlite3_bind_text(m_stmt, index, m_spareText.constData(), int(m_spareText.size()),
                            SQLITE_STATIC));
    m_texts[std::size_t(index) - 1].swap(m_spareText);
    return *this;
}

Statement& Statement::bindVariant(int index, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return bindNull(index);
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return bind(index, static_cast<std::int64_t>(value.toLongLong()));
    case QMetaType::Double:
        return bind(index, value.toDouble());
    default:
        return bind(index, value.toString());
    }
}

bool Statement::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    sqlite3_reset(m_stmt);
    m_connection->fail(rc);
}

void Statement::run() {
    while (step()) {
    }
}

void Statement::reset() {
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const {
    return sqlite3_column_count(m_stmt);
}

bool Statement::isNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

bool Statement::isInteger(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_INTEGER;
}

std::int64_t Statement::int64(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(m_stmt, column);
}

QString Statement::text(int column) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    const int n = sqlite3_column_bytes(m_stmt, column);
    return p == nullptr ? QString() : QString::fromUtf8(p, n);
}

QString Statement::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

// ---- StatementLease ---------------------------------------------------------------------

StatementLease::StatementLease(std::shared_ptr<CachedStatement> shared)
    : m_shared(std::move(shared)), m_statement(m_shared->statement.get()) {
    m_shared->busy = true;
}

StatementLease::StatementLease(std::unique_ptr<Statement> own)
    : m_own(std::move(own)), m_statement(m_own.get()) {}

StatementLease::~StatementLease() {
    if (m_statement != nullptr) {
        m_statement->reset();
    }
    if (m_shared) {
        m_shared->busy = false;
    }
}

StatementLease::StatementLease(StatementLease&& other) noexcept
    : m_shared(std::move(other.m_shared)), m_own(std::move(other.m_own)),
      m_statement(other.m_statement) {
    other.m_statement = nullptr;
}

// ---- Transaction ------------------------------------------------------------------------

// Inside an outer transaction a savepoint nests, so that a store operation can run on its own
// or as one step of a larger one (an import, a renumbering) and still be all-or-nothing.
Transaction::Transaction(Connection& connection) : m_connection(connection) {
    if (sqlite3_get_autocommit(connection.handle()) != 0) {
        // Transactions still counted here were rolled back by SQLite itself (a full disk, an
        // I/O error): what waited for them is as rolled back.
        connection.dropPending(1);
        connection.m_depth = 0;
        connection.run(QStringLiteral("BEGIN IMMEDIATE"));
        m_nested = false;
    } else {
        connection.run(QStringLiteral("SAVEPOINT tandril_nested"));
        m_nested = true;
    }
    m_level = ++connection.m_depth;
}

Transaction::~Transaction() {
    if (m_done || !m_connection.isOpen()) {
        return;
    }
    try {
        if (m_nested) {
            m_connection.run(QStringLiteral("ROLLBACK TO tandril_nested"));
            m_connection.run(QStringLiteral("RELEASE tandril_nested"));
        } else {
            m_connection.run(QStringLiteral("ROLLBACK"));
        }
    } catch (const StorageError&) {
        // A rollback that fails leaves SQLite to roll back itself when the connection closes.
    }
    m_connection.transactionEnded(m_level, false);
}

void Transaction::commit() {
    m_connection.run(m_nested ? QStringLiteral("RELEASE tandril_nested")
                              : QStringLiteral("COMMIT"));
    m_done = true;
    m_connection.transactionEnded(m_level, true);
}

} // namespace tandril::storage
