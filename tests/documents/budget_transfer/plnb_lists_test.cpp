// The find lists of the budget transfer orders: list 1 over the orders, filtered and starting
// at the order on screen; list 20 over the copies for reports, in the order of the date text,
// with the amount.
#include "support/list_fixture.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/search_state.h"
#include "documents/budget_transfer/plnb_record.h"
#include "find/find_kind.h"
#include "find/find_list.h"

#include <gtest/gtest.h>

using namespace tandril;
using documents::PlnBDocument;
using documents::PlnBDocuments;

namespace {

// Each test stores orders, sets the global record and the search state, and only then opens a
// list, because the list takes its filter and selected line from them when it is opened. The
// orders share bank, orderer and basis, so the lines differ only by number, payee, date and
// amount.
class PlnBLists : public test::ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        // The record is a global that outlives a test, so an order left on screen by one test
        // would shift the selected line of the next.
        documents::PlnBRecord = PlnBDocument{};
    }

    static PlnBDocument order(std::int32_t kod, const QString& payee, const QString& date = {},
                              storage::Currency amount = {}) {
        PlnBDocument d;
        d.Kod = kod;
        d.DoBanka = QStringLiteral("БНБ");
        d.Poluchatel = payee;
        d.nareditel = QStringLiteral("Тандрил ООД");
        d.osnovanie = QStringLiteral("Данък върху доходите на физически лица");
        d.poiasnenia = QStringLiteral("за февруари");
        d.pDate = date;
        d.suma = amount;
        return d;
    }
};

TEST_F(PlnBLists, TheOrdersAreListedByNumberFilteredAndFromTheOrderOnScreen) {
    for (const auto& [kod, payee] :
         std::vector<std::pair<int, QString>>{{3, QStringLiteral("Иванов Петър")},
                                              {5, QStringLiteral("Петров")},
                                              {8, QStringLiteral("Иван Иванов")}}) {
        PlnBDocuments().write(order(kod, payee));
    }
    documents::PlnBRecord.Kod = 5;
    const find::FindList all = open(find::kFindPlnB);
    ASSERT_EQ(all.lines().size(), 3);
    // The columns have fixed widths: number 5 (right-aligned), bank 15, payee 20, orderer 20, and
    // the basis cut to 25 characters.
    EXPECT_EQ(all.lines()[1], QStringLiteral("    5 | БНБ             | Петров               | "
                                             "Тандрил ООД          | Данък върху доходите "
                                             "на ф"));
    EXPECT_EQ(all.selectedLine(), 1);

    // The capitals must still find "Иванов Петър" and "Иван Иванов". "Петров" drops out, and with
    // it the order on screen.
    core::SearchText = QStringLiteral("ИВАН");
    core::SearchField = 1; // the payee
    const find::FindList payees = open(find::kFindPlnB);
    ASSERT_EQ(payees.lines().size(), 2);
    EXPECT_TRUE(payees.lines()[0].startsWith(QStringLiteral("    3 |")));
    EXPECT_TRUE(payees.lines()[1].startsWith(QStringLiteral("    8 |")));
    EXPECT_EQ(payees.selectedLine(), 0); // the line before the order on screen
    core::SearchField = 0;               // the orderer: no order is Иван's
    EXPECT_TRUE(open(find::kFindPlnB).lines().isEmpty());
}

TEST_F(PlnBLists, TheCopiesForReportsComeInDateTextOrderWithTheirAmount) {
    // Copies 1 and 3 share a date text, so their numbers decide between them. Copy 2 is later in
    // the calendar, but its "01" sorts before "05".
    const std::vector<PlnBDocument> copies{
        order(1, QStringLiteral("Първи"), QStringLiteral("05 март 2008 г."),
              storage::Currency::fromUnits(1234, 5000)),
        order(2, QStringLiteral("Втори"), QStringLiteral("01 април 2008 г.")),
        order(3, QStringLiteral("Трети"), QStringLiteral("05 март 2008 г."),
              storage::Currency::fromUnits(1000000))};
    for (const auto& copy : copies) {
        PlnBDocuments().writeSpr(copy);
    }
    // An order in the main table must not appear among the copies, so the list still has three
    // lines.
    PlnBDocuments().write(order(7, QStringLiteral("Не е копие")));
    documents::PlnBRecord.Kod = 3;
    core::SearchText = QStringLiteral("НЯМА"); // no filter on this list

    const find::FindList list = open(find::kFindSprPlnB);
    ASSERT_EQ(list.lines().size(), 3);
    EXPECT_TRUE(list.lines()[0].startsWith(QStringLiteral("    2 |")));
    // Making room for the amount cuts the basis to 14 characters here. The amount is right-aligned
    // in 9.
    EXPECT_EQ(list.lines()[1], QStringLiteral("    1 | БНБ             | Първи                | "
                                              "Тандрил ООД          | Данък върху до |   "
                                              "1234.50"));
    // 1000000.00 takes ten characters and the column holds nine, so the overflow word stands
    // there, padded with one blank.
    EXPECT_TRUE(list.lines()[2].endsWith(QStringLiteral(" | Препълва ")));
    EXPECT_EQ(list.selectedLine(), 2);
    EXPECT_TRUE(list.label(7).visible);
}

} // namespace
