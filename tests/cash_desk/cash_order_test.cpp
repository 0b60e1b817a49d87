// The cash orders' storage and rules without a window: both tables with their indexes on the
// main and the reports side, the "No:" numbering, the two readings of the number box and the
// checks before Save.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "cash_desk/cash_order.h"
#include "cash_desk/pko_record.h"
#include "cash_desk/rko_record.h"
#include "core/amount_in_words.h"
#include "core/database.h"
#include "core/launcher_registry.h"
#include "core/numbering.h"
#include "find/find_list_kind.h"

#include <gtest/gtest.h>

namespace tandril::cash_desk {
namespace {

class CashOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
    }
    static void storePKO(std::int32_t kod, std::int16_t number) {
        PKODocument d;
        d.Kod = kod;
        d.PKOno = number;
        d.pDate = QDate(2008, 3, kod % 28 + 1);
        PKODocuments().write(d);
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(CashOrderTest, TablesAndIndexesOnBothSidesAndTheRegistrations) {
    storePKO(1, 5);
    RKODocument r;
    r.Kod = 2;
    RKODocuments().write(r);
    EXPECT_EQ(core::FindFreeNumber(core::kPKO), 2);
    EXPECT_EQ(core::FindFreeNumber(core::kRKO), 1);
    PKODocuments().reports().open();
    RKODocuments().reports().open();
    auto& c = core::mainDatabase().connection();
    for (const char* index : {"PKOIndex", "SprPKOIndex", "PKODateIndex", "PKOnoIndex", "RKOIndex",
                              "RKODateIndex", "RKOnoIndex"}) {
        EXPECT_TRUE(c.indexExists(QString::fromLatin1(index))) << index;
    }
    // The reports side is the main table itself.
    EXPECT_EQ(PKODocuments().readSpr(1)->PKOno, 5);
    for (std::int16_t kind : {11, 12, 26, 27}) {
        EXPECT_NE(find::FindListOf(kind), nullptr) << kind;
    }
    EXPECT_TRUE(core::ReindexOrder().contains(QStringLiteral("RebuildSprPKOIndexes")));
    EXPECT_NO_THROW(core::RunAllReindex());
    EXPECT_TRUE(core::RunAllReindex().empty());
}

TEST_F(CashOrderTest, NextNumberIsTheGreatestStoredPlusOne) {
    auto next = [] { return NextOrderNumber(PKODocuments(), "PKOno"); };
    EXPECT_EQ(next(), std::int16_t(1));
    storePKO(1, 7);
    storePKO(2, 3);
    EXPECT_EQ(next(), std::int16_t(8));
    // Numbers another tool wrote that no order number can be are passed over: a text (which
    // would rank above every number), a fraction, a number beyond 16 bits.
    storage::Connection& c = core::mainDatabase().connection();
    for (const char* odd : {"'абв'", "12.5", "40000"}) {
        storePKO(9, 0);
        c.exec(QStringLiteral("UPDATE PKOTable SET PKOno = %1 WHERE kod = 9").arg(odd));
        EXPECT_EQ(next(), std::int16_t(8)) << odd;
    }
    storePKO(3, 32767);
    EXPECT_EQ(next(), std::nullopt); // no number can follow: the order keeps its own
    EXPECT_TRUE(door.messages().empty());
}

// Both orders read "No:" as every whole-number box is read: a fraction is a slip, not a number
// to round or cut, and a point before three digits reads two ways.
TEST_F(CashOrderTest, TheNumberBoxTakesAWholeNumberOnly) {
    struct Case {
        const char* text;
        std::optional<std::int16_t> number;
    };
    const Case cases[] = {
        {"12", 12},
        {" 13,0 ", 13},
        {"14.00", 14},
        {"", 0},
        {"12,7", {}},
        {"12.5", {}},
        {"13.5", {}},
        {"-32768", -32768},
        {"40000", {}},
        {"12а", {}},
        // A thousand as often as one: no number until the user writes which.
        {"1.000", {}},
        {"40.000", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrderNumberOf(QString::fromUtf8(c.text)), c.number) << c.text;
    }
}

TEST_F(CashOrderTest, SaveIsRefusedForNoDateOrANumberOutOfRange) {
    struct Case {
        const char* date;
        const char* number;
        const char* names; // the box the message names; "" when accepted
    };
    const Case cases[] = {
        {"", "1", "„Дата“"},
        {"31.02.2008", "1", "„Дата“"},
        {"утре", "1", "„Дата“"},
        {"15.03.2008", "40000", "„No:“"},
        {"15.03.2008", "12", ""},
        {"5/3/2008", "12", ""},
        {"15.03.2008", "12,7", "„No:“"},
    };
    for (const Case& c : cases) {
        door.clear();
        const bool accepted = CheckOrderBoxes(c.date, QString::fromUtf8(c.number));
        EXPECT_EQ(accepted, QString::fromUtf8(c.names).isEmpty()) << c.date << c.number;
        if (!accepted) {
            ASSERT_EQ(door.texts().size(), 1);
            EXPECT_TRUE(door.texts().front().contains(QString::fromUtf8(c.names)));
        }
    }
}

TEST_F(CashOrderTest, AmountAndWordsBoxes) {
    EXPECT_EQ(OrderAmountText(storage::Currency()), QString());
    EXPECT_EQ(OrderAmountText(storage::Currency::fromUnits(1234, 5000)), QStringLiteral("1234.50"));
    EXPECT_EQ(OrderAmountText(storage::Currency::fromUnits(0, -2500)), QStringLiteral("-0.25"));
    EXPECT_EQ(OrderAmountWords(QStringLiteral("1234,5")),
              core::AmountInWords(storage::Currency::fromUnits(1234, 5000), "BGL"));
}

} // namespace
} // namespace tandril::cash_desk
