#include "documents/common/box_rules.h"

#include "core/code_checks.h"
#include "core/text_trim.h"
#include "platform/ui/message_door.h"

#include <cmath>
#include <limits>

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

std::optional<storage::Currency> BoxAmountOf(const QString& text) {
    return core::ReadTypedAmount(text, core::AmountSign::None);
}

BoxRule refusingNoAmount(BoxRule rule, const QString& caption, core::AmountSign sign) {
    const auto refused = [shown = rule.toScreen, sign](const QString& named, const QString& text) {
        return text == shown() ? QString() : core::TypedAmountRefusal(named, text, sign);
    };
    rule.refusal = [refused, caption](const QString& text) { return refused(caption, text); };
    rule.stop = [refused, caption](const QString& named, const QString& text) {
        return refused(named.isEmpty() ? caption : named, text);
    };
    rule.caption = caption;
    return rule;
}

QString AmountBoxText(storage::Currency amount) {
    if (amount <= storage::Currency()) {
        return {};
    }
    return amount.toString(2, regional::decimalSeparator());
}

QString BoxAmountWords(storage::Currency amount, const QString& currency) {
    return amount > storage::Currency() ? core::AmountInWords(amount, currency.trimmed())
                                        : QString();
}

BoxRule amountRule(storage::Currency& amount, const QString& caption) {
    return refusingNoAmount({[&amount](const QString& text) {
                                 if (const auto typed = BoxAmountOf(text)) {
                                     amount = *typed;
                                 }
                             },
                             [&amount] { return AmountBoxText(amount); }},
                            caption, core::AmountSign::None);
}

QString PointAmountText(storage::Currency amount, int width) {
    if (amount <= storage::Currency()) {
        return {};
    }
    return core::trimBlanks(core::FormatRight(amount, width, 2));
}

std::optional<storage::Currency> PointAmountOf(const QString& text, int width) {
    const QString overflow = PointAmountText(
        storage::Currency::fromRaw(std::numeric_limits<std::int64_t>::max()), width);
    if (core::trimBlanks(text) == overflow) {
        return std::nullopt;
    }
    const std::optional<storage::Currency> typed = BoxAmountOf(text);
    if (!typed) {
        return std::nullopt;
    }
    QString shown = PointAmountText(*typed, width);
    if (shown == overflow) {
        return typed;
    }
    return core::ParseAmount(shown);
}

std::optional<std::int16_t> WholeNumberOf(const QString& text) {
    const double value = std::nearbyint(core::leadingNumberValue(text));
    if (!(value >= -32768.0 && value <= 32767.0)) {
        return std::nullopt;
    }
    return std::int16_t(value);
}

QDate TypedDate(const QString& text) {
    return BoxDateOf(text).value_or(storage::zeroDate());
}

std::optional<QDate> BoxDateOf(const QString& text) {
    if (core::trimBlanks(text).isEmpty()) {
        return storage::zeroDate();
    }
    QString copy = text;
    const QDate date = regional::parseDate(core::NormalizeDate(copy));
    if (!regional::inYearWindow(date)) {
        return std::nullopt;
    }
    return date;
}

namespace {

QString noDateRefusal(const QString& text) {
    return QStringLiteral("Невалидна дата: ") + core::trimBlanks(text) +
           QStringLiteral("\r\nВъведете датата във вида дд.мм.гггг.");
}

} // namespace

QString DateRefusal(const QString& text) {
    return BoxDateOf(text) ? QString() : noDateRefusal(text);
}

QString NoDateMessage(const QString& caption, const QString& text) {
    return QStringLiteral("Полето „") + caption.simplified() + QStringLiteral("“ съдържа „") +
           core::trimBlanks(text) +
           QStringLiteral("“, което не е дата.\r\nВъведете датата във вида дд.мм.гггг.");
}

QString DateStop(const QString& caption, const QString& text) {
    return BoxDateOf(text) ? QString() : NoDateMessage(caption, text);
}

QString TypedDateStop(const QString& caption, const QString& text) {
    if (core::trimBlanks(text).isEmpty() || core::ReadTypedDate(text).isValid()) {
        return {};
    }
    return NoDateMessage(caption, text);
}

std::optional<QDate> FilingDateOf(const QString& text) {
    if (core::trimBlanks(text).isEmpty()) {
        return storage::zeroDate();
    }
    const QDate read = core::ReadStoredDate(text);
    if (!read.isValid()) {
        return BoxDateOf(text);
    }
    if (!regional::inYearWindow(read)) {
        return std::nullopt;
    }
    return read;
}

QString FilingDateText(const QString& text) {
    if (core::trimBlanks(text).isEmpty() || core::ReadStoredDate(text).isValid()) {
        return text;
    }
    const auto date = BoxDateOf(text);
    return date ? regional::shortDate(*date) : text;
}

QString FilingDateRefusal(const QString& text) {
    return FilingDateOf(text) ? QString() : noDateRefusal(text);
}

QString FilingDateStop(const QString& caption, const QString& text) {
    return FilingDateOf(text) ? QString() : NoDateMessage(caption, text);
}

bool PassesGate(const QString& stop) {
    if (stop.isEmpty()) {
        return true;
    }
    ui::message(stop, ui::Buttons::Ok, ui::Icon::Warning);
    return false;
}

BoxRule typedDateRule(std::function<void(const QDate&)> set, std::function<QString()> show) {
    return {[set = std::move(set)](const QString& text) {
                if (const auto date = BoxDateOf(text)) {
                    set(*date);
                }
            },
            std::move(show), 0, DateRefusal, DateStop};
}

void AccountLeft(QString& text) {
    text = regional::upper(text);
    core::CheckIban(text);
}

} // namespace tandril::documents
