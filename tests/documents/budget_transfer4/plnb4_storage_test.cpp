// PlnB4Table on the main side and the reports side: the 60 columns as created, a whole order
// stored and read back, Null columns, and the copies for reports as rows of the same table.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "core/database.h"
#include "documents/budget_transfer4/plnb4_record.h"

#include <gtest/gtest.h>

using namespace tandril;
using documents::PlnB4Document;
using documents::PlnB4Documents;

namespace {

// The temporary folder and the scripted door are members, so they are in place before SetUp
// creates the database and are removed after each test. The helpers build orders and list the
// stored numbers; db() gives the tests the raw connection for what the store does not offer.
class PlnB4Storage : public ::testing::Test {
protected:
    void SetUp() override { core::CreateMainDatabase(); }

    storage::Connection& db() { return core::mainDatabase().connection(); }

    // Every field holds a value of its own, so that two fields swapped between record and
    // column cannot pass.
    static PlnB4Document fullOrder(std::int32_t kod) {
        // The four payments are told apart by k in every field, and the remaining texts differ
        // among themselves, so a wrong column order shows up in the comparison of whole records.
        PlnB4Document d;
        d.Kod = kod;
        d.DoBanka = QStringLiteral("Българска народна банка");
        d.Clon = QStringLiteral("Централно управление");
        d.Adress = QStringLiteral("пл. Княз Александър I 1");
        d.RegNo = QStringLiteral("2008030500042");
        d.pDate = QStringLiteral("05 март 2008 г.");
        d.Poluchatel = QString(85, QChar(u'П')); // full width, stored whole
        d.IBANp = QStringLiteral("BG80BNBG96611020345678");
        d.BICp = QStringLiteral("BNBGBGSFXXX");
        d.Bankap = QStringLiteral("БНБ");
        d.PayTypep = QStringLiteral("442100");
        d.Valuta = QStringLiteral("BGN");
        d.suma = storage::Currency::fromUnits(1234, 5000);
        const auto& payments = documents::PlnB4Payments();
        for (int k = 0; k < 4; ++k) {
            const documents::PlnB4Payment& p = payments[k];
            const QString n = QString::number(k + 1);
            d.*p.PayType = QStringLiteral("11000") + n;
            // Uses all four decimals: payment 4 is 4000004 raw, which is 400,0004. A column that
            // rounded to two decimals would lose the 4 at the end.
            d.*p.suma = storage::Currency::fromRaw(1000001 * (k + 1));
            d.*p.osnovanie = QStringLiteral("Основание ") + n;
            d.*p.poiasnenia = QStringLiteral("Пояснения ") + n;
            d.*p.VidDoc = std::int16_t(k + 2);
            d.*p.DocNum = QStringLiteral("Док ") + n;
            d.*p.DocDate = QDate(2008, 1, 10 + k);
            d.*p.periodFrom = QDate(2008, 2, 1 + k);
            d.*p.periodTo = QDate(2008, 3, 20 + k);
        }
        d.uridic = QStringLiteral("Лумбрат ЕООД");
        d.Bulstat = QStringLiteral("121212121");
        d.egn = QStringLiteral("7501010010");
        d.LNC = QStringLiteral("1000000001");
        d.nareditel = QStringLiteral("Тандрил ООД");
        d.IBANn = QStringLiteral("BG18RZBB91550123456789");
        d.BICn = QStringLiteral("RZBBBGSF");
        d.PaySystem = QStringLiteral("БИСЕРА");
        // A negative value, to hold the column to a signed number.
        d.tax = -3;
        d.WorkDate = QDate(2008, 3, 5);
        d.PayTypen = QStringLiteral("990000");
        return d;
    }

    static PlnB4Document order(std::int32_t kod, const QString& date) {
        // Everything but the number and the date text stays at its default; the tests of order and
        // numbering look at nothing else.
        PlnB4Document d;
        d.Kod = kod;
        d.pDate = date;
        return d;
    }

    // Lists the numbers in the order of the walk, so a comparison checks sorting as well as
    // content. byDate counts on the reports side alone; the main side has one order.
    std::vector<std::int32_t> keys(bool reports = false, bool byDate = false) {
        std::vector<std::int32_t> out;
        auto visit = [&](const PlnB4Document& d) {
            out.push_back(d.Kod);
            // Returning true asks for the next order, so the walk runs to its end.
            return true;
        };
        if (reports) {
            PlnB4Documents().walkSpr(
                byDate ? documents::SprOrder::Date : documents::SprOrder::Number, visit);
        } else {
            PlnB4Documents().main().walk(visit);
        }
        return out;
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(PlnB4Storage, FreshTableHasThe60ColumnsInOrderAndItsIndexes) {
    // Opening the main side is what creates the table and its key index.
    ASSERT_TRUE(documents::PlnB4Documents().openShown());
    QStringList names;
    storage::Statement st = db().prepare(QStringLiteral("PRAGMA table_info(PlnB4Table)"));
    while (st.step()) {
        // In the answer of table_info column 1 is the column's name.
        names << st.text(1);
    }
    QStringList payments;
    // The first payment has no suffix in most of its columns, but PayTypep1 and suma1 do carry the
    // 1, since PayTypep and suma without a number belong to the order itself. That is why the loop
    // needs both s and n.
    const char* const suffixes[] = {"", "2", "3", "4"};
    for (int k = 0; k < 4; ++k) {
        const QString s = QString::fromLatin1(suffixes[k]);
        const QString n = QString::number(k + 1);
        payments << "PayTypep" + n << "suma" + n << "osnovanie" + s << "poiasnenia" + s
                 << "VidDoc" + s << "DocNum" + s << "DocDate" + s << "period1" + s << "period2" + s;
    }
    // 13 columns before the payments, 4 times 9 for them and 11 after make the 60.
    EXPECT_EQ(names.join(u','),
              QStringLiteral("kod,DoBanka,clon,adress,RegNo,pdate,poluchatel,IBANp,BICp,Bankap,"
                             "PayTypep,valuta,suma,") +
                  payments.join(u',') +
                  QStringLiteral(",uridic,bulstat,egn,LNC,nareditel,IBANn,BICn,PaySystem,tax,"
                                 "WorkDate,PayTypen"));
    EXPECT_EQ(names.size(), 60);
    EXPECT_TRUE(db().indexExists(QStringLiteral("PlnB4Index")));
    EXPECT_FALSE(db().indexExists(QStringLiteral("PlnB4DateIndex"))); // the reports side's
    // The date index appears when the reports side is opened, in the same database.
    ASSERT_TRUE(documents::PlnB4Documents().openSprShown());
    EXPECT_TRUE(db().indexExists(QStringLiteral("PlnB4DateIndex")));
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(PlnB4Storage, AWholeOrderComesBackFieldForField) {
    const PlnB4Document stored = fullOrder(7);
    ASSERT_TRUE(documents::PlnB4Documents().writeShown(stored));
    const auto back = PlnB4Documents().read(7);
    ASSERT_TRUE(back);
    // Compares whole records, so a field left out of the schema would fail here as well.
    EXPECT_EQ(*back, stored);
    EXPECT_EQ(back->Poluchatel.full().size(), 85);
    // Texts come back padded with blanks to the width of the field: eleven characters and four
    // blanks make 15.
    EXPECT_EQ(back->BICp.full(), QStringLiteral("BNBGBGSFXXX    "));
    EXPECT_EQ(back->suma4, storage::Currency::fromRaw(4000004));
    // The fourth payment has k = 3, so its period ends on 20 + 3 = 23 March.
    EXPECT_EQ(back->period24, QDate(2008, 3, 23));

    // Texts are stored at their full width, an eleven-character BIC whole.
    storage::Statement st = db().prepare(
        QStringLiteral("SELECT length(DocNum3), length(BICp), length(poluchatel) FROM PlnB4Table"));
    ASSERT_TRUE(st.step());
    // SQLite's length() counts characters and not bytes for text, so the 85 Cyrillic letters of
    // poluchatel count as 85.
    EXPECT_EQ(st.int64(0), 35);
    EXPECT_EQ(st.int64(1), 15);
    EXPECT_EQ(st.int64(2), 85);

    // Storing again under the number replaces the row.
    PlnB4Document changed = stored;
    // One text and one amount change, the amount to zero, so the second write has to overwrite
    // with an empty value too.
    changed.osnovanie3 = QStringLiteral("друго");
    changed.suma3 = storage::Currency();
    ASSERT_TRUE(documents::PlnB4Documents().writeShown(changed));
    // A single number in the list: the second write added no row.
    EXPECT_EQ(keys(), std::vector<std::int32_t>{7});
    EXPECT_EQ(*PlnB4Documents().read(7), changed);
}

TEST_F(PlnB4Storage, NullColumnsReadAsEmptyNotAsThePreviousOrder) {
    ASSERT_TRUE(documents::PlnB4Documents().writeShown(fullOrder(1)));
    // Written past the store, because the store itself fills every column. The columns not named
    // here are Null.
    db().exec(QStringLiteral("INSERT INTO PlnB4Table (kod) VALUES (2)"));
    // Reads the full order first, so that values left over from it would show up in the next one.
    ASSERT_TRUE(PlnB4Documents().read(1));
    // Steps forward from number 1 to the next order.
    const auto second = PlnB4Documents().step(1, true);
    ASSERT_TRUE(second);
    // The expected record is a default one with just its number set.
    PlnB4Document empty;
    empty.Kod = 2;
    EXPECT_EQ(*second, empty);
    EXPECT_EQ(second->DocDate2, storage::zeroDate());
}

TEST_F(PlnB4Storage, CopiesForReportsAreFurtherRowsOfTheSameTable) {
    documents::PlnB4Documents().writeShown(order(1, QStringLiteral("05 март 2008 г.")));
    documents::PlnB4Documents().writeShown(order(2, QStringLiteral("01 април 2008 г.")));
    documents::PlnB4Documents().writeShown(order(4, QStringLiteral("05 март 2008 г.")));
    // 1, 2 and 4 are taken, so the gap at 3 is the lowest free number, although the reports side
    // holds no copy of its own yet.
    EXPECT_EQ(PlnB4Documents().lowestFreeSprNumber(), 3);
    ASSERT_TRUE(
        documents::PlnB4Documents().writeSprShown(order(3, QStringLiteral("01 април 2008 г."))));
    // The date index orders by the text, then by number; not by calendar date.
    EXPECT_EQ(keys(true, true), (std::vector<std::int32_t>{2, 3, 1, 4}));
    EXPECT_EQ(keys(true, false), (std::vector<std::int32_t>{1, 2, 3, 4}));
    // The main side reaches the copy, and the numbering of both sides is one.
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    // The copy has filled the gap at 3, so the main side goes on at 5.
    EXPECT_EQ(PlnB4Documents().lowestFreeNumber(), 5);
    // The reports file has no table of this name, since the copies live in the main database.
    EXPECT_FALSE(core::sprDatabase().connection().tableExists(QStringLiteral("PlnB4Table")));
}

TEST_F(PlnB4Storage, RebuildingTheIndexesBringsBothBackAndKeepsTheNumbers) {
    // The gap between 3 and 8 is there to show that a rebuild does not renumber.
    documents::PlnB4Documents().writeShown(order(3, {}));
    documents::PlnB4Documents().writeShown(order(8, {}));
    ASSERT_TRUE(documents::PlnB4Documents().openSprShown());
    // Removes one index behind the store's back, so that its return can be put down to the
    // rebuild.
    db().exec(QStringLiteral("DROP INDEX PlnB4DateIndex"));
    PlnB4Documents().rebuildIndex();
    // Each side rebuilds its own index, so both calls are needed.
    PlnB4Documents().rebuildSprIndexes();
    EXPECT_TRUE(db().indexExists(QStringLiteral("PlnB4Index")));
    EXPECT_TRUE(db().indexExists(QStringLiteral("PlnB4DateIndex")));
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{3, 8}));
    EXPECT_TRUE(door.messages().empty());
}

} // namespace
