#include "platform/regional.h"
#include "support/locales.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace tandril::regional {
namespace {

using test::underEveryLocale;

TEST(Regional, SeparatorsAreBulgarian) {
    underEveryLocale([] {
        EXPECT_EQ(dateSeparator(), QChar(u'.'));
        EXPECT_EQ(decimalSeparator(), QChar(u','));
    });
}

TEST(Regional, TwoDigitYearsFallIn1930To2029) {
    const struct {
        int written;
        int year;
    } cases[] = {{0, 2000}, {8, 2008}, {29, 2029}, {30, 1930}, {45, 1945}, {99, 1999}};
    for (const auto& c : cases) {
        EXPECT_EQ(completeYear(c.written), c.year) << c.written;
    }
}

TEST(Regional, LongDateWritesLowerCaseMonthAndYearMarker) {
    const char16_t* names[] = {u"януари",    u"февруари", u"март",    u"април",
                               u"май",       u"юни",      u"юли",     u"август",
                               u"септември", u"октомври", u"ноември", u"декември"};
    underEveryLocale([&] {
        EXPECT_EQ(longDate(QDate(2008, 3, 5)), QStringLiteral("05 март 2008 г."));
        EXPECT_EQ(longDate(QDate(2007, 12, 12)), QStringLiteral("12 декември 2007 г."));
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
        {u"1.1.30", QDate(1930, 1, 1)},
        {u"31.12.29", QDate(2029, 12, 31)},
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
    for (QDate d(1930, 1, 1); d.year() < 2030; d = d.addDays(97)) {
        EXPECT_EQ(parseDate(longDate(d)), d);
        EXPECT_EQ(parseDate(shortDate(d)), d);
    }
}

TEST(Regional, NamesSortByBulgarianAlphabetIgnoringCase) {
    underEveryLocale([] {
        EXPECT_LT(compareText(QStringLiteral("ъгъл"), QStringLiteral("ЬО")), 0);
        EXPECT_LT(compareText(QStringLiteral("Ю"), QStringLiteral("я")), 0);
        EXPECT_LT(compareText(QStringLiteral("абв"), QStringLiteral("АБГ")), 0);
        EXPECT_NE(compareText(QStringLiteral("Иван"), QStringLiteral("ИВАН")), 0);
        EXPECT_EQ(upper(QStringLiteral("булстат")), QStringLiteral("БУЛСТАТ"));
    });
}

} // namespace
} // namespace tandril::regional
