// A fresh program folder for one test: the two database paths point into it, and every
// connection is closed again when the test ends.
#pragma once

#include "core/database.h"

#include <QDir>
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
    ~TempProgramFolder() { core::CloseDatabases(); }

    const QString& path() const { return m_path; }
    QString file(const QString& name) const { return QDir(m_path).filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace tandril::test
