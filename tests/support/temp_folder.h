// A fresh program folder for one test: the two database paths point into it, and every
// connection is closed again when the test ends. A start-up in it takes the folder's lock,
// which is given up before the folder is removed: the lock file goes with the folder, and a
// lock released after that could not remove its file.
#pragma once

#include "core/database.h"
#include "core/folder_lock.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tandril::test {

class TempProgramFolder {
public:
    explicit TempProgramFolder(const QString& sub = QStringLiteral("папка с. точки"))
        : m_dir(QDir::tempPath() + QStringLiteral("/tandril-XXXXXX")) {
        QDir(m_dir.path()).mkpath(sub);
        m_path = QDir(m_dir.path()).filePath(sub);
        core::CloseDatabases();
        core::SetProgramFolder(m_path);
    }
    ~TempProgramFolder() {
        core::CloseDatabases();
        const QString locked = core::LockedDataFolder();
        const QString root = QDir::cleanPath(m_dir.path());
        if (!locked.isEmpty() && (locked == root || locked.startsWith(root + QChar(u'/')))) {
            core::ReleaseDataFolder();
        }
    }

    const QString& path() const { return m_path; }
    QString file(const QString& name) const { return QDir(m_path).filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Puts exactly these bytes into the file at `path`; false when it could not be written.
inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace tandril::test
