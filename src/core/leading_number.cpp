/*
 * Reads the number at the start of a text into exact decimal digits and a power of ten, then
 * converts that on demand. The reader walks the text once, collecting digits from both sides of
 * the point and counting the fraction in the exponent. Zeros at both ends are then stripped, so
 * equal values get equal digits and exponent. Conversion to currency works on integers throughout,
 * while the conversion to double first cuts very long digit strings.
 */
#include "core/leading_number.h"

#include <cmath>
#include <limits>

namespace tandril::core {

namespace {

// A text of 10 000 exponent digits must neither overflow nor take long: beyond this bound
// every value is zero or out of any range anyway.
constexpr std::int64_t kExponentLimit = 1'000'000'000;

bool skipped(QChar c) {
    return c == QChar(u' ') || c == QChar(u'\t') || c == QChar(u'\n');
}

bool isDigit(QChar c) {
    return c >= QChar(u'0') && c <= QChar(u'9');
}

// Walks the text, passing over the characters the rule skips.
class Reader {
public:
    explicit Reader(QStringView text) : m_text(text) {}

    // Skips blanks before looking, so "1 234" reads as 1234. At the end it gives a null character,
    // which is no digit, sign or point and so stops every loop.
    QChar peek() {
        while (m_pos < m_text.size() && skipped(m_text.at(m_pos))) {
            ++m_pos;
        }
        return m_pos < m_text.size() ? m_text.at(m_pos) : QChar();
    }
    void advance() { ++m_pos; }
    qsizetype position() const { return m_pos; }
    void rewind(qsizetype pos) { m_pos = pos; }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

} // namespace

LeadingNumber readLeadingNumber(QStringView text) {
    LeadingNumber n;
    Reader r(text);
    if (r.peek() == QChar(u'-') || r.peek() == QChar(u'+')) {
        n.negative = r.peek() == QChar(u'-');
        r.advance();
    }
    QByteArray digits;
    std::int64_t exponent = 0;
    bool any = false;
    while (isDigit(r.peek())) {
        digits.append(static_cast<char>(r.peek().unicode()));
        r.advance();
        any = true;
    }
    if (r.peek() == QChar(u'.')) {
        r.advance();
        while (isDigit(r.peek())) {
            digits.append(static_cast<char>(r.peek().unicode()));
            --exponent;
            r.advance();
            any = true;
        }
    }
    // A lone sign or point is no number; the fresh result also drops a minus already noted.
    if (!any) {
        return {};
    }
    const QChar e = r.peek().toUpper();
    if (e == QChar(u'E') || e == QChar(u'D')) {
        const qsizetype mark = r.position();
        r.advance();
        bool negativeExponent = false;
        if (r.peek() == QChar(u'-') || r.peek() == QChar(u'+')) {
            negativeExponent = r.peek() == QChar(u'-');
            r.advance();
        }
        if (isDigit(r.peek())) {
            std::int64_t value = 0;
            while (isDigit(r.peek())) {
                // The check comes before the multiplication, so the value stays below 10^10 and
                // cannot overflow; further digits are passed over.
                if (value < kExponentLimit) {
                    value = value * 10 + (r.peek().unicode() - u'0');
                }
                r.advance();
            }
            exponent += negativeExponent ? -value : value;
        } else {
            r.rewind(mark);
        }
    }
    // Keep only the significant digits.
    qsizetype first = 0;
    // For "0.0500" the digits are 00500 with exponent -4; stripping leaves 5 with exponent -2,
    // which is still 0.05.
    while (first < digits.size() && digits.at(first) == '0') {
        ++first;
    }
    qsizetype last = digits.size();
    while (last > first && digits.at(last - 1) == '0') {
        --last;
        ++exponent;
    }
    n.digits = digits.mid(first, last - first);
    n.exponent = n.digits.isEmpty() ? 0 : exponent;
    if (n.digits.isEmpty()) {
        n.negative = false;
    }
    return n;
}

double LeadingNumber::toDouble() const {
    if (digits.isEmpty()) {
        return 0.0;
    }
    // Forty significant digits are more than a double holds.
    const QByteArray mantissa = digits.left(40);
    // Digits cut from the end are made up in the scale: 45 digits with exponent 0 keep 40 and get
    // scale 5.
    const std::int64_t scale = exponent + (digits.size() - mantissa.size());
    const std::int64_t magnitude = scale + mantissa.size();
    double value;
    // The value lies below 10^magnitude and at or above a tenth of it. Doubles span roughly
    // 10^-324 to 10^308, so beyond 400 either way the outcome is certain without parsing.
    if (magnitude > 400) {
        value = std::numeric_limits<double>::infinity();
    } else if (magnitude < -400) {
        value = 0.0;
    } else {
        value = (mantissa + 'e' + QByteArray::number(static_cast<qlonglong>(scale))).toDouble();
    }
    return negative ? -value : value;
}

std::optional<storage::Currency> LeadingNumber::toCurrency() const {
    if (digits.isEmpty()) {
        return storage::Currency();
    }
    const std::int64_t shift = exponent + 4; // ten-thousandths = digits * 10^shift
    const std::int64_t length = digits.size();
    if (length + shift > 19) {
        return std::nullopt; // 10^19 and more is beyond 64 bits
    }
    std::uint64_t magnitude = 0;
    // When shift is negative the last digits fall below a ten-thousandth. "1.23456" has shift -1,
    // keeps 12345, and the next digit, 6, rounds it to 12346, or 1.2346. For "0.00005" nothing is
    // kept and the 5 rounds up to one ten-thousandth. A negative count means less than a tenth of
    // a unit, which gives zero.
    const std::int64_t kept = std::min(length, length + shift);
    for (std::int64_t i = 0; i < kept; ++i) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(digits.at(i) - '0');
    }
    if (shift >= 0) {
        for (std::int64_t i = 0; i < shift; ++i) {
            if (__builtin_mul_overflow(magnitude, 10u, &magnitude)) {
                return std::nullopt;
            }
        }
    } else if (kept >= 0 && kept < length && digits.at(kept) >= '5') {
        ++magnitude; // half away from zero: the digits are exact, so ">= 5" is ">= half"
    }
    // The negative side of 64 bits reaches one further than the positive.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) {
        return std::nullopt;
    }
    // Negating while still unsigned wraps instead of overflowing, so the lowest 64-bit value
    // converts as well.
    const std::int64_t raw =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return storage::Currency::fromRaw(raw);
}

double leadingNumberValue(QStringView text) {
    return readLeadingNumber(text).toDouble();
}

} // namespace tandril::core
