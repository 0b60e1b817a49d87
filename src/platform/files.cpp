#include "platform/files.h"

#include "platform/codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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
    WholeFileWriter file(path);
    if (!file.open()) {
        return false;
    }
    int missing = 0;
    for (const QString& line : lines) {
        int here = 0;
        if (!file.write(codec::toWindows1251(line + QStringLiteral("\r\n"), &here))) {
            return false;
        }
        missing += here;
    }
    if (unmapped != nullptr) {
        *unmapped = missing;
    }
    return file.commit();
}

namespace {

StepHook& stepHook() {
    static StepHook hook;
    return hook;
}

StepHook& rightsHook() {
    static StepHook hook;
    return hook;
}

// Whether the disk and the user let a new file's rights or group be set; only the rights hook
// says no.
bool rightsMayBeSet(const QString& name) {
    return !rightsHook() || rightsHook()(name);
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

void setRightsHook(StepHook hook) {
    rightsHook() = std::move(hook);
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

WriteFailure writeFailureOf(int error) {
    switch (error) {
    case ENOSPC:
        return {WriteBlock::Full, error};
    case EROFS:
        return {WriteBlock::ReadOnly, error};
    case EACCES:
    case EPERM:
        return {WriteBlock::NoRight, error};
    default:
        return {WriteBlock::None, error};
    }
}

QString WriteFailure::text() const {
    const auto own = [this] {
        switch (error) {
        case EDQUOT:
            return QStringLiteral("мястото, отредено за вас на диска, е изчерпано");
        case EIO:
            return QStringLiteral("дискът не можа да запише данните (грешка на устройството: "
                                  "повреден или изваден носител)");
        case EFBIG:
            return QStringLiteral("файлът стана по-голям, отколкото може да се запише на този "
                                  "диск");
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("папката не е намерена");
        case EISDIR:
            return QStringLiteral("с това име има папка");
        case ENAMETOOLONG:
            return QStringLiteral("пътят до файла е твърде дълъг");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("отворени са твърде много файлове");
        case ENOMEM:
            return QStringLiteral("няма достатъчно памет");
        case ENODEV:
        case ENXIO:
            return QStringLiteral("устройството не е достъпно");
        case ETXTBSY:
        case EBUSY:
            return QStringLiteral("файлът е зает от друга програма");
        default:
            return QStringLiteral("системата отказа записа (грешка %1)").arg(error);
        }
    };
    return writeBlockText(block, own());
}

namespace {

// How much a writer gathers before it hands it to the disk.
constexpr qsizetype kWriteBuffer = 1 << 16;

// Gives the new file `fd`, made to replace or copy `target`, the rights of that file (`old`)
// where the disk lets them be set.
void keepRights(int fd, const QByteArray& target, const struct stat& old) {
    // A disk whose files have the rights it was mounted with (FAT, exFAT or NTFS mounted for
    // every user, a network share mounted for another user) refuses to change them to a user
    // who does not own its files: the new file then has that disk's rights, as every file
    // there, and the write goes on. The rights hook refuses them as such a disk does.
    if (!rightsMayBeSet(QStringLiteral("rights ") + QFile::decodeName(target))) {
        return;
    }
    // The group first, so that the rights the old file gave its group go to that group where
    // the user may keep it (a member of it); changing the group clears bits that the rights
    // below set again. The rights hook refuses the change as a group the user is no member
    // of does.
    struct stat made {};
    const bool sameGroup = ::fstat(fd, &made) == 0 && made.st_gid == old.st_gid;
    const bool groupKept =
        sameGroup || (rightsMayBeSet(QStringLiteral("group ") + QFile::decodeName(target)) &&
                      ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0);
    mode_t rights = old.st_mode & 07777;
    if (!groupKept) {
        // The user is no member of the old group: the file stays in the user's own group, which
        // the old file named no more than it named everyone else. That group gets what others
        // had: a file read by all stays readable by the user's colleagues, and a file kept from
        // others is kept from them too.
        const mode_t others = rights & S_IRWXO;
        rights = (rights & ~mode_t(S_IRWXG | S_ISGID)) | mode_t(others << 3);
    }
    ::fchmod(fd, rights);
}

// The one way a file is made for the place of a data file, or as a copy of one: see
// createWithRightsOf. `old` is the stat of `model`, or null where there is none.
int createFor(const QByteArray& path, const QByteArray& model, const struct stat* old) {
    // In the place of an old file it is the user's alone until it has the old one's rights:
    // made with wider ones and narrowed after, it could be opened in between by someone the old
    // file kept out, who would read all that is written after through that handle. With no old
    // file it has from the start the rights every new file of the user gets, and keeps them.
    const mode_t rights = old != nullptr ? S_IRUSR | S_IWUSR : 0666;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rights);
    if (fd >= 0 && old != nullptr) {
        keepRights(fd, model, *old);
    }
    return fd;
}

// Writes all of `size` bytes; false with errno set.
bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(size));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            // A disk that takes nothing has no room for it.
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

bool createWithRightsOf(const QString& path, const QString& model) {
    const QByteArray native = QFile::encodeName(model);
    struct stat old {};
    const bool existed = ::stat(native.constData(), &old) == 0;
    const int fd = createFor(QFile::encodeName(path), native, existed ? &old : nullptr);
    if (fd < 0) {
        return false;
    }
    return ::close(fd) == 0;
}

WholeFileWriter::WholeFileWriter(const QString& path) {
    const QFileInfo info(path);
    // The file a link points to is replaced, not the link.
    const QString target = info.isSymLink() && !info.canonicalFilePath().isEmpty()
                               ? info.canonicalFilePath()
                               : info.absoluteFilePath();
    m_target = QFile::encodeName(target);
}

WholeFileWriter::~WholeFileWriter() {
    removeNew();
}

bool WholeFileWriter::open() {
    // A file the user may not change is not replaced behind its back, though the folder would
    // let a rename do it.
    struct stat old {};
    const bool existed = ::stat(m_target.constData(), &old) == 0;
    if (existed && ::faccessat(AT_FDCWD, m_target.constData(), W_OK, AT_EACCESS) != 0) {
        const int error = errno;
        return fail(error, error == EACCES || error == EPERM ? WriteBlock::FileLocked
                                                             : writeFailureOf(error).block);
    }
    // The new file is named as its target with a suffix of its own; made anew (never an old
    // file of that name), with the old one's rights.
    for (int attempt = 0; m_fd < 0; ++attempt) {
        m_new = m_target + '.' +
                QByteArray::number(QRandomGenerator::global()->generate(), 36).right(6);
        m_fd = createFor(m_new, m_target, existed ? &old : nullptr);
        if (m_fd < 0 && (errno != EEXIST || attempt == 16)) {
            const int error = errno;
            m_new.clear();
            return fail(error);
        }
    }
    m_buffer.reserve(kWriteBuffer);
    return true;
}

bool WholeFileWriter::write(const QByteArray& bytes) {
    if (m_failed || m_fd < 0) {
        return false;
    }
    if (m_buffer.size() + bytes.size() > kWriteBuffer) {
        if (!writeOut(m_buffer.constData(), m_buffer.size())) {
            return false;
        }
        m_buffer.resize(0);
        if (bytes.size() > kWriteBuffer) {
            return writeOut(bytes.constData(), bytes.size());
        }
    }
    m_buffer.append(bytes);
    return true;
}

bool WholeFileWriter::writeOut(const char* data, qsizetype size) {
    return writeAll(m_fd, data, size) || fail(errno);
}

bool WholeFileWriter::commit() {
    if (m_failed || m_fd < 0) {
        return false;
    }
    if (!writeOut(m_buffer.constData(), m_buffer.size())) {
        return false;
    }
    m_buffer.resize(0);
    // A disk that keeps written blocks in its memory tells of a lack of room only here.
    if (::fsync(m_fd) != 0) {
        return fail(errno);
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        return fail(errno);
    }
    if (::rename(m_new.constData(), m_target.constData()) != 0) {
        return fail(errno);
    }
    m_new.clear();
    // The new name on the disk as well; the file is whole under it whatever this finds.
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(m_target)).path());
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void WholeFileWriter::cancel() {
    m_failed = true;
    removeNew();
}

bool WholeFileWriter::fail(int error, WriteBlock block) {
    // The first failure is the one told: the clean-up below sets errno again.
    if (!m_failed) {
        m_failure = writeFailureOf(error);
        if (block != WriteBlock::None) {
            m_failure.block = block;
        }
    }
    m_failed = true;
    removeNew();
    return false;
}

void WholeFileWriter::removeNew() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_new.isEmpty()) {
        ::unlink(m_new.constData());
        m_new.clear();
    }
}

bool syncFile(const QString& path) {
    return step(QStringLiteral("sync ") + path) && syncPath(path, O_RDONLY);
}

bool syncFolder(const QString& folder) {
    return step(QStringLiteral("sync folder ") + folder) &&
           syncPath(folder, O_RDONLY | O_DIRECTORY);
}

namespace {

// Copies the bytes of `from` into the new file `to`, which takes the rights of `from`.
bool copyInto(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return false;
    }
    struct stat old {};
    const int out = ::fstat(in, &old) == 0 ? createFor(QFile::encodeName(to), source, &old) : -1;
    bool copied = out >= 0;
    QByteArray buffer(kWriteBuffer, Qt::Uninitialized);
    while (copied) {
        const ssize_t n = ::read(in, buffer.data(), std::size_t(buffer.size()));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            copied = n == 0;
            break;
        }
        copied = writeAll(out, buffer.constData(), n);
    }
    ::close(in);
    return out >= 0 && ::close(out) == 0 && copied;
}

} // namespace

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
    if (!copyInto(from, part)) {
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
