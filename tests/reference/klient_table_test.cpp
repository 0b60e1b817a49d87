// The counterparty table: creation, page reads, writes and the repair of repeated codes.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/numbering.h"
#include "reference/klient_table.h"

#include <gtest/gtest.h>

using namespace tandril;
using reference::KlientPage;
using reference::KlientRow;

namespace {

// An empty name becomes "Фирма" plus the code, so a row read back can be matched to its number.
// The code is taken as given, zero included, which the test of code zero relies on.
KlientRow Klient(std::int32_t kod, const QString& name = {}) {
    KlientRow r;
    r.Kod = kod;
    r.KlIme = name.isEmpty() ? QStringLiteral("Фирма %1").arg(kod) : name;
    r.BankIme = QStringLiteral("Банка %1").arg(kod);
    r.IBAN = QStringLiteral("BG80BNBG96611020345678");
    return r;
}

// Rows reach the table by two routes: fill() writes them directly, while the tests of
// WriteKlientRow first place a row in the shared KlientPage and pass its entry number.
class KlientTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        // KlientPage outlives a single test, so it is blanked here; otherwise rows read by an
        // earlier test could satisfy or upset a later one.
        KlientPage.assign(reference::kKlientPageRows + 1, KlientRow{});
    }
    storage::Connection& db() { return core::mainDatabase().connection(); }
    void fill(int n) {
        for (int k = 1; k <= n; ++k) {
            reference::KlientTable().write(Klient(k));
        }
    }

    // As a member it is constructed before SetUp runs, so the folder exists by the time the
    // database is created.
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(KlientTableTest, FirstOpenCreatesTheTableAndItsUniqueIndex) {
    ASSERT_TRUE(reference::OpenKlientTable());
    storage::Statement cols = db().prepare(QStringLiteral("PRAGMA table_info(KlientTable)"));
    QStringList names;
    while (cols.step()) {
        names << cols.text(1);
    }
    EXPECT_EQ(names, (QStringList{"kod", "KlIme", "grad", "street", "Bulstat", "MOL", "phone",
                                  "BankIme", "IBAN", "BIC", "BAE", "bgrad", "bstreet"}));
    EXPECT_TRUE(db().indexExists(QStringLiteral("KlientIndex")));

    // An empty table leaves the page as start-up sized it.
    EXPECT_FALSE(reference::ReadKlientPage(1));
    EXPECT_EQ(KlientPage.size(), 22u);
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(KlientTableTest, PageReads) {
    struct Case {
        int rows;
        std::int32_t from;
        std::vector<std::int32_t> filled; // codes of entries 1, 2, ...
    };
    const Case cases[] = {
        {5, 3, {3, 4, 5}},
        {30, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {30, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {30, 31, {30}}, // past the end: the last row alone
    };
    for (const auto& c : cases) {
        db().exec(QStringLiteral("DROP TABLE IF EXISTS KlientTable"));
        // Closing after the drop makes fill() start from a newly opened database, so no row of the
        // previous case is left.
        core::CloseDatabases();
        fill(c.rows);
        ASSERT_TRUE(reference::ReadKlientPage(c.from));
        // A successful read leaves one entry more than SetUp's 22: entry 0 stays blank, rows take
        // at most entries 1 to 21, and entry 22 is empty.
        ASSERT_EQ(KlientPage.size(), 23u) << c.rows << " from " << c.from;
        for (std::size_t e = 1; e < KlientPage.size(); ++e) {
            // Entries count from 1 and filled from 0. With 5 rows read from 3, entries 1 to 3 hold
            // 3, 4 and 5, and entries 4 to 22 must be zero.
            const std::int32_t expected = e <= c.filled.size() ? c.filled[e - 1] : 0;
            EXPECT_EQ(KlientPage[e].Kod, expected)
                << c.rows << " from " << c.from << " entry " << e;
        }
        EXPECT_EQ(KlientPage[0].Kod, 0);
        EXPECT_EQ(KlientPage[1].KlIme.trimmed(), QStringLiteral("Фирма %1").arg(c.filled[0]));
    }
}

TEST_F(KlientTableTest, CodeZeroIsNeverStored) {
    KlientPage[3] = Klient(0);
    // The second argument decides whether the refusal is told: 1 gives the message, 0 gives none.
    // Nothing is stored either way.
    EXPECT_FALSE(reference::WriteKlientRow(3, 1));
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Не е посочен код.")});
    door.clear();
    EXPECT_FALSE(reference::WriteKlientRow(3, 0));
    EXPECT_TRUE(door.messages().empty());
    EXPECT_EQ(reference::KlientTable().count(), 0);
}

TEST_F(KlientTableTest, WriteReplacesOrAddsAndKeepsFieldWidths) {
    fill(2);
    // The 90 letters come back as 85, the width counted in characters and not in UTF-8 bytes; the
    // 40 of bgrad fit whole. Code 2 exists already, so the count stays at 2.
    KlientPage[0] = Klient(2, QString(90, QChar(u'Я')));
    KlientPage[0].bgrad = QString(40, QChar(u'Г'));
    ASSERT_TRUE(reference::WriteKlientRow(0, 1));
    EXPECT_EQ(reference::KlientTable().count(), 2);
    const auto back = reference::KlientTable().read(2);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->KlIme.full(), QString(85, QChar(u'Я')));
    EXPECT_EQ(back->bgrad.trimmed(), QString(40, QChar(u'Г')));

    // The entry number has no bearing on the code: entry 1 carries the new code 9, which adds a
    // third row.
    KlientPage[1] = Klient(9);
    ASSERT_TRUE(reference::WriteKlientRow(1, 1));
    EXPECT_EQ(reference::KlientTable().count(), 3);
}

TEST_F(KlientTableTest, RepeatedCodesAreRenumberedInTheirOldOrder) {
    ASSERT_TRUE(reference::OpenKlientTable());
    // The unique index would refuse the second row with code 3, so it has to go before the insert.
    db().exec(QStringLiteral("DROP INDEX KlientIndex"));
    db().exec(QStringLiteral("INSERT INTO KlientTable (kod, KlIme) VALUES (3, 'А'), (3, 'Б'), "
                             "(7, 'В')"));
    core::CloseDatabases();
    // Opening does the repair: codes 3, 3, 7 become 1, 2, 3, so even the unrepeated 7 changes. The
    // unique index can return only once the codes differ.
    ASSERT_TRUE(reference::OpenKlientTable());
    ASSERT_TRUE(reference::ReadKlientPage(0));
    EXPECT_EQ(KlientPage[1].Kod, 1);
    EXPECT_EQ(KlientPage[2].Kod, 2);
    EXPECT_EQ(KlientPage[3].Kod, 3);
    EXPECT_EQ(KlientPage[3].KlIme.trimmed(), QStringLiteral("В"));
    EXPECT_TRUE(db().indexExists(QStringLiteral("KlientIndex")));
}

TEST_F(KlientTableTest, NumberingFindsTheFirstFreeCode) {
    // SetUp registers no kinds here, and this test alone asks for a number by kind.
    RegisterKinds();
    fill(3);
    reference::KlientTable().remove(2);
    EXPECT_EQ(core::FindFreeNumber(core::kKlient), 2);
}

} // namespace
