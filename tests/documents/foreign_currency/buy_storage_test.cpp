// BuyTable: the 33 columns as created, each page's fields in their own columns, the amounts in
// floating-point columns coming back exact, Null columns, and no reports side.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "full_orders.h"

#include "core/database.h"
#include "documents/foreign_currency/buy_record.h"

#include <gtest/gtest.h>

using namespace tandril;
using documents::BuyValutaDocument;
using documents::BuyValutaDocuments;
using documents::kBuyPage;
using documents::kSellPage;
using storage::Currency;

namespace {

// GoogleTest builds a new fixture for each test, so no test depends on the rows or messages of
// another.
class BuyStorage : public ::testing::Test {
protected:
    // The members below are constructed before SetUp runs, so the temporary folder and the
    // scripted door are already in place when the database is created.
    void SetUp() override { core::CreateMainDatabase(); }

    storage::Connection& db() { return core::mainDatabase().connection(); }

    static BuyValutaDocument fullOrder(std::int32_t kod) { return test::FullBuyOrder(kod); }

    // SQLite's table_info gives one row a column in table order, with the name in field 1 and the
    // declared type in field 2. Comparing the list therefore checks names, types and order
    // together.
    QStringList columns() {
        QStringList out;
        storage::Statement st = db().prepare(QStringLiteral("PRAGMA table_info(BuyTable)"));
        while (st.step()) {
            out << st.text(1) + QLatin1Char(' ') + st.text(2);
        }
        return out;
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(BuyStorage, FreshTableHasThe33ColumnsInOrderWithTheirTypesAndTheKeyIndexOnly) {
    ASSERT_TRUE(documents::BuyValutaDocuments().openShown());
    // A page's column is the field's name followed by the page index, so "valuta20" is Valuta2 of
    // the buy page and "IBAN11" is IBAN1 of the sell page. Names without an index, such as RegNo,
    // are held once for the order.
    EXPECT_EQ(columns(), (QStringList{"kod INTEGER",          "DoBanka VARCHAR(35)",
                                      "Centre VARCHAR(35)",   "Address VARCHAR(35)",
                                      "Titul VARCHAR(35)",    "IDnomer VARCHAR(35)",
                                      "RegNo VARCHAR(35)",    "valuta0 VARCHAR(25)",
                                      "valuta20 VARCHAR(25)", "IBAN10 VARCHAR(22)",
                                      "suma0 DOUBLE",         "slovom0 VARCHAR(85)",
                                      "BankName VARCHAR(35)", "BankNameL VARCHAR(35)",
                                      "kurs0 VARCHAR(35)",    "VidValuta0 VARCHAR(35)",
                                      "Check10 SMALLINT",     "Check20 SMALLINT",
                                      "IBAN20 VARCHAR(22)",   "Mesto0 VARCHAR(35)",
                                      "workDate0 DATE_TEXT",  "valuta1 VARCHAR(25)",
                                      "valuta21 VARCHAR(25)", "IBAN11 VARCHAR(22)",
                                      "suma1 DOUBLE",         "slovom1 VARCHAR(85)",
                                      "kurs1 VARCHAR(35)",    "VidValuta1 VARCHAR(35)",
                                      "Check11 SMALLINT",     "Check21 SMALLINT",
                                      "IBAN21 VARCHAR(22)",   "Mesto1 VARCHAR(35)",
                                      "workDate1 DATE_TEXT"}));
    EXPECT_TRUE(db().indexExists(QStringLiteral("BuyIndex")));
    // In LIKE an underscore matches any character, so it is escaped to leave out only names that
    // really end in "_NotWhole". The single index left to count is BuyIndex.
    storage::Statement st = db().prepare(QStringLiteral(
        "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'BuyTable'"
        " AND name NOT LIKE '%\\_NotWhole' ESCAPE '\\'"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.int64(0), 1); // no date index: the kind keeps no copies for reports
    EXPECT_FALSE(BuyValutaDocuments().hasReportsSide());
    EXPECT_THROW(BuyValutaDocuments().reports(), storage::StorageError);
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(BuyStorage, EveryFieldOfBothPagesComesBackFromItsOwnColumn) {
    const BuyValutaDocument written = fullOrder(2);
    ASSERT_TRUE(documents::BuyValutaDocuments().writeShown(written));
    const auto back = BuyValutaDocuments().read(2);
    ASSERT_TRUE(back);
    // Goes through the schema, so a column added to it is compared without a change here. Two
    // columns swapped in both writing and reading would still pass, which is why the raw columns
    // are queried further down.
    for (const auto& c : documents::BuySchema().columns) {
        EXPECT_EQ(c.text(*back), c.text(written)) << c.name.toStdString();
    }
    // Text comes back padded to its column's width: 14 characters of text and 21 spaces make 35.
    EXPECT_EQ(back->Mesto[kSellPage].full(),
              QStringLiteral("място продажба") + QString(35 - 14, QChar(u' ')));
    EXPECT_EQ(back->workDate[kBuyPage], QDate(2008, 3, 5));
    EXPECT_EQ(back->workDate[kSellPage], QDate(2008, 3, 6));
    EXPECT_EQ(back->suma[kBuyPage], Currency::fromUnits(100));
    // The second argument counts ten-thousandths, so 1234 and 5600 make 1234.56.
    EXPECT_EQ(back->suma[kSellPage], Currency::fromUnits(1234, 5600));
    // The sell page's element of the bank texts has no column.
    EXPECT_EQ(back->BankName[kBuyPage].trimmed(), QStringLiteral("ТАРВЕН"));
    EXPECT_FALSE(back->BankName[kSellPage].isAssigned());

    // Each page in the columns that end in its index; the amounts as floating point.
    storage::Statement st = db().prepare(
        QStringLiteral("SELECT typeof(suma1), suma1, suma0, Check10, Check11, Check20, Check21, "
                       "valuta21, Mesto0 FROM BuyTable"));
    // The query needs no WHERE, as the order written above is the only row of the table.
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), QStringLiteral("real"));
    EXPECT_DOUBLE_EQ(st.real(1), 1234.56);
    EXPECT_DOUBLE_EQ(st.real(2), 100.0);
    // In the order selected, Check10, Check11, Check20, Check21: the first box is set on the buy
    // page only, the second on the sell page only.
    EXPECT_EQ((std::vector<std::int64_t>{st.int64(3), st.int64(4), st.int64(5), st.int64(6)}),
              (std::vector<std::int64_t>{1, 0, 0, 1}));
    EXPECT_EQ(st.text(7).trimmed(), QStringLiteral("EUR"));
    EXPECT_EQ(st.text(8).trimmed(), QStringLiteral("място покупка"));
}

TEST_F(BuyStorage, AmountsComeBackExactThroughTheFloatingPointColumns) {
    // The cases run from the smallest step, 0.0001, through 0.1, which has no exact binary form,
    // and a negative amount of -5.5, to 92233720368.5477. That last one has 15 significant digits,
    // as many as a double is sure to give back unchanged.
    const Currency amounts[] = {
        Currency::fromRaw(1),
        Currency::fromUnits(0, 1000),
        Currency::fromUnits(1234, 5600),
        Currency::fromUnits(999999999, 9900),
        Currency::fromUnits(-5, -5000),
        Currency::fromRaw(922337203685477),
    };
    int kod = 1;
    for (const Currency& amount : amounts) {
        BuyValutaDocument d = fullOrder(kod);
        d.suma[kSellPage] = amount;
        ASSERT_TRUE(documents::BuyValutaDocuments().writeShown(d));
        EXPECT_EQ(BuyValutaDocuments().read(kod)->suma[kSellPage], amount)
            << amount.toString(4).toStdString();
        // Each amount goes into an order of its own, and order 1 is the one overwritten below.
        ++kod;
    }
    // A value written by another program reads to the nearest ten-thousandth; one no amount
    // can hold reads as none.
    db().exec(QStringLiteral("UPDATE BuyTable SET suma0 = 0.1 + 0.2, suma1 = 1e300 WHERE kod = 1"));
    const auto odd = BuyValutaDocuments().read(1);
    // In floating point 0.1 + 0.2 is slightly more than 0.3; rounded to ten-thousandths it is 3000
    // of them, exactly 0.3.
    EXPECT_EQ(odd->suma[kBuyPage], Currency::fromUnits(0, 3000));
    EXPECT_TRUE(odd->suma[kSellPage].isZero());
}

TEST_F(BuyStorage, NullColumnsReadAsEmptyNotAsThePreviousOrder) {
    // A full order comes first, so that a value carried over from it into the empty one would be
    // noticed.
    ASSERT_TRUE(documents::BuyValutaDocuments().writeShown(fullOrder(1)));
    ASSERT_TRUE(documents::BuyValutaDocuments().openShown());
    // Written past the document code with the key alone, which leaves the other 32 columns Null.
    db().exec(QStringLiteral("INSERT INTO BuyTable (kod) VALUES (2)"));
    // Steps on from order 1 and must arrive at order 2, the row just inserted.
    const auto second = BuyValutaDocuments().step(1, true);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Kod, 2);
    for (int p : {kBuyPage, kSellPage}) {
        // Null has a reading of its own for each type: text is unassigned, an amount is zero, a
        // flag is 0 and a date is storage::zeroDate().
        EXPECT_FALSE(second->Mesto[p].isAssigned());
        EXPECT_TRUE(second->suma[p].isZero());
        EXPECT_EQ(second->Check1[p], 0);
        EXPECT_EQ(second->workDate[p], storage::zeroDate());
    }
    EXPECT_FALSE(second->Titul.isAssigned());
}

} // namespace
