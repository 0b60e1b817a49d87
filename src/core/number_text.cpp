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

} // namespace

storage::Currency ParseAmount(QString& text) {
    text = trimBlanks(text);
    text.replace(QChar(u','), QChar(u'.'));
    return readLeadingNumber(text).toCurrency().value_or(storage::Currency());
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
