#include "documents/common/box_rules.h"

#include "core/code_checks.h"
#include "core/text_trim.h"

#include <cmath>

namespace tandril::documents {

QString shownText(const QString& full, bool assigned, Shown shown) {
    if (!assigned) {
        return {};
    }
    switch (shown) {
    case Shown::Trimmed:
        return core::trimBlanks(full);
    case Shown::TrimmedRight:
    case Shown::Whole:
        break;
    }
    return core::trimBlanksRight(full);
}

QString storedText(const QString& text, Stored stored) {
    switch (stored) {
    case Stored::AsTyped:
        return text;
    case Stored::Upper:
        return regional::upper(text);
    case Stored::Trimmed:
        return core::trimBlanks(text);
    case Stored::OneLine: {
        // Every line-break character becomes a blank in its place; nothing after it is lost.
        QString one = text;
        for (QChar& c : one) {
            if (c == QChar(u'\r') || c == QChar(u'\n')) {
                c = QChar(u' ');
            }
        }
        return core::trimBlanksRight(one);
    }
    }
    return text;
}

QString AmountBoxText(storage::Currency amount) {
    if (amount.raw() == 0) {
        return {};
    }
    return amount.toString(2, regional::decimalSeparator());
}

std::optional<std::int16_t> WholeNumberOf(const QString& text) {
    const double value = std::nearbyint(core::leadingNumberValue(text));
    if (!(value >= -32768.0 && value <= 32767.0)) {
        return std::nullopt;
    }
    return std::int16_t(value);
}

QDate TypedDate(const QString& text) {
    QString copy = text;
    const QDate date = regional::parseDate(core::NormalizeDate(copy));
    return date.isValid() ? date : storage::zeroDate();
}

void AccountLeft(QString& text) {
    text = regional::upper(text);
    core::CheckIban(text);
}

} // namespace tandril::documents
