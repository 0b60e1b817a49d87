/*
 * Converts between the text of an entry box and the value of a record field, and words the refusal
 * of a text that cannot be taken. The amount, number and date readers give an empty optional for a
 * refused text, and the rules built here write their field only when a value came back. The stop
 * functions give an empty string for an accepted text and otherwise the message to show. The
 * whole-number and box-date stops ask the same reader as the write does, so the two cannot
 * disagree. StopOf lets an untouched box through before it asks the rule, and PassesGate turns a
 * remaining message into a warning and a false result.
 */
#include "documents/common/box_rules.h"

#include "core/code_checks.h"
#include "core/text_trim.h"
#include "platform/ui/message_door.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace tandril::documents {

QString shownText(const QString& full, bool assigned, Shown shown) {
    // A field never assigned shows as empty, whatever characters its full text holds.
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
        // The replacement is one for one, so the length stays the same: "a\r\nb" becomes "a", two
        // blanks, "b". Line breaks at the end become blanks first and are then cut by the right
        // trim below.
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

bool ShowsField(const QString& text, const QString& shown) {
    return core::trimBlanks(text) == core::trimBlanks(shown);
}

QString StopOf(const BoxRule& rule, const QString& caption, const QString& text) {
    // The untouched-box test has to come before the rule's own check, or a stored value that
    // today's typing rules refuse would block every command. It calls toScreen, so a rule with a
    // stop needs a toScreen as well.
    if (!rule.stop || ShowsField(text, rule.toScreen())) {
        return {};
    }
    // The caller's caption wins; the rule's own serves only when the caller has none.
    return rule.stop(caption.isEmpty() ? rule.caption : caption, text);
}

std::optional<storage::Currency> BoxAmountOf(const QString& text) {
    return core::ReadTypedAmount(text, core::AmountSign::None);
}

BoxRule refusingNoAmount(BoxRule rule, const QString& caption, core::AmountSign sign) {
    // The sign is captured by value because the closure outlives this call.
    rule.stop = [sign](const QString& named, const QString& text) {
        return core::TypedAmountRefusal(named, text, sign);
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
    // Both closures, and the keep that keeping adds, hold a reference to the amount, so the record
    // must outlive the rule.
    return keeping(refusingNoAmount({[&amount](const QString& text) {
                                         if (const auto typed = BoxAmountOf(text)) {
                                             amount = *typed;
                                         }
                                     },
                                     [&amount] { return AmountBoxText(amount); }},
                                    caption, core::AmountSign::None),
                   amount);
}

QString PointAmountText(storage::Currency amount, int width) {
    if (amount <= storage::Currency()) {
        return {};
    }
    return core::trimBlanks(core::FormatRight(amount, width, 2));
}

std::optional<storage::Currency> PointAmountOf(const QString& text, int width) {
    // The overflow text is obtained by formatting the largest amount at this width, so it follows
    // whatever FormatRight writes and is spelled out nowhere here.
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
    // A typed amount too wide for the box is returned as typed, since its shown form is the
    // overflow text and cannot be read back.
    if (shown == overflow) {
        return typed;
    }
    // Reading back the shown text is what rounds: decimals beyond the second are gone from it, so
    // record and box agree.
    return core::ParseAmount(shown);
}

std::optional<std::int16_t> WholeNumberOf(const QString& text) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double value = std::nearbyint(core::leadingNumberValue(text));
    // The range is tested after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and
    // is refused. The negated form also refuses NaN, for which both comparisons are false; the
    // cast below needs a value in range.
    if (!(value >= -32768.0 && value <= 32767.0)) {
        return std::nullopt;
    }
    return std::int16_t(value);
}

std::optional<std::int16_t> TypedWholeNumber(const QString& text) {
    const QString token = core::trimBlanks(text);
    if (token.isEmpty()) {
        return std::int16_t(0);
    }
    const regional::WholeNumber read =
        regional::readWholeNumber(token, regional::Fraction::Refused);
    if (read.error != regional::WholeNumber::Error::None) {
        return std::nullopt;
    }
    return read.value;
}

QString WholeNumberStop(const QString& caption, const QString& text) {
    if (TypedWholeNumber(text)) {
        return {};
    }
    const QString typed = core::trimBlanks(text);
    QString what = QStringLiteral("не е цяло число");
    // "1.000" reads as a thousand as well as one: both readings are named, the thousands
    // first, as for an amount, also where the thousand is more than the box holds.
    const QString sign = typed.startsWith(QChar(u'-')) ? QStringLiteral("-") : QString();
    // The bool serves as the offset: 1 skips a leading sign, 0 skips nothing. A minus is put back
    // through `sign`, a plus is dropped. The view points into `typed`, which must stay unchanged
    // while it is used.
    const QStringView number =
        QStringView(typed).mid(typed.startsWith(QChar(u'-')) || typed.startsWith(QChar(u'+')));
    if (regional::pointReadsTwoWays(number)) {
        const qsizetype point = number.indexOf(QChar(u'.'));
        const QString units = sign + number.left(point).toString();
        // For "-1.000" `units` is "-1" and the digits after the point are "000", so the message
        // offers -1000 or -1.
        what = QStringLiteral("може да е ") + units + number.mid(point + 1).toString() +
               QStringLiteral(" или ") + units;
    } else if (regional::readWholeNumber(typed, regional::Fraction::Refused).error ==
               regional::WholeNumber::Error::OutOfRange) {
        // "40000" is a whole number all right: what is wrong with it is its size.
        what = QStringLiteral("е извън допустимия обхват");
    }
    return QStringLiteral("Полето „") + caption.simplified() + QStringLiteral("“ съдържа „") +
           typed + QStringLiteral("“, което ") + what +
           QStringLiteral(".\r\nВъведете цяло число от -32768 до 32767.");
}

QDate TypedDate(const QString& text) {
    // An emptied box and an unreadable text both give the zero date here; a caller that must tell
    // them apart needs BoxDateOf.
    return BoxDateOf(text).value_or(storage::zeroDate());
}

std::optional<QDate> BoxDateOf(const QString& text) {
    if (core::trimBlanks(text).isEmpty()) {
        return storage::zeroDate();
    }
    // NormalizeDate works on a copy, so the caller's text stays as typed and can still be quoted
    // in a message.
    QString copy = text;
    const QDate date = regional::parseDate(core::NormalizeDate(copy));
    if (!regional::inYearWindow(date)) {
        return std::nullopt;
    }
    return date;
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
        // The typing rules are tried only when the stored-date reading fails. A date that was read
        // but lies outside the year window is refused below without a second attempt.
        return BoxDateOf(text);
    }
    if (!regional::inYearWindow(read)) {
        return std::nullopt;
    }
    return read;
}

namespace {

// The year is the last number of a date's text ("01/12/26", "05 март 2008 г.").
bool yearWrittenShort(const QString& text) {
    int digits = 0;
    int last = 0;
    for (const QChar c : text) {
        if (c.isDigit()) {
            ++digits;
        } else if (digits > 0) {
            last = digits;
            digits = 0;
        }
    }
    // A run that reaches the end of the text has not been moved to `last` yet, so it is taken from
    // `digits`.
    return (digits > 0 ? digits : last) <= 2;
}

} // namespace

QString FilingDateText(const QString& text) {
    if (core::trimBlanks(text).isEmpty() ||
        (core::ReadStoredDate(text).isValid() && !yearWrittenShort(text))) {
        return text;
    }
    const auto date = FilingDateOf(text);
    // An unreadable text comes back unchanged; filingDateRule tests FilingDateOf first and so
    // never stores one.
    return date ? regional::shortDate(*date) : text;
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
    // The members are filled by position: toRecord, toScreen, width 0 for no limit, then stop. No
    // keep is set here; dateRule adds it through keeping.
    return {[set = std::move(set)](const QString& text) {
                if (const auto date = BoxDateOf(text)) {
                    set(*date);
                }
            },
            std::move(show), 0, DateStop};
}

void AccountLeft(QString& text) {
    // The text is changed in place, and before the check, so CheckIban is given the upper-case
    // form.
    text = regional::upper(text);
    core::CheckIban(text);
}

} // namespace tandril::documents
