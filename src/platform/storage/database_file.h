// One database file: its path (read each time, so a caller can point it elsewhere for a call),
// the locale it is created with, and the one connection to it, opened on first use and kept.
// The file's locale string and collating order live in a one-row table of the file itself.
#pragma once

#include "platform/storage/sqlite.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>

namespace tandril::storage {

struct FileLocale {
    QString locale;     // as the program passes it: ";LANGID=0x0419;CP=1251;COUNTRY=0"
    int collatingOrder; // 1049 Cyrillic, 1033 general
};

class DatabaseFile {
public:
    static const QString kInfoTable;

    DatabaseFile(std::function<QString()> path, FileLocale createLocale);

    QString path() const { return m_path(); }
    bool exists() const;

    // Creates the file with its locale when none exists; returns true when it created one.
    bool create();
    // The open connection; opens the existing file first. A missing file is an error: files
    // are created only by create().
    Connection& connection();
    void close();
    bool isOpen() const { return m_connection.isOpen(); }

    // What a table store has verified on this connection (table there, indexes built); a
    // reconnect, or a change by any store to the table's structure, forgets it.
    bool isChecked(const QString& table, std::uint64_t store) const;
    void setChecked(const QString& table, std::uint64_t store);
    void forget(const QString& table);
    // Changes whenever anything checked is forgotten: a store that saw this value at its last
    // check has nothing to look at again.
    std::uint64_t generation() const { return m_generation; }

    FileLocale locale();
    void setLocale(const FileLocale& locale);

private:
    static void writeLocale(Connection& c, const FileLocale& locale);

    std::function<QString()> m_path;
    FileLocale m_createLocale;
    Connection m_connection;
    QHash<QString, QSet<std::uint64_t>> m_checked;
    std::uint64_t m_generation = 1;
};

} // namespace tandril::storage
