/*
 * Turns a money amount into Bulgarian words. The amount is reduced to a rounded count of cents,
 * checked against the upper limit, and split into four groups of three digits. Each group is
 * worded separately and followed by its scale word, then come the currency and the cents in
 * figures. Group words end in a blank, and the joining code relies on that.
 */
#include "core/amount_in_words.h"

#include "platform/regional.h"

#include <array>
#include <cstdint>

namespace tandril::core {

namespace {

// Raw currency units in one cent.
constexpr std::int64_t kCentRaw = storage::Currency::scale / 100;
// A trillion in cents: the groups go up to the billions only.
constexpr std::int64_t kOverflowCents = 1'000'000'000'000 * 100;

int groupValue(const QString& digits) {
    return digits.toInt();
}

// Tells whether a closing group needs "и" in front of it. Groups such as 234 are excluded because
// GroupInWords puts an "и" inside them.
bool belowHundredOrWholeHundred(int group) {
    return group < 100 || group % 100 == 0;
}

// Expects cents that are not negative and lie below kOverflowCents, and a currency already in
// upper case. Zero gives an empty text, and an amount below one starts with a blank.
QString wordsOfPositive(std::int64_t cents, const QString& currency) {
    const std::int64_t whole = cents / 100;
    const int centPart = static_cast<int>(cents % 100);
    // The limit on cents keeps the whole part within twelve digits, so the fixed cuts hold: 1234
    // becomes "000000001234", that is 000, 000, 001 and 234.
    const QString digits = QString::number(whole).rightJustified(12, QChar(u'0'));
    const QString billionsText = digits.mid(0, 3);
    const QString millionsText = digits.mid(3, 3);
    const QString thousandsText = digits.mid(6, 3);
    const QString unitsText = digits.mid(9, 3);
    const int billions = groupValue(billionsText);
    const int millions = groupValue(millionsText);
    const int thousands = groupValue(thousandsText);
    const int units = groupValue(unitsText);

    QString result;
    if (billions > 0) {
        result += GroupInWords(billionsText, GroupKind::Billions);
        result += billions == 1 ? QStringLiteral("Милиард ") : QStringLiteral("Милиарда ");
    }
    if (millions > 0) {
        result += GroupInWords(millionsText, GroupKind::Millions);
        result += millions == 1 ? QStringLiteral("Милион ") : QStringLiteral("Милиона ");
    }
    if (thousands > 0) {
        // "Един Милион и Двадесет Хиляди": the thousands close the amount like units would.
        if ((billions > 0 || millions > 0) && units == 0 && belowHundredOrWholeHundred(thousands)) {
            result += QStringLiteral("и ");
        }
        // One thousand is a single word with no numeral before it, unlike "Един Милион".
        if (thousands == 1) {
            result += QStringLiteral("Хиляда ");
        } else {
            result += GroupInWords(thousandsText, GroupKind::Thousands);
            result += QStringLiteral("Хиляди ");
        }
    }
    // From 1000 up a higher group has been worded already, so 1005 gives "Хиляда и Пет", while a
    // plain 5 gets no "и".
    if (units > 0 && whole >= 1000 && belowHundredOrWholeHundred(units)) {
        result += QStringLiteral("и ");
    }
    const bool lev = currency == QStringLiteral("BGL") || currency == QStringLiteral("ЛЕВ") ||
                     currency == QStringLiteral("BGN");
    // For 1000 the units group adds nothing, and the currency follows the blank left by "Хиляда ".
    // Below one the currency word is left out altogether.
    if (whole > 0) {
        result += GroupInWords(unitsText, GroupKind::Units);
        if (lev) {
            result += QStringLiteral("лв.");
        } else if (!currency.isEmpty()) {
            result += currency;
        } else {
            result.chop(1); // no currency word: no blank left before the cents or at the end
        }
    }
    if (centPart > 0) {
        // The cents are not padded: five cents read " 5 ст.".
        result += QChar(u' ') + QString::number(centPart);
        // With no currency named, no cents word can be right: the cents read as hundredths
        // of whatever the amount is in.
        if (lev) {
            result += QStringLiteral(" ст.");
        } else if (!currency.isEmpty()) {
            result += QStringLiteral(" cent");
        } else {
            result += QStringLiteral("/100");
        }
    }
    return result;
}

} // namespace

// 1 has the cut form "Еди" because "надесет" completes it to "Единадесет". As a separate word, 1
// is spelled out by GroupInWords.
QString DigitStem(int digit) {
    static const std::array<QString, 10> stems = {QString(),
                                                  QStringLiteral("Еди"),
                                                  QStringLiteral("Два"),
                                                  QStringLiteral("Три"),
                                                  QStringLiteral("Четири"),
                                                  QStringLiteral("Пет"),
                                                  QStringLiteral("Шест"),
                                                  QStringLiteral("Седем"),
                                                  QStringLiteral("Осем"),
                                                  QStringLiteral("Девет")};
    if (digit < 0 || digit > 9) {
        return {};
    }
    return stems[static_cast<size_t>(digit)];
}

QString GroupInWords(const QString& group, GroupKind kind) {
    // Pads a short group, so "5" is read as "005". A longer text is not cut, but its first three
    // characters are the ones read.
    const QString digits = group.rightJustified(3, QChar(u'0'));
    auto digitAt = [&digits](int i) {
        const QChar c = digits.at(i);
        return c >= QChar(u'0') && c <= QChar(u'9') ? c.unicode() - u'0' : 0;
    };
    const int h = digitAt(0);
    const int t = digitAt(1);
    const int u = digitAt(2);
    const int value = h * 100 + t * 10 + u;

    QString text;
    if (h == 1) {
        text += QStringLiteral("Сто ");
    } else if (h == 2) {
        text += QStringLiteral("Двеста ");
    } else if (h == 3) {
        text += QStringLiteral("Триста ");
    } else if (h >= 4) {
        text += DigitStem(h) + QStringLiteral("стотин ");
    }
    // Here "и" precedes the last word when that is a round ten or a teen: 120 gives "Сто и
    // Двадесет ", 112 "Сто и Дванадесет ". For 121 it waits until after the tens.
    if (h > 0 && ((t > 0 && u == 0) || t == 1)) {
        text += QStringLiteral("и ");
    }
    if (t == 1) {
        // A teen takes nothing after it.
        text += u == 0 ? QStringLiteral("Десет ") : DigitStem(u) + QStringLiteral("надесет ");
        return text;
    }
    if (t >= 2) {
        text += DigitStem(t) + QStringLiteral("десет ");
    }
    // Teens have returned by now, so this test keeps "и" away from a lone digit. It covers both
    // 121 and 105, the latter giving "Сто и Пет ".
    if (value >= 20 && u > 0) {
        text += QStringLiteral("и ");
    }
    // "Хиляди" is feminine, so 21 thousands read "Двадесет и Една", where millions take "Един".
    // From three up the words do not change with gender.
    const bool thousands = kind == GroupKind::Thousands;
    if (u == 1) {
        text += thousands ? QStringLiteral("Една ") : QStringLiteral("Един ");
    } else if (u == 2) {
        text += thousands ? QStringLiteral("Две ") : QStringLiteral("Два ");
    } else if (u >= 3) {
        text += DigitStem(u) + QChar(u' ');
    }
    return text;
}

QString AmountInWords(storage::Currency amount, const QString& currency) {
    const std::int64_t raw = amount.raw();
    const bool negative = raw < 0;
    // Unsigned, so that the smallest currency value has a magnitude too.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    // Rounding the magnitude treats both signs alike. It also comes before the limit check, so an
    // amount that rounds up to a trillion is caught before the twelve-digit split.
    const std::uint64_t cents = (magnitude + kCentRaw / 2) / kCentRaw;
    if (cents >= static_cast<std::uint64_t>(kOverflowCents)) {
        return QStringLiteral("ПРЕПЪЛВА");
    }
    const QString words =
        wordsOfPositive(static_cast<std::int64_t>(cents), regional::upper(currency));
    // Empty words mean zero cents, so a negative amount that rounds to nothing gets no "Минус".
    if (!negative || words.isEmpty()) {
        return words;
    }
    // The words of an amount below one begin with the blank before the cents.
    return words.startsWith(QChar(u' ')) ? QStringLiteral("Минус") + words
                                         : QStringLiteral("Минус ") + words;
}

} // namespace tandril::core
