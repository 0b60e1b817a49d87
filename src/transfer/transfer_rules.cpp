#include "transfer/transfer_rules.h"

#include "core/date_text.h"
#include "core/leading_number.h"
#include "platform/regional.h"
#include "platform/storage/dates.h"
#include "platform/storage/storage_error.h"

#include <algorithm>
#include <cmath>

namespace tandril::transfer {

namespace {

constexpr int kTypeMismatch = 13;

// A decimal comma reads as the point: no file of this program holds one, but a file made by
// hand holds amounts as the screens take them ("12,5").
template <class Read> auto withDecimalPoint(QStringView text, Read read) {
    if (!text.contains(QChar(u','))) {
        return read(text);
    }
    QString pointed = text.toString();
    pointed.replace(QChar(u','), QChar(u'.'));
    return read(QStringView(pointed));
}

// The date a text reads as, points turned into dashes, by the regional date rule; an invalid
// date when it reads as none.
QDate importDate(const QString& text) {
    QString dashed = text;
    dashed.replace(QChar(u'.'), QChar(u'-'));
    return regional::parseDate(dashed);
}

} // namespace

QString TextField(const QString& full) {
    const auto breaks = [](QChar c) {
        return c == QChar(u'\t') || c == QChar(u'\r') || c == QChar(u'\n');
    };
    // Nearly every text holds none: it goes out shared, uncopied.
    if (std::none_of(full.begin(), full.end(), breaks)) {
        return full;
    }
    QString out = full;
    for (QChar& c : out) {
        if (c == QChar(u'\t') || c == QChar(u'\r') || c == QChar(u'\n')) {
            c = QChar(u' ');
        }
    }
    return out;
}

QString NumberField(storage::Currency value) {
    const bool negative = value < storage::Currency();
    std::int64_t raw = value.raw();
    // The magnitude as whole units and ten-thousandths; the smallest amount has no positive
    // counterpart, so it is split before the sign is dropped.
    std::uint64_t magnitude = negative ? std::uint64_t(-(raw + 1)) + 1 : std::uint64_t(raw);
    const std::uint64_t scale = std::uint64_t(storage::Currency::scale);
    QString text = QString::number(magnitude / scale);
    std::uint64_t fraction = magnitude % scale;
    if (fraction != 0) {
        QString decimals = QStringLiteral("%1").arg(fraction, 4, 10, QChar(u'0'));
        while (decimals.endsWith(QChar(u'0'))) {
            decimals.chop(1);
        }
        text += QChar(u'.') + decimals;
    }
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + text;
}

QString NumberField(std::int64_t value) {
    return value < 0 ? QString::number(value) : QStringLiteral(" ") + QString::number(value);
}

QString DateField(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<storage::Currency> ReadCurrencyField(QStringView text) {
    return withDecimalPoint(text,
                            [](QStringView t) { return core::readLeadingNumber(t).toCurrency(); });
}

std::optional<std::int16_t> ReadIntegerField(QStringView text) {
    // The form this program writes, blanks, a sign and up to four figures, is read here at
    // once; it gives what the general reader gives.
    qsizetype at = 0;
    while (at < text.size() && text[at] == QChar(u' ')) {
        ++at;
    }
    const bool negative = at < text.size() && text[at] == QChar(u'-');
    at += negative ? 1 : 0;
    const qsizetype figures = text.size() - at;
    if (figures >= 1 && figures <= 4) {
        int value = 0;
        for (; at < text.size(); ++at) {
            const char16_t c = text[at].unicode();
            if (c < u'0' || c > u'9') {
                break;
            }
            value = value * 10 + int(c - u'0');
        }
        if (at == text.size()) {
            return std::int16_t(negative ? -value : value);
        }
    }
    const double value = std::nearbyint(
        withDecimalPoint(text, [](QStringView t) { return core::leadingNumberValue(t); }));
    if (!(value >= -32768.0 && value <= 32767.0)) {
        return std::nullopt;
    }
    return std::int16_t(value);
}

bool NumberFieldReadsWhole(QStringView text) {
    const QStringView t = text.trimmed();
    if (t.isEmpty()) {
        return true;
    }
    qsizetype at = (t[0] == QChar(u'-') || t[0] == QChar(u'+')) ? 1 : 0;
    int digits = 0;
    bool separator = false;
    for (; at < t.size(); ++at) {
        const QChar c = t[at];
        if (c >= QChar(u'0') && c <= QChar(u'9')) {
            ++digits;
        } else if ((c == QChar(u'.') || c == QChar(u',')) && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    return digits > 0;
}

WholeNumberRead ReadWholeNumberField(const QString& text) {
    const regional::WholeNumber read = regional::readWholeNumber(text);
    switch (read.error) {
    case regional::WholeNumber::Error::None:
        break;
    case regional::WholeNumber::Error::NotANumber:
        return {0, kTypeMismatch};
    case regional::WholeNumber::Error::OutOfRange:
        return {0, storage::kOverflow};
    }
    return {read.value, 0};
}

QDate ParseImportDate(const QString& text) {
    if (text.isEmpty()) {
        return storage::zeroDate();
    }
    const QDate date = importDate(text);
    return date.isValid() ? date : storage::zeroDate();
}

std::optional<QDate> ReadDateFieldStrict(QStringView text) {
    const QStringView date = text.trimmed().left(10);
    if (date.isEmpty()) {
        return storage::zeroDate();
    }
    // The form this program writes, "dd.mm.yyyy", is read here without the general reader's
    // copies; it gives what that reader gives (a day that does not exist: no date).
    const auto digit = [&](qsizetype i) {
        const char16_t c = date[i].unicode();
        return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
    };
    if (date.size() == 10 && date[2] == QChar(u'.') && date[5] == QChar(u'.')) {
        int figures[8];
        const qsizetype at[8] = {0, 1, 3, 4, 6, 7, 8, 9};
        bool all = true;
        for (int i = 0; i < 8; ++i) {
            figures[i] = digit(at[i]);
            all = all && figures[i] >= 0;
        }
        if (all) {
            const int year = figures[4] * 1000 + figures[5] * 100 + figures[6] * 10 + figures[7];
            const QDate read(year, figures[2] * 10 + figures[3], figures[0] * 10 + figures[1]);
            if (year >= 1 && read.isValid()) {
                return read;
            }
            return std::nullopt;
        }
    }
    const QDate read = importDate(date.toString());
    if (!read.isValid()) {
        return std::nullopt;
    }
    return read;
}

QString ReadLongDateField(QStringView text) {
    // The lines of a file mostly carry a few dates over and over: the last one read is kept.
    thread_local QString lastText;
    thread_local QString lastField;
    if (!lastText.isNull() && text == lastText) {
        return lastField;
    }
    const QDate date = core::ParseStoredDate(text.trimmed().toString());
    QString field;
    if (date.isValid() && date != storage::zeroDate()) {
        field = regional::longDate(date).trimmed();
    }
    lastText = text.isNull() ? QStringLiteral("") : text.toString();
    lastField = field;
    return field;
}

bool LongDateFieldReadsWhole(QStringView text) {
    const QStringView t = text.trimmed();
    return t.isEmpty() || !ReadLongDateField(t).isEmpty() ||
           core::ReadStoredDate(t.toString()).isValid();
}

QString NextImportToken(const QString& line, int& position, bool& atEnd) {
    const QStringView field = NextImportTokenView(line, position, atEnd);
    return atEnd ? QString() : field.toString();
}

QStringView NextImportTokenView(QStringView line, int& position, bool& atEnd) {
    if (position > line.size()) {
        atEnd = true;
        return {};
    }
    atEnd = false;
    qsizetype end = line.indexOf(QChar(u'\t'), position);
    if (end < 0) {
        end = line.size();
    }
    const QStringView field = line.sliced(position, end - position);
    position = int(end) + 1;
    if (field.isEmpty() || IsBelowBlank(field.at(0)) || field == u"\"\"") {
        return u" ";
    }
    return field;
}

} // namespace tandril::transfer
