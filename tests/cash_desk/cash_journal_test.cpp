// The cash journal's pages: the exact lines of a small journal, the same totals as the
// turnover for the same cash book, the payer "Салдов", an undated row, the search filter, the
// centring of the heading, and the pages cut by injected metrics.
#include "cash_reports_fixture.h"

#include "cash_desk/cash_journal.h"

#include <gtest/gtest.h>

namespace tandril::cash_desk {
namespace {

using storage::Currency;
using namespace test;

const QString journalMargin(10, u' ');
// The table is 96 characters wide, so a full line with its margin has 106.
const QString journalRule = journalMargin + QString(96, QChar(0x2014));

CashJournalRequest journalRequest(const QString& filter = {}) {
    return {.period = march,
            .filter = filter,
            .firmName = QStringLiteral("Лумбрат ЕООД"),
            .firmTown = QStringLiteral("София")};
}

// One line of text a line, no page cut.
const reports::PageMetrics unmeasured{};

// The pages are split one by one and their lines joined in page order, so an index counts through
// the whole report.
QStringList journalLines(const reports::Report& r) {
    QStringList lines;
    for (const QString& page : r.pages) {
        lines << linesOf(page);
    }
    return lines;
}

// The data rows also pin how values are fitted: the 13-digit document number is cut to 12, the tab
// in the note becomes a blank, the note is put in capitals and the time of day is dropped. The
// opening row bears the period's first day, not the 28.02 of its source row. The remainder is
// 100.00 - 40.50 = 59.50, and the income total stays blank because the 100.00 is opening balance,
// not income.
TEST(CashJournal, TheLinesOfASmallJournal) {
    const std::vector<KasaRow> rows{
        kasaRow(1, "0", day(28, 2), "Салдо", Currency::fromUnits(100)),
        kasaRow(2, "1234567890123", day(5, 3, 2008, 17, 30), "Наем\tза март", {},
                Currency::fromUnits(40, 5000)),
    };
    const reports::Report r = BuildCashJournal(rows, journalRequest(), unmeasured);
    EXPECT_EQ(r.caption, QStringLiteral("ДНЕВНИК НА КАСАТА"));
    EXPECT_EQ(r.fontSize, 8);
    ASSERT_EQ(r.pages.size(), 1);
    const QString firm = QStringLiteral("Лумбрат ЕООД - София"); // 20: 38 blanks
    const QString title = QStringLiteral("ДНЕВНИК НА КАСАТА от 01.03.2008 до 31.03.2008"); // 45
    const QStringList expected{
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral(" "),
        journalMargin + QString(38, u' ') + firm,
        journalMargin + QString(26, u' ') + title,
        journalRule,
        journalMargin +
            QStringLiteral(":  No  : Документ No :    Дата    :         НАИМЕНОВАНИЕ      "
                           "     :    Приход   :    Разход   :"),
        journalRule,
        journalMargin +
            QStringLiteral(":      :             : 01.03.2008 : Салдо                     "
                           "     :      100.00 :             :"),
        journalRule,
        journalMargin +
            QStringLiteral(":    1 :123456789012 : 05.03.2008 : НАЕМ ЗА МАРТ              "
                           "     :             :       40.50 :"),
        journalRule,
        journalMargin + QString(58, u' ') + QStringLiteral(" Всичко:") + QString(14, u' ') +
            QStringLiteral("         40.50"),
        journalMargin + QString(58, u' ') + QStringLiteral("Остатък:         59.50"),
    };
    const QStringList lines = linesOf(r.pages.first());
    // Stops here on a different count, since the loop indexes both lists by the same i.
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].toStdString(), expected[i].toStdString()) << "line " << i;
    }
    EXPECT_EQ(lines[6].size(), 106);
    EXPECT_EQ(lines[10].size(), 106);
}

// The totals of the journal's last two lines and the opening row's amount.
struct Totals {
    // The amounts are kept as trimmed text, so a blank column compares equal to an empty string
    // and differs from "0.00".
    QString opening;
    QString income;
    QString expense;
    QString remainder;
};
Totals totalsOf(const reports::Report& r) {
    const QStringList lines = journalLines(r);
    const QString total = lines.at(lines.size() - 2);
    return {lines.at(8).mid(10 + 68, 12).trimmed(), total.mid(10 + 66, 14).trimmed(),
            total.mid(10 + 80, 14).trimmed(), lines.last().mid(10 + 66, 14).trimmed()};
}

TEST(CashJournal, GivesTheTurnoversTotalsForTheSameBook) {
    const Totals t = totalsOf(BuildCashJournal(marchBook(), journalRequest(), unmeasured));
    const CashTurnover turnover = CashTurnoverOf(marchBook(), march);
    EXPECT_EQ(t.opening, turnover.opening.toString());
    EXPECT_EQ(t.income, turnover.income.toString());
    EXPECT_EQ(t.expense, turnover.expense.toString());
    EXPECT_EQ(t.remainder, turnover.remainder().toString());
    // The fixed figure catches an error common to both reports, which the comparisons above would
    // let through: 1715.00 + 150.00 - 345.50 = 1519.50.
    EXPECT_EQ(t.remainder, QStringLiteral("1519.50"));
}

TEST(CashJournal, ListsThePeriodsRowsNumberedWithTheUndatedRowAndThePayerSaldov) {
    const QStringList lines =
        journalLines(BuildCashJournal(marchBook(), journalRequest(), unmeasured));
    // The undated row is not listed: the opening balance holds it, and says so under it.
    EXPECT_EQ(lines.at(8).mid(10 + 68, 12), QStringLiteral("     1715.00"));
    EXPECT_EQ(lines.at(9), journalMargin + QStringLiteral(":      :             :            : "
                                                          "в т.ч. 1 ред без дата          :"
                                                          "       15.00 :             :"));
    EXPECT_EQ(lines.at(10), journalRule);
    QStringList listed;
    for (const QString& line : lines.mid(11, 3)) {
        // Keeps the 68 characters up to the amounts: running number, document number, date and
        // note.
        listed << line.mid(10, 68);
    }
    EXPECT_EQ(
        listed,
        QStringList({QStringLiteral(":    1 :          12 : 01.03.2008 : НАЕМ ЗА МАРТ         "
                                    "          :"),
                     QStringLiteral(":    2 :          13 : 10.03.2008 : ИВАН САЛДОВ          "
                                    "          :"),
                     QStringLiteral(":    3 :          14 : 31.03.2008 : ГОРИВО               "
                                    "          :")}));
    // The payer's surname only begins with the balance word, so his 150.00 is listed as income of
    // the period and not moved into the opening.
    EXPECT_EQ(lines.at(12).mid(10 + 68, 12), QStringLiteral("      150.00"));
    EXPECT_EQ(lines.at(14), journalRule);
}

// The search ignores case and applies before the balance is summed. Rows 1 and 3 match, so the
// opening is 50.00 without the 30.00 expense of row 2, and the remainder is 50.00 + 7.00 = 57.00.
TEST(CashJournal, TheFilterNarrowsTheRowsAndTheOpening) {
    const std::vector<KasaRow> rows{
        kasaRow(1, "1", day(20, 2), "Внесено в каса", Currency::fromUnits(50)),
        kasaRow(2, "2", day(21, 2), "Наем", {}, Currency::fromUnits(30)),
        kasaRow(3, "3", day(2, 3), "КАСА", Currency::fromUnits(7)),
        kasaRow(4, "4", day(3, 3), "Гориво", {}, Currency::fromUnits(9)),
    };
    const reports::Report r =
        BuildCashJournal(rows, journalRequest(QStringLiteral("каса")), unmeasured);
    const Totals t = totalsOf(r);
    EXPECT_EQ(t.opening, QStringLiteral("50.00"));
    EXPECT_EQ(t.income, QStringLiteral("7.00"));
    EXPECT_EQ(t.expense, QString());
    EXPECT_EQ(t.remainder, QStringLiteral("57.00"));
    EXPECT_EQ(journalLines(r).size(), 14); // heading 8, opening 2, one row, rule, two totals
}

// The undated 5.00 belongs to the opening of both months. March gives 5.00 + 100.00 = 105.00, and
// April opens with that same 105.00 and ends at 75.00 after the 30.00 expense.
TEST(CashJournal, TwoAdjacentPeriodsChainAndCountTheUndatedRowsOnce) {
    const QDateTime none(storage::zeroDate(), QTime(0, 0));
    const std::vector<KasaRow> rows{
        kasaRow(1, "1", day(10, 3), "Продажба", Currency::fromUnits(100)),
        kasaRow(2, "", none, "Без дата", Currency::fromUnits(5)),
        kasaRow(3, "2", day(2, 4), "Наем", {}, Currency::fromUnits(30)),
    };
    CashJournalRequest april = journalRequest();
    april.period = {QDate(2008, 4, 1), QDate(2008, 4, 30)};
    const Totals first = totalsOf(BuildCashJournal(rows, journalRequest(), unmeasured));
    const Totals second = totalsOf(BuildCashJournal(rows, april, unmeasured));
    EXPECT_EQ(first.opening, QStringLiteral("5.00"));
    EXPECT_EQ(first.income, QStringLiteral("100.00"));
    EXPECT_EQ(first.remainder, QStringLiteral("105.00"));
    // Would fail if the undated row were also counted as income of March, or left out of one of
    // the openings.
    EXPECT_EQ(second.opening, first.remainder);
    EXPECT_EQ(second.income, QString());
    EXPECT_EQ(second.remainder, QStringLiteral("75.00"));
    for (const CashJournalRequest& r : {journalRequest(), april}) {
        const QStringList lines = journalLines(BuildCashJournal(rows, r, unmeasured));
        EXPECT_TRUE(lines.at(9).contains(QStringLiteral("в т.ч. 1 ред без дата")))
            << r.period.first.toString().toStdString();
        // The filter is case-sensitive: listed notes are in capitals, so this finds the undated
        // row only if it was listed, and not the lower-case remark under the opening.
        EXPECT_EQ(lines.filter(QStringLiteral("БЕЗ ДАТА")).size(), 0);
    }
}

TEST(CashJournal, AnEmptyBookAndANegativeOpening) {
    const QStringList empty = journalLines(BuildCashJournal({}, journalRequest(), unmeasured));
    // Heading 8, opening row and rule, the rule that closes the rows, and two totals make 13 lines
    // even with nothing to list. A zero opening is left blank, while the remainder is printed as
    // 0.00.
    EXPECT_EQ(empty.size(), 13);
    EXPECT_EQ(empty.at(8).mid(10 + 68, 12), QString(12, u' '));
    EXPECT_EQ(empty.at(10), journalRule);
    EXPECT_TRUE(empty.last().endsWith(QStringLiteral("Остатък:          0.00")));

    // An expense before the period with no income to cover it makes the opening negative; it stays
    // in the income column with a minus sign.
    const std::vector<KasaRow> rows{
        kasaRow(1, "1", day(1, 2), "Разход", {}, Currency::fromUnits(1234, 5000))};
    EXPECT_EQ(
        journalLines(BuildCashJournal(rows, journalRequest(), unmeasured)).at(8).mid(10 + 68, 12),
        QStringLiteral("    -1234.50"));
}

TEST(CashJournal, AnEmptyFirmStandsCentred) {
    CashJournalRequest r = journalRequest();
    r.firmName.clear();
    r.firmTown = QStringLiteral("\t");
    // A town of one tab counts as empty, leaving only the 3-character separator. Centring it gives
    // (96 - 3) / 2 = 46.5 and 46 blanks, whereas the 45-character title gives 25.5 and 26 blanks:
    // a half goes to the even number, so plain rounding up or cutting would break one of the two
    // tests.
    EXPECT_EQ(journalLines(BuildCashJournal({}, r, unmeasured)).at(3),
              journalMargin + QString(46, u' ') + QStringLiteral(" - "));
}

TEST(CashJournal, PagesAreCutByTheMeasuredHeight) {
    std::vector<KasaRow> rows;
    for (int k = 1; k <= 25; ++k) {
        rows.push_back(kasaRow(k, "1", day(k, 3), "Продажба", Currency::fromUnits(k)));
    }
    // Ten twips a line; a page of 250 less five lines: 20 lines of text.
    const reports::PageMetrics metrics{.pageLimit = 250, .lineHeight = 10};
    const reports::Report r = BuildCashJournal(rows, journalRequest(), metrics);
    ASSERT_EQ(r.pages.size(), 3);
    const QStringList first = linesOf(r.pages[0]);
    const QStringList second = linesOf(r.pages[1]);
    const QStringList last = linesOf(r.pages[2]);
    // Page 1: heading 8, opening row and rule, rows 1 to 10.
    EXPECT_EQ(first.size(), 20);
    EXPECT_EQ(first.last().mid(10, 7), QStringLiteral(":   10 "));
    // Page 2: the heading again and rows 11 to 22.
    EXPECT_EQ(second.size(), 20);
    // The heading takes 8 of the 20 lines again, which leaves 12 rows for this page against 10 on
    // the first, where the opening row and its rule take two more.
    EXPECT_EQ(second.mid(0, 8), first.mid(0, 8));
    EXPECT_EQ(second.at(8).mid(10, 7), QStringLiteral(":   11 "));
    // The last page: rows 23 to 25 and the totals, which may run past the limit.
    EXPECT_EQ(last.at(8).mid(10, 7), QStringLiteral(":   23 "));
    EXPECT_TRUE(last.last().contains(QStringLiteral("Остатък:")));
    EXPECT_FALSE(r.pages[1].contains(QStringLiteral("Всичко:")));
    // The opening balance is printed once, on the first page, and is not carried over to the next.
    EXPECT_FALSE(r.pages[1].contains(QStringLiteral("Салдо")));
}

TEST(CashJournal, WithoutAMeasuredFontTheJournalIsOnePage) {
    std::vector<KasaRow> rows;
    for (int k = 1; k <= 200; ++k) {
        rows.push_back(kasaRow(k, "1", day(1 + k % 28, 3), "Продажба", Currency::fromUnits(1)));
    }
    // A line height of zero means nothing was measured, so the page limit is disregarded and the
    // 200 rows stay together.
    EXPECT_EQ(BuildCashJournal(rows, journalRequest(), {.pageLimit = 15000, .lineHeight = 0})
                  .pages.size(),
              1);
}

} // namespace
} // namespace tandril::cash_desk
