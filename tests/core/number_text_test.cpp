/*
 * Checks the way from text to amount and back. A lenient parser takes whatever number a text
 * starts with, a strict reader accepts or refuses a typed amount as a whole, and a companion
 * function words the refusal. The formatters then write amounts into fixed widths. Both the
 * reading and the formatting tables run under every locale, because neither may pick up the
 * system's decimal mark or grouping.
 */
#include "core/number_text.h"
#include "support/locales.h"
#include "support/qt_printers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace tandril::core {
namespace {

using storage::Currency;

// Builds an expected value from whole units and ten-thousandths: amount(12, 5000) is 12.5, raw
// 125000. Negative values are written -amount(3, 2000), so that the minus covers both parts and
// gives -3.2.
Currency amount(std::int64_t units, std::int64_t tenThousandths = 0) {
    return Currency::fromUnits(units, tenThousandths);
}

// A text without a number and one beyond the currency range both come back as zero here, whereas
// ReadTypedAmount returns no value for them.
TEST(ParseAmount, ReadsPointOrCommaAndCleansTheArgument) {
    const struct {
        const char16_t* text;
        Currency value;
        // The call rewrites its argument: outer blanks go and commas become points, while inner
        // blanks and trailing letters stay. "1,234.50" therefore turns into "1.234.50" and reads
        // as 1.234, since the second point ends the number.
        QString argumentAfter;
    } cases[] = {
        {u" 1 234,50 ", amount(1234, 5000), QStringLiteral("1 234.50")},
        {u"12,5лв", amount(12, 5000), QStringLiteral("12.5лв")},
        {u"-3,2", -amount(3, 2000), QStringLiteral("-3.2")},
        {u"abc", Currency(), QStringLiteral("abc")},
        {u"", Currency(), QStringLiteral("")},
        {u"0.1", amount(0, 1000), QStringLiteral("0.1")},
        {u"100", amount(100), QStringLiteral("100")},
        {u"1,234.50", amount(1, 2340), QStringLiteral("1.234.50")},
        {u"0,00005", Currency::fromRaw(1), QStringLiteral("0.00005")},
        {u"1E20", Currency(), QStringLiteral("1E20")}, // beyond the currency range
        {u"922337203685477,5807", Currency::fromRaw(INT64_MAX),
         QStringLiteral("922337203685477.5807")},
    };
    test::underEveryLocale([&] {
        for (const auto& c : cases) {
            // Made afresh for each case and locale, because ParseAmount changes it. The failure
            // message goes back to the case's own text for the same reason.
            QString text = QString::fromUtf16(c.text);
            EXPECT_EQ(ParseAmount(text).raw(), c.value.raw())
                << QString::fromUtf16(c.text).toStdString();
            EXPECT_EQ(text, c.argumentAfter);
        }
    });
}

// What a user types into an amount box: grouped as people write thousands, or not an amount at
// all; the same text read by a box that takes a sign and by one that takes none.
TEST(ReadTypedAmount, ReadsGroupingAndTellsWhatIsNoAmount) {
    // An empty optional means the text is refused. It differs from Currency(), the zero amount,
    // which an empty or blank text gives.
    const std::optional<Currency> no;
    // Where two kinds of mark occur, the last one is the decimal mark and the other groups
    // thousands: "1.000,50" and "1,000.50" are both 1000.50. Groups after the first need exactly
    // three digits and one kind of separator, so "1.00,50" and "1 000.000,50" are refused.
    // Rounding to the cent happens once, from the typed digits: 0,00495 gives 0, while going
    // through ten-thousandths first would make it 0.0050 and then 0.01.
    const struct {
        const char16_t* text;
        // The result for a box that takes no sign; there even "+5" is refused, not only negative
        // amounts.
        std::optional<Currency> unsigned_;
        std::optional<Currency> signed_;
    } cases[] = {
        {u"1 000,50", amount(1000, 5000), amount(1000, 5000)},
        {u"1.000,50", amount(1000, 5000), amount(1000, 5000)},
        {u"1,000.50", amount(1000, 5000), amount(1000, 5000)},
        {u"1000.50", amount(1000, 5000), amount(1000, 5000)},
        {u"1000,5", amount(1000, 5000), amount(1000, 5000)},
        {u"  12345678901,99 ", amount(12345678901, 9900), amount(12345678901, 9900)},
        {u"1\u00a0000,50", amount(1000, 5000), amount(1000, 5000)}, // pasted no-break space
        {u"1 000 000", amount(1000000), amount(1000000)},
        {u"1.000.000", amount(1000000), amount(1000000)},
        {u"1,000,000.25", amount(1000000, 2500), amount(1000000, 2500)},
        // One point before exactly three digits may group the thousands or mark the decimals:
        // neither is taken. A comma, a 0 first, no or four whole digits read as ever.
        {u"1.000", no, no},
        {u"12.500", no, no},
        {u"-1.000", no, no},
        {u"+999.999", no, no},
        {u"1,000", amount(1), amount(1)},
        {u"0.500", amount(0, 5000), amount(0, 5000)},
        {u".500", amount(0, 5000), amount(0, 5000)},
        {u"1234.500", amount(1234, 5000), amount(1234, 5000)},
        {u"1.0000", amount(1), amount(1)},
        {u"1.00", amount(1), amount(1)},
        {u",5", amount(0, 5000), amount(0, 5000)},
        {u"12,", amount(12), amount(12)},
        // Read to the cent, half a cent away from zero, from the digits as typed.
        {u"12,345", amount(12, 3500), amount(12, 3500)},
        {u"0,005", amount(0, 100), amount(0, 100)},
        {u"0,00495", Currency(), Currency()},
        {u"-0,005", no, -amount(0, 100)},
        {u"1.000,555", amount(1000, 5600), amount(1000, 5600)},
        {u"922337203685477,58", amount(922337203685477, 5800), amount(922337203685477, 5800)},
        {u"922337203685477,585", no, no}, // beyond the currency range once rounded
        {u"0", Currency(), Currency()},
        {u"", Currency(), Currency()},
        {u"   ", Currency(), Currency()},
        {u"-5", no, -amount(5)},
        {u"-250,75", no, -amount(250, 7500)},
        {u"+5", no, amount(5)},
        {u"abc", no, no},
        {u"12а", no, no}, // a Cyrillic letter after the digits
        {u"12,50лв", no, no},
        {u"1E3", no, no},
        {u"1.2.3", no, no},
        {u"1,000,50", no, no},
        {u"1.00,50", no, no},
        {u"1,000.000,50", no, no},
        {u"10 00", no, no},
        {u"1 000.000,50", no, no},
        {u"1000,5 0", no, no},
        {u",", no, no},
        {u"-", no, no},
        {u"- 5", no, no},
        {u"5-", no, no},
        {u"922337203685478", no, no}, // beyond the currency range
    };
    test::underEveryLocale([&] {
        for (const auto& c : cases) {
            const QString text = QString::fromUtf16(c.text);
            // Reduces an amount to its raw integer but keeps the empty case, so that a zero never
            // passes for a refusal in the comparisons below.
            const auto raw = [](const std::optional<Currency>& a) {
                return a ? std::optional<std::int64_t>(a->raw()) : std::nullopt;
            };
            EXPECT_EQ(raw(ReadTypedAmount(text, AmountSign::None)), raw(c.unsigned_))
                << text.toStdString();
            EXPECT_EQ(raw(ReadTypedAmount(text, AmountSign::Allowed)), raw(c.signed_))
                << text.toStdString();
            // The message must be empty exactly when the reader returns an amount. A change to the
            // rules of one function has to reach the other, or rows fail here.
            EXPECT_EQ(TypedAmountRefusal(QStringLiteral("Сума"), text, AmountSign::None).isEmpty(),
                      c.unsigned_.has_value())
                << text.toStdString();
        }
    });
}

// The message quotes the text without its outer blanks, so " 12а " appears as „12а“. Its sample
// amount groups thousands with a no-break space.
TEST(TypedAmountRefusal, NamesTheBoxAndTheTextAndSaysWhy) {
    EXPECT_EQ(TypedAmountRefusal(QStringLiteral("Сума /Amount"), QStringLiteral(" 12а "),
                                 AmountSign::Allowed),
              QStringLiteral("Полето „Сума /Amount“ съдържа „12а“, което не е сума.\r\n"
                             "Въведете сумата с цифри, например 1\u00a0000,50."));
    EXPECT_EQ(TypedAmountRefusal(QStringLiteral("Сума"), QStringLiteral("-5"), AmountSign::None),
              QStringLiteral("Полето „Сума“ съдържа „-5“, а сумата в него се въвежда без знак."
                             "\r\nВъведете сумата с цифри, например 1\u00a0000,50."));
    // The same "-5" that was refused above brings no message once the box allows a sign.
    EXPECT_EQ(TypedAmountRefusal(QStringLiteral("Сума"), QStringLiteral("-5"), AmountSign::Allowed),
              QString());
    // A text that reads two ways names both readings, written as they would be typed: the
    // decimal one as it was typed, never rounded to the cent into an amount the user did not
    // write.
    const struct {
        // The grouped reading drops the point and gains ",00". The decimal reading loses trailing
        // zeros but keeps at least two decimals: "12.500" is told as 12 500,00 or 12,50, and
        // "12.505" as 12 505,00 or 12,505. A plus is left out of both readings; a minus is kept in
        // both.
        const char* text;
        AmountSign sign;
        // Empty where the text has one reading only: two points can only group thousands, and a
        // single comma is a decimal mark.
        const char* told;
    } twoWays[] = {
        {" 1.000 ", AmountSign::None,
         "Полето „Сума“ съдържа „1.000“, което може да е 1\u00a0000,00 или 1,00.\r\n"
         "Въведете сумата с цифри, например 1\u00a0000,00 или 1,00."},
        {"12.505", AmountSign::None,
         "Полето „Сума“ съдържа „12.505“, което може да е 12\u00a0505,00 или 12,505.\r\n"
         "Въведете сумата с цифри, например 12\u00a0505,00 или 12,505."},
        {"999.999", AmountSign::None,
         "Полето „Сума“ съдържа „999.999“, което може да е 999\u00a0999,00 или 999,999.\r\n"
         "Въведете сумата с цифри, например 999\u00a0999,00 или 999,999."},
        {"1.005", AmountSign::None,
         "Полето „Сума“ съдържа „1.005“, което може да е 1\u00a0005,00 или 1,005.\r\n"
         "Въведете сумата с цифри, например 1\u00a0005,00 или 1,005."},
        {"12.500", AmountSign::None,
         "Полето „Сума“ съдържа „12.500“, което може да е 12\u00a0500,00 или 12,50.\r\n"
         "Въведете сумата с цифри, например 12\u00a0500,00 или 12,50."},
        {"+1.050", AmountSign::Allowed,
         "Полето „Сума“ съдържа „+1.050“, което може да е 1\u00a0050,00 или 1,05.\r\n"
         "Въведете сумата с цифри, например 1\u00a0050,00 или 1,05."},
        {"-1.000", AmountSign::Allowed,
         "Полето „Сума“ съдържа „-1.000“, което може да е -1\u00a0000,00 или -1,00.\r\n"
         "Въведете сумата с цифри, например -1\u00a0000,00 или -1,00."},
        // Where the box takes no sign, the sign is told first.
        {"-1.000", AmountSign::None,
         "Полето „Сума“ съдържа „-1.000“, а сумата в него се въвежда без знак.\r\n"
         "Въведете сумата с цифри, например 1\u00a0000,50."},
        {"1.000.000", AmountSign::None, ""},
        {"12,345", AmountSign::None, ""},
    };
    for (const auto& c : twoWays) {
        const QString told =
            TypedAmountRefusal(QStringLiteral("Сума"), QString::fromUtf8(c.text), c.sign);
        EXPECT_EQ(told, QString::fromUtf8(c.told)) << c.text;
        // A message box wraps its text at blanks: none may stand inside an amount it names,
        // or "1" ends one line and "000,00" starts the next.
        EXPECT_FALSE(told.contains(QRegularExpression(QStringLiteral("\\d \\d")))) << c.text;
    }
}

// One formatter call and its complete result, fill included. In each row the result is exactly
// `width` characters long, whether it holds a number, blanks or the overflow word.
struct FormatCase {
    Currency value;
    int width;
    int decimals;
    QString result;
};

// Runs one table through whichever formatter is passed. Default arguments do not carry over to a
// function pointer, so each row states both width and decimals. The failure message shows the
// value with four decimals, which reveals what was there before rounding.
void expectFormats(QString (*format)(Currency, int, int), std::initializer_list<FormatCase> cases) {
    test::underEveryLocale([&] {
        for (const auto& c : cases) {
            EXPECT_EQ(format(c.value, c.width, c.decimals), c.result)
                << c.value.toString(4).toStdString() << " width " << c.width << " decimals "
                << c.decimals;
        }
    });
}

// A zero amount is shown as blanks, not as 0.00. A number that does not fit is replaced by the
// overflow word, cut or padded to the width, so that no shortened number can be mistaken for an
// amount.
TEST(FormatRight, RightAlignsWithPointOrShowsOverflow) {
    // Whether a number fits is decided after rounding and counts the point and decimals:
    // 999999.9999 becomes 1000000.00, ten characters for a width of nine. Decimals beyond the four
    // an amount holds are filled with zeros, and a width of 0 gives an empty text.
    expectFormats(
        FormatRight,
        {
            {amount(1234, 5000), 9, 2, QStringLiteral("  1234.50")},
            {Currency(), 9, 2, QStringLiteral("         ")},
            {-amount(5), 9, 2, QStringLiteral("    -5.00")},
            {amount(7), 4, 0, QStringLiteral("   7")},
            {amount(1000000), 9, 2, QStringLiteral("Препълва ")},
            {amount(123456789), 5, 0, QStringLiteral("Препъ")},
            {amount(999999, 9999), 9, 2, QStringLiteral("Препълва ")}, // rounds up to 1000000.00
            {amount(123456, 7800), 9, 2, QStringLiteral("123456.78")}, // exactly fits
            {amount(0, 50), 6, 2, QStringLiteral("  0.01")},           // half away from zero
            {-amount(0, 50), 6, 2, QStringLiteral(" -0.01")},
            {amount(2, 5000), 3, 0, QStringLiteral("  3")},
            {amount(1, 2345), 8, 4, QStringLiteral("  1.2345")},
            {amount(1), 8, 6, QStringLiteral("1.000000")},
            {amount(12), 40, 0, QString(38, QChar(u' ')) + QStringLiteral("12")},
            {amount(5), 0, 0, QString()},
        });
}

// The minus takes up width too: -12345.00 fills nine characters exactly, while -123456.00 needs
// ten and overflows. In a width of four, -5.00 leaves only the first four letters of the overflow
// word.
TEST(FormatRight, NegativeValueTooWideShowsOverflowNotACutNumber) {
    expectFormats(FormatRight, {
                                   {-amount(123456), 9, 2, QStringLiteral("Препълва ")},
                                   {-amount(12345), 9, 2, QStringLiteral("-12345.00")},
                                   {-amount(5), 4, 2, QStringLiteral("Преп")},
                               });
}

// Alignment, the blank zero and the overflow word are as in FormatRight; only the decimal mark
// differs.
TEST(FormatRightComma, WritesTheDecimalComma) {
    expectFormats(FormatRightComma, {
                                        {amount(1234, 5000), 12, 2, QStringLiteral("     1234,50")},
                                        {Currency(), 12, 2, QStringLiteral("            ")},
                                        {-amount(5), 9, 2, QStringLiteral("    -5,00")},
                                        {amount(1000000), 9, 2, QStringLiteral("Препълва ")},
                                        {-amount(1000000), 9, 2, QStringLiteral("Препълва ")},
                                    });
}

// Unlike FormatRight, zero is written out, as "00" in a width of two. The minus stands before the
// fill and counts towards the width, so -5 gives "-05" in three characters and overflows in one.
TEST(ZeroPad, FillsWithLeadingZeros) {
    expectFormats(ZeroPad, {
                               {amount(5), 2, 0, QStringLiteral("05")},
                               {amount(2008), 4, 0, QStringLiteral("2008")},
                               {Currency(), 2, 0, QStringLiteral("00")},
                               {amount(123), 2, 0, QStringLiteral("Пр")},
                               {amount(1, 5000), 5, 1, QStringLiteral("001.5")},
                               {-amount(5), 3, 0, QStringLiteral("-05")},
                               {-amount(5), 1, 0, QStringLiteral("П")},
                           });
    // Whole numbers can be passed directly, and the decimals may be left out.
    EXPECT_EQ(ZeroPad(7, 2), QStringLiteral("07"));
    EXPECT_EQ(ZeroPad(31, 2, 0), QStringLiteral("31"));
}

} // namespace
} // namespace tandril::core
