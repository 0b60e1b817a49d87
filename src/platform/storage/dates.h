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

// A date and time of day as the files hold them, with no time zone: reading or writing one
// never asks the zone database (a local QDateTime does, and glibc may read the zone file
// from disk each time). Made from a QDateTime by its date and its time of day.
class DateTime {
public:
    DateTime() = default;
    DateTime(const QDate& date, const QTime& time) : m_date(date), m_time(time) {}
    // Implicit: a moment of the clock (a posting) stands for its reading.
    DateTime(const QDateTime& moment) : m_date(moment.date()), m_time(moment.time()) {}

    QDate date() const { return m_date; }
    QTime time() const { return m_time; }
    void setTime(const QTime& time) { m_time = time; }
    bool isValid() const { return m_date.isValid(); }
    // The same reading as a local date and time.
    QDateTime toLocal() const { return QDateTime(m_date, m_time.isValid() ? m_time : QTime(0, 0)); }

    friend bool operator==(const DateTime&, const DateTime&) = default;

private:
    QDate m_date;
    QTime m_time;
};

inline DateTime zeroDateTime() {
    return DateTime(zeroDate(), QTime(0, 0));
}
inline bool isZeroDate(const QDate& d) {
    return !d.isValid() || d == zeroDate();
}

QString storedDate(const QDate& d);
QString storedDateTime(const DateTime& dt);
QDate loadDate(const QString& text);
// The date of a stored text ("yyyy-MM-dd", a time after it allowed); an invalid QDate where
// loadDate would give the zero date for want of one.
QDate readStoredDate(const QString& text);
DateTime loadDateTime(const QString& text);

} // namespace tandril::storage
