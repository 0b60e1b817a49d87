// Plain files as the program uses them: existence, delete, rename, the current folder, and
// whole Windows-1251 text files with CR LF line ends.
#pragma once

#include <QString>
#include <QStringList>

namespace tandril::files {

bool exists(const QString& path);
bool remove(const QString& path);
// Fails (false) when the target exists.
bool rename(const QString& from, const QString& to);
QString currentFolder();

// Reads the lines of a 1251 text file (CR LF or LF); false when it cannot be read.
bool readLines(const QString& path, QStringList& lines);
// Writes the lines, each ended by CR LF, replacing the file only once all is written.
// `unmapped` counts characters that had no 1251 byte and were written as "?".
bool writeLines(const QString& path, const QStringList& lines, int* unmapped = nullptr);

} // namespace tandril::files
