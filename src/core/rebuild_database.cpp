#include "core/rebuild_database.h"

#include "core/database.h"
#include "core/firma.h"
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

} // namespace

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
    const QString backup = RebuildBackupPath(ProgramFolder, QDateTime::currentDateTime());
    if (!QFile::copy(MainDbPath, backup)) {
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
    return !FirmaOutdated;
}

} // namespace tandril::core
