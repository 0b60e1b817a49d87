// Windows-1251, the code page of the program's text files. A character with no 1251 byte is
// written as "?" and counted, so that the caller can tell the user.
#pragma once

#include <QByteArray>
#include <QString>

namespace tandril::codec {

QByteArray toWindows1251(const QString& text, int* unmapped = nullptr);
QString fromWindows1251(const QByteArray& bytes);
// The same into `out`, whose room is kept from call to call (a reader of many lines).
void fromWindows1251(const QByteArray& bytes, QString& out);

} // namespace tandril::codec
