/*
 * Checks the Bulgarian wording of money amounts, as printed with a unit word and hundredths. Most
 * tests build a table of amount, currency text and expected words and pass it to one shared
 * helper, which compares whole strings under a range of locales, so spaces and capitals count as
 * much as the words. The last two tests also call the building blocks directly: the wording of one
 * three-digit group and the stem of a single digit. The tests share only constants and can run in
 * any order.
 */
#include "core/amount_in_words.h"
#include "support/locales.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <limits>

namespace tandril::core {
namespace {

using storage::Currency;

// One table line: the amount, the currency text as a caller would pass it, and the exact result,
// including any leading space.
struct WordsCase {
    Currency amount;
    QString currency;
    QString words;
};

// The second argument counts ten-thousandths of a unit, not hundredths: 5000 is 50 ст., 500 is 5
// ст., 100 is 1 ст. and 50 is half a hundredth, which is what the rounding cases rely on.
Currency lev(std::int64_t units, std::int64_t tenThousandths = 0) {
    return Currency::fromUnits(units, tenThousandths);
}

void expectWords(std::initializer_list<WordsCase> cases) {
    test::underEveryLocale([&] {
        for (const auto& c : cases) {
            // Every table goes through this one check, so the amount with four decimals and the
            // currency are streamed to show which case failed.
            EXPECT_EQ(AmountInWords(c.amount, c.currency), c.words)
                << c.amount.toString(4).toStdString() << " " << c.currency.toStdString();
        }
    });
}

const QString bgn = QStringLiteral("BGN");

// Zero gives an empty text, without even a unit word. An amount below one unit keeps the space
// that would follow the missing words, hence " 50 ст.". Exactly one thousand is the bare "Хиляда",
// while 21000 spells out its one in the feminine before "Хиляди".
TEST(AmountInWords, WorkedExamples) {
    expectWords({
        {Currency(), bgn, QString()},
        {lev(0, 5000), bgn, QStringLiteral(" 50 ст.")},
        {lev(1), bgn, QStringLiteral("Един лв.")},
        {lev(2), bgn, QStringLiteral("Два лв.")},
        {lev(11), bgn, QStringLiteral("Единадесет лв.")},
        {lev(20), bgn, QStringLiteral("Двадесет лв.")},
        {lev(21), bgn, QStringLiteral("Двадесет и Един лв.")},
        {lev(100), bgn, QStringLiteral("Сто лв.")},
        {lev(101), bgn, QStringLiteral("Сто и Един лв.")},
        {lev(110), bgn, QStringLiteral("Сто и Десет лв.")},
        {lev(121), bgn, QStringLiteral("Сто Двадесет и Един лв.")},
        {lev(1000), bgn, QStringLiteral("Хиляда лв.")},
        {lev(1001), bgn, QStringLiteral("Хиляда и Един лв.")},
        {lev(1100), bgn, QStringLiteral("Хиляда и Сто лв.")},
        {lev(1150), bgn, QStringLiteral("Хиляда Сто и Петдесет лв.")},
        {lev(2001), bgn, QStringLiteral("Две Хиляди и Един лв.")},
        {lev(21000), bgn, QStringLiteral("Двадесет и Една Хиляди лв.")},
        {lev(1000000), bgn, QStringLiteral("Един Милион лв.")},
        {lev(2000000000), bgn, QStringLiteral("Два Милиарда лв.")},
        {lev(1234567, 8900), bgn,
         QStringLiteral("Един Милион Двеста Тридесет и Четири Хиляди Петстотин Шестдесет и "
                        "Седем лв. 89 ст.")},
        {lev(12, 500), QStringLiteral("BGL"), QStringLiteral("Дванадесет лв. 5 ст.")},
        {lev(1234, 5000), QStringLiteral("usd"),
         QStringLiteral("Хиляда Двеста Тридесет и Четири USD 50 cent")},
    });
}

// "и" stands before the last word of a group, as in 125, and also joins a last group that is a
// single word: 1200 is "Хиляда и Двеста", but 1234 has no "и" after "Хиляда" because its last
// group already has one inside.
TEST(AmountInWords, GroupsTeensAndConjunctions) {
    expectWords({
        {lev(111), bgn, QStringLiteral("Сто и Единадесет лв.")},
        {lev(11000), bgn, QStringLiteral("Единадесет Хиляди лв.")},
        {lev(12000), bgn, QStringLiteral("Дванадесет Хиляди лв.")},
        {lev(2000), bgn, QStringLiteral("Две Хиляди лв.")},
        {lev(1234), bgn, QStringLiteral("Хиляда Двеста Тридесет и Четири лв.")},
        {lev(50), bgn, QStringLiteral("Петдесет лв.")},
        {lev(125), bgn, QStringLiteral("Сто Двадесет и Пет лв.")},
        {lev(105), bgn, QStringLiteral("Сто и Пет лв.")},
        {lev(999), bgn, QStringLiteral("Деветстотин Деветдесет и Девет лв.")},
        {lev(412), bgn, QStringLiteral("Четиристотин и Дванадесет лв.")},
        {lev(1200), bgn, QStringLiteral("Хиляда и Двеста лв.")},
        {lev(2002), bgn, QStringLiteral("Две Хиляди и Два лв.")},
        {lev(1000001), bgn, QStringLiteral("Един Милион и Един лв.")},
        {lev(2002000), bgn, QStringLiteral("Два Милиона и Две Хиляди лв.")},
        {lev(1000000000), bgn, QStringLiteral("Един Милиард лв.")},
        {lev(5, 100), bgn, QStringLiteral("Пет лв. 1 ст.")},
    });
}

// The joining "и" goes before the last group that is not zero. In 1020000 that is the thousands;
// in 1020005 it moves on to the units and the thousands lose it. 1021000 has both the joining "и"
// and the one inside twenty-one, whereas 1150000 has only the inner one.
TEST(AmountInWords, ThousandsAfterMillionsTakeConjunctionLikeUnits) {
    expectWords({
        {lev(1020000), bgn, QStringLiteral("Един Милион и Двадесет Хиляди лв.")},
        {lev(1001000), bgn, QStringLiteral("Един Милион и Хиляда лв.")},
        {lev(1100000), bgn, QStringLiteral("Един Милион и Сто Хиляди лв.")},
        {lev(1021000), bgn, QStringLiteral("Един Милион и Двадесет и Една Хиляди лв.")},
        {lev(1150000), bgn, QStringLiteral("Един Милион Сто и Петдесет Хиляди лв.")},
        {lev(1020005), bgn, QStringLiteral("Един Милион Двадесет Хиляди и Пет лв.")},
        {lev(1000020000), bgn, QStringLiteral("Един Милиард и Двадесет Хиляди лв.")},
        {lev(3000001000), bgn, QStringLiteral("Три Милиарда и Хиляда лв.")},
    });
}

// BGN, BGL and "лев" in any of these letter cases print as "лв." and "ст.". The other codes are
// put in capitals with "cent" for the hundredths. An empty currency leaves out the unit word and
// writes the hundredths as a fraction, "20/100".
TEST(AmountInWords, CurrencyWords) {
    expectWords({
        {lev(3, 2000), QStringLiteral("bgn"), QStringLiteral("Три лв. 20 ст.")},
        {lev(3, 2000), QStringLiteral("BgL"), QStringLiteral("Три лв. 20 ст.")},
        {lev(3, 2000), QStringLiteral("лев"), QStringLiteral("Три лв. 20 ст.")},
        {lev(3, 2000), QStringLiteral("Лев"), QStringLiteral("Три лв. 20 ст.")},
        {lev(3, 2000), QStringLiteral("eur"), QStringLiteral("Три EUR 20 cent")},
        {lev(3, 2000), QString(), QStringLiteral("Три 20/100")},
        {lev(0, 500), QString(), QStringLiteral(" 5/100")},
        {lev(3), QString(), QStringLiteral("Три")},
        {lev(0, 2000), QStringLiteral("EUR"), QStringLiteral(" 20 cent")},
    });
}

TEST(AmountInWords, NegativeTooLargeAndFractionsOfCents) {
    // The first amount with no wording: four groups of three digits end at 999 999 999 999.
    const Currency trillion = lev(1000000000000);
    expectWords({
        {-lev(5), bgn, QStringLiteral("Минус Пет лв.")},
        {-lev(1234, 5000), bgn, QStringLiteral("Минус Хиляда Двеста Тридесет и Четири лв. 50 ст.")},
        {-lev(0, 5000), bgn, QStringLiteral("Минус 50 ст.")},
        {-lev(0, 49), bgn, QString()}, // rounds to nothing
        {trillion, bgn, QStringLiteral("ПРЕПЪЛВА")},
        {-trillion, bgn, QStringLiteral("ПРЕПЪЛВА")},
        {trillion - lev(0, 50), bgn, QStringLiteral("ПРЕПЪЛВА")}, // rounds up to a trillion
        {trillion - lev(0, 100), bgn,
         QStringLiteral("Деветстотин Деветдесет и Девет Милиарда Деветстотин Деветдесет и Девет "
                        "Милиона Деветстотин Деветдесет и Девет Хиляди Деветстотин Деветдесет и "
                        "Девет лв. 99 ст.")},
        {Currency::fromRaw(std::numeric_limits<std::int64_t>::max()), bgn,
         QStringLiteral("ПРЕПЪЛВА")},
        {Currency::fromRaw(std::numeric_limits<std::int64_t>::min()), bgn,
         QStringLiteral("ПРЕПЪЛВА")},
        {lev(12, 3450), bgn, QStringLiteral("Дванадесет лв. 35 ст.")},
        {lev(12, 3449), bgn, QStringLiteral("Дванадесет лв. 34 ст.")},
        {-lev(12, 3450), bgn, QStringLiteral("Минус Дванадесет лв. 35 ст.")},
        {lev(0, 9950), bgn, QStringLiteral("Един лв.")},
    });
}

// A group is passed as exactly three digits, padded with zeros, and its text ends in a space so
// that the next word can follow directly. Only the thousands take the feminine "Една" and "Две".
TEST(GroupInWords, GroupKindChoosesFeminineOneAndTwo) {
    EXPECT_EQ(GroupInWords(QStringLiteral("001"), GroupKind::Thousands), QStringLiteral("Една "));
    EXPECT_EQ(GroupInWords(QStringLiteral("002"), GroupKind::Thousands), QStringLiteral("Две "));
    for (const GroupKind kind : {GroupKind::Billions, GroupKind::Millions, GroupKind::Units}) {
        EXPECT_EQ(GroupInWords(QStringLiteral("001"), kind), QStringLiteral("Един "));
        EXPECT_EQ(GroupInWords(QStringLiteral("002"), kind), QStringLiteral("Два "));
    }
    // An empty group adds nothing, not even the space, so 1000000 has no trace of its thousands or
    // units.
    EXPECT_EQ(GroupInWords(QStringLiteral("000"), GroupKind::Units), QString());
    EXPECT_EQ(GroupInWords(QStringLiteral("300"), GroupKind::Units), QStringLiteral("Триста "));
    EXPECT_EQ(GroupInWords(QStringLiteral("230"), GroupKind::Units),
              QStringLiteral("Двеста и Тридесет "));
}

// The amounts are picked to vary the digits across hundreds, tens, units and teens, since a
// digit's word changes form with its place: 6 appears in "Шест" and in "Шестстотин".
TEST(DigitStem, EveryDigitInEveryPlace) {
    expectWords({
        {lev(876543219), bgn,
         QStringLiteral("Осемстотин Седемдесет и Шест Милиона Петстотин Четиридесет и Три Хиляди "
                        "Двеста и Деветнадесет лв.")},
        {lev(912345678), bgn,
         QStringLiteral("Деветстотин и Дванадесет Милиона Триста Четиридесет и Пет Хиляди "
                        "Шестстотин Седемдесет и Осем лв.")},
        {lev(798), bgn, QStringLiteral("Седемстотин Деветдесет и Осем лв.")},
        {lev(613), bgn, QStringLiteral("Шестстотин и Тринадесет лв.")},
        {lev(17), bgn, QStringLiteral("Седемнадесет лв.")},
    });
    // Zero and numbers that are not a single digit give an empty stem.
    EXPECT_EQ(DigitStem(0), QString());
    EXPECT_EQ(DigitStem(10), QString());
    EXPECT_EQ(DigitStem(-1), QString());
}

} // namespace
} // namespace tandril::core
