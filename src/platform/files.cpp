#include "platform/files.h"

#include "platform/codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tandril::files {

bool exists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool remove(const QString& path) {
    return QFile::remove(path);
}

bool rename(const QString& from, const QString& to) {
    return QFile::rename(from, to);
}

QString currentFolder() {
    return QDir::currentPath();
}

std::vector<Volume> mountedVolumes() {
    static const QSet<QByteArray> skipped{"tmpfs",  "devtmpfs", "ramfs",  "squashfs",
                                          "proc",   "sysfs",    "cgroup", "cgroup2",
                                          "devpts", "efivarfs", "autofs", "overlay_lower"};
    std::vector<Volume> out;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady() || skipped.contains(v.fileSystemType())) {
            continue;
        }
        const QString root = v.rootPath();
        const bool removable = root.startsWith(QStringLiteral("/media/")) ||
                               root.startsWith(QStringLiteral("/run/media/")) ||
                               root.startsWith(QStringLiteral("/mnt/"));
        QString name = v.name();
        if (name.isEmpty()) {
            name = root == QStringLiteral("/") ? root : QFileInfo(root).fileName();
        }
        out.push_back({root, name, removable});
    }
    std::stable_sort(out.begin(), out.end(), [](const Volume& a, const Volume& b) {
        if (a.removable != b.removable) {
            return a.removable;
        }
        return a.root < b.root;
    });
    return out;
}

QString startPlace(const std::vector<Volume>& volumes, const QString& lastChosen) {
    if (!volumes.empty() && volumes.front().removable) {
        return volumes.front().root;
    }
    if (!lastChosen.isEmpty() && QFileInfo(lastChosen).isDir() && !QDir(lastChosen).isRoot()) {
        return lastChosen;
    }
    return QDir::homePath();
}

QString findInFolder(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile()) {
        return dir.filePath(name);
    }
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return dir.filePath(entry);
        }
    }
    return {};
}

bool readLines(const QString& path, QStringList& lines) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray all = file.readAll();
    lines.clear();
    if (all.isEmpty()) {
        return true;
    }
    QList<QByteArray> raw = all.split('\n');
    if (raw.last().isEmpty()) {
        raw.removeLast();
    }
    for (QByteArray& line : raw) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        lines << codec::fromWindows1251(line);
    }
    return true;
}

bool writeLines(const QString& path, const QStringList& lines, int* unmapped) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    int missing = 0;
    for (const QString& line : lines) {
        int here = 0;
        if (!writeWhole(file, codec::toWindows1251(line + QStringLiteral("\r\n"), &here))) {
            file.cancelWriting(); // the commit below then only removes the new file
            break;
        }
        missing += here;
    }
    if (unmapped != nullptr) {
        *unmapped = missing;
    }
    return commitWhole(file);
}

bool writeWhole(QFileDevice& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            return false;
        }
        done += n;
    }
    return file.error() == QFileDevice::NoError;
}

bool commitWhole(QSaveFile& file, WriteFailure* why) {
    // QSaveFile renames even when the flush inside commit() fails: flush and check first, until
    // nothing is left in the buffer (a flush writes one block of it).
    bool flushed = file.error() == QFileDevice::NoError;
    while (flushed && file.bytesToWrite() > 0) {
        flushed = file.flush();
    }
    if (!flushed || !file.flush() || file.error() != QFileDevice::NoError) {
        if (why != nullptr) {
            *why = writeFailureOf(file);
        }
        // Cancelled, the commit only removes the new file.
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!file.commit()) {
        if (why != nullptr) {
            *why = writeFailureOf(file);
        }
        return false;
    }
    return true;
}

namespace {

StepHook& stepHook() {
    static StepHook hook;
    return hook;
}

bool syncPath(const QString& path, int flags) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), flags | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace

void setStepHook(StepHook hook) {
    stepHook() = std::move(hook);
}

bool step(const QString& name) {
    return !stepHook() || stepHook()(name);
}

QString whyNotReadable(const QString& path, const QString& system) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return QStringLiteral("няма такъв файл");
    }
    if (info.isDir()) {
        return QStringLiteral("това е папка, а не файл");
    }
    // Opened as the program would open it, so that what it may do decides (not its user id).
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno == EACCES || errno == EPERM) {
        return QStringLiteral("нямате право да го четете");
    }
    return system;
}

int folderReadError(const QString& folder, QString* why) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir != nullptr) {
        ::closedir(dir);
        return 0;
    }
    const int error = errno;
    switch (error) {
    case EACCES:
    case EPERM:
        *why = QStringLiteral("нямате право да четете папката");
        return 70;
    case ENOENT:
    case ENOTDIR:
        *why = QStringLiteral("няма такава папка");
        return 76;
    default:
        *why = QString::fromLocal8Bit(std::strerror(error));
        return 75;
    }
}

WriteBlock writeBlockOf(const QString& folder, const QString& file) {
    const QByteArray native = QFile::encodeName(folder);
    struct statvfs disk {};
    if (::statvfs(native.constData(), &disk) == 0) {
        if ((disk.f_flag & ST_RDONLY) != 0) {
            return WriteBlock::ReadOnly;
        }
        if (disk.f_bavail == 0) {
            return WriteBlock::Full;
        }
    }
    // What the program may do decides, not its user id: the effective rights.
    const auto mayWrite = [](const QByteArray& path) {
        return ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
    };
    if (!mayWrite(native)) {
        return WriteBlock::NoRight;
    }
    const QString path = QDir(folder).filePath(file);
    if (!file.isEmpty() && QFileInfo::exists(path) && !mayWrite(QFile::encodeName(path))) {
        return WriteBlock::FileLocked;
    }
    return WriteBlock::None;
}

QString writeBlockText(WriteBlock block, const QString& system) {
    switch (block) {
    case WriteBlock::ReadOnly:
        return QStringLiteral("дискът е само за четене (в него не може да се записва)");
    case WriteBlock::Full:
        return QStringLiteral("дискът е пълен");
    case WriteBlock::NoRight:
        return QStringLiteral("нямате право да записвате в папката");
    case WriteBlock::FileLocked:
        return QStringLiteral("файлът е защитен срещу запис");
    case WriteBlock::None:
        break;
    }
    return system;
}

WriteFailure writeFailureOf(const QFileDevice& file) {
    const int error = errno; // what the failed call left, before anything else sets it
    WriteFailure failure{WriteBlock::None, file.errorString()};
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        failure.block = WriteBlock::Full;
        break;
    case EROFS:
        failure.block = WriteBlock::ReadOnly;
        break;
    default: {
        // The half-written file still stands, so the disk is asked while it is as the write
        // left it.
        const QFileInfo info(file.fileName());
        failure.block = writeBlockOf(info.absolutePath(), info.fileName());
        break;
    }
    }
    return failure;
}

bool syncFile(const QString& path) {
    return step(QStringLiteral("sync ") + path) && syncPath(path, O_RDONLY);
}

bool syncFolder(const QString& folder) {
    return step(QStringLiteral("sync folder ") + folder) &&
           syncPath(folder, O_RDONLY | O_DIRECTORY);
}

QString partialCopyPath(const QString& to) {
    return to + QStringLiteral(".part");
}

bool copyDurably(const QString& from, const QString& to) {
    const QString part = partialCopyPath(to);
    if (!step(QStringLiteral("copy ") + from + QStringLiteral(" to ") + part)) {
        return false;
    }
    if (QFileInfo::exists(part) && !QFile::remove(part)) {
        return false;
    }
    if (!QFile::copy(from, part)) {
        QFile::remove(part);
        return false;
    }
    if (!syncFile(part) || !replaceDurably(part, to)) {
        QFile::remove(part);
        return false;
    }
    return true;
}

bool replaceDurably(const QString& from, const QString& to) {
    if (!step(QStringLiteral("rename ") + from + QStringLiteral(" over ") + to)) {
        return false;
    }
    // rename(2) replaces an existing target in one step; QFile::rename would refuse it.
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        return false;
    }
    return syncFolder(QFileInfo(to).absolutePath());
}

} // namespace tandril::files
