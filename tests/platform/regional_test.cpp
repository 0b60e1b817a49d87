/*
 * Checks how dates, whole numbers and names are read, written and sorted by Bulgarian rules.
 * Groups whose results must not follow the system settings pass their checks as a lambda to
 * underEveryLocale. Results that depend on today are taken under a FixedClock, because a two-digit
 * year is completed around the clock's year. The case tables hold an input beside its expected
 * result, where an empty optional or an invalid QDate stands for a refusal.
 */
#include "platform/regional.h"
#include "support/fixed_clock.h"
#include "support/locales.h"
#include "support/qt_printers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>

namespace tandril::regional {
namespace {

using test::underEveryLocale;

TEST(Regional, SeparatorsAreBulgarian) {
    underEveryLocale([] {
        EXPECT_EQ(dateSeparator(), QChar(u'.'));
        EXPECT_EQ(decimalSeparator(), QChar(u','));
    });
}

// A whole number from a file rounds a comma fraction; one typed into a box takes a point too,
// and only a fraction of zeros. One point between one to three digits (the first not 0) and
// exactly three reads two ways, a thousand or a unit, and is no number, whatever the thousand
// would be.
TEST(Regional, AWholeNumberTypedWithAPointBeforeThreeDigitsReadsTwoWays) {
    using Error = WholeNumber::Error;
    // An empty optional means the reader must report an error. "2,5" is refused when typed but
    // gives 2 from a file, so that half does not go up to 3. "1000.000" has four digits before the
    // point, so it reads one way and is typed as 1000.
    const struct {
        const char* text;
        bool twoWays;
        std::optional<std::int16_t> typed;
        std::optional<std::int16_t> fromFile;
    } cases[] = {
        {"2", false, 2, 2},       {" 2,0 ", false, 2, 2},       {"2.00", false, 2, {}},
        {"2,000", false, 2, 2},   {"2,5", false, {}, 2},        {"1.000", true, {}, {}},
        {"12.000", true, {}, {}}, {"-1.000", true, {}, {}},     {"+125.000", true, {}, {}},
        {"40.000", true, {}, {}}, {"999.999", true, {}, {}},    {"1000.000", false, 1000, {}},
        {"0.000", false, 0, {}},  {"01.000", false, 1, {}},     {"1.0000", false, 1, {}},
        {"1.00", false, 1, {}},   {"1.000.000", false, {}, {}}, {".000", false, 0, {}},
    };
    underEveryLocale([&cases] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            const QString text = QString::fromLatin1(c.text);
            // The two-way test takes the bare number, so blanks and the sign come off first:
            // "+125.000" is asked about as "125.000". The readers below still get the text as
            // written.
            const QString number =
                text.trimmed().remove(QRegularExpression(QStringLiteral("^[+-]")));
            EXPECT_EQ(pointReadsTwoWays(number), c.twoWays);
            const auto value = [](const WholeNumber& read) {
                return read.error == Error::None ? std::optional(read.value) : std::nullopt;
            };
            EXPECT_EQ(value(readWholeNumber(text, Fraction::Refused)), c.typed);
            EXPECT_EQ(value(readWholeNumber(text)), c.fromFile);
        }
    });
}

TEST(Regional, TwoDigitYearsFallInTheHundredYearsRoundTheClocksYear) {
    // The window runs from 80 years before the clock's year to 19 after it. In 2026 that is 1946
    // to 2045, so 45 gives 2045 and 46 gives 1946; in 2099 it reaches into the next century, and
    // 18 gives 2118.
    const struct {
        int today;
        int written;
        int year;
    } cases[] = {
        {2026, 0, 2000},  {2026, 26, 2026}, {2026, 30, 2030}, {2026, 45, 2045},
        {2026, 46, 1946}, {2026, 99, 1999}, {2008, 8, 2008},  {2008, 27, 2027},
        {2008, 28, 1928}, {2029, 30, 2030}, {2029, 48, 2048}, {2029, 49, 1949},
        {2080, 0, 2000},  {2080, 99, 2099}, {2099, 18, 2118}, {2099, 19, 2019},
    };
    for (const auto& c : cases) {
        const test::FixedClock clock(QDateTime(QDate(c.today, 6, 30), QTime(12, 0)));
        EXPECT_EQ(completeYear(c.written), c.year) << c.today << " " << c.written;
    }
    // The first and the last day of a year take the same window.
    const test::FixedClock newYear(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    EXPECT_EQ(completeYear(45), 2045);
    EXPECT_EQ(completeYear(46), 1946);
}

TEST(Regional, LongDateWritesLowerCaseMonthAndYearMarker) {
    const char16_t* names[] = {u"януари",    u"февруари", u"март",    u"април",
                               u"май",       u"юни",      u"юли",     u"август",
                               u"септември", u"октомври", u"ноември", u"декември"};
    underEveryLocale([&] {
        EXPECT_EQ(longDate(QDate(2008, 3, 5)), QStringLiteral("05 март 2008 г."));
        EXPECT_EQ(longDate(QDate(2007, 12, 12)), QStringLiteral("12 декември 2007 г."));
        // Months count from 1 and the array from 0, hence m - 1. Numbers outside 1 to 12 give an
        // empty name, checked after the loop.
        for (int m = 1; m <= 12; ++m) {
            EXPECT_EQ(monthName(m), QString::fromUtf16(names[m - 1]));
        }
        EXPECT_EQ(longDate(QDate()), QString());
        EXPECT_EQ(shortDate(QDate(2008, 8, 7)), QStringLiteral("07.08.2008"));
        EXPECT_EQ(shortDate(QDate()), QString());
    });
    EXPECT_EQ(monthName(0), QString());
    EXPECT_EQ(monthName(13), QString());
}

TEST(Regional, ParseDateReadsDayMonthYear) {
    // The rows with short years need a fixed year: under 2026, "31.12.45" is 2045 and "1.1.46" is
    // 1946.
    const test::FixedClock clock(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    const struct {
        const char16_t* text;
        QDate date;
    } cases[] = {
        {u"05.03.2008", QDate(2008, 3, 5)},
        {u"5.3.2008", QDate(2008, 3, 5)},
        {u"5/3/2008", QDate(2008, 3, 5)},
        {u"5-3-2008", QDate(2008, 3, 5)},
        {u"5.3.08", QDate(2008, 3, 5)},
        {u"5.3.8", QDate(2008, 3, 5)},
        {u"1.1.30", QDate(2030, 1, 1)},
        {u"31.12.45", QDate(2045, 12, 31)},
        {u"1.1.46", QDate(1946, 1, 1)},
        {u"2008-03-05", QDate(2008, 3, 5)},
        {u" 05.03.2008 г. ", QDate(2008, 3, 5)},
        {u"05 март 2008 г.", QDate(2008, 3, 5)},
        {u"5 МАРТ 2008", QDate(2008, 3, 5)},
        {u"29.02.2008", QDate(2008, 2, 29)},
        // not dates
        {u"31.02.2008", QDate()},
        {u"29.02.2007", QDate()},
        {u"5.3", QDate()},
        {u"5.3.208", QDate()},
        {u"1.2.3.4", QDate()},
        {u"5..3.2008", QDate()},
        {u"05032008", QDate()},
        {u"05 мар 2008", QDate()},
        {u"xx.03.2008", QDate()},
        {u"00.00.0000", QDate()},
        {u"", QDate()},
        {u"г.", QDate()},
    };
    underEveryLocale([&] {
        for (const auto& c : cases) {
            EXPECT_EQ(parseDate(QString::fromUtf16(c.text)), c.date)
                << QString::fromUtf16(c.text).toStdString();
        }
    });
}

TEST(Regional, LongDateReadsBack) {
    // Steps of 97 days land on changing days and months from 1930 through 2029. Both forms write
    // the year in four digits, so no fixed clock is needed here.
    for (QDate d(1930, 1, 1); d.year() < 2030; d = d.addDays(97)) {
        EXPECT_EQ(parseDate(longDate(d)), d);
        EXPECT_EQ(parseDate(shortDate(d)), d);
    }
}

TEST(Regional, NamesSortByBulgarianAlphabetIgnoringCase) {
    underEveryLocale([] {
        // By character code the capital Ь would come before the small ъ; the alphabet puts ъ first
        // whatever the case.
        EXPECT_LT(compareText(QStringLiteral("ъгъл"), QStringLiteral("ЬО")), 0);
        EXPECT_LT(compareText(QStringLiteral("Ю"), QStringLiteral("я")), 0);
        EXPECT_LT(compareText(QStringLiteral("абв"), QStringLiteral("АБГ")), 0);
        // Case still decides between names with the same letters, so two different spellings do
        // not compare as equal.
        EXPECT_NE(compareText(QStringLiteral("Иван"), QStringLiteral("ИВАН")), 0);
        EXPECT_EQ(upper(QStringLiteral("булстат")), QStringLiteral("БУЛСТАТ"));
    });
}

} // namespace
} // namespace tandril::regional
