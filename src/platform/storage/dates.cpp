/*
 * Converts dates between Qt values and the text kept in the files. On writing, an invalid date
 * becomes the zero date. On reading, parseIsoDate does the work for all three readers: loadDate
 * and loadDateTime replace an invalid result with the zero date, while readStoredDate hands it on,
 * so that its caller can tell the two apart.
 */
#include "platform/storage/dates.h"

namespace tandril::storage {

namespace {

// Reads `count` digits at `at`; -1 when any is not a digit. Done by hand: Qt's format parser
// consults the time zone for every call, which a walk over 100 000 rows cannot afford.
int digits(const QString& t, qsizetype at, int count) {
    // Checked before the loop because at() must not be asked for a position past the end.
    if (at + count > t.size()) {
        return -1;
    }
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const QChar c = t.at(at + i);
        if (c < QChar(u'0') || c > QChar(u'9')) {
            return -1;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QDate parseIsoDate(const QString& t) {
    // Only a minimum length is asked for, so a text with a time after the date yields its date
    // too.
    if (t.size() < 10 || t.at(4) != QChar(u'-') || t.at(7) != QChar(u'-')) {
        return {};
    }
    return QDate(digits(t, 0, 4), digits(t, 5, 2), digits(t, 8, 2));
}

} // namespace

QString storedDate(const QDate& d) {
    const QDate v = d.isValid() ? d : zeroDate();
    int year = 0;
    int month = 0;
    int day = 0;
    v.getDate(&year, &month, &day);
    // Every row written carries its dates: the figures are put in place by hand.
    if (year >= 1 && year <= 9999) {
        // Each figure is cut out by division: 2008 gives 2, 20 % 10 = 0, 200 % 10 = 0 and 8. The
        // limit of 9999 keeps the first one a single digit.
        const char16_t text[10] = {char16_t(u'0' + year / 1000),
                                   char16_t(u'0' + year / 100 % 10),
                                   char16_t(u'0' + year / 10 % 10),
                                   char16_t(u'0' + year % 10),
                                   u'-',
                                   char16_t(u'0' + month / 10),
                                   char16_t(u'0' + month % 10),
                                   u'-',
                                   char16_t(u'0' + day / 10),
                                   char16_t(u'0' + day % 10)};
        // The array has no closing NUL, so the length must be given; the string copies the
        // characters before the array goes away.
        return QString(reinterpret_cast<const QChar*>(text), 10);
    }
    return QStringLiteral("%1-%2-%3")
        .arg(v.year(), 4, 10, QChar(u'0'))
        .arg(v.month(), 2, 10, QChar(u'0'))
        .arg(v.day(), 2, 10, QChar(u'0'));
}

QString storedDateTime(const DateTime& dt) {
    if (!dt.isValid()) {
        return storedDate(zeroDate());
    }
    const QTime t = dt.time();
    // Midnight and a missing time are both stored as the date alone, and loadDateTime reads either
    // back as midnight. Milliseconds are not written.
    if (!t.isValid() || t == QTime(0, 0)) {
        return storedDate(dt.date());
    }
    return storedDate(dt.date()) + QStringLiteral(" %1:%2:%3")
                                       .arg(t.hour(), 2, 10, QChar(u'0'))
                                       .arg(t.minute(), 2, 10, QChar(u'0'))
                                       .arg(t.second(), 2, 10, QChar(u'0'));
}

QDate loadDate(const QString& text) {
    const QDate d = parseIsoDate(text.trimmed());
    return d.isValid() ? d : zeroDate();
}

QDate readStoredDate(const QString& text) {
    return parseIsoDate(text.trimmed());
}

DateTime loadDateTime(const QString& text) {
    const QString t = text.trimmed();
    const QDate d = parseIsoDate(t);
    if (!d.isValid()) {
        return zeroDateTime();
    }
    QTime time(0, 0);
    // In "2008-03-05 14:30:15", 19 characters long, the hours start at 11, the minutes at 14 and
    // the seconds at 17. A shorter text or an impossible time keeps the date and leaves midnight.
    if (t.size() >= 19 && t.at(10) == QChar(u' ')) {
        const QTime parsed(digits(t, 11, 2), digits(t, 14, 2), digits(t, 17, 2));
        if (parsed.isValid()) {
            time = parsed;
        }
    }
    return DateTime(d, time);
}

} // namespace tandril::storage
