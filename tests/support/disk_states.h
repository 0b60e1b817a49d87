// Disks and rights as a user meets them, made real for a test: a small disk of its own (a
// tmpfs in a mount namespace of the test process) that can be made read-only or filled, and
// the superuser's power to read and write whatever the rights say laid down for a while.
// Each says why when the machine does not let it be made, so that the test can skip.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tandril::test {

// A tmpfs of `kilobytes` mounted on a fresh folder, in a mount namespace the test process takes
// for itself (so nothing outside it sees the disk); unmounted at the end.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes = 256) {
        if (!m_dir.isValid()) {
            m_why = QStringLiteral("no temporary folder");
            return;
        }
        if (::unshare(CLONE_NEWNS) != 0) {
            m_why = QStringLiteral("cannot take a mount namespace (unshare: %1); a read-only or "
                                   "full disk needs the right to mount")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        const QByteArray options = QByteArrayLiteral("size=") + QByteArray::number(kilobytes) + "k";
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                    options.constData()) != 0) {
            m_why = QStringLiteral("cannot mount a tmpfs: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk() {
        if (m_mounted) {
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty when the disk is there; else why not.
    const QString& whyNot() const { return m_why; }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    // Nothing can be written on it from now on.
    bool makeReadOnly() {
        return ::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Fills every free block with one file.
    void fill() {
        QFile filler(file(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly)) {
            return;
        }
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

private:
    QTemporaryDir m_dir;
    QString m_why;
    bool m_mounted = false;
};

// While it lives, the process reads and writes only what the rights of its user allow: the
// superuser's powers to pass over them are laid down (the effective set; the permitted set
// keeps them, and they are taken up again at the end).
class RightsApply {
public:
    RightsApply() {
        if (!get(m_saved)) {
            return;
        }
        __user_cap_data_struct data[2] = {m_saved[0], m_saved[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            data[cap / 32].effective &= ~(1u << (cap % 32));
        }
        m_changed = set(data);
    }
    ~RightsApply() {
        if (m_changed) {
            set(m_saved);
        }
    }
    RightsApply(const RightsApply&) = delete;
    RightsApply& operator=(const RightsApply&) = delete;

private:
    static bool get(__user_cap_data_struct* data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, data) == 0;
    }
    static bool set(__user_cap_data_struct* data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    __user_cap_data_struct m_saved[2] = {};
    bool m_changed = false;
};

} // namespace tandril::test
