#include "platform/storage/dates.h"

namespace tandril::storage {

QString storedDate(const QDate& d) {
    return (d.isValid() ? d : zeroDate()).toString(QStringLiteral("yyyy-MM-dd"));
}

QString storedDateTime(const QDateTime& dt) {
    if (!dt.isValid()) {
        return storedDateTime(zeroDateTime());
    }
    if (dt.time() == QTime(0, 0)) {
        return storedDate(dt.date());
    }
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime loadDateTime(const QString& text) {
    const QString t = text.trimmed();
    QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        dt = d.isValid() ? QDateTime(d, QTime(0, 0)) : zeroDateTime();
    }
    return dt;
}

QDate loadDate(const QString& text) {
    return loadDateTime(text).date();
}

} // namespace tandril::storage
