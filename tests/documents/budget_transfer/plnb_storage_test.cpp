// PlnBTable in the main file and in the reports file: the columns as created, a whole order
// stored and read back, Null columns, and the reports copies with their own numbering and
// their date index in the order of the date text.
#include "support/document_store_checks.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "core/database.h"
#include "documents/budget_transfer/plnb_record.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tandril;
using documents::PlnBDocument;
using documents::PlnBDocuments;

namespace {

// The tests write through the store and then look past it, by raw connections, at the columns,
// indexes and rows in the main file and the reports file. Both files hold a table of the same
// name, so most checks ask both sides, to show that an action on one left the other alone. A fresh
// main file is made for each test; the reports file appears only when a test first uses it.
class PlnBStorage : public ::testing::Test {
protected:
    void SetUp() override { core::CreateMainDatabase(); }

    // Both helpers ask core for the connection at each call, so a test can go on using them after
    // CloseDatabases.
    storage::Connection& mainDb() { return core::mainDatabase().connection(); }
    storage::Connection& sprDb() { return core::sprDatabase().connection(); }

    // Number, payee and amount all follow from kod, so a row read back shows which order it came
    // from: order 2 is "Получател 2" with 20.
    static PlnBDocument order(std::int32_t kod, const QString& date = {}) {
        PlnBDocument d;
        d.Kod = kod;
        d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
        d.pDate = date;
        d.suma = storage::Currency::fromUnits(10 * kod);
        return d;
    }

    // Every field set, each to a value no other field holds.
    static PlnBDocument fullOrder() {
        // With distinct values, two columns swapped in writing or reading would show up as a
        // difference.
        PlnBDocument d;
        d.Kod = 12;
        d.DoBanka = QStringLiteral("Българска народна банка");
        d.Clon = QStringLiteral("Централно управление");
        d.Adress = QStringLiteral("пл. Княз Александър I 1");
        d.RegNo = QString(40, QChar(u'R')); // cut to 35
        d.pDate = QStringLiteral("05 март 2008 г.");
        // The leading blanks are part of the test: they must survive storage, where only blanks at
        // the end are padding.
        d.Poluchatel = QStringLiteral("  НАП - ТД София");
        d.IBANp = QStringLiteral("BG80BNBG96611020345678");
        d.BICp = QStringLiteral("BNBGBGSFXXX");
        d.Bankap = QStringLiteral("БНБ");
        d.PayTypep = QStringLiteral("441000");
        d.Valuta = QStringLiteral("BGN");
        d.suma = storage::Currency::fromUnits(1234, 5000);
        d.osnovanie = QStringLiteral("данък");
        d.poiasnenia = QStringLiteral("за 2008");
        d.VidDoc = 9;
        d.DocNum = QStringLiteral("№ 17");
        d.DocDate = QDate(2008, 3, 5);
        d.period1 = QDate(2008, 2, 1);
        d.period2 = QDate(2008, 2, 29);
        d.uridic = QStringLiteral("Лумбрат ЕООД");
        d.Bulstat = QStringLiteral("121212121");
        d.egn = QStringLiteral("7501011234");
        d.LNC = QStringLiteral("1000000001");
        d.nareditel = QStringLiteral("Тандрил ООД");
        d.IBANn = QStringLiteral("BG18RZBB91550123456789");
        d.BICn = QStringLiteral("RZBBBGSF");
        d.PaySystem = QStringLiteral("БИСЕРА");
        // A negative number shows that the sign survives too.
        d.tax = -2;
        d.WorkDate = QDate(2008, 3, 6);
        d.PayTypen = QStringLiteral("441100");
        return d;
    }

    // Returns the numbers of the copies in the sequence the given order yields them, so that a
    // test can compare the whole sequence at once.
    static std::vector<std::int32_t> sprKeys(documents::SprOrder order) {
        return test::SprKeys(PlnBDocuments(), order);
    }

    // Members are built before SetUp runs, so the temporary folder and the scripted door are in
    // place when the main database is created.
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(PlnBStorage, MainTableHasThe31ColumnsInOrderAndOnlyTheKeyIndex) {
    ASSERT_TRUE(documents::PlnBDocuments().openShown());
    // Joining the names into one string checks their spelling, their number and their order
    // together.
    EXPECT_EQ(test::ColumnsOf(mainDb(), QStringLiteral("PlnBTable")).join(QChar(u',')),
              QStringLiteral("kod,DoBanka,clon,adress,RegNo,pdate,poluchatel,IBANp,BICp,Bankap,"
                             "PayTypep,valuta,suma,osnovanie,poiasnenia,VidDoc,DocNum,DocDate,"
                             "period1,period2,uridic,bulstat,egn,LNC,nareditel,IBANn,BICn,"
                             "PaySystem,tax,WorkDate,PayTypen"));
    EXPECT_TRUE(mainDb().indexExists(QStringLiteral("PlnBIndex")));
    // The date index belongs to the reports side only; the main table has just the index on its
    // number.
    EXPECT_FALSE(mainDb().indexExists(QStringLiteral("PlnBDateIndex")));
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(PlnBStorage, ReportsSideIsCreatedOnFirstUseInTheReportsFile) {
    // Checked first, because otherwise the file could have come from SetUp and the test would
    // prove nothing about first use.
    ASSERT_FALSE(QFile::exists(folder.file(QStringLiteral("Lumbrat.MDB"))));
    ASSERT_TRUE(documents::PlnBDocuments().openSprShown());
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Lumbrat.MDB"))));
    ASSERT_TRUE(documents::PlnBDocuments().openShown());
    EXPECT_EQ(test::ColumnsOf(sprDb(), QStringLiteral("PlnBTable")),
              test::ColumnsOf(mainDb(), QStringLiteral("PlnBTable")));
    EXPECT_TRUE(sprDb().indexExists(QStringLiteral("PlnBIndex")));
    EXPECT_TRUE(sprDb().indexExists(QStringLiteral("PlnBDateIndex")));
    EXPECT_FALSE(mainDb().indexExists(QStringLiteral("PlnBDateIndex")));
}

TEST_F(PlnBStorage, AWholeOrderComesBackFieldForFieldOnBothSides) {
    const PlnBDocument d = fullOrder();
    // Both sides take the same number 12 without a clash, since each file has its own table.
    ASSERT_TRUE(documents::PlnBDocuments().writeShown(d));
    ASSERT_TRUE(documents::PlnBDocuments().writeSprShown(d));
    const auto main = PlnBDocuments().read(12);
    const auto spr = PlnBDocuments().readSpr(12);
    // Both results are dereferenced below, so the test has to stop here if either row was not
    // found.
    ASSERT_TRUE(main && spr);
    test::expectSameFields(documents::PlnBSchema(), *main, d);
    test::expectSameFields(documents::PlnBSchema(), *spr, d);
    EXPECT_EQ(main->RegNo.full(), QString(35, QChar(u'R')));
    // Eleven characters are padded to the field's width of 15.
    EXPECT_EQ(main->BICp.full(), QStringLiteral("BNBGBGSFXXX    "));
    EXPECT_EQ(main->Poluchatel.trimmedRight(), QStringLiteral("  НАП - ТД София"));
    EXPECT_EQ(main->period2, QDate(2008, 2, 29));

    // The columns hold what their names say: the date of submission as its text, the
    // document's dates as dates, texts at full width.
    storage::Statement st = mainDb().prepare(
        QStringLiteral("SELECT pdate, DocDate, WorkDate, length(PayTypen), suma FROM PlnBTable"));
    ASSERT_TRUE(st.step());
    // The date text has 15 characters and is stored with 20 blanks after it, 35 in all.
    EXPECT_EQ(st.text(0), QStringLiteral("05 март 2008 г.") + QString(20, QChar(u' ')));
    EXPECT_EQ(st.text(1), QStringLiteral("2008-03-05"));
    EXPECT_EQ(st.text(2), QStringLiteral("2008-03-06"));
    // "441100" has six characters, but the column holds the full width of ten.
    EXPECT_EQ(st.int64(3), 10);
    // Amounts are stored as whole ten-thousandths: 1234.50 × 10000 = 12345000.
    EXPECT_EQ(st.int64(4), 12345000);
}

TEST_F(PlnBStorage, NullColumnsReadAsEmptyNotAsThePreviousOrder) {
    // A full order goes in first, so that values carried over from it into the bare row would be
    // noticed.
    ASSERT_TRUE(documents::PlnBDocuments().writeShown(fullOrder()));
    ASSERT_TRUE(documents::PlnBDocuments().openShown());
    // Plain SQL that names only kod leaves the other columns Null.
    mainDb().exec(QStringLiteral("INSERT INTO PlnBTable (kod) VALUES (13)"));
    // Stepping forward from 12 lands on 13, right after the full order.
    const auto bare = PlnBDocuments().step(12, true);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->Kod, 13);
    test::expectSameFields(documents::PlnBSchema(), *bare, PlnBDocument{}, false);
    // A Null text stays unassigned, which is not the same as a text of blanks. A Null date reads
    // as the zero date and a Null number as 0.
    EXPECT_FALSE(bare->uridic.isAssigned());
    EXPECT_EQ(bare->DocDate, storage::zeroDate());
    EXPECT_EQ(bare->VidDoc, 0);
}

TEST_F(PlnBStorage, ReportsCopiesAreNumberedApartFromTheOrders) {
    ASSERT_TRUE(documents::PlnBDocuments().writeShown(order(1)));
    ASSERT_TRUE(documents::PlnBDocuments().writeShown(order(2)));
    auto& store = PlnBDocuments();
    // The main side holds 1 and 2, so 3 is its lowest free number.
    EXPECT_EQ(store.lowestFreeNumber(), 3);
    // Order 2 copied into the empty reports table becomes its copy 1.
    EXPECT_EQ(store.lowestFreeSprNumber(), 1);
    PlnBDocument copy = order(2);
    // The copy takes its number from the reports side. Keeping the order's own 2 would leave 1
    // unused there.
    copy.Kod = store.lowestFreeSprNumber();
    ASSERT_TRUE(documents::PlnBDocuments().writeSprShown(copy));
    EXPECT_EQ(store.lowestFreeSprNumber(), 2);
    // Storing a copy must not use up a number on the main side.
    EXPECT_EQ(store.lowestFreeNumber(), 3);
    EXPECT_EQ(store.readSpr(1)->Poluchatel.trimmed(), QStringLiteral("Получател 2"));
    // The order stored as 1 is still the main side's own.
    EXPECT_EQ(store.read(1)->Poluchatel.trimmed(), QStringLiteral("Получател 1"));
    // Nothing is stored under 2, the number the copied order has on the main side.
    EXPECT_FALSE(store.readSpr(2));
}

TEST_F(PlnBStorage, DateIndexOrdersCopiesByTheDateTextThenNumber) {
    // Copies 1 and 4 have the same date text, so only their numbers can decide between them.
    for (const auto& [kod, date] :
         std::vector<std::pair<int, QString>>{{1, QStringLiteral("05 март 2008 г.")},
                                              {2, QStringLiteral("01 април 2008 г.")},
                                              {3, QStringLiteral("10 януари 2008 г.")},
                                              {4, QStringLiteral("05 март 2008 г.")}}) {
        ASSERT_TRUE(documents::PlnBDocuments().writeSprShown(order(kod, date)));
    }
    // The text, not the calendar: "01 април" first, "10 януари" last.
    EXPECT_EQ(sprKeys(documents::SprOrder::Date), (std::vector<std::int32_t>{2, 1, 4, 3}));
    EXPECT_EQ(sprKeys(documents::SprOrder::Number), (std::vector<std::int32_t>{1, 2, 3, 4}));
}

TEST_F(PlnBStorage, RebuildingTheReportsIndexesKeepsRowsAndLeavesTheMainFileAlone) {
    // The main file gets an order of its own, 5, a number not used among the copies, to show
    // afterwards that its rows were left alone.
    ASSERT_TRUE(documents::PlnBDocuments().writeShown(order(5)));
    ASSERT_TRUE(documents::PlnBDocuments().writeSprShown(order(3)));
    ASSERT_TRUE(documents::PlnBDocuments().writeSprShown(order(8)));
    // Dropping the index by hand gives the rebuild something to restore; without this the check
    // for it below would pass even if nothing were rebuilt.
    sprDb().exec(QStringLiteral("DROP INDEX PlnBDateIndex"));
    // The rebuild has to work from closed files, opening what it needs by itself.
    core::CloseDatabases();
    PlnBDocuments().rebuildSprIndexes();
    PlnBDocuments().rebuildIndex();
    EXPECT_TRUE(sprDb().indexExists(QStringLiteral("PlnBIndex")));
    EXPECT_TRUE(sprDb().indexExists(QStringLiteral("PlnBDateIndex")));
    // Both sides were rebuilt, and the main one must not have gained the date index on the way.
    EXPECT_FALSE(mainDb().indexExists(QStringLiteral("PlnBDateIndex")));
    EXPECT_EQ(sprKeys(documents::SprOrder::Number), (std::vector<std::int32_t>{3, 8}));
    EXPECT_TRUE(PlnBDocuments().read(5));
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(PlnBStorage, AReportsFileThatCannotBeOpenedStoresNothingAnywhere) {
    // A folder where the reports file should be: it can be neither created nor opened.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Lumbrat.MDB")));
    // The main file opens as usual, so the failures below come from the reports file alone.
    ASSERT_TRUE(documents::PlnBDocuments().openShown());
    // Cleared here so that the message found below can only come from the failed write.
    door.clear();
    EXPECT_FALSE(documents::PlnBDocuments().writeSprShown(order(1)));
    EXPECT_FALSE(door.messages().empty());
    EXPECT_FALSE(PlnBDocuments().read(1)); // the copy did not land in the main file
    // A later attempt fails as well, since the folder still stands where the file should be.
    EXPECT_FALSE(documents::PlnBDocuments().openSprShown());
}

TEST_F(PlnBStorage, TakingACopyFromTheReportsFileLeavesTheOrdersAlone) {
    ASSERT_TRUE(documents::PlnBDocuments().writeShown(order(1)));
    PlnBDocument copy = order(1);
    // Order and copy share the number 1 and differ in the payee, which tells them apart in the
    // checks below.
    copy.Poluchatel = QStringLiteral("копие");
    ASSERT_TRUE(documents::PlnBDocuments().writeSprShown(copy));
    // The record is blanked and the flag set to 0, so what they hold afterwards must come from
    // taking the copy.
    documents::PlnBRecord = PlnBDocument{};
    documents::PlnBFromArchive = 0;

    // Taking is a move: the copy becomes the record on screen, the flag goes from 0 to -1 and the
    // row leaves the reports file. Order 1 in the main file keeps its own payee.
    ASSERT_TRUE(documents::PlnBKind().takeFromReports(1));
    EXPECT_EQ(documents::PlnBRecord.Poluchatel.trimmed(), QStringLiteral("копие"));
    EXPECT_EQ(documents::PlnBFromArchive, -1);
    EXPECT_FALSE(PlnBDocuments().readSpr(1));
    EXPECT_EQ(PlnBDocuments().read(1)->Poluchatel.trimmed(), QStringLiteral("Получател 1"));
    // The copy is gone after the first time, so taking it again has to fail.
    EXPECT_FALSE(documents::PlnBKind().takeFromReports(1));
    // The flag is a global like the record, so it is put back for the tests that follow.
    documents::PlnBFromArchive = 0;
}

} // namespace
