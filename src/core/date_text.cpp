/*
 * Converts dates between text and QDate, preparing the text so that the regional conversion can
 * parse it. Typed dates pass through NormalizeDate, which rewrites the caller's string, or
 * ReadTypedDate, which leaves it alone and checks the year window; both use BareDateText for
 * digits typed without separators. Stored dates pass through ReadStoredDate, which ParseStoredDate
 * wraps to give the zero date instead of an invalid one.
 */
#include "core/date_text.h"

#include "core/number_text.h"
#include "core/text_trim.h"
#include "platform/regional.h"
#include "platform/storage/dates.h"

#include <algorithm>
#include <array>

namespace tandril::core {

QString BareDateText(const QString& digits) {
    if (digits.size() != 8 && digits.size() != 6) {
        return {};
    }
    for (const QChar c : digits) {
        if (c < QChar(u'0') || c > QChar(u'9')) {
            return {};
        }
    }
    const QChar sep = regional::dateSeparator();
    // The last part takes whatever follows the month, so "01122026" keeps four year digits and
    // "011226" two.
    return digits.left(2) + sep + digits.mid(2, 2) + sep + digits.mid(4);
}

QDate ReadTypedDate(const QString& text) {
    QDate date = regional::parseDate(text);
    if (!date.isValid()) {
        date = regional::parseDate(BareDateText(text.trimmed()));
    }
    return regional::inYearWindow(date) ? date : QDate();
}

QString NormalizeDate(QString& text) {
    const QChar sep = regional::dateSeparator();
    text = trimBlanks(text).left(10);
    for (QChar& c : text) {
        if (c < QChar(u'0') || c > QChar(u'9')) {
            c = sep;
        }
    }
    // Chopping works on a copy because the test below counts separators in the unchopped text:
    // "05.03." has two and passes, "05.03" has one and gives the empty text.
    QString chopped = text;
    while (chopped.endsWith(sep)) {
        chopped.chop(1);
    }
    // The captions ask for the date as bare digits ("ддммгггг", "ддммгг").
    const QString bare = BareDateText(chopped);
    if (text.count(sep) < 2 && bare.isEmpty()) {
        return {};
    }
    text = chopped;
    const QString readable = bare.isEmpty() ? text : bare;
    const QDate date = regional::parseDate(readable);
    if (!date.isValid()) {
        return text;
    }
    return ZeroPad(date.day(), 2) + sep + ZeroPad(date.month(), 2) + sep + ZeroPad(date.year(), 4);
}

QString FormatDate(const QDate& date) {
    if (storage::isZeroDate(date)) {
        return QStringLiteral(" ");
    }
    // The printed boxes want points; the fixed regional short date is written with them.
    return regional::shortDate(date);
}

QDate ParseStoredDate(const QString& text) {
    const QDate date = ReadStoredDate(text);
    return date.isValid() ? date : storage::zeroDate();
}

QDate ReadStoredDate(const QString& text) {
    static const std::array<QString, 12> abbreviations = {
        QStringLiteral("ЯНУ"), QStringLiteral("ФЕВ"), QStringLiteral("МАР"), QStringLiteral("АПР"),
        QStringLiteral("МАЙ"), QStringLiteral("ЮНИ"), QStringLiteral("ЮЛИ"), QStringLiteral("АВГ"),
        QStringLiteral("СЕП"), QStringLiteral("ОКТ"), QStringLiteral("НОЕ"), QStringLiteral("ДЕК")};
    const QString t = trimBlanks(text);
    // Characters 3 to 5 hold the month only after a two-digit day and one separator.
    const QString m = regional::upper(t.mid(3, 3));
    if (m.isEmpty()) {
        return {};
    }
    QDate date;
    const auto found = std::find(abbreviations.begin(), abbreviations.end(), m);
    if (found != abbreviations.end()) {
        // The position in the array gives the month, so its order must stay January to December.
        const int month = static_cast<int>(found - abbreviations.begin()) + 1;
        // "05 март 2008 г." gives "05", "03" and the last seven characters "2008 г."; cutting
        // "05-03-2008 г." to ten leaves "05-03-2008".
        const QString dayMonthYear =
            (t.left(2) + QChar(u'-') + ZeroPad(month, 2) + QChar(u'-') + t.right(7)).left(10);
        date = regional::parseDate(dayMonthYear);
    } else {
        date = regional::parseDate(text);
    }
    return date;
}

} // namespace tandril::core
