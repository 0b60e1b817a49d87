#include "core/number_text.h"

#include "core/leading_number.h"
#include "core/text_trim.h"

#include <algorithm>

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

std::optional<storage::Currency> ReadTypedAmount(QStringView text, AmountSign sign) {
    text = text.trimmed();
    if (text.isEmpty()) {
        return storage::Currency();
    }
    bool negative = false;
    if (text.front() == QChar(u'-') || text.front() == QChar(u'+')) {
        if (sign == AmountSign::None) {
            return std::nullopt;
        }
        negative = text.front() == QChar(u'-');
        text = text.mid(1);
    }
    // Every blank kind a paste may bring (a tab, a no-break space) groups as a blank does.
    QString body;
    for (QChar c : text) {
        body += c.isSpace() ? QChar(u' ') : c;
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
            return std::nullopt;
        }
    } else if (commas == 1 || points == 1) {
        decimal = commas == 1 ? QChar(u',') : QChar(u'.');
    } else if (commas > 1 || points > 1) {
        group = commas > 1 ? QChar(u',') : QChar(u'.');
    }
    if (body.contains(QChar(u' '))) {
        if (!group.isNull()) {
            return std::nullopt;
        }
        group = QChar(u' ');
    }
    const qsizetype at = decimal.isNull() ? body.size() : body.indexOf(decimal);
    const QStringView whole = QStringView(body).left(at);
    const QStringView fraction = QStringView(body).mid(std::min(at + 1, body.size()));
    if (whole.isEmpty() && fraction.isEmpty()) {
        return std::nullopt;
    }
    if (!allAsciiDigits(fraction)) {
        return std::nullopt;
    }
    // ",5" is half a unit: a whole part may be left out, but not grouped away.
    const std::optional<QString> digits =
        whole.isEmpty() ? std::optional<QString>(QString()) : wholeDigits(whole, group);
    if (!digits) {
        return std::nullopt;
    }
    QString plain = negative ? QStringLiteral("-") : QString();
    plain +=
        (digits->isEmpty() ? QStringLiteral("0") : *digits) + QChar(u'.') + fraction.toString();
    return readLeadingNumber(plain).toCurrency();
}

QString TypedAmountRefusal(const QString& caption, const QString& text, AmountSign sign) {
    if (ReadTypedAmount(text, sign)) {
        return {};
    }
    const QString head = QStringLiteral("Полето „") + caption.simplified() +
                         QStringLiteral("“ съдържа „") + text.trimmed() + QStringLiteral("“");
    if (sign == AmountSign::None && ReadTypedAmount(text, AmountSign::Allowed)) {
        return head + QStringLiteral(", а сумата в него се въвежда без знак.\r\nВъведете сумата "
                                     "с цифри, например 1 000,50.");
    }
    return head + QStringLiteral(", което не е сума.\r\nВъведете сумата с цифри, например "
                                 "1 000,50.");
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
