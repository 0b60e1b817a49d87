// The find lists of the budget payment orders: the main list's line, filter and preselection,
// the reports-side list in number order whatever the dates, and the detail key's reason and
// payment type.
#include "support/list_fixture.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/dialogs/search_state.h"
#include "documents/budget_payment/bpln_record.h"
#include "find/find_kind.h"
#include "find/find_list.h"
#include "find/list_line.h"

#include <gtest/gtest.h>

using namespace tandril;
using documents::BPlnDocument;
using documents::BPlnDocuments;

namespace {

class BPlnLists : public test::ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        // The list preselects the order whose number is in this global record, so one left by
        // another test would move the selection.
        documents::BPlnRecord = BPlnDocument{};
    }

    // The number is put at the end of payee, orderer and reason, so that a line or a filter can be
    // tied to one order. Texts longer than their columns show where the list cuts them.
    static BPlnDocument order(std::int32_t kod, QDate date = storage::zeroDate()) {
        BPlnDocument d;
        d.Kod = kod;
        d.pDate = date;
        d.DoBanka = QStringLiteral("Българска народна банка - ЦУ");
        d.Poluchatel = QStringLiteral("ТД на НАП София %1").arg(kod);
        d.nareditel = QStringLiteral("Община Русе %1").arg(kod);
        d.osnovanie = QStringLiteral("121212121 данък сгради за %1").arg(kod);
        d.PayType = QStringLiteral("4410");
        d.suma = storage::Currency::fromUnits(1234, 5000);
        return d;
    }
};

TEST_F(BPlnLists, TheMainListShowsBankPayeeOrdererAndReasonAndFiltersByTheChosenParty) {
    // Written out of order, so that the order of the lines comes from the list and not from the
    // writing.
    for (std::int32_t n : {3, 1, 2}) {
        BPlnDocuments().write(order(n));
    }
    documents::BPlnRecord.Kod = 2;
    auto list = open(find::kFindBPln);
    ASSERT_EQ(list.lines().size(), 3);
    EXPECT_EQ(list.lines().at(0).toStdString(),
              "    1 | Българска народ | ТД на НАП София 1    | Община Русе 1        | "
              "121212121 данък сгради за");
    // The columns take 5, 15, 20, 20 and 25 places, and four separators of 3 make it 97. The bank
    // and the reason are cut to fit.
    EXPECT_EQ(list.lines().at(0).size(), 97);
    EXPECT_EQ(list.selectedLine(), 1);

    // Capitals find the mixed-case name, so case does not matter. Field 0 searches the orderer and
    // field 1 the payee.
    core::SearchText = QStringLiteral("РУСЕ 3");
    core::SearchField = 0;
    list = open(find::kFindBPln);
    ASSERT_EQ(list.lines().size(), 1);
    EXPECT_TRUE(list.lines().at(0).startsWith(QStringLiteral("    3 | ")));
    core::SearchField = 1; // the payee holds no "РУСЕ"
    EXPECT_TRUE(open(find::kFindBPln).lines().isEmpty());

    core::SearchText.clear();
    list = open(find::kFindBPln);
    // The list opens on order 2 again, so the first line has to be chosen. Its detail shows the
    // whole reason, with the ending that the line cuts off, and the payment type below it.
    list.select(0);
    EXPECT_EQ(list.DetailText(), QStringLiteral("121212121 данък сгради за 1\n4410"));
}

TEST_F(BPlnLists, TheReportsListComesInNumberOrderWhileTheDateIndexWalksTheCalendar) {
    // Orders 1 and 3 share a date and order 2 is earlier, so number order and date order differ,
    // and the date walk also has a tie to settle.
    const std::vector<std::pair<int, QDate>> copies = {
        {1, QDate(2008, 3, 5)}, {2, QDate(2008, 1, 10)}, {3, QDate(2008, 3, 5)}};
    for (const auto& [kod, date] : copies) {
        BPlnDocuments().writeSpr(order(kod, date));
    }
    core::SearchText = QStringLiteral("НИЩО ТАКОВА"); // no filter on this side
    const auto list = open(find::kFindSprBPln);
    ASSERT_EQ(list.lines().size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(list.lines().at(i).startsWith(find::NumberField(i + 1) + QStringLiteral(" | ")))
            << list.lines().at(i).toStdString();
    }
    EXPECT_EQ(list.lines().at(0).right(12), QStringLiteral(" |   1234.50"));
    EXPECT_EQ(list.lines().at(0).size(), 98);

    std::vector<std::int32_t> byDate;
    BPlnDocuments().walkSpr(documents::SprOrder::Date, [&](const BPlnDocument& d) {
        byDate.push_back(d.Kod);
        // Returning true keeps the walk going to the next document.
        return true;
    });
    // The January order comes first; the two of 5 March follow in number order.
    EXPECT_EQ(byDate, (std::vector<std::int32_t>{2, 1, 3}));
}

} // namespace
