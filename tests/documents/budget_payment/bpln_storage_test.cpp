// BPlnTable in the main file and in the reports file: the columns as created, a whole order
// stored and read back, Null columns, and the reports copies with their own numbering and
// their date index in calendar order.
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

// Gives each test its own program folder with a newly created main file. The reports file is
// reached through core::sprDatabase().
class BPlnStorage : public ::testing::Test {
protected:
    void SetUp() override { core::CreateMainDatabase(); }

    // Asks core for the connection on each call and keeps no reference, because the rebuild test
    // closes the databases halfway and goes on using these two.
    storage::Connection& mainDb() { return core::mainDatabase().connection(); }
    storage::Connection& sprDb() { return core::sprDatabase().connection(); }

    // The least an order needs to be told apart: its number, its date and a name made from the
    // number. Without a date it is undated, which is zeroDate() and not a null QDate.
    static BPlnDocument order(std::int32_t kod, QDate date = storage::zeroDate()) {
        BPlnDocument d;
        d.Kod = kod;
        d.pDate = date;
        d.nareditel = QStringLiteral("Община %1").arg(kod);
        return d;
    }

    // Every field set, each to a value no other field holds.
    static BPlnDocument fullOrder() {
        BPlnDocument d;
        d.Kod = 7;
        d.DoBanka = QStringLiteral("Българска народна банка");
        d.Clon = QStringLiteral("Централно управление");
        d.Adress = QStringLiteral("пл. Княз Александър I 1");
        d.Grad = QStringLiteral("0000123");
        d.pDate = QDate(2008, 2, 1);
        d.Poluchatel = QString(100, QChar(u'П')); // cut to 85
        d.IBANp = QStringLiteral("BG80BNBG96611020345678");
        d.Bankap = QStringLiteral("БНБ");
        d.PayType = QStringLiteral("4410");
        d.Valuta = QStringLiteral("BGN");
        // Negative, so that the sign has to survive storage as well.
        d.suma = -storage::Currency::fromUnits(12, 5000);
        d.osnovanie = QStringLiteral("121212121");
        d.paragraf = QStringLiteral("10-00");
        d.period1 = QDate(2008, 1, 1);
        d.period2 = QDate(2008, 1, 31);
        d.VidDoc = 3;
        d.DocNum = QStringLiteral("НП 44");
        d.DocDate = QDate(2007, 12, 31);
        d.nareditel = QStringLiteral("Община Русе");
        d.WorkKod = QStringLiteral("1234");
        d.WorkDate = QDate(2008, 2, 4);
        d.budjetKod = QStringLiteral("BU 000123");
        d.SEBRA = QStringLiteral("01");
        return d;
    }

    static std::vector<std::int32_t> sprKeys(documents::SprOrder order) {
        return test::SprKeys(BPlnDocuments(), order);
    }

    // Declared first, so that the folder exists before the door and before SetUp creates the main
    // file in it, and goes away last.
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(BPlnStorage, BothFilesHoldThe24ColumnsInOrderAndTheDateIndexOnlyTheReportsFile) {
    // Opening is what creates the table and its indexes, so both files are opened before their
    // columns are read.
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
    // The same number 7 is used on both sides without a clash, since the two files are numbered
    // apart.
    for (const auto& back : {BPlnDocuments().read(7), BPlnDocuments().readSpr(7)}) {
        ASSERT_TRUE(back);
        test::expectSameFields(documents::BPlnSchema(), *back, d);
        EXPECT_EQ(back->pDate, QDate(2008, 2, 1));
        EXPECT_EQ(back->suma, -storage::Currency::fromUnits(12, 5000));
        // Of the 100 letters given in fullOrder 85 come back, the width of the field.
        EXPECT_EQ(back->Poluchatel.full(), QString(85, QChar(u'П')));
    }
    // The date of submission is a date column here, not a text.
    storage::Statement st =
        mainDb().prepare(QStringLiteral("SELECT pdate, length(grad), IBANp FROM BPlnTable"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), QStringLiteral("2008-02-01"));
    // Grad is stored padded to its full width: "0000123" has 7 characters and the column holds 35.
    // The account below comes back as its 22 characters with nothing added.
    EXPECT_EQ(st.int64(1), 35);
    EXPECT_EQ(st.text(2), QStringLiteral("BG80BNBG96611020345678"));
}

TEST_F(BPlnStorage, NullColumnsReadAsEmptyNotAsThePreviousOrder) {
    ASSERT_TRUE(documents::BPlnDocuments().writeShown(fullOrder()));
    ASSERT_TRUE(documents::BPlnDocuments().openShown());
    // Goes round the store with plain SQL to get a row in which every column but the number is
    // Null. The full order 7 stored before it is there so that any value carried over from it
    // would show.
    mainDb().exec(QStringLiteral("INSERT INTO BPlnTable (kod) VALUES (8)"));
    // Steps forward from number 7, which lands on 8.
    const auto bare = BPlnDocuments().step(7, true);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Kod, 8);
    // The last argument leaves the number out of the comparison; it has to, since this row has
    // number 8 and an empty document has 0.
    test::expectSameFields(documents::BPlnSchema(), *bare, BPlnDocument{}, false);
    EXPECT_EQ(bare->pDate, storage::zeroDate());
}

TEST_F(BPlnStorage, ANewOrderIntoAnEmptyTableIsNumberOne) {
    auto& store = BPlnDocuments();
    EXPECT_EQ(store.lowestFreeNumber(), 1);
    ASSERT_TRUE(documents::BPlnDocuments().writeShown(order(1)));
    ASSERT_TRUE(documents::BPlnDocuments().writeShown(order(3)));
    // The gap between 1 and 3 is used before the number after the highest.
    EXPECT_EQ(store.lowestFreeNumber(), 2);
    EXPECT_FALSE(documents::BPlnDocuments().writeShown(order(0))); // never stored under 0
    EXPECT_EQ(store.main().count(), 2);
}

TEST_F(BPlnStorage, ReportsCopiesAreNumberedApartAndWalkedInCalendarOrder) {
    ASSERT_TRUE(documents::BPlnDocuments().writeShown(order(1)));
    ASSERT_TRUE(documents::BPlnDocuments().writeShown(order(2)));
    auto& store = BPlnDocuments();
    // The main file already holds 1 and 2, yet the reports file still begins at 1.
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
    // The undated copy comes first, then 31.12.2007, 10.01.2008 and the two of 05.03.2008 by
    // number. Sorted as dd.mm.yyyy texts the dated ones would come out as 1, 3, 2, 4.
    EXPECT_EQ(sprKeys(documents::SprOrder::Date), (std::vector<std::int32_t>{5, 4, 2, 1, 3}));
    EXPECT_EQ(sprKeys(documents::SprOrder::Number), (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    // Each side counts only its own rows: five copies make 6 the next number here, while the main
    // file with its two orders still offers 3.
    EXPECT_EQ(store.lowestFreeSprNumber(), 6);
    EXPECT_EQ(store.lowestFreeNumber(), 3);
    EXPECT_EQ(store.main().count(), 2);
}

TEST_F(BPlnStorage, RebuildingTheReportsIndexesKeepsRowsAndLeavesTheMainFileAlone) {
    ASSERT_TRUE(documents::BPlnDocuments().writeShown(order(4)));
    ASSERT_TRUE(documents::BPlnDocuments().writeSprShown(order(2)));
    ASSERT_TRUE(documents::BPlnDocuments().writeSprShown(order(9)));
    // One index is really missing, so the rebuild has to create it and cannot pass by leaving
    // things as they are.
    sprDb().exec(QStringLiteral("DROP INDEX BplnDateIndex"));
    // With both files closed, the rebuild has to open them itself, and the rows must still be
    // there afterwards.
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

} // namespace
