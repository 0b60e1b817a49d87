#include "core/number_text.h"

#include "core/leading_number.h"
#include "core/text_trim.h"
#include "platform/regional.h"

#include <algorithm>
#include <limits>

namespace tandril::core {

namespace {

QString overflowText(int width) {
    return QStringLiteral("Препълва").leftJustified(width, QChar(u' '), true);
}

// The value with the given decimals, rounded half away from zero, no grouping.
QString written(storage::Currency value, int decimals, QChar separator) {
    QString text = value.toString(std::min(decimals, 4), separator);
    if (decimals > 4) {
        text += QString(decimals - 4, QChar(u'0'));
    }
    return text;
}

// A number wider than its width, negative ones included, shows the overflow text: a cut
// number would be a wrong amount on paper.
QString rightAligned(storage::Currency value, int width, int decimals, QChar separator,
                     QChar fill) {
    width = std::max(width, 0);
    decimals = std::max(decimals, 0);
    if (value.isZero()) {
        return QString(width, fill);
    }
    QString text = written(value, decimals, separator);
    if (text.size() > width) {
        return overflowText(width);
    }
    if (fill == QChar(u'0') && text.startsWith(QChar(u'-'))) {
        return QChar(u'-') + text.mid(1).rightJustified(width - 1, fill);
    }
    return text.rightJustified(width, fill);
}

bool allAsciiDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QChar(u'0') && c <= QChar(u'9'); });
}

// The whole part of a typed amount: plain digits, or digits grouped by `mark` in threes after
// a first group of one to three. Nothing when it is neither.
std::optional<QString> wholeDigits(QStringView whole, QChar mark) {
    if (mark.isNull()) {
        return allAsciiDigits(whole) ? std::optional<QString>(whole.toString()) : std::nullopt;
    }
    QString digits;
    const auto groups = whole.split(mark);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringView group = groups.at(i);
        const bool fits = i == 0 ? (group.size() >= 1 && group.size() <= 3) : group.size() == 3;
        if (!fits || !allAsciiDigits(group)) {
            return std::nullopt;
        }
        digits += group;
    }
    return digits;
}

} // namespace

storage::Currency ParseAmount(QString& text) {
    text = trimBlanks(text);
    text.replace(QChar(u','), QChar(u'.'));
    return readLeadingNumber(text).toCurrency().value_or(storage::Currency());
}

namespace {

// What a typed text reads as: an amount, no amount, or a text that reads two ways.
struct TypedReading {
    std::optional<storage::Currency> amount;
    bool ambiguous = false; // "1.000": a thousand, or one with three decimals
    bool signed_ = false;   // the text carries a sign
};

// The amount rounded to the cent from the digits as typed (never from a value already rounded
// to the fourth decimal), half a cent away from zero; nothing outside the currency range.
std::optional<storage::Currency> centsOf(bool negative, const QString& digits,
                                         QStringView fraction) {
    QString plain = negative ? QStringLiteral("-") : QString();
    plain += (digits.isEmpty() ? QStringLiteral("0") : digits) + QChar(u'.') +
             fraction.left(2).toString();
    std::optional<storage::Currency> value = readLeadingNumber(plain).toCurrency();
    if (!value || fraction.size() <= 2 || fraction.at(2) < QChar(u'5')) {
        return value;
    }
    constexpr std::int64_t cent = storage::Currency::scale / 100;
    if (negative ? value->raw() < std::numeric_limits<std::int64_t>::min() + cent
                 : value->raw() > std::numeric_limits<std::int64_t>::max() - cent) {
        return std::nullopt;
    }
    return *value + storage::Currency::fromRaw(negative ? -cent : cent);
}

TypedReading readTyped(QStringView text, AmountSign sign) {
    TypedReading reading;
    text = text.trimmed();
    if (text.isEmpty()) {
        reading.amount = storage::Currency();
        return reading;
    }
    bool negative = false;
    if (text.front() == QChar(u'-') || text.front() == QChar(u'+')) {
        reading.signed_ = true;
        if (sign == AmountSign::None) {
            return reading;
        }
        negative = text.front() == QChar(u'-');
        text = text.mid(1);
    }
    // Every blank kind a paste may bring (a tab, a no-break space) groups as a blank does.
    QString body;
    for (QChar c : text) {
        body += c.isSpace() ? QChar(u' ') : c;
    }
    if (regional::pointReadsTwoWays(body)) {
        reading.ambiguous = true;
        return reading;
    }
    const qsizetype commas = body.count(QChar(u','));
    const qsizetype points = body.count(QChar(u'.'));
    QChar decimal;
    QChar group;
    if (commas > 0 && points > 0) {
        const bool commaLast = body.lastIndexOf(QChar(u',')) > body.lastIndexOf(QChar(u'.'));
        decimal = commaLast ? QChar(u',') : QChar(u'.');
        group = commaLast ? QChar(u'.') : QChar(u',');
        if (body.count(decimal) != 1) {
            return reading;
        }
    } else if (commas == 1 || points == 1) {
        decimal = commas == 1 ? QChar(u',') : QChar(u'.');
    } else if (commas > 1 || points > 1) {
        group = commas > 1 ? QChar(u',') : QChar(u'.');
    }
    if (body.contains(QChar(u' '))) {
        if (!group.isNull()) {
            return reading;
        }
        group = QChar(u' ');
    }
    const qsizetype at = decimal.isNull() ? body.size() : body.indexOf(decimal);
    const QStringView whole = QStringView(body).left(at);
    const QStringView fraction = QStringView(body).mid(std::min(at + 1, body.size()));
    if (whole.isEmpty() && fraction.isEmpty()) {
        return reading;
    }
    if (!allAsciiDigits(fraction)) {
        return reading;
    }
    // ",5" is half a unit: a whole part may be left out, but not grouped away.
    const std::optional<QString> digits =
        whole.isEmpty() ? std::optional<QString>(QString()) : wholeDigits(whole, group);
    if (!digits) {
        return reading;
    }
    reading.amount = centsOf(negative, *digits, fraction);
    return reading;
}

// "12 500,00": the whole part grouped in threes, as the refusals write amounts. The group mark
// is a no-break space: a message box wraps its text at blanks, and an amount cut into "1" at
// the end of one line and "000,00" at the start of the next reads as two numbers. The reader
// of typed amounts takes the mark as a blank: an example pasted back into a box still reads.
QString groupedAmount(storage::Currency amount) {
    QString text = amount.toString(2, QChar(u','));
    const qsizetype digitsStart = text.startsWith(QChar(u'-')) ? 1 : 0;
    for (qsizetype at = text.indexOf(QChar(u',')) - 3; at > digitsStart; at -= 3) {
        text.insert(at, QChar(0x00A0));
    }
    return text;
}

// The two readings of a text that reads two ways, the thousands first: "1 000,00 или 1,00",
// "1 005,00 или 1,005". The other is written as typed, with the decimal comma and no more than
// the zeros of whole cents: rounded to the cent ("1,01") it would name an amount the user never
// wrote.
QString bothReadings(QStringView text) {
    text = text.trimmed();
    const bool negative = text.front() == QChar(u'-');
    if (negative || text.front() == QChar(u'+')) {
        text = text.mid(1);
    }
    const qsizetype at = text.indexOf(QChar(u'.'));
    const QString whole = text.left(at).toString();
    QString fraction = text.mid(at + 1).toString();
    const auto thousands = centsOf(negative, whole + fraction, {});
    while (fraction.size() > 2 && fraction.endsWith(QChar(u'0'))) {
        fraction.chop(1);
    }
    const QString units =
        (negative ? QStringLiteral("-") : QString()) + whole + QChar(u',') + fraction;
    return groupedAmount(thousands.value_or(storage::Currency())) + QStringLiteral(" или ") + units;
}

} // namespace

std::optional<storage::Currency> ReadTypedAmount(QStringView text, AmountSign sign) {
    return readTyped(text, sign).amount;
}

QString TypedAmountRefusal(const QString& caption, const QString& text, AmountSign sign) {
    const TypedReading reading = readTyped(text, sign);
    if (reading.amount) {
        return {};
    }
    const QString head = QStringLiteral("Полето „") + caption.simplified() +
                         QStringLiteral("“ съдържа „") + text.trimmed() + QStringLiteral("“");
    const QString example = QStringLiteral("\r\nВъведете сумата с цифри, например ");
    const QString plainExample = groupedAmount(storage::Currency::fromUnits(1000, 5000));
    if (reading.signed_ && sign == AmountSign::None) {
        const TypedReading withSign = readTyped(text, AmountSign::Allowed);
        if (withSign.amount || withSign.ambiguous) {
            return head + QStringLiteral(", а сумата в него се въвежда без знак.") + example +
                   plainExample + QChar(u'.');
        }
    }
    if (reading.ambiguous) {
        const QString readings = bothReadings(text);
        return head + QStringLiteral(", което може да е ") + readings + QChar(u'.') + example +
               readings + QChar(u'.');
    }
    return head + QStringLiteral(", което не е сума.") + example + plainExample + QChar(u'.');
}

QString FormatRight(storage::Currency value, int width, int decimals) {
    return rightAligned(value, width, decimals, QChar(u'.'), QChar(u' '));
}

QString FormatRightComma(storage::Currency value, int width, int decimals) {
    return rightAligned(value, width, decimals, QChar(u','), QChar(u' '));
}

QString ZeroPad(storage::Currency value, int width, int decimals) {
    return rightAligned(value, width, decimals, QChar(u'.'), QChar(u'0'));
}

QString WithNumber(const QString& text, std::int32_t number) {
    return text + QChar(u' ') + QString::number(number);
}

} // namespace tandril::core
