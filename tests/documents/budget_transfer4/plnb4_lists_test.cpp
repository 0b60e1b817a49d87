// The find lists of the four-payment orders: the reason shown and detailed is payment 1's, the
// reports-side list carries the order's total, and both open on the order on screen.
#include "documents/budget_transfer4/plnb4_sample.h"
#include "support/list_fixture.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/search_state.h"
#include "core/numbering.h"
#include "find/find_kind.h"
#include "find/find_list.h"

#include <gtest/gtest.h>

using namespace tandril;
using documents::PlnB4Document;
using documents::PlnB4Documents;

namespace {

class PlnB4Lists : public test::ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        documents::PlnB4Record = PlnB4Document{};
        for (std::int32_t kod : {1, 2, 3}) {
            PlnB4Document d = test::SampleFourPaymentOrder();
            d.Kod = kod;
            d.nareditel = QStringLiteral("Наредител %1").arg(kod);
            PlnB4Documents().write(d);
        }
    }
};

TEST_F(PlnB4Lists, BothListsShowPaymentOneAndTheReportsListTheTotal) {
    documents::PlnB4Record.Kod = 2;
    auto main = open(find::kFindPlnB4);
    ASSERT_EQ(main.lines().size(), 3);
    EXPECT_EQ(main.lines().at(1),
              QStringLiteral("    2 | УниКредит Булба | ТД на НАП София      | "
                             "Наредител 2          | Данък върху доходите     "));
    EXPECT_EQ(main.selectedLine(), 1);
    EXPECT_EQ(main.DetailText(), QStringLiteral("Данък върху доходите\nза февруари 2008"));

    core::SearchText = QStringLiteral("НАРЕДИТЕЛ 3");
    main = open(find::kFindPlnB4);
    ASSERT_EQ(main.lines().size(), 1);
    EXPECT_TRUE(main.lines().at(0).startsWith(QStringLiteral("    3 | ")));
    core::SearchText.clear();

    auto reports = open(find::kFindSprPlnB4);
    ASSERT_EQ(reports.lines().size(), 3);
    EXPECT_TRUE(reports.lines().at(0).endsWith(QStringLiteral("| Данък върху до |   1670.80")))
        << reports.lines().at(0).toStdString();
    EXPECT_EQ(reports.selectedLine(), 1);

    // Numbering kind 13: the copies for reports are numbered with the orders.
    EXPECT_EQ(core::FindFreeNumber(core::kPlnB4), 4);
    EXPECT_EQ(core::FindFreeSprNumber(core::kPlnB4), 4);
}

} // namespace
