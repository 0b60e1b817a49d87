/*
 * Holds at most one QLockFile for the whole program, together with the cleaned path of its folder.
 * LockDataFolder swaps the lock from folder to folder, ReleaseDataFolder drops it, and the two
 * text functions word a refusal for the user. The file pointer alone says whether a lock is held.
 */
#include "core/folder_lock.h"

#include "platform/files.h"

#include <QDir>
#include <QLockFile>
#include <memory>

namespace tandril::core {

namespace {

// A lock whose owner no longer runs on this machine is stale at once; one written on another
// machine (the folder copied with it) once it is this old.
constexpr int kStaleLockMs = 30000;

struct HeldLock {
    QString folder;
    std::unique_ptr<QLockFile> file;
};

HeldLock& held() {
    static HeldLock lock;
    return lock;
}

} // namespace

QString FolderLockPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral(".Tandril.lock"));
}

FolderLock LockDataFolder(const QString& folder) {
    // Cleaning makes spellings of one path compare equal: "C:/Data/x/.." becomes "C:/Data". It
    // works on the text only and does not follow links.
    const QString clean = QDir::cleanPath(folder);
    HeldLock& lock = held();
    // A repeated call for the same folder must stop here: a second QLockFile would find the
    // program's own lock and report it as another's.
    if (lock.file && lock.folder == clean) {
        return FolderLock::Taken;
    }
    // The old lock goes before the new one is tried, so after a refusal the program holds none.
    ReleaseDataFolder();
    auto file = std::make_unique<QLockFile>(FolderLockPath(clean));
    file->setStaleLockTime(kStaleLockMs);
    // A timeout of 0 tries without waiting for the holder to finish.
    if (file->tryLock(0)) {
        lock.folder = clean;
        lock.file = std::move(file);
        return FolderLock::Taken;
    }
    // Errors other than a lock already held, such as a missing permission, count as a folder that
    // cannot be written.
    return file->error() == QLockFile::LockFailedError ? FolderLock::HeldByAnother
                                                       : FolderLock::CannotWrite;
}

void ReleaseDataFolder() {
    HeldLock& lock = held();
    // Destroying the QLockFile unlocks it and removes its file.
    lock.file.reset();
    lock.folder.clear();
}

QString LockedDataFolder() {
    return held().file ? held().folder : QString();
}

QString HeldByAnotherText(const QString& folder) {
    return QStringLiteral("Програмата вече работи с данните в папката „%1“.\nПродължете в "
                          "отворената програма; второ копие върху същите данни не се стартира.")
        .arg(QDir::toNativeSeparators(folder));
}

QString CannotWriteText(const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    switch (files::writeBlockOf(folder)) {
    case files::WriteBlock::Full:
        return QStringLiteral("Дискът с папката „%1“ е пълен: програмата не може да запише там "
                              "нищо, а пази данните си в папката, от която е стартирана.\n"
                              "Освободете място на диска и стартирайте програмата отново.")
            .arg(shown);
    case files::WriteBlock::ReadOnly:
        return QStringLiteral("Дискът с папката „%1“ е само за четене, а програмата пази данните "
                              "си в папката, от която е стартирана.\nСтартирайте програмата от "
                              "папка на диск, в който може да се записва.")
            .arg(shown);
    default:
        break;
    }
    return QStringLiteral("В папката „%1“ не може да се записва, а програмата пази данните си в "
                          "папката, от която е стартирана.\nСтартирайте програмата от папка, в "
                          "която имате право да записвате.")
        .arg(shown);
}

} // namespace tandril::core
