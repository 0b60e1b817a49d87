// A settings folder and a home of the test run's own, in a temporary folder removed when the
// run ends: what Qt saves (a file dialog's columns and history) is read and written there, so
// the user's own settings neither change what a test sees nor are changed by a test run. Made
// in main before the application object, since Qt reads these places once. The display stays
// reachable: where the user's X cookie is found by the home (XAUTHORITY unset, the cookie in
// ~/.Xauthority), the run is pointed at the real home's file before its home moves.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tandril::test {

class OwnSettings {
public:
    OwnSettings() : m_dir(QDir::tempPath() + QStringLiteral("/tandril-settings-XXXXXX")) {
        // An XAUTHORITY that is set, even empty, is what X reads instead of the home: kept.
        const QByteArray home = qgetenv("HOME");
        if (!qEnvironmentVariableIsSet("XAUTHORITY") && !home.isEmpty()) {
            const QString cookie = QFile::decodeName(home) + QStringLiteral("/.Xauthority");
            if (QFileInfo::exists(cookie)) {
                qputenv("XAUTHORITY", QFile::encodeName(cookie));
            }
        }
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
