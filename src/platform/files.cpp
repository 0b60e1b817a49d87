#include "platform/files.h"

#include "platform/codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
        file.write(codec::toWindows1251(line, &here));
        file.write("\r\n");
        missing += here;
    }
    if (unmapped != nullptr) {
        *unmapped = missing;
    }
    return file.commit();
}

} // namespace tandril::files
