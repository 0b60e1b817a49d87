// The cash journal on paper, printed as the report viewer prints its pages: a full page,
// measured as the dialog measures it, fits one sheet; the sample page under docs/print.
#include "support/gui/print_samples.h"

#include "cash_reports_fixture.h"

#include "cash_desk/cash_journal.h"
#include "platform/print/text_lines.h"

#include <gtest/gtest.h>

namespace tandril::cash_desk {
namespace {

using storage::Currency;

reports::Report fullJournal() {
    std::vector<KasaRow> rows = test::marchBook();
    const char* notes[] = {"Продажба на стоки", "Наем за март", "Канцеларски материали",
                           "Заплати",           "Гориво",       "Куриерски услуги",
                           "Аванс командировка"};
    for (int k = 0; k < 90; ++k) {
        const bool income = k % 3 != 1;
        rows.push_back(test::kasaRow(100 + k, QByteArray::number(200 + k).constData(),
                                     test::day(1 + k % 31, 3), notes[k % 7],
                                     income ? Currency::fromUnits(50 + k, 2500) : Currency(),
                                     income ? Currency() : Currency::fromUnits(20 + k)));
    }
    const print::TextLinesLayout layout;
    const CashJournalRequest request{.period = {QDate(2008, 3, 1), QDate(2008, 3, 31)},
                                     .firstText = QStringLiteral("01.03.2008"),
                                     .lastText = QStringLiteral("31.03.2008"),
                                     .firmName = QStringLiteral("Лумбрат ЕООД"),
                                     .firmTown = QStringLiteral("София")};
    return BuildCashJournal(
        rows, request,
        {.lineHeight = print::textLineHeight(kCashJournalPoints), .pageHeight = layout.pageHeight});
}

std::vector<print::PrintPage> firstPageOnPaper(const reports::Report& journal) {
    QStringList lines = journal.pages.first().split(QStringLiteral("\r\n"));
    lines.removeLast();
    return print::textLinePages(lines, {.maxPoints = double(journal.fontSize)});
}

TEST(CashJournalPrint, AFullPageFitsOneSheet) {
    const reports::Report journal = fullJournal();
    ASSERT_GE(journal.pages.size(), 2);
    EXPECT_EQ(firstPageOnPaper(journal).size(), 1u);
    QStringList last = journal.pages.last().split(QStringLiteral("\r\n"));
    last.removeLast();
    EXPECT_EQ(print::textLinePages(last, {.maxPoints = 9}).size(), 1u);
}

TEST(CashJournalPrint, PrintSample) {
    if (!::tandril::test::printSamplesWanted()) {
        GTEST_SKIP() << "TANDRIL_PRINT_DIR not set";
    }
    ::tandril::test::savePrintSample(QStringLiteral("cash-journal"),
                                     firstPageOnPaper(fullJournal()));
}

} // namespace
} // namespace tandril::cash_desk
