#include "platform/regional.h"

#include "platform/clock.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

namespace tandril::regional {

namespace {

const std::array<QString, 12>& monthNames() {
    static const std::array<QString, 12> names = {
        QStringLiteral("януари"),   QStringLiteral("февруари"), QStringLiteral("март"),
        QStringLiteral("април"),    QStringLiteral("май"),      QStringLiteral("юни"),
        QStringLiteral("юли"),      QStringLiteral("август"),   QStringLiteral("септември"),
        QStringLiteral("октомври"), QStringLiteral("ноември"),  QStringLiteral("декември")};
    return names;
}

bool isAsciiDigits(const QString& s) {
    if (s.isEmpty()) {
        return false;
    }
    for (const QChar c : s) {
        if (c < QChar(u'0') || c > QChar(u'9')) {
            return false;
        }
    }
    return true;
}

// The year as written: one, two or four digits; three digits are not a year we accept.
int yearFromText(const QString& s) {
    if (s.size() == 1 || s.size() == 2) {
        return completeYear(s.toInt());
    }
    if (s.size() == 4) {
        return s.toInt();
    }
    return 0;
}

QDate dateOf(int year, int month, int day) {
    // QDate has no year 0; it would also take negative years, which no text gives here.
    if (year < 1) {
        return {};
    }
    return QDate(year, month, day);
}

QDate parseNumericDate(const QString& text) {
    QString normalized = text;
    normalized.replace(QChar(u'/'), QChar(u'.')).replace(QChar(u'-'), QChar(u'.'));
    const QStringList parts = normalized.split(QChar(u'.'));
    if (parts.size() != 3) {
        return {};
    }
    for (const QString& p : parts) {
        if (!isAsciiDigits(p) || p.size() > 4) {
            return {};
        }
    }
    if (parts[0].size() == 4) {
        if (parts[1].size() > 2 || parts[2].size() > 2) {
            return {};
        }
        return dateOf(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    }
    if (parts[0].size() > 2 || parts[1].size() > 2) {
        return {};
    }
    return dateOf(yearFromText(parts[2]), parts[1].toInt(), parts[0].toInt());
}

QDate parseLongDate(const QString& text) {
    const QStringList parts = text.split(QChar(u' '), Qt::SkipEmptyParts);
    if (parts.size() != 3 || !isAsciiDigits(parts[0]) || parts[0].size() > 2 ||
        !isAsciiDigits(parts[2]) || parts[2].size() != 4) {
        return {};
    }
    const QString month = parts[1].toLower();
    const auto& names = monthNames();
    for (int i = 0; i < 12; ++i) {
        if (month == names[static_cast<size_t>(i)]) {
            return dateOf(parts[2].toInt(), i + 1, parts[0].toInt());
        }
    }
    return {};
}

} // namespace

QString upper(const QString& text) {
    // Qt's own upper case goes through the full special-casing tables, too slow for a find
    // list over a hundred thousand names. Latin and Cyrillic letters map one to one, so they
    // take this short path; a text with any other character goes to Qt whole.
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x80) {
            to[i] = QChar(c >= u'a' && c <= u'z' ? char16_t(c - 32) : c);
        } else if (c >= 0x0400 && c <= 0x04FF) {
            to[i] = QChar(QChar::toUpper(char32_t(c)));
        } else {
            return text.toUpper();
        }
    }
    return out;
}

int compareText(const QString& a, const QString& b) {
    // Unicode puts the Bulgarian letters in alphabet order (Ъ before Ь before Ю), and the
    // Russian-only Ы and Э between them do not occur in Bulgarian names.
    const int folded = upper(a).compare(upper(b));
    if (folded != 0) {
        return folded;
    }
    return a.compare(b);
}

QChar dateSeparator() {
    return QChar(u'.');
}

QChar decimalSeparator() {
    return QChar(u',');
}

bool pointReadsTwoWays(QStringView number) {
    const auto digits = [](QStringView part) {
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) {
            return c >= QChar(u'0') && c <= QChar(u'9');
        });
    };
    const qsizetype at = number.indexOf(QChar(u'.'));
    if (at < 1 || at > 3 || number.count(QChar(u'.')) != 1 || number.size() - at - 1 != 3) {
        return false;
    }
    return digits(number.left(at)) && digits(number.mid(at + 1)) && number.front() != QChar(u'0');
}

WholeNumber readWholeNumber(const QString& text, Fraction fraction) {
    static const QRegularExpression comma(
        QStringLiteral("^[+-]?(\\d+([%1]\\d*)?|[%1]\\d+)$").arg(decimalSeparator()));
    static const QRegularExpression typed(
        QStringLiteral("^[+-]?(\\d+([.%1]0*)?|[.%1]0+)$").arg(decimalSeparator()));
    const QString token = text.trimmed();
    if (!(fraction == Fraction::Rounded ? comma : typed).match(token).hasMatch()) {
        return {0, WholeNumber::Error::NotANumber};
    }
    // Typed: "1.000" is a thousand as often as one, whichever the box could hold.
    const bool signed_ = token.startsWith(QChar(u'-')) || token.startsWith(QChar(u'+'));
    if (fraction == Fraction::Refused && pointReadsTwoWays(QStringView(token).mid(signed_))) {
        return {0, WholeNumber::Error::NotANumber};
    }
    QString dotted = token;
    dotted.replace(decimalSeparator(), QChar(u'.'));
    const double value = std::nearbyint(dotted.toDouble());
    if (!(value >= -32768.0 && value <= 32767.0)) {
        return {0, WholeNumber::Error::OutOfRange};
    }
    return {std::int16_t(value), WholeNumber::Error::None};
}

namespace {

int firstYearOfWindow() {
    return clock::today().year() - kYearsBack;
}

} // namespace

int completeYear(int shortYear) {
    // A fixed century would turn a date a few years ahead into one a century back as the
    // years pass; the window moves with the program's clock instead.
    const int first = firstYearOfWindow();
    const int year = first / 100 * 100 + shortYear;
    return year < first ? year + 100 : year;
}

bool inYearWindow(const QDate& date) {
    const int first = firstYearOfWindow();
    return date.isValid() && date.year() >= first && date.year() <= first + 99;
}

QString shortDate(const QDate& date) {
    if (!date.isValid()) {
        return {};
    }
    const QChar sep = dateSeparator();
    return QString::number(date.day()).rightJustified(2, QChar(u'0')) + sep +
           QString::number(date.month()).rightJustified(2, QChar(u'0')) + sep +
           QString::number(date.year()).rightJustified(4, QChar(u'0'));
}

QString monthName(int month) {
    if (month < 1 || month > 12) {
        return {};
    }
    return monthNames()[static_cast<size_t>(month - 1)];
}

QString longDate(const QDate& date) {
    if (!date.isValid()) {
        return {};
    }
    return QString::number(date.day()).rightJustified(2, QChar(u'0')) + QChar(u' ') +
           monthName(date.month()) + QChar(u' ') +
           QString::number(date.year()).rightJustified(4, QChar(u'0')) + QStringLiteral(" г.");
}

QDate parseDate(const QString& text) {
    QString t = text.trimmed();
    // The long and the short date are both written with the year marker at times.
    if (t.endsWith(QStringLiteral("г."), Qt::CaseInsensitive)) {
        t.chop(2);
        t = t.trimmed();
    }
    if (t.isEmpty()) {
        return {};
    }
    if (t.contains(QChar(u' '))) {
        return parseLongDate(t);
    }
    return parseNumericDate(t);
}

} // namespace tandril::regional
