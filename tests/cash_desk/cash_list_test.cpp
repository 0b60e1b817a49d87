// The list of cash documents: the exact lines of receipt and expense rows, the orders left
// out (no amount, outside the period), the numbering that runs on into the expenses, and the
// pages cut by injected metrics.
#include "cash_reports_fixture.h"

#include "cash_desk/cash_list.h"

#include <gtest/gtest.h>

namespace tandril::cash_desk {
namespace {

using storage::Currency;
using namespace test;

const QString listMargin(7, u' ');
const QString listRule = listMargin + QString(90, QChar(0x2014));

const CashListRequest listRequest{.period = march, .closing = QStringLiteral("Касиер: ........")};

// Pages are joined with nothing between them because a full page already ends in a line break; a
// separator would add a false line.
QStringList listLines(const reports::Report& r) {
    return r.pages.join(QString()).split(QStringLiteral("\r\n"));
}

// Three orders drop out: one without an amount and two dated outside March, one on each side. The
// order numbered 0 is listed with a blank number. Rows keep the order given, receipts before
// expenses, so 31.03 stands above 15.03, and the income total is 1234.50 + 10.00 = 1244.50.
TEST(CashList, TheLinesOfASmallList) {
    const std::vector<PKODocument> receipts{
        receipt(12, QDate(2008, 3, 1), "Иван Петров Иванов", Currency::fromUnits(1234, 5000)),
        receipt(13, QDate(2008, 3, 2), "Без сума", Currency()),
        receipt(14, QDate(2008, 2, 29), "Преди периода", Currency::fromUnits(5)),
        receipt(0, QDate(2008, 3, 31), "Георги\tГеоргиев", Currency::fromUnits(10)),
    };
    const std::vector<RKODocument> expenses{
        expense(5, QDate(2008, 3, 15), "Петър Петров", Currency::fromUnits(300)),
        expense(6, QDate(2008, 4, 1), "След периода", Currency::fromUnits(1)),
    };
    const reports::Report r = CashReport(receipts, expenses, listRequest, {});
    EXPECT_EQ(r.caption, QStringLiteral("Справка"));
    EXPECT_EQ(r.fontSize, 8);
    ASSERT_EQ(r.pages.size(), 1);
    const QStringList expected{
        QString(),
        QString(),
        listMargin + QStringLiteral("КАСОВ ОТЧЕТ за периода от 01.03.2008 до 31.03.2008 г."),
        listRule,
        listMargin + QStringLiteral(":  No : ПКО No :    Дата    :      Вносител/Получател        :"
                                    "    Приход   :    Разход   :"),
        listRule,
        listMargin +
            QStringLiteral(":   1 :     12 : 01.03.2008 : Иван Петров Иванов             : "
                           "    1234.50 :             :"),
        listMargin +
            QStringLiteral(":   2 :        : 31.03.2008 : Георги Георгиев                : "
                           "      10.00 :             :"),
        listMargin +
            QStringLiteral(":   3 :      5 : 15.03.2008 : Петър Петров                   : "
                           "            :      300.00 : "),
        listRule,
        listMargin + QString(54, u' ') + QStringLiteral("Всичко:      1244.50        300.00"),
        QString(),
        listMargin + QStringLiteral("Касиер: ........"),
    };
    const QStringList lines = listLines(r);
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].toStdString(), expected[i].toStdString()) << "line " << i;
    }
    EXPECT_EQ(lines[4].size(), 97);
    EXPECT_EQ(lines[6].size(), 97);
    // An expense row is one character longer than a receipt row, since a blank follows its last
    // colon.
    EXPECT_EQ(lines[8].size(), 98);
}

TEST(CashList, NoOrderInThePeriodGivesTheHeadingAndBlankTotals) {
    const QStringList lines = listLines(CashReport({}, {}, listRequest, {}));
    // Six heading lines, a rule, the totals, an empty line and the closing text. Totals of zero
    // are left blank across both amount columns, 27 characters.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.at(6), listRule);
    EXPECT_EQ(lines.at(7),
              listMargin + QString(54, u' ') + QStringLiteral("Всичко:") + QString(27, u' '));
}

// The period does not exclude an order with the zero date. It takes a running number like the
// others, and only its date column is blank.
TEST(CashList, AnUndatedOrderIsListedWithABlankDate) {
    const QStringList lines =
        listLines(CashReport({receipt(3, storage::zeroDate(), "Без дата", Currency::fromUnits(2))},
                             {}, listRequest, {}));
    EXPECT_EQ(lines.at(6).mid(7, 30), QStringLiteral(":   1 :      3 :            : "));
}

TEST(CashList, APageOfExactlyTheLimitIsFull) {
    std::vector<PKODocument> receipts;
    for (int k = 1; k <= 3; ++k) {
        receipts.push_back(
            receipt(std::int16_t(k), QDate(2008, 3, k), "Вносител", Currency::fromUnits(k)));
    }
    std::vector<RKODocument> expenses{
        expense(1, QDate(2008, 3, 9), "Получател", Currency::fromUnits(1))};
    // Ten twips a line and 90 a page: the heading and two rows reach 80, a third would
    // reach 90, the limit itself.
    const reports::Report r =
        CashReport(receipts, expenses, listRequest, {.pageLimit = 90, .lineHeight = 10});
    // Reaching the limit closes the page just as passing it would, so the four rows split two and
    // two.
    ASSERT_EQ(r.pages.size(), 2);
    EXPECT_EQ(r.pages[0].count(QStringLiteral("\r\n")), 8);
    // The first colon on a page is in the column headings, so this compares the empty lines, the
    // title with its period and the upper rule.
    EXPECT_TRUE(r.pages[1].startsWith(r.pages[0].left(r.pages[0].indexOf(u':'))));
    // The numbers run on from the receipts into the expenses, across the pages.
    const QStringList second = r.pages[1].split(QStringLiteral("\r\n"));
    EXPECT_EQ(second.at(6).mid(7, 6), QStringLiteral(":   3 "));
    EXPECT_EQ(second.at(7).mid(7, 6), QStringLiteral(":   4 "));
    // The second page mixes both kinds: the last receipt, then the expense with its trailing
    // blank.
    EXPECT_TRUE(second.at(7).endsWith(QStringLiteral("        1.00 : ")));
}

TEST(CashList, WithoutAPageHeightTheDefaultLimitHolds) {
    std::vector<PKODocument> receipts;
    for (int k = 1; k <= 100; ++k) {
        receipts.push_back(
            receipt(std::int16_t(k), QDate(2008, 3, 1 + k % 28), "В", Currency::fromUnits(1)));
    }
    // 240 twips a line under 16000: 66 lines a page at most.
    const reports::Report r = CashReport(receipts, {}, listRequest, {.lineHeight = 240});
    ASSERT_EQ(r.pages.size(), 2);
    // 66 lines take 15840 twips and a 67th would reach 16080. Six of them are heading, so 60 of
    // the 100 rows stand here and 40 go to the second page.
    EXPECT_EQ(r.pages[0].count(QStringLiteral("\r\n")), 66);
}

} // namespace
} // namespace tandril::cash_desk
