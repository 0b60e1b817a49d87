// A table that refuses to be written, for the tests of a store that fails (as a full disk or a
// locked file would make it): a trigger aborts every `operation` ("INSERT", "UPDATE") on the
// table, or only on the rows `when` picks ("NEW.kod = 2").
#pragma once

#include "platform/storage/sqlite.h"

#include <QString>
#include <sqlite3.h>

namespace tandril::test {

inline void refuseWrites(storage::Connection& db, const char* operation, const char* table,
                         const char* when = nullptr) {
    const QString condition =
        when == nullptr ? QString() : QStringLiteral("WHEN %1 ").arg(QString::fromLatin1(when));
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON %2 %3BEGIN SELECT RAISE(ABORT, "
                           "'refused'); END")
                .arg(QString::fromLatin1(operation), QString::fromLatin1(table), condition));
    // The program runs no trigger a file carries; this connection lets the test's one run.
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 1, nullptr);
}

// Connections opened while one lives let triggers run (for a refusal that must outlive a
// reconnection, as the pack before a closing makes).
class TriggersAllowed {
public:
    TriggersAllowed() { storage::allowTriggersForTests(true); }
    ~TriggersAllowed() { storage::allowTriggersForTests(false); }
    TriggersAllowed(const TriggersAllowed&) = delete;
    TriggersAllowed& operator=(const TriggersAllowed&) = delete;
};

} // namespace tandril::test
