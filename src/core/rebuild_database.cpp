/*
 * Upgrades the firm table of the main database, with a backup of the file secured first. The
 * databases are closed, an identical backup is looked for, and a new copy is made only when none
 * is found. Without a backup the upgrade is not started. A failed copy or a storage error during
 * the upgrade is shown to the user and returns false.
 */
#include "core/rebuild_database.h"

#include "core/database.h"
#include "core/firma.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/storage/storage_error.h"
#include "platform/ui/message_door.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tandril::core {

namespace {

void tellFailure(const QString& why) {
    ui::message(QStringLiteral("Базата данни не е обновена до новата версия:\n") + why +
                    QStringLiteral("\nФайлът ") + MainDbPath +
                    QStringLiteral(" е оставен непроменен."),
                ui::Buttons::Ok, ui::Icon::Critical);
}

// With equal sizes checked first, reaching the end of one file means the other has ended too. A
// file that cannot be opened counts as different.
bool sameContents(const QString& a, const QString& b) {
    QFile fa(a);
    QFile fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) {
        return false;
    }
    constexpr qint64 chunk = 1 << 20;
    while (!fa.atEnd()) {
        if (fa.read(chunk) != fb.read(chunk)) {
            return false;
        }
    }
    return true;
}

// An earlier backup that already holds the file as it is now: an upgrade that failed at an
// earlier start must not leave a new copy at every start.
QString identicalBackup(const QString& folder) {
    const QDir dir(folder);
    // The patterns must match every name RebuildBackupPath can give, or an identical backup goes
    // unnoticed and another copy is made.
    for (const QString& name : dir.entryList(
             {QStringLiteral("Tandril.bak"), QStringLiteral("Tandril-*.bak")}, QDir::Files)) {
        if (sameContents(MainDbPath, dir.filePath(name))) {
            return dir.filePath(name);
        }
    }
    return {};
}

} // namespace

// Tries the plain name, then the stamped one, then the stamp with -2, -3 and so on, so the path
// returned names no existing file.
QString RebuildBackupPath(const QString& folder, const QDateTime& now) {
    const QDir dir(folder);
    QString path = dir.filePath(QStringLiteral("Tandril.bak"));
    if (!QFileInfo::exists(path)) {
        return path;
    }
    const QString stamp = now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    path = dir.filePath(QStringLiteral("Tandril-%1.bak").arg(stamp));
    for (int n = 2; QFileInfo::exists(path); ++n) {
        path = dir.filePath(QStringLiteral("Tandril-%1-%2.bak").arg(stamp).arg(n));
    }
    return path;
}

bool RebuildDatabase() {
    // The file is copied closed, so that the copy holds everything written so far.
    CloseDatabases();
    const QString backup = RebuildBackupPath(ProgramFolder, clock::now());
    if (identicalBackup(ProgramFolder).isEmpty() && !files::copyDurably(MainDbPath, backup)) {
        tellFailure(QStringLiteral("архивното копие ") + backup +
                    QStringLiteral(" не можа да бъде създадено."));
        return false;
    }
    try {
        UpgradeFirmaTable();
    } catch (const storage::StorageError& e) {
        CloseDatabases();
        tellFailure(e.boxText());
        return false;
    }
    ReadFirma();
    // False is possible here without a message from tellFailure: the flag is looked at after the
    // firm data is read again.
    return !FirmaOutdated;
}

} // namespace tandril::core
