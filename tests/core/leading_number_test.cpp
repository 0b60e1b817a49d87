/*
 * Pins how a number is read from the front of a text, once as an exact amount in ten-thousandths
 * and once as a plain double. Most readings run under every locale, so the decimal mark must stay
 * a point whatever the regional settings say.
 */
#include "core/leading_number.h"
#include "support/locales.h"
#include "support/qt_printers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace tandril::core {
namespace {

using storage::Currency;

TEST(LeadingNumber, ReadsTheNumberATextStartsWith) {
    const struct {
        const char16_t* text;
        std::int64_t raw; // ten-thousandths
    } cases[] = {
        {u"", 0},
        {u"abc", 0},
        {u"7", 70000},
        {u"x", 0},
        {u"12.5", 125000},
        {u"  1 234 . 5 ", 12345000}, // blanks are skipped anywhere
        {u"\t1\n2", 120000},         // so are tabs and line feeds
        {u"1\r2", 10000},            // a carriage return stops the number
        {u"-3.2", -32000},
        {u"+4", 40000},
        {u"- 4", -40000},
        {u"12,5", 120000}, // a comma ends the number
        {u"12.5лв", 125000},
        {u".5", 5000},
        {u"5.", 50000},
        {u".", 0},
        {u"-", 0},
        {u"1E3", 10000000},
        {u"1d2", 1000000},
        {u"2.5e-1", 2500},
        {u"1E", 10000}, // an exponent without digits is not read
        {u"1E+", 10000},
        {u"0001.2300", 12300},
        {u"0.00005", 1}, // rounded half away from zero
        {u"-0.00005", -1},
        {u"0.00004999", 0},
        {u"1.23456", 12346},
        {u"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
        {u"-922337203685477.5808", std::numeric_limits<std::int64_t>::min()},
        {u"1.e2x", 1000000},
    };
    // ASSERT_TRUE leaves only this lambda, which is enough to keep the dereference below from
    // touching a missing amount.
    test::underEveryLocale([&] {
        for (const auto& c : cases) {
            const QString text = QString::fromUtf16(c.text);
            const auto value = readLeadingNumber(text).toCurrency();
            ASSERT_TRUE(value.has_value()) << text.toStdString();
            EXPECT_EQ(value->raw(), c.raw) << text.toStdString();
        }
    });
}

TEST(LeadingNumber, OutsideTheCurrencyRangeHasNoAmount) {
    // The first text is raw 2^63, one above the largest 64-bit value. The negative range reaches
    // one further, so its case has to end in 5809.
    for (const char* text : {"922337203685477.5808", "-922337203685477.5809", "1E15", "1E300",
                             "99999999999999999999999"}) {
        EXPECT_FALSE(readLeadingNumber(QString::fromLatin1(text)).toCurrency()) << text;
    }
    // Too small is not out of range: the value rounds to zero and is still an amount.
    EXPECT_EQ(readLeadingNumber(QStringLiteral("1E-300")).toCurrency(), Currency());
}

TEST(LeadingNumber, ValueForChoicesAndCodes) {
    test::underEveryLocale([] {
        EXPECT_DOUBLE_EQ(leadingNumberValue(QStringLiteral("1")), 1.0);
        EXPECT_DOUBLE_EQ(leadingNumberValue(QStringLiteral("0.5")), 0.5);
        EXPECT_DOUBLE_EQ(leadingNumberValue(QStringLiteral("   42 | ИВАН")), 42.0);
        EXPECT_DOUBLE_EQ(leadingNumberValue(QStringLiteral("-2.5E2")), -250.0);
        EXPECT_DOUBLE_EQ(leadingNumberValue(QString()), 0.0);
        EXPECT_DOUBLE_EQ(leadingNumberValue(QStringLiteral("0,5")), 0.0);
    });
    // These exponents do not fit a 32-bit integer, so they must saturate rather than wrap round:
    // up to infinity, or down to zero on the next line.
    EXPECT_TRUE(std::isinf(leadingNumberValue(QStringLiteral("1E999999999999"))));
    EXPECT_DOUBLE_EQ(leadingNumberValue(QStringLiteral("1E-999999999999")), 0.0);
    // 500 nines times 10^-500 is 1 to double precision, yet neither factor fits a double on its
    // own. Digits and exponent have to be combined before converting.
    EXPECT_DOUBLE_EQ(leadingNumberValue(QString(500, QChar(u'9')) + QStringLiteral("E-500")), 1.0);
}

} // namespace
} // namespace tandril::core
