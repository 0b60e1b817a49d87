// The firm and parameter records, numbering by kind, and the window-less start-up.
#include "support/fixed_clock.h"
#include "support/refused_writes.h"
#include "support/sample_table.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "core/database.h"
#include "core/firma.h"
#include "core/numbering.h"
#include "core/params.h"
#include "core/startup.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tandril;
using storage::StorageError;

namespace {

// GoogleTest builds a new fixture object for each test, so the program folder and the scripted
// door start empty every time, while the firm and parameter records are globals that outlive a
// test. The tests therefore write through the core functions, clear the record and read it again,
// so that what they compare comes from the table and not from memory.
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without these two resets a test would begin with the fields that the test before it left
        // assigned.
        core::FirmaRecord = {};
        core::ParamRecord = {};
    }
    storage::Connection& db() { return core::mainDatabase().connection(); }
    // The table name is joined into the SQL because a name cannot be bound as a parameter, so pass
    // fixed names of the test's own. count(*) yields one row even for an empty table, which is why
    // the result of step() is not looked at.
    std::int64_t rows(const QString& table) {
        storage::Statement st = db().prepare(QStringLiteral("SELECT count(*) FROM ") + table);
        st.step();
        return st.int64(0);
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(RecordsTest, FirstStartInAnEmptyFolderCreatesOnlyTheMainFile) {
    core::StartUp(folder.path());
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Tandril.MDB"))));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Lumbrat.MDB"))));
    EXPECT_TRUE(door.messages().empty());
    EXPECT_FALSE(core::FirmaOutdated);
    // A count of 0 tells more than an empty result: the SELECT would fail if the table did not
    // exist, so the start has created Firma without a row. ParamTable has one row already, because
    // reading the parameters stores their defaults.
    EXPECT_EQ(rows(QStringLiteral("Firma")), 0);
    EXPECT_EQ(rows(QStringLiteral("ParamTable")), 1);
    EXPECT_EQ(core::mainDatabase().locale().collatingOrder, core::kCyrillicCollation);
}

TEST_F(RecordsTest, FirstReadOfParametersGivesEveryDefaultAndStampsTheFirstUse) {
    core::CreateMainDatabase();
    const QDateTime firstUse(QDate(2011, 12, 31), QTime(23, 59, 58));
    // The clock must be fixed before ReadParams runs, since the first read takes the stamp from
    // it; line by line the test can then expect the exact moment instead of a range.
    test::FixedClock clock(firstUse);
    core::ReadParams();
    const auto& p = core::ParamRecord;
    for (int line : {1, 2, 3, 4, 9}) {
        EXPECT_EQ(core::ParamRecord.podpis(line).trimmedRight(), core::kSignatureLong) << line;
    }
    for (int line : {5, 6, 7, 8}) {
        EXPECT_EQ(core::ParamRecord.podpis(line).trimmedRight(), core::kSignatureShort) << line;
    }
    // Both defaults are shorter than the 85 places of a line, so the stored text is padded: the
    // long one gets 15 blanks and the short one 54. That is why the comparisons above trim on the
    // right.
    EXPECT_EQ(core::kSignatureLong.size(), 70);
    EXPECT_EQ(core::kSignatureShort.size(), 31);
    EXPECT_FALSE(p.podpis10.isAssigned());
    EXPECT_FALSE(p.DanNomer.isAssigned());
    EXPECT_EQ(p.textraz.trimmedRight(), QStringLiteral("Сумата не е за заплати."));
    EXPECT_EQ(p.PlnM, core::DateTimeStamp(firstUse));

    // The row as stored: version text, full-width lines, stamp.
    storage::Statement st =
        db().prepare(QStringLiteral("SELECT version, podpis5, DanNomer, PlnM FROM ParamTable"));
    ASSERT_TRUE(st.step());
    // The version is padded like the lines are: 9 characters and 3 blanks make 12.
    EXPECT_EQ(st.text(0), QStringLiteral("Ver 3.4.0   "));
    EXPECT_EQ(st.text(1).size(), 85);
    // Qt holds a null and an empty QString equal, so this line accepts either form of an unfilled
    // DanNomer.
    EXPECT_EQ(st.text(2), QString());
    EXPECT_EQ(st.int64(3), p.PlnM.raw());
}

// Blanks in a line are a value to keep, while NULL and the empty text both mean that the line was
// not filled and gets its default. The two must stay distinct, or a signature line the user
// emptied would come back at the next start.
TEST_F(RecordsTest, BlankLineStaysBlankNeverFilledGetsItsDefault) {
    core::CreateMainDatabase();
    core::ReadParams();
    const auto stamp = core::ParamRecord.PlnM;
    core::ParamRecord.podpis3 = QString();                   // saved as blanks
    core::ParamRecord.podpis4 = QStringLiteral("Изготвил:"); // the user's own
    core::ParamRecord.DanNomer = QStringLiteral("1");
    ASSERT_TRUE(core::SaveParams());
    // Both unfilled forms are put in by SQL, past SaveParams, so that the read meets one of each.
    db().exec(QStringLiteral("UPDATE ParamTable SET podpis6 = NULL, podpis7 = ''"));

    // Clearing the record makes sure that the values below were read from the table and are not
    // those assigned above.
    core::ParamRecord = {};
    core::ReadParams();
    EXPECT_EQ(core::ParamRecord.podpis3.full(), QString(85, QChar(u' ')));
    EXPECT_EQ(core::ParamRecord.podpis4.trimmedRight(), QStringLiteral("Изготвил:"));
    EXPECT_EQ(core::ParamRecord.podpis6.trimmedRight(), core::kSignatureShort);
    EXPECT_EQ(core::ParamRecord.podpis7.trimmedRight(), core::kSignatureShort);
    EXPECT_EQ(core::ParamRecord.DanNomer.full(), QStringLiteral("1         "));
    // The stamp marks the first use, so filling two missing lines must not renew it.
    EXPECT_EQ(core::ParamRecord.PlnM, stamp);
    EXPECT_EQ(rows(QStringLiteral("ParamTable")), 1);
}

TEST_F(RecordsTest, StartUpRewritesTheParameterRowOnlyWhenItWouldChange) {
    struct Case {
        const char* change; // SQL run on the row as written; "" leaves it so
        bool written;
    };
    // The first row is the control: an intact row must cause no write. The others each spoil one
    // thing, namely a missing line, an older version text, lost padding, a doubled row or no row
    // at all.
    const Case cases[] = {
        {"", false},
        {"UPDATE ParamTable SET podpis6 = NULL", true},
        {"UPDATE ParamTable SET podpis10 = NULL", true},
        {"UPDATE ParamTable SET Version = 'Ver 3.3.0'", true},
        {"UPDATE ParamTable SET podpis1 = rtrim(podpis1)", true},
        {"INSERT INTO ParamTable SELECT * FROM ParamTable", true},
        {"DELETE FROM ParamTable", true},
    };
    core::CreateMainDatabase();
    core::ReadParams();
    for (const Case& c : cases) {
        // This read repairs whatever the previous case left and gives the next one a well-formed
        // row to spoil.
        core::ParamRecord = {};
        core::ReadParams();
        if (*c.change != 0) {
            db().exec(QString::fromUtf8(c.change));
        }
        // SQLite counts the rows inserted, updated or deleted through this connection since it was
        // opened. The count is taken after the case's own SQL, so a difference can come only from
        // the read below, and rewriting a row with equal values shows up too.
        const auto before = sqlite3_total_changes64(db().handle());
        core::ParamRecord = {};
        core::ReadParams();
        EXPECT_EQ(sqlite3_total_changes64(db().handle()) != before, c.written) << c.change;
        // Whatever was found, the row is the one a write leaves.
        EXPECT_EQ(rows(QStringLiteral("ParamTable")), 1) << c.change;
        storage::Statement st =
            db().prepare(QStringLiteral("SELECT version, length(podpis1), podpis10 IS NOT NULL "
                                        "FROM ParamTable"));
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.text(0), QStringLiteral("Ver 3.4.0   ")) << c.change;
        EXPECT_EQ(st.int64(1), 85) << c.change;
        EXPECT_EQ(st.int64(2), 1) << c.change;
    }
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(RecordsTest, OutdatedParameterTableIsReplacedKeepingWhatWasRead) {
    core::CreateMainDatabase();
    // A plain CREATE TABLE fails when the name is taken, so this works only because
    // CreateMainDatabase does not create ParamTable itself.
    db().exec(QStringLiteral("CREATE TABLE ParamTable (Version VARCHAR(12), DanNomer VARCHAR(10), "
                             "podpis1 VARCHAR(85), PlnM MONEY_INTEGER)"));
    db().exec(
        QStringLiteral("INSERT INTO ParamTable VALUES ('Ver 3.0', '1', 'Стар подпис', 395000000)"));
    core::ReadParams();
    EXPECT_EQ(core::ParamRecord.podpis1.trimmedRight(), QStringLiteral("Стар подпис"));
    EXPECT_EQ(core::ParamRecord.podpis2.trimmedRight(), core::kSignatureLong);
    // The old stamp is carried over as the raw number; a new one here would mean that the upgrade
    // was taken for a first use.
    EXPECT_EQ(core::ParamRecord.PlnM.raw(), 395000000);
    storage::Statement cols = db().prepare(QStringLiteral("PRAGMA table_info(ParamTable)"));
    int n = 0;
    while (cols.step()) {
        ++n;
    }
    EXPECT_EQ(n, 23);
    EXPECT_EQ(rows(QStringLiteral("ParamTable")), 1);
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(RecordsTest, FirmRowIsReplacedAndReadBackBlankPadded) {
    core::FirmaRecord.ime = QStringLiteral("Фирма ООД");
    core::FirmaRecord.Bulstat = QStringLiteral("123456789");
    ASSERT_TRUE(core::SaveFirma());
    core::FirmaRecord.Grad = QStringLiteral("София");
    ASSERT_TRUE(core::SaveFirma());
    // The second save replaces the first row instead of adding to it, so two saves still leave
    // one.
    EXPECT_EQ(rows(QStringLiteral("Firma")), 1);

    core::FirmaRecord = {};
    core::ReadFirma();
    EXPECT_FALSE(core::FirmaOutdated);
    // The name takes 30 places: 9 characters and 21 blanks. Bulstat is padded from 9 digits to 13
    // in the same way.
    EXPECT_EQ(core::FirmaRecord.ime.full(), QStringLiteral("Фирма ООД") + QString(21, QChar(u' ')));
    EXPECT_EQ(core::FirmaRecord.Grad.trimmed(), QStringLiteral("София"));
    EXPECT_EQ(core::FirmaRecord.Bulstat.full().size(), 13);
}

TEST_F(RecordsTest, FirmTableLackingAColumnIsOutdatedAndReadsTheRest) {
    core::CreateMainDatabase();
    db().exec(QStringLiteral(
        "CREATE TABLE Firma (ime VARCHAR(30), Grad VARCHAR(30), street VARCHAR(30), Oblast "
        "VARCHAR(30), Obstina VARCHAR(30), Bulstat VARCHAR(13), Phone VARCHAR(30), email "
        "VARCHAR(30), Dzveno VARCHAR(30), TRD VARCHAR(30), Upravitel VARCHAR(30), Schetovod "
        "VARCHAR(30), Kasier VARCHAR(30))"));
    db().exec(
        QStringLiteral("INSERT INTO Firma (ime, Grad, Kasier) VALUES ('Стара', 'Варна', NULL)"));
    // A missing column sets the flag but does not stop the read, so the columns that are there
    // still reach the record, and no box is shown.
    core::ReadFirma();
    EXPECT_TRUE(core::FirmaOutdated);
    EXPECT_EQ(core::FirmaRecord.ime.trimmed(), QStringLiteral("Стара"));
    EXPECT_EQ(core::FirmaRecord.Grad.trimmed(), QStringLiteral("Варна"));
    EXPECT_FALSE(core::FirmaRecord.Kasier.isAssigned()); // Null reads as empty
    EXPECT_TRUE(door.messages().empty());

    core::UpgradeFirmaTable();
    core::ReadFirma();
    EXPECT_FALSE(core::FirmaOutdated);
    EXPECT_EQ(core::FirmaRecord.ime.trimmed(), QStringLiteral("Стара"));
}

TEST_F(RecordsTest, AFailedSaveSaysSoAndLeavesTheOldRow) {
    core::FirmaRecord.ime = QStringLiteral("Стара");
    ASSERT_TRUE(core::SaveFirma());
    // Just the INSERT is made to fail. Should the save remove the old row first, that removal has
    // to be undone as well, or the read at the end would find no firm.
    test::refuseWrites(db(), "INSERT", "Firma");
    core::FirmaRecord.ime = QStringLiteral("Нова");
    EXPECT_FALSE(core::SaveFirma());
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_TRUE(door.messages()[0].text.contains(QStringLiteral("refused")));
    core::FirmaRecord = {};
    core::ReadFirma();
    EXPECT_EQ(core::FirmaRecord.ime.trimmed(), QStringLiteral("Стара"));
}

// Registers two table kinds on stores that belong to the fixture, so that the number search can be
// tried without real documents. The first kind has a main and a reports side, the second has a
// main side alone.
class NumberingTest : public RecordsTest {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        core::EnsureSprDatabase();
        core::RegisterTableKind(
            core::kPln, [this]() -> storage::TableStoreBase& { return main; },
            [this]() -> storage::TableStoreBase& { return reports; });
        core::RegisterTableKind(core::kMass, [this]() -> storage::TableStoreBase& { return main; });
    }
    void TearDown() override {
        // The registered functions hold a pointer to this fixture. They must be gone before it is
        // destroyed, or a later search would call into a dead object.
        core::UnregisterTableKind(core::kPln);
        core::UnregisterTableKind(core::kMass);
    }
    // Both stores are built with the fixture, before SetUp has created the databases, so building
    // one must not need an open file.
    storage::TableStore<test::SampleDoc> main{core::mainDatabase(), test::SampleSchema()};
    storage::TableStore<test::SampleDoc> reports{core::sprDatabase(), test::SampleSchema()};
};

TEST_F(NumberingTest, EachSideSearchesItsOwnTable) {
    for (int n : {1, 2, 4}) {
        main.write(test::SampleDocument(n));
    }
    reports.write(test::SampleDocument(1));
    // The search returns the lowest gap and not the number after the highest: 1, 2 and 4 give 3,
    // where the highest plus one would give 5. The reports side holds just 1 and so gives 2.
    EXPECT_EQ(core::FindFreeNumber(core::kPln), 3);
    EXPECT_EQ(core::FindFreeSprNumber(core::kPln), 2);
}

TEST_F(NumberingTest, FailuresAreErrorsNeverNumbers) {
    // No kind is registered under 99, and that must be an exception, since any number returned
    // would look like a free one.
    EXPECT_THROW(core::FindFreeNumber(99), StorageError);
    EXPECT_THROW(core::FindFreeSprNumber(core::kMass), StorageError); // no reports side
    QFile::remove(core::MainDbPath);
    // On Unix a removed file goes on answering through a connection that is still open. Closing
    // forces the next search to open the path again, where it fails.
    core::CloseDatabases();
    EXPECT_THROW(core::FindFreeNumber(core::kPln), StorageError);
}

} // namespace
