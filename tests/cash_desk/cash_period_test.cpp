// The rules the cash turnover and the journal share (the period boxes, balance rows, undated
// rows) and the turnover's eight lines for a small fixed cash book.
#include "cash_reports_fixture.h"

#include "cash_desk/cash_period.h"

#include <gtest/gtest.h>

namespace tandril::cash_desk {
namespace {

using storage::Currency;
using namespace test;

// Checks how the cash turnover sorts rows into the opening balance, the period or after it, and
// how the sums are laid out as text. PlaceOf decides for a single row, IsBalanceNote recognises a
// balance by its note, CashTurnoverOf adds up a book, and CashTurnoverText prints the result in
// eight lines, or nine when undated rows need a line of their own. In this book that line accounts
// for 15.00 already contained in the 1715.00 above it.
TEST(CashTurnover, TheLinesOfASmallCashBook) {
    const CashTurnover t = CashTurnoverOf(marchBook(), march);
    const QString rule = QString(27, QChar(0x2014));
    const QStringList expected{
        QStringLiteral("          Касов оборот"),
        QStringLiteral("   от 01.03.2008 до 31.03.2008"),
        QStringLiteral("   ") + rule,
        QStringLiteral("       Салдо       1715.00"),
        QStringLiteral("   ") + QStringLiteral("1 без дата: 15.00").rightJustified(23),
        QStringLiteral("       Приход       150.00"),
        QStringLiteral("       Разход       345.50"),
        QStringLiteral("   ") + rule,
        QStringLiteral("       Остатък     1519.50"),
    };
    EXPECT_EQ(linesOf(CashTurnoverText(t, march)), expected);
}

TEST(CashTurnover, AnEmptyCashBookShowsBlankAmounts) {
    const QStringList lines = linesOf(CashTurnoverText(CashTurnoverOf({}, march), march));
    EXPECT_EQ(lines.at(1), QStringLiteral("   от 01.03.2008 до 31.03.2008"));
    // With no undated rows their line is missing, so income, expense and remainder stand at 4, 5
    // and 7 instead of 5, 6 and 8. The remainder is blank here too, unlike the journal, which
    // prints 0.00.
    for (int i : {3, 4, 5, 7}) {
        EXPECT_TRUE(lines.at(i).endsWith(QString(12, u' '))) << i;
    }
}

// A row goes to the opening if it is dated before the period, has no date, or is a balance dated
// no later than the last day. A balance after the last day is still left out, as 1 April shows.
// Only the day counts: 17:30 on 31 March is within the period.
TEST(CashTurnover, WhereEachRowCounts) {
    struct Case {
        const char* note;
        QDateTime date;
        CashRowPlace place;
    };
    // The zero date is how a stored row has no date; the last case passes an invalid QDateTime,
    // which must end up in the same place.
    const QDateTime none(storage::zeroDate(), QTime(0, 0));
    const Case cases[] = {
        {"Продажба", day(29, 2), CashRowPlace::Opening},
        {"Продажба", day(1, 3), CashRowPlace::Period},
        {"Продажба", day(31, 3, 2008, 17, 30), CashRowPlace::Period},
        {"Продажба", day(1, 4), CashRowPlace::After},
        {"Салдо", day(15, 3), CashRowPlace::Opening},
        {"начално САЛДО", day(31, 3), CashRowPlace::Opening},
        {"Салдо", day(1, 4), CashRowPlace::After},
        {"Иван Салдов", day(10, 3), CashRowPlace::Period},
        {"ИВАН САЛДОВ", day(10, 2), CashRowPlace::Opening},
        {"Без дата", none, CashRowPlace::Opening},
        {"Салдо", none, CashRowPlace::Opening},
        {"Без дата", QDateTime(), CashRowPlace::Opening},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlaceOf(kasaRow(1, "1", c.date, c.note, Currency::fromUnits(1)), march), c.place)
            << c.note << " " << c.date.toString(Qt::ISODate).toStdString();
    }
}

// A letter or a digit next to the word makes it a different word, while blanks, brackets and
// commas do not. The search must go on after a failed match: in "Салдов, салдо" only the second
// occurrence counts.
TEST(CashTurnover, ABalanceIsTheWholeWordInAnyCase) {
    const std::pair<const char*, bool> cases[] = {
        {"Салдо", true},           {"салдо", true},     {"Начално салдо", true},
        {"САЛДО към 01.03", true}, {"(салдо)", true},   {"Салдов", false},
        {"Иван Салдов", false},    {"Присалдо", false}, {"", false},
        {"Салдов, салдо", true},   {"Салдо1", false},
    };
    for (const auto& [note, balance] : cases) {
        EXPECT_EQ(IsBalanceNote(QString::fromUtf8(note)), balance) << note;
    }
}

// An undated income of 5 over 2008 and 2009: it stands before both, in the balance each
// carries in and in neither's income, so that 2008's remainder is 2009's opening balance.
TEST(CashTurnover, AnUndatedRowCountsOnceInTheBalanceCarriedIntoEveryPeriod) {
    const QDateTime none(storage::zeroDate(), QTime(0, 0));
    const std::vector<KasaRow> rows{
        kasaRow(1, "0", day(31, 12, 2007), "Салдо", Currency::fromUnits(100)),
        kasaRow(2, "1", day(10, 5, 2008), "Наем", {}, Currency::fromUnits(155)),
        kasaRow(3, "", none, "Без дата", Currency::fromUnits(5)),
        kasaRow(4, "2", day(3, 2, 2009), "Продажба", Currency::fromUnits(40)),
        kasaRow(5, "", none, "", {}, Currency::fromUnits(1, 5000)),
    };
    const CashPeriod y2008{QDate(2008, 1, 1), QDate(2008, 12, 31)};
    const CashPeriod y2009{QDate(2009, 1, 1), QDate(2009, 12, 31)};
    const CashTurnover first = CashTurnoverOf(rows, y2008);
    const CashTurnover second = CashTurnoverOf(rows, y2009);
    // 100.00 carried from 2007, plus the undated income of 5.00, less the undated expense of 1.50.
    // The second argument of fromUnits counts ten-thousandths, so 5000 is 0.50.
    EXPECT_EQ(first.opening, Currency::fromUnits(103, 5000));
    EXPECT_EQ(first.income, Currency());
    EXPECT_EQ(first.expense, Currency::fromUnits(155));
    // For a negative amount both parts carry the sign: -51 and -5000 give -51.50, while -51 and
    // 5000 would give -50.50.
    EXPECT_EQ(first.remainder(), Currency::fromUnits(-51, -5000));
    // The undated 3.50 enters 2009 once, through the sum of the whole book: 100.00 - 155.00 + 3.50
    // = -51.50. Adding it to the carried remainder again would give -48.00.
    EXPECT_EQ(second.opening, first.remainder());
    EXPECT_EQ(second.income, Currency::fromUnits(40));
    EXPECT_EQ(second.remainder(), Currency::fromUnits(-11, -5000));
    for (const CashTurnover& t : {first, second}) {
        EXPECT_EQ(t.undated.count, 2);
        // The sum is net, income less expense, while the count takes in rows of both kinds.
        EXPECT_EQ(t.undated.sum, Currency::fromUnits(3, 5000));
    }
    const QStringList lines = linesOf(CashTurnoverText(second, y2009));
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.at(3), QStringLiteral("       Салдо        -51.50"));
    EXPECT_EQ(lines.at(4),
              QStringLiteral("   ") + QStringLiteral("2 без дата: 3.50").rightJustified(23));
    EXPECT_EQ(lines.at(8), QStringLiteral("       Остатък      -11.50"));
}

TEST(CashTurnover, TheLineOfUndatedRowsStaysWithinTheBoxesWidthAndShowsAZeroSum) {
    CashTurnover t;
    // The line depends on the count and not on the sum: undated rows that cancel out are still
    // reported, with 0.00 where other zero amounts are blank.
    t.undated = {.count = 1, .sum = Currency()};
    EXPECT_EQ(linesOf(CashTurnoverText(t, march)).at(4),
              QStringLiteral("   ") + QStringLiteral("1 без дата: 0.00").rightJustified(23));
    // The widest amount the column shows, and more rows than a book holds without dates.
    t.undated = {.count = 9999, .sum = -Currency::fromUnits(99999999, 9900)};
    // No wider than the period's line, 30 characters.
    for (const QString& line : linesOf(CashTurnoverText(t, march))) {
        // The margin of 3, "9999 без дата: " with 15 and the amount with 12 make exactly 30, so
        // one more digit would be too wide.
        EXPECT_LE(line.size(), 30) << line.toStdString();
    }
}

// Reversed dates raise no error. The row of 10 March lies before the first day, 31 March, and is
// carried in the opening, so the remainder still holds its 7.00.
TEST(CashTurnover, AFirstDayAfterTheLastPutsEverythingIntoTheOpening) {
    const std::vector<KasaRow> rows{
        kasaRow(1, "1", day(10, 3), "Продажба", Currency::fromUnits(7))};
    const CashTurnover t = CashTurnoverOf(rows, {QDate(2008, 3, 31), QDate(2008, 3, 20)});
    EXPECT_EQ(t.opening, Currency::fromUnits(7));
    EXPECT_EQ(t.income, Currency());
    EXPECT_EQ(t.remainder(), Currency::fromUnits(7));
}

// Both boxes must hold a real date: an empty one, plain text or 31 February gives no period at
// all. Dots, slashes and hyphens are accepted, even different ones in the two boxes.
TEST(CashTurnover, APeriodNeedsTwoDates) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"01.03.2008", "31.03.2008", true}, {"1/3/2008", "31-3-2008", true},
        {"", "31.03.2008", false},          {"01.03.2008", "", false},
        {"абв", "31.03.2008", false},       {"01.03.2008", "31.02.2008", false},
    };
    for (const auto& [first, last, ok] : cases) {
        const auto p = CashPeriodOf(QString::fromUtf8(first), QString::fromUtf8(last));
        EXPECT_EQ(p.has_value(), ok) << first << " " << last;
    }
    const auto p = CashPeriodOf(QStringLiteral("1/3/2008"), QStringLiteral("31-3-2008"));
    ASSERT_TRUE(p);
    // The day is read before the month, so 1/3 is 1 March and not 3 January.
    EXPECT_EQ(p->first, QDate(2008, 3, 1));
    EXPECT_EQ(p->last, QDate(2008, 3, 31));
}

} // namespace
} // namespace tandril::cash_desk
