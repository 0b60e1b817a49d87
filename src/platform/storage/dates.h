// Dates as the files hold them: ISO text, "yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss". The zero
// date 30.12.1899 stands for "no date"; an empty or unreadable column reads as the zero date.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace tandril::storage {

inline QDate zeroDate() {
    return QDate(1899, 12, 30);
}
inline QDateTime zeroDateTime() {
    return QDateTime(zeroDate(), QTime(0, 0));
}
inline bool isZeroDate(const QDate& d) {
    return !d.isValid() || d == zeroDate();
}

QString storedDate(const QDate& d);
QString storedDateTime(const QDateTime& dt);
QDate loadDate(const QString& text);
// The date of a stored text ("yyyy-MM-dd", a time after it allowed); an invalid QDate where
// loadDate would give the zero date for want of one.
QDate readStoredDate(const QString& text);
QDateTime loadDateTime(const QString& text);

} // namespace tandril::storage
