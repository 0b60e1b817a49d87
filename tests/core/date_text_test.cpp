/*
 * Checks the conversions between date text and QDate in both directions. Typed text goes through
 * NormalizeDate, which tidies its argument in place and returns a day.month.year form, or through
 * ReadTypedDate, which gives a QDate directly. Stored text goes through ParseStoredDate, and
 * FormatDate writes a date back out. The groups run their checks inside test::underEveryLocale, so
 * a result may not depend on the current locale. The typed-date groups also hold a fixed clock for
 * as long as they run.
 */
#include "core/date_text.h"
#include "platform/regional.h"
#include "platform/storage/dates.h"
#include "support/fixed_clock.h"
#include "support/locales.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace tandril::core {
namespace {

// Two outputs are checked per case, the return value and what is left in the argument. "5/3/2008"
// leaves "5.3.2008" in the argument and returns the padded "05.03.2008". An empty result means the
// text lacks the shape of a date, as with "5.3" or the seven digits "0112202". Text that has
// enough parts but names no real day, such as "31.02.2008", comes back as it stands instead. With
// the clock at 2026, years 29 and 30 become 2029 and 2030, while 46 becomes 1946.
TEST(NormalizeDate, CleansTheTextAndWritesDayMonthYear) {
    const test::FixedClock clock(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    const struct {
        QString text;
        QString result;
        QString argumentAfter;
    } cases[] = {
        {QStringLiteral("5/3/2008"), QStringLiteral("05.03.2008"), QStringLiteral("5.3.2008")},
        {QStringLiteral("5,3,2008."), QStringLiteral("05.03.2008"), QStringLiteral("5.3.2008")},
        {QStringLiteral("05.03.2008 г."), QStringLiteral("05.03.2008"),
         QStringLiteral("05.03.2008")},
        {QStringLiteral("5.3"), QString(), QStringLiteral("5.3")},
        {QStringLiteral("05032008"), QStringLiteral("05.03.2008"), QStringLiteral("05032008")},
        {QStringLiteral("050308"), QStringLiteral("05.03.2008"), QStringLiteral("050308")},
        {QStringLiteral(" 01122026 "), QStringLiteral("01.12.2026"), QStringLiteral("01122026")},
        {QStringLiteral("011226."), QStringLiteral("01.12.2026"), QStringLiteral("011226")},
        {QStringLiteral("01122026г."), QStringLiteral("01.12.2026"), QStringLiteral("01122026")},
        {QStringLiteral("31022008"), QStringLiteral("31022008"), QStringLiteral("31022008")},
        {QStringLiteral("0112202"), QString(), QStringLiteral("0112202")},
        {QStringLiteral("0112"), QString(), QStringLiteral("0112")},
        {QStringLiteral("011220261"), QString(), QStringLiteral("011220261")},
        {QStringLiteral("01.122026"), QString(), QStringLiteral("01.122026")},
        {QStringLiteral("31.02.2008"), QStringLiteral("31.02.2008"), QStringLiteral("31.02.2008")},
        {QStringLiteral("  7 8 08  "), QStringLiteral("07.08.2008"), QStringLiteral("7.8.08")},
        {QStringLiteral("1.1.29"), QStringLiteral("01.01.2029"), QStringLiteral("1.1.29")},
        {QStringLiteral("1.1.30"), QStringLiteral("01.01.2030"), QStringLiteral("1.1.30")},
        {QStringLiteral("1.1.46"), QStringLiteral("01.01.1946"), QStringLiteral("1.1.46")},
        {QStringLiteral("29-02-2008"), QStringLiteral("29.02.2008"), QStringLiteral("29.02.2008")},
        {QString(), QString(), QString()},
        {QStringLiteral(".."), QString(), QString()},
        {QStringLiteral("ab.cd.efgh"), QString(), QString()}, // nothing left but separators
        {QStringLiteral("5.3.2008.1"), QStringLiteral("5.3.2008.1"), QStringLiteral("5.3.2008.1")},
    };
    test::underEveryLocale([&] {
        for (const auto& c : cases) {
            // NormalizeDate rewrites its argument, so it gets a copy; the table has to stay intact
            // for the next locale.
            QString text = c.text;
            EXPECT_EQ(NormalizeDate(text), c.result) << c.text.toStdString();
            EXPECT_EQ(text, c.argumentAfter) << c.text.toStdString();
        }
    });
}

// Failure here is an invalid QDate, not the zero date that ParseStoredDate gives. Bare digits are
// read day first even when they would make sense year first, so "20261201" fails, while the same
// date with dashes, "2026-12-01", is read.
TEST(ReadTypedDate, ReadsTheRegionalFormsAndBareDigits) {
    const test::FixedClock clock(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
    const struct {
        QString text;
        QDate date;
    } cases[] = {
        {QStringLiteral("01122026"), QDate(2026, 12, 1)},
        {QStringLiteral(" 011226 "), QDate(2026, 12, 1)},
        {QStringLiteral("01.12.2026"), QDate(2026, 12, 1)},
        {QStringLiteral("1/12/26"), QDate(2026, 12, 1)},
        {QStringLiteral("2026-12-01"), QDate(2026, 12, 1)},
        {QStringLiteral("1 декември 2026 г."), QDate(2026, 12, 1)},
        {QStringLiteral("31022008"), QDate()},
        {QStringLiteral("0112202"), QDate()},
        {QStringLiteral("20261201"), QDate()}, // day 20, month 26
        {QStringLiteral("abc"), QDate()},
        {QString(), QDate()},
    };
    test::underEveryLocale([&] {
        for (const auto& c : cases) {
            EXPECT_EQ(ReadTypedDate(c.text), c.date) << c.text.toStdString();
        }
    });
}

// The zero date and an invalid QDate both come out as a single space, not as an empty string, so
// code that tests the result for emptiness will not notice a missing date.
TEST(FormatDate, WritesDayMonthYearWithPoints) {
    test::underEveryLocale([] {
        EXPECT_EQ(FormatDate(QDate(2008, 8, 7)), QStringLiteral("07.08.2008"));
        EXPECT_EQ(FormatDate(QDate(1999, 12, 31)), QStringLiteral("31.12.1999"));
        EXPECT_EQ(FormatDate(storage::zeroDate()), QStringLiteral(" "));
        EXPECT_EQ(FormatDate(QDate()), QStringLiteral(" "));
    });
}

// Unreadable text gives storage::zeroDate(), including an impossible day such as 30 February. The
// month is matched without regard to case and may be cut short, as in "15 фев 2009 г.", and spaces
// around the date are ignored. Text in the short form "07.08.2008" is accepted too.
TEST(ParseStoredDate, ReadsTheLongDateByMonthAbbreviation) {
    const struct {
        QString text;
        QDate date;
    } cases[] = {
        {QStringLiteral("05 март 2008 г."), QDate(2008, 3, 5)},
        {QStringLiteral("12 ДЕКЕМВРИ 2007 г."), QDate(2007, 12, 12)},
        {QStringLiteral("07.08.2008"), QDate(2008, 8, 7)},
        {QStringLiteral("ab"), storage::zeroDate()},
        {QString(), storage::zeroDate()},
        {QStringLiteral("xx юли 2008 г."), storage::zeroDate()},
        {QStringLiteral("   01 Януари 2010 г.             "), QDate(2010, 1, 1)},
        {QStringLiteral("15 фев 2009 г."), QDate(2009, 2, 15)},
        {QStringLiteral("30 февруари 2009 г."), storage::zeroDate()},
        {QStringLiteral("5 май 2008 г."), QDate(2008, 5, 5)}, // "май" read whole as a date
        {QString(35, QChar(u'\0')), storage::zeroDate()},     // a never-filled field
    };
    test::underEveryLocale([&] {
        for (const auto& c : cases) {
            const QString text = c.text;
            EXPECT_EQ(ParseStoredDate(text), c.date) << c.text.toStdString();
            EXPECT_EQ(text, c.text);
        }
    });
}

TEST(ParseStoredDate, ReadsBackEveryLongDateTheDocumentsStore) {
    test::underEveryLocale([] {
        // Steps of 13 days give about 2,800 dates over a hundred years, and they reach the various
        // months and days of the month without trying each date.
        for (QDate d(1930, 1, 1); d.year() < 2030; d = d.addDays(13)) {
            // The long date is padded with spaces to 35 characters, the same length as the
            // never-filled field in the test above, so the parser has to cope with the trailing
            // blanks.
            const QString stored = regional::longDate(d).leftJustified(35);
            // ASSERT leaves the lambda at the first date that fails, which avoids a message for
            // each later one.
            ASSERT_EQ(ParseStoredDate(stored), d) << stored.toStdString();
        }
    });
}

} // namespace
} // namespace tandril::core
