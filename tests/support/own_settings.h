// A settings folder and a home of the test run's own, in a temporary folder removed when the
// run ends: what Qt saves (a file dialog's columns and history) is read and written there, so
// the user's own settings neither change what a test sees nor are changed by a test run. Made
// in main before the application object, since Qt reads these places once.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tandril::test {

class OwnSettings {
public:
    OwnSettings() : m_dir(QDir::tempPath() + QStringLiteral("/tandril-settings-XXXXXX")) {
        const QDir root(m_dir.path());
        for (const char* name : {"config", "home"}) {
            root.mkpath(QString::fromLatin1(name));
        }
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
        qputenv("HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
    }

    // The folder Qt keeps its settings in during this run.
    QString configFolder() const { return QDir(m_dir.path()).filePath(QStringLiteral("config")); }

private:
    QTemporaryDir m_dir;
};

} // namespace tandril::test
