// BPlnTable in the main file and in the reports file: the columns as created, a whole order
// stored and read back, Null columns, and the reports copies with their own numbering and
// their date index in calendar order.
#include "bpln_sample.h"
#include "support/document_store_checks.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "core/database.h"
#include "documents/budget_payment/bpln_record.h"

#include <gtest/gtest.h>

using namespace tandril;
using documents::BPlnDocument;
using documents::BPlnDocuments;

namespace {

class BPlnStorage : public ::testing::Test {
protected:
    void SetUp() override { core::CreateMainDatabase(); }

    storage::Connection& mainDb() { return core::mainDatabase().connection(); }
    storage::Connection& sprDb() { return core::sprDatabase().connection(); }

    static BPlnDocument order(std::int32_t kod, QDate date = storage::zeroDate()) {
        BPlnDocument d;
        d.Kod = kod;
        d.pDate = date;
        d.nareditel = QStringLiteral("Община %1").arg(kod);
        return d;
    }

    // Every field set; a payee longer than its field and a negative amount.
    static BPlnDocument fullOrder() {
        BPlnDocument d = test::SampleBPlnOrder();
        d.Poluchatel = QString(100, QChar(u'П')); // cut to 85
        d.suma = -storage::Currency::fromUnits(12, 5000);
        return d;
    }

    static std::vector<std::int32_t> sprKeys(documents::SprOrder order) {
        return test::SprKeys(BPlnDocuments(), order);
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(BPlnStorage, BothFilesHoldThe24ColumnsInOrderAndTheDateIndexOnlyTheReportsFile) {
    ASSERT_TRUE(documents::BPlnDocuments().openShown());
    ASSERT_TRUE(documents::BPlnDocuments().openSprShown());
    for (storage::Connection* db : {&mainDb(), &sprDb()}) {
        EXPECT_EQ(test::ColumnsOf(*db, QStringLiteral("BPlnTable")).join(QChar(u',')),
                  QStringLiteral("kod,DoBanka,clon,adress,grad,pdate,poluchatel,IBANp,Bankap,"
                                 "PayType,valuta,suma,osnovanie,paragraf,period1,period2,VidDoc,"
                                 "DocNum,DocDate,nareditel,WorkKod,WorkDate,budjetKod,SEBRA"));
        EXPECT_TRUE(db->indexExists(QStringLiteral("BPlnIndex")));
    }
    EXPECT_FALSE(mainDb().indexExists(QStringLiteral("BplnDateIndex")));
    EXPECT_TRUE(sprDb().indexExists(QStringLiteral("BplnDateIndex")));
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(BPlnStorage, AWholeOrderComesBackFieldForFieldOnBothSides) {
    const BPlnDocument d = fullOrder();
    ASSERT_TRUE(documents::BPlnDocuments().writeShown(d));
    ASSERT_TRUE(documents::BPlnDocuments().writeSprShown(d));
    for (const auto& back : {BPlnDocuments().read(7), BPlnDocuments().readSpr(7)}) {
        ASSERT_TRUE(back);
        test::expectSameFields(documents::BPlnSchema(), *back, d);
        EXPECT_EQ(back->pDate, QDate(2008, 2, 1));
        EXPECT_EQ(back->suma, -storage::Currency::fromUnits(12, 5000));
        EXPECT_EQ(back->Poluchatel.full(), QString(85, QChar(u'П')));
    }
    // The date of submission is a date column here, not a text.
    storage::Statement st =
        mainDb().prepare(QStringLiteral("SELECT pdate, length(grad), IBANp FROM BPlnTable"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), QStringLiteral("2008-02-01"));
    EXPECT_EQ(st.int64(1), 35);
    EXPECT_EQ(st.text(2), QStringLiteral("BG80BNBG96611020345678"));
}

TEST_F(BPlnStorage, NullColumnsReadAsEmptyNotAsThePreviousOrder) {
    ASSERT_TRUE(documents::BPlnDocuments().writeShown(fullOrder()));
    ASSERT_TRUE(documents::BPlnDocuments().openShown());
    mainDb().exec(QStringLiteral("INSERT INTO BPlnTable (kod) VALUES (8)"));
    const auto bare = BPlnDocuments().step(7, true);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Kod, 8);
    test::expectSameFields(documents::BPlnSchema(), *bare, BPlnDocument{}, false);
    EXPECT_EQ(bare->pDate, storage::zeroDate());
}

TEST_F(BPlnStorage, ANewOrderIntoAnEmptyTableIsNumberOne) {
    auto& store = BPlnDocuments();
    EXPECT_EQ(store.lowestFreeNumber(), 1);
    ASSERT_TRUE(documents::BPlnDocuments().writeShown(order(1)));
    ASSERT_TRUE(documents::BPlnDocuments().writeShown(order(3)));
    EXPECT_EQ(store.lowestFreeNumber(), 2);
    EXPECT_FALSE(documents::BPlnDocuments().writeShown(order(0))); // never stored under 0
    EXPECT_EQ(store.main().count(), 2);
}

TEST_F(BPlnStorage, ReportsCopiesAreNumberedApartAndWalkedInCalendarOrder) {
    ASSERT_TRUE(documents::BPlnDocuments().writeShown(order(1)));
    ASSERT_TRUE(documents::BPlnDocuments().writeShown(order(2)));
    auto& store = BPlnDocuments();
    EXPECT_EQ(store.lowestFreeSprNumber(), 1);
    // Dates whose dd.mm.yyyy texts sort otherwise than the calendar; same-day copies by number.
    const std::vector<std::pair<int, QDate>> copies = {{1, QDate(2008, 3, 5)},
                                                       {2, QDate(2008, 1, 10)},
                                                       {3, QDate(2008, 3, 5)},
                                                       {4, QDate(2007, 12, 31)},
                                                       {5, storage::zeroDate()}};
    for (const auto& [kod, date] : copies) {
        ASSERT_TRUE(documents::BPlnDocuments().writeSprShown(order(kod, date)));
    }
    EXPECT_EQ(sprKeys(documents::SprOrder::Date), (std::vector<std::int32_t>{5, 4, 2, 1, 3}));
    EXPECT_EQ(sprKeys(documents::SprOrder::Number), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(store.lowestFreeSprNumber(), 6);
    EXPECT_EQ(store.lowestFreeNumber(), 3);
    EXPECT_EQ(store.main().count(), 2);
}

TEST_F(BPlnStorage, RebuildingTheReportsIndexesKeepsRowsAndLeavesTheMainFileAlone) {
    ASSERT_TRUE(documents::BPlnDocuments().writeShown(order(4)));
    ASSERT_TRUE(documents::BPlnDocuments().writeSprShown(order(2)));
    ASSERT_TRUE(documents::BPlnDocuments().writeSprShown(order(9)));
    sprDb().exec(QStringLiteral("DROP INDEX BplnDateIndex"));
    core::CloseDatabases();
    BPlnDocuments().rebuildSprIndexes();
    BPlnDocuments().rebuildIndex();
    EXPECT_TRUE(sprDb().indexExists(QStringLiteral("BPlnIndex")));
    EXPECT_TRUE(sprDb().indexExists(QStringLiteral("BplnDateIndex")));
    EXPECT_FALSE(mainDb().indexExists(QStringLiteral("BplnDateIndex")));
    EXPECT_EQ(sprKeys(documents::SprOrder::Number), (std::vector<std::int32_t>{2, 9}));
    EXPECT_TRUE(BPlnDocuments().read(4));
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(BPlnStorage, RepeatedReportsNumbersStopTheOpenAndKeepEveryCopy) {
    ASSERT_TRUE(documents::BPlnDocuments().writeSprShown(order(1)));
    ASSERT_TRUE(documents::BPlnDocuments().writeSprShown(order(2)));
    // A reports file from elsewhere: its key index gone and one number held twice.
    sprDb().exec(QStringLiteral("DROP INDEX BPlnIndex"));
    sprDb().exec(QStringLiteral("INSERT INTO BPlnTable (kod, nareditel) VALUES (2, 'друга')"));
    core::CloseDatabases();

    EXPECT_FALSE(documents::BPlnDocuments().openSprShown());
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_TRUE(door.texts().front().startsWith(QStringLiteral("3022: ")));
    EXPECT_FALSE(documents::BPlnDocuments().writeSprShown(order(3)));
    BPlnDocuments().rebuildIndex(); // the main file is not the reports file's business
    EXPECT_THROW(BPlnDocuments().rebuildSprIndexes(), storage::StorageError);
    storage::Statement st = sprDb().prepare(
        QStringLiteral("SELECT group_concat(kod) FROM (SELECT kod FROM BPlnTable ORDER BY kod)"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), QStringLiteral("1,2,2"));
    EXPECT_FALSE(sprDb().indexExists(QStringLiteral("BPlnIndex")));

    // The main side still numbers repeated documents anew, as it always has.
    ASSERT_TRUE(documents::BPlnDocuments().writeShown(order(5)));
    mainDb().exec(QStringLiteral("DROP INDEX BPlnIndex"));
    mainDb().exec(QStringLiteral("INSERT INTO BPlnTable (kod) VALUES (5)"));
    core::CloseDatabases();
    door.clear();
    EXPECT_TRUE(documents::BPlnDocuments().openShown());
    EXPECT_EQ(BPlnDocuments().main().count(), 2);
    EXPECT_TRUE(BPlnDocuments().read(2));
}

} // namespace
