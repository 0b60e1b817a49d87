// MassTable: columns as created, the round trip with the narrow carrier fields, Null columns,
// and bringing a table of the older layout up to date without losing a row or a value.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "core/database.h"
#include "core/startup.h"
#include "documents/mass_payment/mass_kind.h"
#include "documents/mass_payment/mass_record.h"

#include <gtest/gtest.h>

using namespace tandril;
using documents::MassDocument;
using documents::MassDocuments;

namespace {

// Fixture for the MassTable tests. GoogleTest builds a new object for each test, so the rows,
// messages and database set up by one test are not carried in the members to the next. SetUp
// leaves the main database without a MassTable; each test makes its own, through the document code
// or in the older layout.
class MassStorage : public ::testing::Test {
protected:
    void SetUp() override { core::CreateMainDatabase(); }

    // Fetched on every call and not kept in a member: the start-up test closes the databases and
    // has them opened again, so a reference taken earlier could outlive its connection.
    storage::Connection& db() { return core::mainDatabase().connection(); }

    QStringList columnNames() {
        QStringList names;
        storage::Statement st = db().prepare(QStringLiteral("PRAGMA table_info(MassTable)"));
        while (st.step()) {
            names << st.text(1);
        }
        return names;
    }

    // Every stored value of the older layout's columns, row by row in number order.
    QStringList oldLayoutRows() {
        QStringList rows;
        // Columns are named, not taken with *, so the same query reads the table before and after
        // the upgrade and its two added columns cannot shift the values. The sort makes the
        // comparison independent of the order in which rows are stored.
        storage::Statement st = db().prepare(QStringLiteral(
            "SELECT kod, DoBanka, clon, adress, grad, pdate, IBANn, nareditel, valuta, suma, "
            "paper, disk, lenta, rows, kontrol FROM MassTable ORDER BY kod"));
        while (st.step()) {
            QStringList values;
            // The bound must match the number of columns in the SELECT above.
            for (int i = 0; i < 15; ++i) {
                // Null gets a mark of its own, so an upgrade that turned Null into an empty text
                // would show as a difference.
                values << (st.isNull(i) ? QStringLiteral("<null>") : st.text(i));
            }
            rows << values.join(QChar(u'|'));
        }
        return rows;
    }

    // MassTable as an older version wrote it: no BICn, no kaseta; the numbers run from `first`.
    void makeOldTable(int rows, int first) {
        db().exec(QStringLiteral(
            "CREATE TABLE MassTable (kod INTEGER, DoBanka VARCHAR(35), clon VARCHAR(35), "
            "adress VARCHAR(35), grad VARCHAR(35), pdate VARCHAR(35), IBANn VARCHAR(22), "
            "nareditel VARCHAR(85), valuta VARCHAR(3), suma MONEY_INTEGER, paper VARCHAR(85), "
            "disk VARCHAR(85), lenta VARCHAR(85), rows SMALLINT, kontrol VARCHAR(35))"));
        db().exec(QStringLiteral("CREATE UNIQUE INDEX MassIndex ON MassTable (kod)"));
        // One transaction around all the inserts: on its own, SQLite would commit each row
        // separately, which is slow for the 40000 rows of the largest test.
        storage::Transaction t(db());
        // The values go in by position, so their order must follow the CREATE TABLE above. lenta
        // is Null in every row, which lets the tests see whether Null survives.
        storage::Statement insert = db().prepare(QStringLiteral(
            "INSERT INTO MassTable VALUES (?1, 'ОББ', 'Витоша', 'бул. Витоша 89', 'София', "
            "'05.03.2008', 'BG80BNBG96611020345678', ?2, 'BGN', ?3, ?4, 'DOS 3,5', NULL, ?5, "
            "?6)"));
        for (int i = 0; i < rows; ++i) {
            const int kod = first + i;
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the reset comes before the binds.
            insert.reset();
            // Each value is derived from the number, so a row mixed up with another is noticed.
            // Number 5 gets the raw sum 50025, and a kontrol of 34 zeros and a 5, which fills the
            // 35-character column and is wider than the record reads.
            insert.bind(1, kod)
                .bind(2, QStringLiteral("Наредител %1").arg(kod))
                .bind(3, std::int64_t(kod) * 10000 + 25)
                .bind(4, QStringLiteral("листа на хартия, всичко %1 броя").arg(kod))
                .bind(5, kod % 1000)
                .bind(6, QStringLiteral("%1").arg(kod, 35, 10, QChar(u'0')))
                .run();
        }
        t.commit();
    }

    // Members are built in this order before SetUp runs, so the folder and the door are both in
    // place when the database is created.
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(MassStorage, FreshTableHasThe17ColumnsInOrderAndOnlyTheKeyIndex) {
    // This call creates the table, as SetUp does not.
    ASSERT_TRUE(documents::MassDocuments().openShown());
    EXPECT_EQ(columnNames().join(QChar(u',')),
              QStringLiteral("kod,DoBanka,clon,adress,grad,pdate,IBANn,BICn,nareditel,valuta,suma,"
                             "paper,disk,lenta,kaseta,rows,kontrol"));
    EXPECT_TRUE(db().indexExists(QStringLiteral("MassIndex")));
    // Indexes that SQLite makes itself for constraints have no sql text and are left out. In LIKE
    // an underscore matches any character, so it is escaped to match only names that really end in
    // _NotWhole.
    storage::Statement st =
        db().prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                                    "tbl_name = 'MassTable' AND sql IS NOT NULL"
                                    " AND name NOT LIKE '%\\_NotWhole' ESCAPE '\\'"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.int64(0), 1);
    EXPECT_FALSE(MassDocuments().hasReportsSide());
}

TEST_F(MassStorage, RoundTripKeepsEveryFieldAndCutsTheCarriersToTheirWidth) {
    MassDocument d;
    d.Kod = 7;
    d.DoBanka = QStringLiteral("Обединена българска банка");
    d.Clon = QStringLiteral("Витоша");
    d.Adress = QStringLiteral("бул. Витоша 89");
    d.Grad = QStringLiteral("София");
    d.pDate = QStringLiteral("05.03.2008");
    d.IBANn = QStringLiteral("BG80BNBG96611020345678");
    d.BICn = QStringLiteral("UNCRBGSFXXX");
    d.nareditel = QStringLiteral("ЛУМБРАТ ЕООД");
    d.Valuta = QStringLiteral("BGN");
    d.suma = storage::Currency::fromUnits(123456, 7800);
    d.paper = QStringLiteral("дванадесет листа хартия формат А4"); // 33 characters
    d.disk = QStringLiteral("3,5 инча");
    d.lenta = QStringLiteral("DAT");
    d.kaseta = QStringLiteral("DLT IV");
    d.rows = 1250;
    d.kontrol = QStringLiteral("A1B2C3D4E5F6");
    ASSERT_TRUE(documents::MassDocuments().writeShown(d));

    const auto back = MassDocuments().read(7);
    ASSERT_TRUE(back);
    // Short texts come back padded with blanks to the field width, so they are trimmed before
    // comparing; full() is used where the padding or the cut itself is under test.
    EXPECT_EQ(back->DoBanka.trimmed(), QStringLiteral("Обединена българска банка"));
    EXPECT_EQ(back->Clon.trimmed(), QStringLiteral("Витоша"));
    EXPECT_EQ(back->Adress.trimmed(), QStringLiteral("бул. Витоша 89"));
    EXPECT_EQ(back->Grad.trimmed(), QStringLiteral("София"));
    EXPECT_EQ(back->pDate.trimmed(), QStringLiteral("05.03.2008"));
    EXPECT_EQ(back->IBANn.full(), QStringLiteral("BG80BNBG96611020345678"));
    EXPECT_EQ(back->BICn.full(), QStringLiteral("UNCRBGSFXXX"));
    EXPECT_EQ(back->nareditel.trimmed(), QStringLiteral("ЛУМБРАТ ЕООД"));
    EXPECT_EQ(back->Valuta.full(), QStringLiteral("BGN"));
    EXPECT_EQ(back->suma, storage::Currency::fromUnits(123456, 7800));
    EXPECT_EQ(back->paper.full(), QStringLiteral("дванадесет листа хар"));
    // 8 characters and 12 blanks make up the width of 20.
    EXPECT_EQ(back->disk.full(), QStringLiteral("3,5 инча            "));
    EXPECT_EQ(back->lenta.trimmed(), QStringLiteral("DAT"));
    EXPECT_EQ(back->kaseta.trimmed(), QStringLiteral("DLT IV"));
    EXPECT_EQ(back->rows, 1250);
    EXPECT_EQ(back->kontrol.full(), QStringLiteral("A1B2C3D4E5"));

    // Each text is stored at the record's width, not the column's.
    storage::Statement st = db().prepare(
        QStringLiteral("SELECT length(paper), length(kaseta), length(kontrol), length(BICn) "
                       "FROM MassTable"));
    ASSERT_TRUE(st.step());
    // SQLite's length() counts characters, not bytes, so Cyrillic text measures the same as Latin.
    // paper was cut from 33 to 20, while kaseta was padded from 6 to 20.
    EXPECT_EQ(st.int64(0), 20);
    EXPECT_EQ(st.int64(1), 20);
    EXPECT_EQ(st.int64(2), 10);
    EXPECT_EQ(st.int64(3), 11);
}

TEST_F(MassStorage, WiderStoredCarriersReadCutAndNullsReadEmpty) {
    ASSERT_TRUE(documents::MassDocuments().openShown());
    // Plain SQL goes past the record's own cutting, and SQLite does not enforce VARCHAR lengths,
    // so the long texts are stored whole. The columns not named here become Null.
    db().exec(QStringLiteral("INSERT INTO MassTable (kod, paper, kontrol) VALUES "
                             "(1, 'осемдесет и пет знака може да има колоната', "
                             "'контролен код от тридесет и пет зн.')"));
    const auto row = MassDocuments().read(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->paper.full(), QStringLiteral("осемдесет и пет знак"));
    // The tenth character is the blank after the first word, so it belongs to the expected value.
    EXPECT_EQ(row->kontrol.full(), QStringLiteral("контролен "));
    EXPECT_FALSE(row->nareditel.isAssigned());
    EXPECT_FALSE(row->BICn.isAssigned());
    // Null numbers read as zero, unlike the texts above, which still tell that they were not
    // assigned.
    EXPECT_EQ(row->suma, storage::Currency());
    EXPECT_EQ(row->rows, 0);
}

TEST_F(MassStorage, NumberZeroIsNeverStored) {
    EXPECT_FALSE(documents::MassDocuments().writeShown(MassDocument{}));
    EXPECT_EQ(door.messages().size(), 1u);
    // The refusal must leave no row behind, besides returning false and giving one message.
    EXPECT_FALSE(MassDocuments().main().first());
}

TEST_F(MassStorage, OlderTableGetsItsMissingColumnsWithEveryRowAndValueKept) {
    constexpr int rowCount = 40000;
    makeOldTable(rowCount, -2); // numbers -2, -1 and 0 too
    // Taken before the upgrade, as this is the only record of what the rows held.
    const QStringList before = oldLayoutRows();
    ASSERT_EQ(before.size(), rowCount);

    ASSERT_TRUE(documents::MigrateMassTable());
    EXPECT_TRUE(door.messages().empty());
    const QStringList names = columnNames();
    // Only the count and the presence of the new columns are checked here, not their position as
    // in the fresh table.
    EXPECT_EQ(names.size(), 17);
    EXPECT_TRUE(names.contains(QStringLiteral("BICn")));
    EXPECT_TRUE(names.contains(QStringLiteral("kaseta")));
    EXPECT_TRUE(MassDocuments().main().missingColumns().isEmpty());
    EXPECT_EQ(oldLayoutRows(), before);

    // The first number, zero, an ordinary one and the last: 40000 rows from -2 end at 39997. Zero
    // matters because writeShown refuses it, yet a row that already has it must survive the
    // upgrade.
    for (int kod : {-2, 0, 1, 39997}) {
        SCOPED_TRACE(kod);
        const auto row = MassDocuments().read(kod);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->nareditel.trimmed(), QStringLiteral("Наредител %1").arg(kod));
        EXPECT_EQ(row->paper.full(),
                  QStringLiteral("листа на хартия, всичко %1 броя").arg(kod).left(20));
        EXPECT_EQ(row->kontrol.full(), QStringLiteral("%1").arg(kod, 35, 10, QChar(u'0')).left(10));
        // Number -2 gives -19975 and number 39997 gives 399970025, so negative sums are covered
        // too.
        EXPECT_EQ(row->suma, storage::Currency::fromRaw(std::int64_t(kod) * 10000 + 25));
        EXPECT_FALSE(row->BICn.isAssigned());
        EXPECT_FALSE(row->kaseta.isAssigned());
        EXPECT_FALSE(row->lenta.isAssigned());
    }
    // The table takes the new fields from now on.
    MassDocument d = *MassDocuments().read(5);
    d.BICn = QStringLiteral("RZBBBGSF");
    d.kaseta = QStringLiteral("DLT");
    ASSERT_TRUE(documents::MassDocuments().writeShown(d));
    EXPECT_EQ(MassDocuments().read(5)->BICn.trimmed(), QStringLiteral("RZBBBGSF"));
    // The count is unchanged, so writing number 5 replaced its row and did not add another.
    EXPECT_EQ(MassDocuments().main().count(), rowCount);
}

TEST_F(MassStorage, StartUpUpgradesAnOlderTableBeforeAnyWindowOpensIt) {
    makeOldTable(3, 1);
    const QStringList before = oldLayoutRows();
    // The old table is written through the open connection, which has to be closed before StartUp
    // opens the database itself.
    core::CloseDatabases();
    // Registration comes before StartUp, so that the upgrade is known when start-up looks for
    // tables to bring up to date.
    documents::RegisterMassKind();
    core::StartUp(folder.path());
    EXPECT_EQ(columnNames().size(), 17);
    EXPECT_EQ(oldLayoutRows(), before);
    EXPECT_TRUE(door.messages().empty());
    // The registrations are not held by the fixture and are taken back by hand. The checks above
    // are EXPECT and not ASSERT, since a failed ASSERT would return before these lines.
    documents::UnregisterDocumentKind(documents::MassKind());
    core::UnregisterTableUpgrade(QStringLiteral("MassTable"));
}

// Three states follow one another in the same database, so the order counts: no table, then an
// empty older one, then the upgraded table with a row in it.
TEST_F(MassStorage, UpgradeLeavesAWholeTableAsItIsAndMakesNoMissingOne) {
    // No table: nothing is made.
    ASSERT_TRUE(documents::MigrateMassTable());
    EXPECT_FALSE(db().tableExists(QStringLiteral("MassTable")));

    // An empty table of the older layout.
    makeOldTable(0, 1);
    ASSERT_TRUE(documents::MigrateMassTable());
    EXPECT_EQ(columnNames().size(), 17);
    EXPECT_EQ(MassDocuments().main().count(), 0);

    // A whole table with its rows: once more changes nothing.
    MassDocument d;
    d.Kod = 3;
    d.BICn = QStringLiteral("UNCRBGSFXXX");
    d.kaseta = QStringLiteral("касета");
    ASSERT_TRUE(documents::MassDocuments().writeShown(d));
    const QStringList names = columnNames();
    ASSERT_TRUE(documents::MigrateMassTable());
    // Comparing the whole list also catches a change of column order, which a count would miss.
    EXPECT_EQ(columnNames(), names);
    EXPECT_EQ(MassDocuments().read(3)->BICn.full(), QStringLiteral("UNCRBGSFXXX"));
    EXPECT_EQ(MassDocuments().read(3)->kaseta.trimmed(), QStringLiteral("касета"));
    EXPECT_TRUE(door.messages().empty());
}

} // namespace
