// The rules by which a record field and its entry box meet, for the field types of the
// documents: texts (as typed, upper case, trimmed, several lines), amounts, whole numbers and
// dates. Each rule is bound to one member of the one record the window edits.
#pragma once

#include "core/text_services.h"
#include "platform/regional.h"
#include "platform/storage/currency.h"
#include "platform/storage/dates.h"
#include "platform/storage/fixed_text.h"

#include <QDate>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tandril::documents {

// How one box and its record field meet.
struct BoxRule {
    // The box's text into the record field; a text that does not convert leaves the field.
    std::function<void(const QString& text)> toRecord;
    // The record field as the box shows it.
    std::function<QString()> toScreen;
    // The width of a text field: the box takes no more than the field holds. 0: no limit.
    int width = 0;
    // What the user is told of a text the field cannot take (toRecord then leaves the field),
    // the box named by its caption: on leaving the box and at the gate of Save, the copy for
    // reports and Print, in the same words. Empty for a text the field takes; unset: the field
    // takes every text. Asked through StopOf, which lets a box still showing its field pass.
    std::function<QString(const QString& caption, const QString& text)> stop = {};
    // The caption the rule's own messages name the box by; the box's caption when its window
    // gives it none, so that what is told on leaving and at the gate name the box alike.
    QString caption = {};
    // What the field holds now, as the way to put it back: a box whose text is refused while
    // it is typed in gives its field back what it held when the typing began. Unset: the
    // field is never changed by a text it refuses.
    std::function<std::function<void()>()> keep = {};
    // The record field the box shows, by its address: a pick that fills the field tells of what
    // the box could not take, naming the box. nullptr: no text field of its own.
    const void* field = nullptr;
};

// A box still showing what its field holds passes whatever that is (a date read from the
// file, whatever its year; a stored text older rules let in): the typing rules judge what is
// typed, never what was read. Blanks at either end are no typing.
bool ShowsField(const QString& text, const QString& shown);
// What stops a command while a box under `rule`, named by `caption`, holds `text`; empty when
// nothing does.
QString StopOf(const BoxRule& rule, const QString& caption, const QString& text);
// `rule` over `field`, which a refused text gives back what it held.
template <class F> BoxRule keeping(BoxRule rule, F& field) {
    rule.keep = [&field] { return [&field, held = field] { field = held; }; };
    return rule;
}

// How a text field shows in its box. No box shows the blanks that only fill a field to its
// width: typed after them, a text would be pushed past the width and cut away. `Whole` (a
// code shown as stored) therefore shows as `TrimmedRight` does, leading blanks kept.
enum class Shown { Trimmed, TrimmedRight, Whole };
// How a box's text goes into its text field.
enum class Stored { AsTyped, Upper, Trimmed, OneLine };

QString shownText(const QString& full, bool assigned, Shown shown);
QString storedText(const QString& text, Stored stored);
// An amount box holds a positive amount or none: an emptied box or 0 reaches the record as 0,
// and the box and the amount's words then stay empty, so that the box, the record and the
// printed form (which prints no figure for such an amount) say the same. The box reads what is
// typed as ReadTypedAmount does, taking no sign: a text that is no amount (a negative one
// included) gives nothing, and is told and left in the box for correction.
std::optional<storage::Currency> BoxAmountOf(const QString& text);
// Gives an amount box's rule what the user is told of a text that is no amount, on leaving
// the box and at the gate of Save, the copy for reports and Print: the box named by `caption`
// (or by the caption the gate names it by) and the text quoted.
BoxRule refusingNoAmount(BoxRule rule, const QString& caption, core::AmountSign sign);
// "1234,50" with the regional separator; empty for 0 or less.
QString AmountBoxText(storage::Currency amount);
// The amount in words in the currency; empty where the box shows no amount.
QString BoxAmountWords(storage::Currency amount, const QString& currency);
// An amount box that writes the amount as the lists do: a point, two decimals, at most `width`
// characters; an amount too wide for them shows the overflow text. What a box holds reaches
// the record as the box would show it (rounded to two decimals); the overflow text is no
// amount and leaves the field as it was. As in every amount box, 0 or less is no amount.
QString PointAmountText(storage::Currency amount, int width);
std::optional<storage::Currency> PointAmountOf(const QString& text, int width);
// The typed charges code: the leading number (a point as the separator) to the nearest whole,
// halves to even; nothing when it lies outside the 16-bit range.
std::optional<std::int16_t> WholeNumberOf(const QString& text);
// What every whole-number box takes: a whole number in the 16-bit range, as the platform reads
// what the user typed (a fraction of zeros only); 0 for an emptied box. Nothing for letters, a
// fraction ("2,7"), a number with anything after it or one out of range.
std::optional<std::int16_t> TypedWholeNumber(const QString& text);
// What the user is told of a whole-number box's text that is no such number, the box named by
// its caption, and why: no whole number, two readings, or a whole number out of range; empty
// for one.
QString WholeNumberStop(const QString& caption, const QString& text);
// A typed date: the date NormalizeDate makes of it, or the zero date. A year outside the
// window two-digit years are read in makes it no date.
QDate TypedDate(const QString& text);
// The date a date box's text gives: the zero date for an emptied box, nothing for a text that
// reads as no date.
std::optional<QDate> BoxDateOf(const QString& text);
// What stops a command while a date box holds a text that reads as no date: the message names
// the box by its caption and quotes the text.
QString NoDateMessage(const QString& caption, const QString& text);
// The same of a date box read as BoxDateOf reads it; empty for a date or an emptied box.
QString DateStop(const QString& caption, const QString& text);
// The same of a box read as ReadTypedDate reads it (a report's bounds, the closing's cutoff).
QString TypedDateStop(const QString& caption, const QString& text);
// The date a filing-date box's text gives: the date the reports read it as (the calendar
// key's long date, a date the regional conversion reads) or, failing that, the date the
// typing rules make of it (bare digits, other separators); the zero date for an emptied box;
// nothing for a text that reads as no date or as a year outside the typing window.
std::optional<QDate> FilingDateOf(const QString& text);
// What a filing-date box stores of a text FilingDateOf reads: the text as typed where the
// reports read it as that date with its whole year, else the date as "dd.mm.yyyy": a year
// typed with one or two digits is completed once, at typing, and never read again in another
// year window.
QString FilingDateText(const QString& text);
// What stops a command while a filing-date box, named by its caption, holds `text`, and what
// the user is told of it on leaving; empty for a date or an emptied box.
QString FilingDateStop(const QString& caption, const QString& text);
// The gate of every command that takes what a screen's boxes hold: a stop is told and the
// command does nothing. True when there is none and the command goes on.
bool PassesGate(const QString& stop);
// A date box: its text reaches the field through `set` when it reads as a date (an emptied
// box as the zero date); a text that reads as no date is refused and leaves the field.
BoxRule typedDateRule(std::function<void(const QDate&)> set, std::function<QString()> show);
// The leave rule of an account box: upper case, and a warning for an invalid account (kept as
// typed).
void AccountLeft(QString& text);

template <class R, int N>
BoxRule textRule(R& record, storage::FixedText<N> R::*member, Stored stored = Stored::AsTyped,
                 Shown shown = Shown::Trimmed) {
    return {.toRecord = [&record, member, stored](
                            const QString& text) { (record.*member) = storedText(text, stored); },
            .toScreen =
                [&record, member, shown] {
                    const auto& field = record.*member;
                    return shownText(field.stored(), field.isAssigned(), shown);
                },
            .width = N,
            .field = &(record.*member)};
}

// The filing date: a date box over a text field, which stores the date as FilingDateText
// writes it. A stored text shown untouched stays as it is, whatever it reads as. Its box is
// set up by `filingDate` (the box table), which alone uses it.
template <class R, int N>
BoxRule filingDateRule(R& record, storage::FixedText<N> R::*member,
                       Stored stored = Stored::AsTyped) {
    BoxRule rule = textRule(record, member, stored);
    rule.toRecord = [&record, member, stored, shown = rule.toScreen](const QString& text) {
        if (!ShowsField(text, shown()) && FilingDateOf(text)) {
            (record.*member) = storedText(FilingDateText(text), stored);
        }
    };
    rule.stop = FilingDateStop;
    return keeping(std::move(rule), record.*member);
}

// A text as a box's rule alone takes it, for a walk that writes it into every document: the
// field's text as the box would store it (the blanks that only fill the field aside), or what
// stops the box's text, naming the box by `caption`. The rule is built over a record of its
// own, so that the record on screen is never touched.
struct RuledText {
    QString text;
    QString stop; // empty when the box takes the text
};
template <class R, int N>
std::function<RuledText(const QString&)>
ruledBy(std::function<BoxRule(R&)> make, storage::FixedText<N> R::*member, const QString& caption) {
    return [make = std::move(make), member, caption](const QString& text) -> RuledText {
        const auto own = std::make_unique<R>();
        const BoxRule rule = make(*own);
        if (rule.stop) {
            if (QString stop = rule.stop(caption, text); !stop.isEmpty()) {
                return {{}, stop};
            }
        }
        rule.toRecord(text);
        return {((*own).*member).trimmedRight(), {}};
    };
}

// The amount box over one amount field, named in messages by its caption.
BoxRule amountRule(storage::Currency& amount, const QString& caption);
template <class R>
BoxRule amountRule(R& record, storage::Currency R::*member, const QString& caption) {
    return amountRule(record.*member, caption);
}

template <class R>
BoxRule pointAmountRule(R& record, storage::Currency R::*member, const QString& caption,
                        int width = 12) {
    return keeping(refusingNoAmount({[&record, member, width](const QString& text) {
                                         if (const auto amount = PointAmountOf(text, width)) {
                                             record.*member = *amount;
                                         }
                                     },
                                     [&record, member, width] {
                                         return PointAmountText(record.*member, width);
                                     }},
                                    caption, core::AmountSign::None),
                   record.*member);
}

// A 16-bit number typed whole (the charges, a row count, a kind code), named in messages by
// its caption: a text that is no whole number is told and kept for correction, and the field
// keeps what it held.
template <class R>
BoxRule wholeNumberRule(R& record, std::int16_t R::*member, const QString& caption) {
    BoxRule rule{[&record, member](const QString& text) {
                     if (const auto value = TypedWholeNumber(text)) {
                         record.*member = *value;
                     }
                 },
                 [&record, member] {
                     return record.*member == 0 ? QString() : QString::number(record.*member);
                 },
                 0, WholeNumberStop, caption};
    return keeping(std::move(rule), record.*member);
}

// What a date key writes when a date is taken: the long date as text, or the date itself.
using DateSetter = std::function<void(const QDate&)>;
template <int N> DateSetter longDateInto(storage::FixedText<N>& field) {
    return [&field](const QDate& date) { field = regional::longDate(date).trimmed(); };
}
inline DateSetter dateInto(QDate& field) {
    return [&field](const QDate& date) { field = date; };
}
// A period key: the picked day begins the period, the last day of its month ends it.
inline DateSetter monthPeriodInto(QDate& from, QDate& to) {
    return [&from, &to](const QDate& date) {
        from = date;
        to = QDate(date.year(), date.month(), date.daysInMonth());
    };
}

// A check box over a 16-bit flag: ticked is `ticked` (-1 or 1, as the kind stores it), not
// ticked 0.
template <class R> BoxRule checkRule(R& record, std::int16_t R::*member, std::int16_t ticked = -1) {
    return {[&record, member, ticked](const QString& text) {
                record.*member = text.isEmpty() ? std::int16_t(0) : ticked;
            },
            [&record, member] { return record.*member != 0 ? QStringLiteral("1") : QString(); }};
}

// A group of option buttons over a 16-bit field: button i stands for `values[i]`. A value the
// list lacks shows as the last button, and showing writes the button's value back, so the
// field always holds one of the values.
template <class R>
BoxRule optionRule(R& record, std::int16_t R::*member, std::vector<std::int16_t> values) {
    return {[&record, member, values](const QString& text) {
                bool ok = false;
                const int index = text.toInt(&ok);
                if (ok && index >= 0 && index < int(values.size())) {
                    record.*member = values[std::size_t(index)];
                }
            },
            [&record, member, values] {
                for (std::size_t i = 0; i < values.size(); ++i) {
                    if (values[i] == record.*member) {
                        return QString::number(i);
                    }
                }
                return QString::number(int(values.size()) - 1);
            }};
}

// The pick of a document-kind list: an entry begins with its code ("3 наказателно
// постановление"); the code read from the entry's first five characters goes into the field,
// an entry without one leaves it.
template <class R>
std::function<void(const QString&)> codeOfEntryInto(R& record, std::int16_t R::*member) {
    return [&record, member](const QString& entry) {
        const QString head = entry.left(5);
        if (head.trimmed().isEmpty()) {
            return;
        }
        if (const auto code = WholeNumberOf(head)) {
            record.*member = *code;
        }
    };
}

// The box of a document-kind code ("5" for a partida number): typed as a whole number, shown
// after one blank when it names a kind (1 or more), empty otherwise.
template <class R>
BoxRule kindCodeRule(R& record, std::int16_t R::*member, const QString& caption) {
    BoxRule rule = wholeNumberRule(record, member, caption);
    rule.toScreen = [&record, member] {
        return record.*member >= 1 ? QStringLiteral(" ") + QString::number(record.*member)
                                   : QString();
    };
    return rule;
}

// A read-only box: what it shows is computed from the record.
inline BoxRule computedRule(std::function<QString()> compute) {
    return {[](const QString&) {}, std::move(compute)};
}

template <class R> BoxRule dateRule(R& record, QDate R::*member) {
    return keeping(typedDateRule([&record, member](const QDate& date) { record.*member = date; },
                                 [&record, member] { return core::FormatDate(record.*member); }),
                   record.*member);
}

} // namespace tandril::documents
