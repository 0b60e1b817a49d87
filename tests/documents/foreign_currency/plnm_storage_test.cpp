// PlnMTable: the 34 columns as created, the round trip of every field, Null columns, and the
// write-only reports side that lives in the same table.
#include "support/document_store_checks.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "full_orders.h"

#include "core/database.h"
#include "documents/foreign_currency/plnm_record.h"

#include <gtest/gtest.h>

using namespace tandril;
using documents::PlnMDocument;
using documents::PlnMDocuments;

namespace {

// googletest builds a new fixture for each test, so folder and door exist before SetUp creates the
// main database and outlive the test body. The tests write through PlnMDocuments and then look at
// the same database with plain SQL through db().
class PlnMStorage : public ::testing::Test {
protected:
    void SetUp() override { core::CreateMainDatabase(); }

    storage::Connection& db() { return core::mainDatabase().connection(); }

    static PlnMDocument fullOrder(std::int32_t kod) { return test::FullPlnMOrder(kod); }

    QStringList columns(const QString& table) {
        QStringList out;
        storage::Statement st = db().prepare(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (st.step()) {
            out << st.text(1) + QLatin1Char(' ') + st.text(2);
        }
        return out;
    }

    std::vector<std::int32_t> keys() { return test::MainKeys(PlnMDocuments()); }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(PlnMStorage, FreshTableHasThe34ColumnsInOrderWithTheirTypesAndTheKeyIndex) {
    // Nothing has created the table before this call, so the columns and the index seen below are
    // its work.
    ASSERT_TRUE(documents::PlnMDocuments().openShown());
    EXPECT_EQ(
        columns(QStringLiteral("PlnMTable")),
        (QStringList{"kod INTEGER",           "DoBanka VARCHAR(35)",    "Centre VARCHAR(35)",
                     "adress VARCHAR(35)",    "pdate VARCHAR(35)",      "poluchatel VARCHAR(85)",
                     "Addressp VARCHAR(85)",  "IBANp VARCHAR(22)",      "BICp VARCHAR(11)",
                     "Bankap VARCHAR(85)",    "BankAdr VARCHAR(85)",    "CorespBank VARCHAR(85)",
                     "valuta VARCHAR(3)",     "suma MONEY_INTEGER",     "osnovanie VARCHAR(85)",
                     "nareditel VARCHAR(85)", "NarAddress VARCHAR(85)", "Bulstat VARCHAR(85)",
                     "IBANn VARCHAR(22)",     "BICn VARCHAR(11)",       "OUR SMALLINT",
                     "SHA SMALLINT",          "BEN SMALLINT",           "Express SMALLINT",
                     "workDate DATE_TEXT",    "KodValuta VARCHAR(3)",   "narMode SMALLINT",
                     "polMode SMALLINT",      "countryN VARCHAR(35)",   "countryP VARCHAR(35)",
                     "adressN VARCHAR(35)",   "adressP VARCHAR(35)",    "note VARCHAR(210)",
                     "BNBno VARCHAR(15)"}));
    EXPECT_TRUE(db().indexExists(QStringLiteral("PlnMIndex")));
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(PlnMStorage, EveryFieldComesBackAsWrittenPaddedToItsWidth) {
    const PlnMDocument written = fullOrder(4);
    ASSERT_TRUE(documents::PlnMDocuments().writeShown(written));
    const auto back = PlnMDocuments().read(4);
    ASSERT_TRUE(back);
    // Compared column by column through the schema, so that no field is left out.
    for (const auto& c : documents::PlnMSchema().columns) {
        // The same schema reader serves both sides, so a mistake in it could cancel out. That is
        // why the checks below compare chosen fields of the record with literal values.
        EXPECT_EQ(c.text(*back), c.text(written)) << c.name.toStdString();
    }
    // The name has 11 characters and comes back with 74 blanks after it, 85 in all. The umlaut
    // counts as one character.
    EXPECT_EQ(back->Poluchatel.full().size(), 85);
    EXPECT_TRUE(back->Poluchatel.full().startsWith(QStringLiteral("Müller GmbH ")));
    EXPECT_EQ(back->BICp.full(), QStringLiteral("COBADEFFXXX"));
    EXPECT_EQ(back->suma, storage::Currency::fromRaw(12345000));
    EXPECT_EQ(back->workDate, QDate(2008, 3, 7));
    EXPECT_EQ(back->Note.full(), QString(210, QChar(u'н')));
    // The charges and the residency are kept as the screen encodes them.
    EXPECT_EQ((std::vector<int>{back->OUR, back->SHA, back->BEN, back->Express, back->narMode,
                                back->polMode}),
              (std::vector<int>{0, -1, 0, 1, 0, -1}));
    // Reads the row without the record code, to show what is really stored: a flag changed on
    // writing and changed back on reading would pass the checks above.
    storage::Statement st = db().prepare(
        QStringLiteral("SELECT SHA, Express, polMode, KodValuta, length(BICn) FROM PlnMTable"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.int64(0), -1);
    EXPECT_EQ(st.int64(1), 1);
    EXPECT_EQ(st.int64(2), -1);
    EXPECT_EQ(st.text(3), QStringLiteral("978"));
    EXPECT_EQ(st.int64(4), 11);
}

TEST_F(PlnMStorage, NullColumnsReadAsEmptyNotAsThePreviousOrder) {
    ASSERT_TRUE(documents::PlnMDocuments().writeShown(fullOrder(1)));
    // Only the key is given, which leaves the other columns Null. The row goes in by SQL because a
    // document written the usual way would bring its own field values.
    db().exec(QStringLiteral("INSERT INTO PlnMTable (kod) VALUES (2)"));
    // The full order is read first, so that anything carried over from it would show in the next
    // one.
    ASSERT_TRUE(PlnMDocuments().read(1));
    // Starts from number 1 and goes forward, which must land on order 2.
    const auto second = PlnMDocuments().step(1, true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Kod, 2);
    // Not assigned is a stronger demand than blank: a text padded with blanks would not do.
    EXPECT_FALSE(second->Note.isAssigned());
    EXPECT_FALSE(second->KodValuta.isAssigned());
    EXPECT_TRUE(second->suma.isZero());
    EXPECT_EQ(second->SHA, 0);
    EXPECT_EQ(second->Express, 0);
    EXPECT_EQ(second->polMode, 0);
    EXPECT_EQ(second->workDate, storage::zeroDate());
}

TEST_F(PlnMStorage, CopiesForReportsAreFurtherRowsOfTheSameTableInTheMainFile) {
    ASSERT_TRUE(documents::PlnMDocuments().writeShown(fullOrder(1)));
    EXPECT_FALSE(db().indexExists(QStringLiteral("PlnMDateIndex"))); // the reports side's
    // Order 1 already takes a number in the shared table, so the first free one for the copy is 2.
    // The check is fatal because the later lines look the copy up under that number.
    PlnMDocument copy = fullOrder(PlnMDocuments().lowestFreeSprNumber());
    ASSERT_EQ(copy.Kod, 2);
    // The only field besides the number that differs from order 1, so reading it back shows that
    // row 2 is the copy.
    copy.pDate = QStringLiteral("01 април 2008 г.");
    ASSERT_TRUE(documents::PlnMDocuments().writeSprShown(copy));
    // The date index was absent after the ordinary write and is there once the reports side has
    // written.
    EXPECT_TRUE(db().indexExists(QStringLiteral("PlnMDateIndex")));
    // The main side sees the copy as an ordinary order.
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2}));
    // The text comes back padded to the column's width, so the blanks are trimmed before
    // comparing.
    EXPECT_EQ(PlnMDocuments().read(2)->pDate.trimmed(), QStringLiteral("01 април 2008 г."));
    // Copies use up numbers for ordinary orders as well: 1 and 2 are taken, so 3 is next.
    EXPECT_EQ(PlnMDocuments().lowestFreeNumber(), 3);
    EXPECT_FALSE(core::sprDatabase().connection().tableExists(QStringLiteral("PlnMTable")));
}

TEST_F(PlnMStorage, ReindexBringsBackBothIndexesAndKeepsTheNumbers) {
    // The numbers leave gaps on purpose, so a rebuild that renumbered the orders as 1 and 2 would
    // be noticed.
    for (int kod : {3, 8}) {
        ASSERT_TRUE(documents::PlnMDocuments().writeShown(fullOrder(kod)));
    }
    // The ordinary writes do not create the date index. The reports side has to be opened first,
    // or there would be no PlnMDateIndex to drop.
    ASSERT_TRUE(documents::PlnMDocuments().openSprShown());
    db().exec(QStringLiteral("DROP INDEX PlnMDateIndex"));
    db().exec(QStringLiteral("DROP INDEX PlnMIndex"));
    // Both rebuilds run before either index is checked, so the second must also leave the result
    // of the first in place.
    PlnMDocuments().rebuildIndex();
    PlnMDocuments().rebuildSprIndexes();
    EXPECT_TRUE(db().indexExists(QStringLiteral("PlnMIndex")));
    EXPECT_TRUE(db().indexExists(QStringLiteral("PlnMDateIndex")));
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{3, 8}));
    EXPECT_TRUE(door.messages().empty());
}

} // namespace
