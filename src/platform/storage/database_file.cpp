/*
 * Keeps one connection to a database file whose path is asked for again whenever it is needed. The
 * locale methods reach the file through connection(), which reopens when the path has changed.
 * Each close drops the record of checked tables and raises the generation, so that a store holding
 * an older number knows to check again.
 */
#include "platform/storage/database_file.h"

#include <QFileInfo>

namespace tandril::storage {

const QString DatabaseFile::kInfoTable = QStringLiteral("tandril_file");

DatabaseFile::DatabaseFile(std::function<QString()> path, FileLocale createLocale)
    : m_path(std::move(path)), m_createLocale(std::move(createLocale)) {}

bool DatabaseFile::exists() const {
    const QString p = path();
    return !p.isEmpty() && QFileInfo::exists(p);
}

bool DatabaseFile::create() {
    if (path().isEmpty() || exists()) {
        return false;
    }
    // The kept connection may still belong to another path. The new file is written through a
    // local connection, and the kept one opens it at the next connection() call.
    close();
    Connection c;
    c.open(path(), Connection::Mode::CreateIfMissing);
    Transaction t(c);
    writeLocale(c, m_createLocale);
    t.commit();
    return true;
}

Connection& DatabaseFile::connection() {
    const QString p = path();
    // While the path stays the same, the open connection is returned without looking for the file
    // again.
    if (m_connection.isOpen() && m_connection.path() == p) {
        return m_connection;
    }
    close();
    if (p.isEmpty() || !QFileInfo::exists(p)) {
        throw StorageError(kCannotOpen, QStringLiteral("Файлът „%1“ не е намерен.").arg(p));
    }
    m_connection.open(p, Connection::Mode::OpenExisting);
    return m_connection;
}

void DatabaseFile::close() {
    m_connection.close();
    m_checked.clear();
    ++m_generation;
}

bool DatabaseFile::isChecked(const QString& table, std::uint64_t store) const {
    // Table names are lowered here as in setChecked and forget, so a check is found whatever case
    // the name is given in.
    const auto it = m_checked.constFind(table.toLower());
    return it != m_checked.constEnd() && it->contains(store);
}

void DatabaseFile::setChecked(const QString& table, std::uint64_t store) {
    m_checked[table.toLower()].insert(store);
}

void DatabaseFile::forget(const QString& table) {
    // Drops the checks of every store for this table, not just the caller's.
    m_checked.remove(table.toLower());
    ++m_generation;
}

FileLocale DatabaseFile::locale() {
    Connection& c = connection();
    if (c.tableExists(kInfoTable)) {
        Statement st = c.prepare(
            QStringLiteral("SELECT locale, collating_order FROM %1 LIMIT 1").arg(kInfoTable));
        if (st.step()) {
            return {st.text(0), int(st.int64(1))};
        }
    }
    // A file without the row was not made by the program; take it as made in the locale this
    // file is normally created in.
    return m_createLocale;
}

void DatabaseFile::setLocale(const FileLocale& locale) {
    Connection& c = connection();
    Transaction t(c);
    writeLocale(c, locale);
    t.commit();
}

void DatabaseFile::writeLocale(Connection& c, const FileLocale& locale) {
    c.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (locale TEXT, collating_order INTEGER)")
               .arg(kInfoTable));
    // Clearing first keeps the table at one row. Both callers wrap this in a transaction, so the
    // delete and the insert are committed together.
    c.exec(QStringLiteral("DELETE FROM %1").arg(kInfoTable));
    Statement st = c.prepare(
        QStringLiteral("INSERT INTO %1 (locale, collating_order) VALUES (?1, ?2)").arg(kInfoTable));
    st.bind(1, locale.locale).bind(2, locale.collatingOrder).run();
}

} // namespace tandril::storage
