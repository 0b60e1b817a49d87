// The field rules of the transfer files, as tables of cases: what is written, what is read
// back, and the field reader's treatment of TABs, empty fields and the end of a line.
#include "platform/regional.h"
#include "platform/storage/dates.h"
#include "transfer/transfer_rules.h"

#include <gtest/gtest.h>

namespace tandril::transfer {
namespace {

using storage::Currency;

// The first place is the sign's: a space for zero and above, a minus below zero. The second
// argument of `fromUnits` counts ten-thousandths, so (1234, 5000) is 1234.5 and its three trailing
// zeros are dropped, while the smallest raw step, 1, still needs all four decimals.
TEST(TransferRules, NumbersAreWrittenWithASignPlaceAndNoTrailingZeros) {
    const struct {
        Currency value;
        const char* written;
    } amounts[] = {
        {Currency::fromUnits(1234, 5000), " 1234.5"},
        {Currency::fromUnits(3), " 3"},
        {Currency(), " 0"},
        {-Currency::fromUnits(12, 7500), "-12.75"},
        {Currency::fromRaw(1), " 0.0001"},
        {Currency::fromRaw(-1), "-0.0001"},
    };
    for (const auto& a : amounts) {
        EXPECT_EQ(NumberField(a.value), QString::fromLatin1(a.written)) << a.written;
    }
    EXPECT_EQ(NumberField(std::int64_t(2)), QStringLiteral(" 2"));
    EXPECT_EQ(NumberField(std::int64_t(-1)), QStringLiteral("-1"));
}

// The readers take the leading number and ignore the rest: "1.2.3" gives 1.2 up to the second
// point, and text with no number gives 0. Whole numbers round halves to the even neighbour, so
// 12.5 becomes 12 but 13.5 becomes 14.
TEST(TransferRules, NumbersAreReadFromWhatTheTextBeginsWith) {
    // `readWhole`: nothing follows the number (a blank text is no number left unread).
    const struct {
        const char* text;
        // Empty means the number does not fit the type, which is kept apart from 0 for text
        // without a number. 40000 is too large for 16 bits yet fits the amount, so just this
        // column is empty for it. `readWhole` stays true there, because it tells of leftover text
        // and not of range.
        std::optional<std::int16_t> whole;
        std::optional<Currency> amount;
        bool readWhole;
    } cases[] = {
        {" 12.5", 12, Currency::fromUnits(12, 5000), true},
        {"12.5", 12, Currency::fromUnits(12, 5000), true},
        {" 13.5", 14, Currency::fromUnits(13, 5000), true},
        {" 1234.5", 1234, Currency::fromUnits(1234, 5000), true},
        {"-2", -2, -Currency::fromUnits(2), true},
        {"abc", 0, Currency(), false},
        {"BGN", 0, Currency(), false},
        {" ", 0, Currency(), true},
        {"12,5", 12, Currency::fromUnits(12, 5000), true}, // a decimal comma, as typed
        {"13,5", 14, Currency::fromUnits(13, 5000), true},
        {"12,5лв", 12, Currency::fromUnits(12, 5000), false},
        {"12а5", 12, Currency::fromUnits(12), false}, // a Cyrillic а
        {"1.2.3", 1, Currency::fromUnits(1, 2000), false},
        {"-", 0, Currency(), false},
        {"40000", std::nullopt, Currency::fromUnits(40000), true},
        {" 99999999999999999999", std::nullopt, std::nullopt, true}, // beyond the range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The cases hold Cyrillic letters, so they must be decoded as UTF-8; Latin-1 would turn
        // each such letter into two wrong characters.
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(ReadIntegerField(text), c.whole);
        EXPECT_EQ(ReadCurrencyField(text), c.amount);
        EXPECT_EQ(NumberFieldReadsWhole(text), c.readWhole);
    }
}

// Unlike the lenient readers, this one refuses a number with anything but blanks around it. Text
// that is no whole token gives error 13 and a number beyond 16 bits gives 6, both with value 0.
// The comma is the decimal sign here: "2,5" rounds to the even 2, but "1.5" is refused.
TEST(TransferRules, AWholeTokenIsReadOnlyWhenItIsANumberAsAWhole) {
    const struct {
        const char* text;
        std::int16_t value;
        int error;
    } cases[] = {
        {" 1", 1, 0},   {"  7  ", 7, 0}, {"-3", -3, 0},         {"2,5", 2, 0},
        {"3,5", 4, 0},  {" 2a", 0, 13},  {" ", 0, 13},          {"", 0, 13},
        {"1.5", 0, 13}, {"40000", 0, 6}, {"-32768", -32768, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const WholeNumberRead read = ReadWholeNumberField(QString::fromLatin1(c.text));
        EXPECT_EQ(read.value, c.value);
        EXPECT_EQ(read.error, c.error);
    }
}

TEST(TransferRules, DatesGoOutAsShortDatesAndComeBackTheSame) {
    for (const QDate& d : {QDate(2008, 12, 25), QDate(2000, 2, 29), storage::zeroDate()}) {
        const QString written = DateField(d);
        EXPECT_FALSE(written.startsWith(QChar(u' ')));
        // The reader looks at ten characters of a date, so a longer written form would be cut on
        // the way back.
        EXPECT_LE(written.size(), 10);
        EXPECT_EQ(ReadDateFieldStrict(written), d) << written.toStdString();
    }
    // `readWhole`: the text is a date or blank (no date); any other text is told, and stored as
    // the zero date.
    const struct {
        const char* text;
        QDate date;
        bool readWhole;
    } read[] = {
        {" 25.12.2008", QDate(2008, 12, 25), true},
        {"25.12.2008 and more", QDate(2008, 12, 25), true}, // its first ten characters
        {"30.12.1899", storage::zeroDate(), true},
        {"", storage::zeroDate(), true},
        {" ", storage::zeroDate(), true},
        {"31.02.2008", storage::zeroDate(), false},
        {"не е дата", storage::zeroDate(), false},
        {"abc", storage::zeroDate(), false},
    };
    for (const auto& r : read) {
        const std::optional<QDate> date = ReadDateFieldStrict(QString::fromUtf8(r.text));
        // An unreadable text and a true zero date look alike after `value_or`: "31.02.2008" and
        // "30.12.1899" both pass here with the zero date. The `has_value` check below tells them
        // apart.
        EXPECT_EQ(date.value_or(storage::zeroDate()), r.date) << r.text;
        EXPECT_EQ(date.has_value(), r.readWhole) << r.text;
    }
}

// A short date, an abbreviated month in capitals and outer blanks must all give one text. The
// expected text is built by the regional formatter, so the test does not depend on its exact
// wording.
TEST(TransferRules, ALongDateFieldComesBackAsTheRegionalLongDateOfItsDay) {
    const QString march15 = regional::longDate(QDate(2008, 3, 15)).trimmed();
    for (const char* text : {"15 март 2008 г.", "15.03.2008", "  15 МАР 2008 г.  "}) {
        EXPECT_EQ(ReadLongDateField(QString::fromUtf8(text)), march15) << text;
    }
    EXPECT_EQ(ReadLongDateField(QString(35, QChar(u' '))), QString());
    EXPECT_EQ(ReadLongDateField(QStringLiteral("30.12.1899")), QString());
    // Blanks and the zero date stand for no date; a text that names none is told.
    EXPECT_TRUE(LongDateFieldReadsWhole(QString(35, QChar(u' '))));
    EXPECT_TRUE(LongDateFieldReadsWhole(QStringLiteral("30.12.1899")));
    EXPECT_TRUE(LongDateFieldReadsWhole(QStringLiteral("15 март 2008 г.")));
    EXPECT_FALSE(LongDateFieldReadsWhole(QStringLiteral("заседание")));
}

TEST(TransferRules, TextFieldsKeepTheirWidthWithNoTabOrLineBreakInside) {
    // Each TAB, CR and LF becomes one space, so CR LF leaves two and the eight characters stay
    // eight. A TAB left inside would split the field when the line is read back.
    EXPECT_EQ(TextField(QStringLiteral("a\tb\r\nc  ")), QStringLiteral("a b  c  "));
    EXPECT_EQ(TextField(QStringLiteral("   ")), QStringLiteral("   "));
}

// An empty field comes back as a single space, which leaves the empty string to mark the end. A
// TAB at the end of the line opens one more field, so "a" and a TAB give two, and an empty line
// still gives one. Blanks around a text are kept.
TEST(TransferRules, TheTokenReaderSplitsAtTabsAndTellsTheEndOfTheLine) {
    const struct {
        const char* line;
        const char* fields; // the fields read until the end, joined by "|"
    } cases[] = {
        {"a\tb\tc", "a|b|c"},
        {"a\t\tc", "a| |c"},
        {"a\t", "a| "},
        {"", " "},
        {"\"\"\tx", " |x"},
        {"\x01z\ty", " |y"},
        {" lead\t trail ", " lead| trail "},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromLatin1(c.line);
        QStringList got;
        // The reader carries its place in `position` from call to call, so each line starts again
        // from 0 and nothing else may change it in between.
        int position = 0;
        bool atEnd = false;
        // The longest case needs four calls, three fields and the end. The bound turns a reader
        // that never reports the end into a failed comparison instead of an endless loop.
        for (int guard = 0; guard < 10; ++guard) {
            const QString field = NextImportToken(line, position, atEnd);
            // The end is known only after the call that finds nothing more, so it is checked
            // before the append; otherwise the joined text would gain a last empty piece.
            if (atEnd) {
                EXPECT_TRUE(field.isEmpty());
                break;
            }
            got << field;
        }
        EXPECT_EQ(got.join(QChar(u'|')), QString::fromLatin1(c.fields)) << c.line;
    }
}

} // namespace
} // namespace tandril::transfer
