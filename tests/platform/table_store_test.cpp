// The generic table store on a table shaped like a document table.
#include "support/refused_writes.h"
#include "support/sample_table.h"
#include "support/temp_folder.h"

#include "core/database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string_view>
#include <vector>

using namespace tandril;
using storage::Currency;
using storage::StorageError;
using test::SampleDoc;
using test::SampleDocument;
using test::SampleSchema;

namespace {

// Gives each test a temporary folder, a main database and a store over SampleTable. db() asks for
// the main database's connection on each call, so a test can close the databases and go on with
// the helpers. Tests change the table through the store or by plain SQL on db(), then check that
// the store copes with what it finds.
class TableStoreTest : public ::testing::Test {
protected:
    void SetUp() override { core::CreateMainDatabase(); }

    storage::Connection& db() { return core::mainDatabase().connection(); }

    // Lists the numbers in the order of a walk without a sort, which the tests expect to be
    // ascending. The walk is a use of the store, so after the databases were closed it also sets
    // off the check and repair of the table. Returning true from the callback keeps the walk
    // going.
    std::vector<std::int32_t> keys() {
        std::vector<std::int32_t> out;
        store.walk([&](const SampleDoc& d) {
            out.push_back(d.Kod);
            return true;
        });
        return out;
    }

    // Goes through the store, so a number given twice would replace its row instead of making a
    // duplicate.
    void fill(std::initializer_list<std::int32_t> numbers) {
        for (auto n : numbers) {
            store.write(SampleDocument(n));
        }
    }

    // Rows put in behind the store's back, as an old or damaged file would hold them.
    void rawInsert(std::int32_t kod, const QString& name) {
        // The table must exist already, so callers use the store or create the table first.
        // Columns other than these two stay NULL. While the unique index stands a repeated number
        // throws, so tests that want duplicates drop the index beforehand.
        storage::Statement st = db().prepare(
            QStringLiteral("INSERT INTO SampleTable (kod, nareditel) VALUES (?1, ?2)"));
        st.bind(1, kod).bind(2, name).run();
    }

    // Declared before the store because members are built in this order and destroyed in reverse:
    // the folder is there when the store asks for the main database, and outlives the store.
    test::TempProgramFolder folder;
    storage::TableStore<SampleDoc> store{core::mainDatabase(), SampleSchema()};
};

TEST_F(TableStoreTest, FirstUseCreatesTableWithColumnsInOrderAndUniqueKeyIndex) {
    EXPECT_EQ(store.count(), 0);
    storage::Statement cols = db().prepare(QStringLiteral("PRAGMA table_info(SampleTable)"));
    QStringList names;
    while (cols.step()) {
        // Column 1 of table_info holds the column's name; column 0 is its position.
        names << cols.text(1);
    }
    ASSERT_EQ(names.size(), 28);
    EXPECT_EQ(names.first(), QStringLiteral("kod"));
    EXPECT_EQ(names.at(19), QStringLiteral("workDate"));
    EXPECT_EQ(names.last(), QStringLiteral("BNBno"));

    rawInsert(5, QStringLiteral("а"));
    EXPECT_THROW(rawInsert(5, QStringLiteral("б")), StorageError);
}

TEST_F(TableStoreTest, WriteAndReadBackEveryColumnType) {
    const SampleDoc original = SampleDocument(7);
    store.write(original);
    const auto back = store.read(7);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Kod, 7);
    // full() compares the text at its whole width, 35 characters with the padding, where trimmed()
    // would hide a lost blank.
    EXPECT_EQ(back->DoBanka.full(), original.DoBanka.full());
    EXPECT_EQ(back->DoBanka.full().size(), 35);
    EXPECT_EQ(back->BICp.trimmed(), QStringLiteral("BNBGBGSDXXX"));
    EXPECT_EQ(back->suma, Currency::fromUnits(1007, 5000));
    EXPECT_EQ(back->tax, 2);
    EXPECT_EQ(back->narMode, -1);
    EXPECT_EQ(back->workDate, QDate(2008, 3, 5));
    EXPECT_EQ(back->note.full(), original.note.full());
    // never assigned stays never assigned
    EXPECT_FALSE(back->Clon.isAssigned());
    EXPECT_FALSE(store.read(8).has_value());
}

TEST_F(TableStoreTest, WriteReplacesTheRowWithTheSameNumberOrAddsOne) {
    fill({1, 2});
    SampleDoc changed = SampleDocument(2);
    changed.Poluchatel = QStringLiteral("Друг");
    store.write(changed);
    // Number 2 was held and is replaced, number 3 was not and is added, so the count goes from 2
    // to 3 and not to 4.
    store.write(SampleDocument(3));
    EXPECT_EQ(store.count(), 3);
    EXPECT_EQ(store.read(2)->Poluchatel.trimmed(), QStringLiteral("Друг"));
}

// Zero marks a document without a number yet. Such a record gets its number through writeNew;
// write refuses it and leaves no row behind.
TEST_F(TableStoreTest, NumberZeroIsNeverStored) {
    SampleDoc d = SampleDocument(0);
    EXPECT_THROW(store.write(d), StorageError);
    EXPECT_EQ(store.count(), 0);
}

TEST_F(TableStoreTest, NullColumnsReadAsEmptyNotAsThePreviousRecord) {
    store.write(SampleDocument(1));
    store.open();
    db().exec(QStringLiteral("INSERT INTO SampleTable (kod) VALUES (2)"));
    // The full row is read just before the sparse one, so a column skipped because it is NULL
    // would show up here with the values of row 1.
    const auto full = store.read(1);
    const auto sparse = store.read(2);
    ASSERT_TRUE(full && sparse);
    EXPECT_TRUE(sparse->Poluchatel.trimmed().isEmpty());
    EXPECT_TRUE(sparse->suma.isZero());
    EXPECT_EQ(sparse->tax, 0);
    // A NULL date comes back as zeroDate(), the store's own empty date.
    EXPECT_EQ(sparse->workDate, storage::zeroDate());
}

// A move looks for the nearest held number, not for a position. From 6, which is not held, next
// gives 9; from 9 there is nothing greater, so row 9 itself is read again.
TEST_F(TableStoreTest, PreviousOnFirstAndNextOnLastReadThatRowAgain) {
    fill({2, 5, 9});
    struct Case {
        const char* what;
        std::optional<SampleDoc> got;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"next of 2", store.next(2), 5},
        {"next of 9 (last)", store.next(9), 9},
        {"previous of 5", store.previous(5), 2},
        {"previous of 2 (first)", store.previous(2), 2},
        {"next of 0 (new document)", store.next(0), 2},
        {"next of a deleted number", store.next(6), 9},
        {"previous past the end", store.previous(100), 9},
        {"first", store.first(), 2},
        {"last", store.last(), 9},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.got.has_value()) << c.what;
        EXPECT_EQ(c.got->Kod, c.expected) << c.what;
    }
}

// With no rows there is nothing to fall back on, so the moves give an empty optional where a
// filled table would repeat its end row.
TEST_F(TableStoreTest, MovesOnAnEmptyTableFindNothing) {
    EXPECT_FALSE(store.first());
    EXPECT_FALSE(store.next(1));
    EXPECT_FALSE(store.previous(1));
}

TEST_F(TableStoreTest, KeyStepsStopAtTheEnds) {
    EXPECT_FALSE(store.keyStepsFrom(1, 3).has_value());
    fill({2, 4, 6, 8, 10});
    struct Case {
        std::int32_t from;
        int steps;
        std::int32_t expected;
    };
    // With 2, 4, 6, 8 and 10 held, 4 by 3 steps is 10, and 4 by 9 stops there as well. From the
    // gap at 5, one step forward is 6, and no step at all also settles on 6, the next held number.
    // Past the end, 11 by 0 settles on 10.
    const Case cases[] = {
        {4, 2, 8},    {4, 3, 10},  {4, 9, 10}, // forward, to the last, past it
        {8, -2, 4},   {8, -3, 2},  {8, -9, 2}, // back, to the first, past it
        {5, 1, 6},    {5, -1, 4},  {5, 0, 6},  // from a number the table lacks
        {11, -1, 10}, {11, 0, 10}, {0, 1, 2},  {0, -1, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store.keyStepsFrom(c.from, c.steps), c.expected) << c.from << " by " << c.steps;
    }
}

TEST_F(TableStoreTest, MissingKeyIndexIsRebuiltWithoutRenumbering) {
    fill({3, 7, 8});
    db().exec(QStringLiteral("DROP INDEX SampleIndex"));
    core::CloseDatabases(); // a new connection checks the table again
    // The walk is what rebuilds the index, so it must come before the index is looked for. The
    // numbers 3, 7 and 8 are distinct, so their gaps are kept.
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{3, 7, 8}));
    EXPECT_TRUE(db().indexExists(QStringLiteral("SampleIndex")));
}

TEST_F(TableStoreTest, DuplicateNumbersAreRenumberedInOldKeyOrderThenRowidOrder) {
    // Creates the table with its index, so that the index can be dropped; with it in place the
    // second row numbered 4 would be refused.
    store.open();
    db().exec(QStringLiteral("DROP INDEX SampleIndex"));
    rawInsert(4, QStringLiteral("четири-а"));
    rawInsert(2, QStringLiteral("две"));
    rawInsert(4, QStringLiteral("четири-б"));
    rawInsert(9, QStringLiteral("девет"));
    // The table is checked once for a connection. Closing it makes the walk below find the missing
    // index and the repeated numbers.
    core::CloseDatabases();

    std::vector<QString> names;
    store.walk([&](const SampleDoc& d) {
        names.push_back(QString::number(d.Kod) + QChar(u' ') + d.nareditel.trimmed());
        return true;
    });
    // In old key order the rows are 2, 4, 4, 9, and the two fours stand in the order they were
    // inserted. They become 1, 2, 3 and 4, so the row numbered 9 moves as well although its number
    // was not repeated.
    EXPECT_EQ(names,
              (std::vector<QString>{QStringLiteral("1 две"), QStringLiteral("2 четири-а"),
                                    QStringLiteral("3 четири-б"), QStringLiteral("4 девет")}));
    EXPECT_THROW(rawInsert(1, QStringLiteral("x")), StorageError); // unique again
}

TEST_F(TableStoreTest, RebuildKeyIndexKeepsDistinctNumbers) {
    fill({2, 4});
    // A gap is no reason to renumber: 3 stays free and 4 stays 4.
    store.rebuildKeyIndex();
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{2, 4}));
}

TEST_F(TableStoreTest, LowestFreeNumber) {
    struct Case {
        std::vector<std::int32_t> held;
        std::int32_t expected;
    };
    // The answer is the first gap counted from 1, not the highest number plus one: 1, 2, 3, 100
    // gives 4, and 2, 3 gives 1. Without a gap it is the next number, so ten rows from 1 to 10
    // give 11.
    const Case cases[] = {
        {{}, 1},        {{2, 3}, 1},          {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11},
        {{1, 2, 4}, 3}, {{1, 3, 4, 5, 9}, 2}, {{1, 2, 3, 100}, 4},
    };
    for (const auto& c : cases) {
        // The first round needs this to create the table. The rows are then changed by plain SQL,
        // so an answer remembered from the round before must not be given again.
        store.open();
        db().exec(QStringLiteral("DELETE FROM SampleTable"));
        for (auto n : c.held) {
            rawInsert(n, QString());
        }
        EXPECT_EQ(store.lowestFreeNumber(), c.expected) << "held " << c.held.size() << " numbers";
    }
}

TEST_F(TableStoreTest, HighestNumberFreedIsOfferedAgain) {
    fill({1, 2, 3});
    EXPECT_EQ(store.lowestFreeNumber(), 4);
    EXPECT_TRUE(store.remove(3));
    // remove tells whether a row went, so a second removal of the same number is false and not an
    // error.
    EXPECT_FALSE(store.remove(3));
    EXPECT_EQ(store.lowestFreeNumber(), 3);
}

TEST_F(TableStoreTest, WalkInNameOrderFollowsTheBulgarianAlphabet) {
    // The numbers are given out in this mixed order, so a walk by number would not pass for a walk
    // by name.
    const char16_t* names[] = {u"яна", u"Борис", u"ана", u"Ъгъл", u"ьо", u"Цвета"};
    std::int32_t n = 1;
    for (auto name : names) {
        SampleDoc d = SampleDocument(n++);
        d.nareditel = QString::fromUtf16(name);
        store.write(d);
    }
    QStringList order;
    store.walk(
        [&](const SampleDoc& d) {
            order << d.nareditel.trimmed();
            return true;
        },
        {{QStringLiteral("nareditel"), true}});
    // By character code the capitals would come first, with "Борис" before "ана". The expected
    // order ignores case and keeps Ц, Ъ, ь, я in the order of the alphabet.
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("ана"), QStringLiteral("Борис"), QStringLiteral("Цвета"),
                           QStringLiteral("Ъгъл"), QStringLiteral("ьо"), QStringLiteral("яна")}));
}

TEST_F(TableStoreTest, RenumberInAGivenOrder) {
    const char16_t* names[] = {u"Вера", u"Ана", u"Борис"};
    std::int32_t n = 10;
    for (auto name : names) {
        SampleDoc d = SampleDocument(n++);
        d.nareditel = QString::fromUtf16(name);
        store.write(d);
    }
    // The rows hold 10, 11 and 12; new numbers start from 1 in the order asked for, so "Ана" goes
    // from 11 to 1 and "Вера" from 10 to 3.
    store.renumber({{QStringLiteral("nareditel"), true}});
    EXPECT_EQ(store.read(1)->nareditel.trimmed(), QStringLiteral("Ана"));
    EXPECT_EQ(store.read(2)->nareditel.trimmed(), QStringLiteral("Борис"));
    EXPECT_EQ(store.read(3)->nareditel.trimmed(), QStringLiteral("Вера"));
    EXPECT_EQ(store.count(), 3);
}

TEST_F(TableStoreTest, AFailedRenumberingLeavesEveryNumberAsItWas) {
    fill({5, 6, 7});
    // A row that refuses its new number halfway through the renumbering.
    int told = 0;
    // followed gives the numbers the follower keeps, moved tells it where they went. The counter
    // would show a notice sent for a renumbering that did not hold.
    store.setRenumberFollower({.followed = [] { return std::vector<std::int32_t>{6}; },
                               .moved = [&](const storage::NumberMoves&, bool) { ++told; }});
    // The rows 5, 6 and 7 are to become 1, 2 and 3. Refusing just the new number 2 lets part of
    // the work happen first, so undoing the failing row alone would not be enough.
    test::refuseWrites(db(), "UPDATE", "SampleTable", "NEW.kod = 2");
    EXPECT_THROW(store.renumber({}), StorageError);
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{5, 6, 7}));
    EXPECT_EQ(told, 0); // whoever keeps a number keeps it
    EXPECT_TRUE(db().indexExists(QStringLiteral("SampleIndex")));
}

TEST_F(TableStoreTest, AFailedWriteLeavesTheStoredRowAsItWas) {
    fill({1});
    test::refuseWrites(db(), "UPDATE", "SampleTable");
    SampleDoc changed = SampleDocument(1);
    changed.Poluchatel = QStringLiteral("Нов");
    // Refusing UPDATE is enough to make this fail, so a held row is replaced by an update. The
    // error must reach the caller and the old text must stay.
    EXPECT_THROW(store.write(changed), StorageError);
    EXPECT_EQ(store.read(1)->Poluchatel.trimmed(), QStringLiteral("Получател 1"));
}

TEST_F(TableStoreTest, OldTableMissingColumnsIsUpgradedInPlaceAtOpenWithItsRowsKept) {
    // Made by hand before the store's first use, with two of the 28 columns, as an older layout
    // would have them.
    db().exec(QStringLiteral("CREATE TABLE SampleTable (kod INTEGER, nareditel VARCHAR(85))"));
    rawInsert(1, QStringLiteral("Стар"));
    rawInsert(2, QStringLiteral("Втори"));
    // The question itself opens the table, and opening adds the columns, so none are missing by
    // the time it is answered.
    EXPECT_TRUE(store.missingColumns().isEmpty());
    EXPECT_EQ(store.read(1)->nareditel.trimmed(), QStringLiteral("Стар"));
    SampleDoc added = SampleDocument(3);
    store.write(added);
    EXPECT_EQ(store.read(3)->Poluchatel, added.Poluchatel);
    EXPECT_EQ(store.read(2)->nareditel.trimmed(), QStringLiteral("Втори"));
    // Rows from before the upgrade have nothing in the added columns and read as empty there.
    EXPECT_EQ(store.read(2)->Poluchatel.stored(), QString());
}

TEST_F(TableStoreTest, ATableWithoutItsNumberColumnIsNotTakenForAnOlderLayout) {
    db().exec(QStringLiteral("CREATE TABLE SampleTable (nareditel VARCHAR(85))"));
    // Missing columns are added to an older table, but without kod the rows have no numbers to be
    // found by. The open fails instead of adding it.
    EXPECT_THROW(store.read(1), StorageError);
    storage::Statement st = db().prepare(QStringLiteral("PRAGMA table_info(SampleTable)"));
    int columns = 0;
    while (st.step()) {
        ++columns;
    }
    // The failed open must leave the table with its one column, not half upgraded.
    EXPECT_EQ(columns, 1);
}

// Another tool may leave keys that are not whole numbers: they are neither counted as held nor
// do they hide a number that is held.
TEST_F(TableStoreTest, LowestFreeNumberCountsWholeNumberKeysOnly) {
    struct Case {
        std::vector<std::int32_t> held;
        QStringList odd; // SQL values put in the number column
        std::int32_t expected;
    };
    // A count of keys compared with the highest number is not proof that there is no gap: 1, 2, 4
    // and 2.5 are four keys with 4 as the highest, yet 3 is free. Zero, negative numbers and
    // 3000000000, which does not fit the 32-bit key, do not count as held either.
    const Case cases[] = {
        {{1, 2, 3}, {QStringLiteral("'7.5'"), QStringLiteral("'abc'")}, 4},
        {{1}, {QStringLiteral("'abc'")}, 2},
        {{}, {QStringLiteral("'abc'"), QStringLiteral("7.5")}, 1},
        {{1, 3}, {QStringLiteral("2.5")}, 2},
        {{1, 2, 4}, {QStringLiteral("2.5")}, 3}, // as many keys as the highest number
        {{1, 2}, {QStringLiteral("NULL"), QStringLiteral("0"), QStringLiteral("-5")}, 3},
        {{1, 2}, {QStringLiteral("3000000000"), QStringLiteral("x'00'")}, 3},
    };
    for (const auto& c : cases) {
        store.open();
        db().exec(QStringLiteral("DELETE FROM SampleTable"));
        for (auto n : c.held) {
            rawInsert(n, QString());
        }
        for (const auto& value : c.odd) {
            db().exec(QStringLiteral("INSERT INTO SampleTable (kod) VALUES (%1)").arg(value));
        }
        EXPECT_EQ(store.lowestFreeNumber(), c.expected) << c.odd.join(' ').toStdString();
    }
}

TEST_F(TableStoreTest, WriteNewTakesTheNumberFoundAndNeverReplacesARow) {
    fill({1, 2, 4});
    db().exec(QStringLiteral("INSERT INTO SampleTable (kod) VALUES ('abc')"));
    SampleDoc d = SampleDocument(0);
    d.osnovanie = QStringLiteral("нов");
    // The record carries number 0, which write would refuse; the number passed beside it is the
    // one used. With 1, 2 and 4 held and a text key ignored, that is 3.
    EXPECT_EQ(store.writeNew(d, store.lowestFreeNumber()), 3);
    // A number taken since it was found (here: 3 just now, 4 all along) is not overwritten:
    // the lowest free number is searched again under the write lock.
    EXPECT_EQ(store.writeNew(d, 3), 5);
    // By now 1 to 5 are held, so asking for 4 ends at 6.
    EXPECT_EQ(store.writeNew(d, 4), 6);
    // A free number is taken as asked, even though 7 is lower and free too. The return value is
    // the number really used, which callers need when it differs from the one they passed.
    EXPECT_EQ(store.writeNew(d, 9), 9);
    EXPECT_EQ(store.read(3)->osnovanie.trimmed(), QStringLiteral("нов"));
    EXPECT_EQ(store.read(4)->osnovanie.trimmed(), SampleDocument(4).osnovanie.trimmed());
}

// The lowest free number and the row count as a count from scratch gives them, on a
// connection of its own.
struct FreshAnswer {
    // Starts at 1 so that a table without whole-number keys gives 1.
    std::int32_t lowest = 1;
    std::int64_t rows = 0;
};

// Uses neither the store nor its connection, so nothing the store remembers can leak into the
// answer it is compared with.
FreshAnswer freshAnswer(const QString& path) {
    storage::Connection own;
    own.open(path, storage::Connection::Mode::OpenExisting);
    FreshAnswer a;
    storage::Statement keys = own.prepare(
        QStringLiteral("SELECT kod FROM SampleTable WHERE typeof(kod) = 'integer' AND kod >= 1"
                       " ORDER BY kod"));
    // Runs up the sorted keys while they match the candidate and stops at the first gap. Keys 1,
    // 2, 4 raise it to 2, then 3, and 4 ends the loop with 3. A repeated key would stop it early,
    // so it relies on the numbers being unique.
    while (keys.step() && keys.int64(0) == a.lowest) {
        ++a.lowest;
    }
    storage::Statement rows = own.prepare(QStringLiteral("SELECT count(*) FROM SampleTable"));
    // count(*) without grouping gives exactly one row, on an empty table too, so a single step is
    // enough.
    rows.step();
    a.rows = rows.int64(0);
    return a;
}

// Runs SQL on a second connection to the same file, as another program would.
void byAnotherProgram(const QString& path, const QString& sql) {
    // Local to the call, so this connection is gone before the store is asked again.
    storage::Connection other;
    other.open(path, storage::Connection::Mode::OpenExisting);
    other.exec(sql);
}

// The store remembers its lowest free number and row count between calls. Each case sets that
// memory up, changes the table in one way, and compares the store with a count from scratch. A new
// way of changing rows belongs in this list, since a memory left behind by it would hand out a
// wrong number.
TEST_F(TableStoreTest, RememberedNumberAndCountAlwaysEqualAFreshCount) {
    struct Case {
        const char* change;
        std::function<void(storage::TableStore<SampleDoc>&, const QString& path)> run;
    };
    // Changes made through the store use its reference; those of another program use the path and
    // a connection the store does not see. All start from the rows 1 to 41, so a case that changes
    // nothing ends at 42 free and 41 rows.
    const std::vector<Case> cases = {
        {"nothing", [](auto&, const QString&) {}},
        {"a row deleted", [](auto& s, const QString&) { s.remove(7); }},
        {"the newest row deleted", [](auto& s, const QString&) { s.remove(41); }},
        {"the newest row deleted and a new one saved",
         [](auto& s, const QString&) {
             s.remove(41);
             s.writeNew(SampleDocument(0), 41);
         }},
        {"a number that is not held deleted", [](auto& s, const QString&) { s.remove(77); }},
        {"the newest row deleted inside a transaction rolled back",
         [](auto& s, const QString&) {
             // Not committed, so it rolls back when the lambda ends. Row 41 is held again, and a
             // memory that kept the removal would offer 41 instead of 42.
             storage::Transaction outer(core::mainDatabase().connection());
             s.remove(41);
         }},
        {"rows deleted by a test on their text",
         [](auto& s, const QString&) {
             // The text is trimmed before the test on its last character. The orderers of rows 3,
             // 13, 23 and 33 end in 3, so the lowest free number drops to 3.
             s.removeWhere(QStringLiteral("nareditel"),
                           [](const QString& t) { return t.trimmed().endsWith('3'); });
         }},
        {"a row deleted by SQL on this connection",
         [](auto&, const QString&) {
             // Same connection but not through the store, so the store gets no call that tells it
             // of the change.
             core::mainDatabase().connection().exec(
                 QStringLiteral("DELETE FROM SampleTable WHERE kod = 12"));
         }},
        {"a gap, then renumbered (a sort)",
         [](auto& s, const QString&) {
             // The gap at 3 is closed again by the renumbering: 40 rows become 1 to 40 and the
             // lowest free number is 41.
             s.remove(3);
             s.renumber({{QStringLiteral("nareditel"), true, true}});
         }},
        {"an imported row past the end",
         [](auto& s, const QString&) {
             // A row at 60 raises the count but leaves 42 free, so the free number must not follow
             // the highest one.
             s.writeValues(60, {QStringLiteral("nareditel")}, {QStringLiteral("внесен")});
         }},
        {"an imported row at the next number",
         [](auto& s, const QString&) {
             s.writeValues(42, {QStringLiteral("nareditel")}, {QStringLiteral("внесен")});
         }},
        {"a new row under a number past a gap",
         [](auto& s, const QString&) { s.writeNew(SampleDocument(0), 50); }},
        {"a row replaced in place", [](auto& s, const QString&) { s.write(SampleDocument(5)); }},
        {"another program inserts the next number",
         [](auto&, const QString& path) {
             byAnotherProgram(path, QStringLiteral("INSERT INTO SampleTable (kod) VALUES (42)"));
         }},
        {"another program deletes a row",
         [](auto&, const QString& path) {
             byAnotherProgram(path, QStringLiteral("DELETE FROM SampleTable WHERE kod = 20"));
         }},
        {"another program moves a number",
         [](auto&, const QString& path) {
             // The count stays at 41 while 9 becomes free, so comparing row counts alone would
             // miss this change.
             byAnotherProgram(path,
                              QStringLiteral("UPDATE SampleTable SET kod = 99 WHERE kod = 9"));
         }},
        {"another program empties the table",
         [](auto&, const QString& path) {
             byAnotherProgram(path, QStringLiteral("DELETE FROM SampleTable"));
         }},
        {"another program adds a column",
         [](auto&, const QString& path) {
             // The layout changes but the rows do not, so both answers stay as they were.
             byAnotherProgram(path, QStringLiteral("ALTER TABLE SampleTable ADD COLUMN extra"));
         }},
        {"a new row inside a transaction rolled back",
         [](auto& s, const QString&) {
             // The save moves the memory on to 43 and the rollback takes the row away, so 42 must
             // be offered again.
             storage::Transaction outer(core::mainDatabase().connection());
             s.writeNew(SampleDocument(0), 42);
         }},
        {"the connection closed and opened again (pack, repair)",
         [](auto&, const QString& path) {
             // The row goes while the store's connection is closed. What was remembered from the
             // old connection must not serve the new one.
             core::CloseDatabases();
             byAnotherProgram(path, QStringLiteral("DELETE FROM SampleTable WHERE kod = 30"));
         }},
    };
    const QString path = core::mainDatabase().path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        db().exec(QStringLiteral("DROP TABLE IF EXISTS SampleTable"));
        // Closing after the drop makes the store check the file again and create the table at its
        // next write, instead of counting it as already there.
        core::CloseDatabases();
        for (std::int32_t n = 1; n <= 40; ++n) {
            store.write(SampleDocument(n));
        }
        // The count establishes the memo; the new row carries it on to 41.
        ASSERT_EQ(store.lowestFreeNumber(), 41);
        ASSERT_EQ(store.count(), 40);
        ASSERT_EQ(store.writeNew(SampleDocument(0), 41), 41);
        c.run(store, path);
        // Taken after the change and before the store is asked, so the store's own answers cannot
        // influence it.
        const FreshAnswer fresh = freshAnswer(path);
        EXPECT_EQ(store.lowestFreeNumber(), fresh.lowest);
        EXPECT_EQ(store.count(), fresh.rows);
        // And once more, now from the memo the search just left.
        EXPECT_EQ(store.lowestFreeNumber(), fresh.lowest);
        EXPECT_EQ(store.count(), fresh.rows);
    }
}

TEST_F(TableStoreTest, ASavedOrDeletedNewestRowLeavesNoCountToTakeAgain) {
    for (std::int32_t n = 1; n <= 40; ++n) {
        store.write(SampleDocument(n));
    }
    // This search may count and is made before the trace starts. count() has not been asked yet,
    // so the search has to leave the row count behind as well.
    EXPECT_EQ(store.lowestFreeNumber(), 41);
    int counts = 0;
    // SQLite calls this as each statement starts. A lambda without captures converts to the plain
    // function pointer the C interface takes, so the counter travels as the context argument and
    // comes back as seen.
    sqlite3_trace_v2(
        db().handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* seen, void* statement, void*) {
            // For this kind of event the third argument is the prepared statement. Its text can be
            // null, which string_view must not be given.
            const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
            if (sql != nullptr && std::string_view(sql).find("count(") != std::string_view::npos) {
                ++*static_cast<int*>(seen);
            }
            return 0;
        },
        &counts);
    for (std::int32_t n = 41; n <= 45; ++n) {
        // Each new row takes the number just offered, from 41 up to 45, and both answers have to
        // move on by one without a counting statement.
        EXPECT_EQ(store.writeNew(SampleDocument(0), store.lowestFreeNumber()), n);
        EXPECT_EQ(store.count(), n);
    }
    // The newest document deleted: its number is the lowest free one again.
    EXPECT_TRUE(store.remove(45));
    EXPECT_EQ(store.lowestFreeNumber(), 45);
    EXPECT_EQ(store.count(), 44);
    // Tracing ends before counts goes out of scope, since the callback writes through its address.
    sqlite3_trace_v2(db().handle(), 0, nullptr, nullptr);
    EXPECT_EQ(counts, 0);
}

TEST_F(TableStoreTest, StatementsAreReusedAcrossCallsAndNestedUses) {
    fill({1, 2, 3});
    // More than one round, so that a statement left unfinished by one call would spoil the same
    // call in the next.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(store.next(1)->Kod, 2);
        EXPECT_EQ(store.previous(3)->Kod, 2);
        EXPECT_TRUE(store.contains(3));
    }
    // A read from inside a walk over the same table.
    std::vector<std::int32_t> nextOf;
    store.walk([&](const SampleDoc& d) {
        // next must not disturb the statement the walk is stepping through. The walk still visits
        // 1, 2 and 3, and the last answer is 3 twice because row 3 has no follower.
        nextOf.push_back(store.next(d.Kod)->Kod);
        return true;
    });
    EXPECT_EQ(nextOf, (std::vector<std::int32_t>{2, 3, 3}));
    // After the connection closes (pack, repair) the statements are prepared again.
    core::CloseDatabases();
    // A statement kept from the closed connection would be useless here, so the store has to
    // prepare it anew.
    EXPECT_EQ(store.read(2)->Kod, 2);
}

TEST_F(TableStoreTest, WalkColumnsReadsOnlyTheNamedColumns) {
    fill({4, 2});
    std::vector<SampleDoc> seen;
    // "KOD" finds the column kod, so the names are matched without regard to case.
    store.walkColumns({QStringLiteral("KOD"), QStringLiteral("nareditel")},
                      [&](const SampleDoc& d) {
                          seen.push_back(d);
                          return true;
                      });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Kod, 2);
    EXPECT_EQ(seen[0].nareditel.trimmed(), QStringLiteral("Наредител 2"));
    // Columns not asked for stay unassigned. Such a record is not the whole row and would lose
    // texts if it were taken for one.
    EXPECT_FALSE(seen[0].Poluchatel.isAssigned());
    EXPECT_TRUE(seen[0].suma.isZero());
    EXPECT_EQ(seen[1].Kod, 4);

    // An unknown column is an error and not a silently empty field.
    EXPECT_THROW(
        store.walkColumns({QStringLiteral("nosuch")}, [](const SampleDoc&) { return true; }),
        StorageError);
}

TEST_F(TableStoreTest, WalkColumnsWhenReadsTheRestOnlyForWantedRows) {
    fill({1, 2, 3, 4});
    QStringList seen;
    // The first list is read for the test, the second once a row passes it. Row 1 is odd and
    // arrives with wanted false; row 2 passes and brings its Poluchatel.
    store.walkColumnsWhen(
        {QStringLiteral("kod")}, [](const SampleDoc& d) { return d.Kod % 2 == 0; },
        {QStringLiteral("kod"), QStringLiteral("poluchatel")},
        [&](const SampleDoc& d, bool wanted) {
            seen << QStringLiteral("%1%2 %3")
                        .arg(d.Kod)
                        .arg(wanted ? QStringLiteral("+") : QStringLiteral("-"))
                        .arg(wanted ? d.Poluchatel.trimmed() : QString());
            // False ends the walk after the current row: row 3 is still handed over, and row 4 is
            // not reached although it is even.
            return d.Kod < 3;
        });
    EXPECT_EQ(seen, (QStringList{QStringLiteral("1- "), QStringLiteral("2+ Получател 2"),
                                 QStringLiteral("3- ")}));
}

// A page starts at the first number not below the one asked for and holds at most n rows. With 2
// to 10 held, from 5 it starts at 6. Past the end it falls back to the last row, so an empty page
// here means an empty table.
TEST_F(TableStoreTest, PageFromAKey) {
    EXPECT_TRUE(store.pageFrom(1, 3).empty());
    fill({2, 4, 6, 8, 10});
    auto keysOf = [](const std::vector<SampleDoc>& rows) {
        std::vector<std::int32_t> out;
        for (const auto& r : rows) {
            out.push_back(r.Kod);
        }
        return out;
    };
    struct Case {
        std::int32_t from;
        int n;
        std::vector<std::int32_t> expected;
    };
    const Case cases[] = {
        {0, 3, {2, 4, 6}},  // before the first row: from the first
        {4, 3, {4, 6, 8}},  // from a held key
        {5, 3, {6, 8, 10}}, // from a gap: the next row on
        {8, 21, {8, 10}},   // a short last page
        {11, 21, {10}},     // past the end: the last row alone
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keysOf(store.pageFrom(c.from, c.n)), c.expected) << "from " << c.from;
    }
    // The page carries whole records, not just their numbers.
    EXPECT_EQ(store.pageFrom(4, 1).front().Poluchatel.trimmed(), QStringLiteral("Получател 4"));
}

TEST_F(TableStoreTest, RenumberNoticeComesOnlyWhenTheRepairChangedNumbers) {
    int notices = 0;
    // A follower may leave followed unset and still hear of moves. Adding the flag counts repairs
    // alone, because false adds 0.
    store.setRenumberFollower(
        {.followed = {},
         .moved = [&](const storage::NumberMoves&, bool repair) { notices += repair; }});
    fill({3, 7});
    store.rebuildKeyIndex();
    EXPECT_EQ(notices, 0);

    // Without the index a second row numbered 3 can go in. At the next connection 3, 3, 7 become
    // 1, 2, 3, which is the first real change of numbers.
    db().exec(QStringLiteral("DROP INDEX SampleIndex"));
    rawInsert(3, QStringLiteral("три"));
    core::CloseDatabases();
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(notices, 1);
    keys();
    EXPECT_EQ(notices, 1); // the repair is done once

    db().exec(QStringLiteral("DROP INDEX SampleIndex"));
    rawInsert(2, QStringLiteral("две"));
    // The repair can also be asked for directly, on the open connection. Numbers 1, 2, 2, 3 have
    // to change, so this call brings a notice where the earlier one brought none.
    store.rebuildKeyIndex();
    EXPECT_EQ(notices, 2);
}

// A follower keeps numbers outside the table (an entry screen's record): after any
// renumbering it hears the number its row holds now, 0 for a number no row held.
TEST_F(TableStoreTest, AFollowerFindsItsRowsUnderTheirNewNumbers) {
    // rows are put in by plain SQL, followed is what the follower says it keeps, and moves lists
    // the old and new number expected for each of those.
    struct Case {
        const char* what;
        std::vector<std::pair<std::int32_t, const char*>> rows; // number, orderer
        std::vector<std::int32_t> followed;
        std::function<void(storage::TableStore<SampleDoc>&)> renumber;
        std::vector<std::pair<std::int32_t, std::int32_t>> moves;
        bool repair;
    };
    const auto byName = [](storage::TableStore<SampleDoc>& s) {
        s.renumber({{QStringLiteral("nareditel"), true}});
    };
    // Sorted by name, "Ана" gets 1, "Борис" 2 and "Вера" 3, so 4 goes to 3 and 12 to 2. A sort
    // that leaves 2 at 2 is still told. In the repeated case 2, 4, 4, 9 become 1 to 4, and 4 is
    // followed to 2, the first of its two rows.
    const Case cases[] = {
        {"the sort moves them",
         {{4, "Вера"}, {9, "Ана"}, {12, "Борис"}},
         {4, 12},
         byName,
         {{4, 3}, {12, 2}},
         false},
        {"the sort moves nothing", {{1, "Ана"}, {2, "Борис"}}, {2}, byName, {{2, 2}}, false},
        {"a number no row holds", {{3, "Ана"}, {8, "Борис"}}, {5}, byName, {{5, 0}}, false},
        {"repeated numbers: the first row holding one is followed",
         {{4, "четири-а"}, {2, "две"}, {4, "четири-б"}, {9, "девет"}},
         {4, 9},
         [](storage::TableStore<SampleDoc>&) { core::CloseDatabases(); },
         {{4, 2}, {9, 4}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.dropTable();
        store.open();
        // Lets the case with two rows numbered 4 go in.
        db().exec(QStringLiteral("DROP INDEX SampleIndex"));
        for (const auto& [kod, name] : c.rows) {
            rawInsert(kod, QString::fromUtf8(name));
        }
        // The other cases get their index back before the follower is set, so the sort is the one
        // thing it hears. The repair case is left broken on purpose.
        if (!c.repair) {
            store.rebuildKeyIndex();
        }
        std::vector<storage::NumberMoves> heard;
        std::vector<bool> repairs;
        store.setRenumberFollower({.followed = [&] { return c.followed; },
                                   .moved =
                                       [&](const storage::NumberMoves& moves, bool repair) {
                                           heard.push_back(moves);
                                           repairs.push_back(repair);
                                       }});
        c.renumber(store);
        // In the repair case the step before merely closed the databases, and this open does the
        // repair. After a sort it must bring no second notice.
        store.open();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].moves, c.moves);
        EXPECT_EQ(repairs[0], c.repair);
        for (const auto& [from, to] : c.moves) {
            EXPECT_EQ(heard[0].newNumberOf(from), to);
        }
        // The follower's lambdas refer to lists local to this round, so it is taken off before
        // they go.
        store.setRenumberFollower({});
    }
}

} // namespace

namespace {

// A parameter bound again while its statement still runs is refused by SQLite. The refusal is
// the storage error; the statement reads on with the value it was given, and a change it was
// part of is rolled back whole.
TEST_F(TableStoreTest, ABindWhileTheStatementRunsIsRefusedAndNothingIsWritten) {
    // Each case binds another kind of value to parameter 1 of the walk while the walk stands on a
    // row.
    struct Case {
        const char* what;
        std::function<void(storage::Statement&)> bindAgain;
    };
    const Case cases[] = {
        // Longer than the text bound first, so that a buffer rewritten in place would move.
        {"a longer text", [](storage::Statement& st) { st.bind(1, QString(500, QChar(u'д'))); }},
        {"an empty text", [](storage::Statement& st) { st.bind(1, QString()); }},
        {"a whole number", [](storage::Statement& st) { st.bind(1, std::int64_t(7)); }},
        {"a fraction", [](storage::Statement& st) { st.bind(1, 0.5); }},
        {"nothing", [](storage::Statement& st) { st.bindNull(1); }},
    };
    fill({1, 2, 3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Not committed in any case, so leaving the block rolls back. It is declared before
            // the two statements, which are therefore gone by the time it does.
            storage::Transaction t(db());
            // Every row copies the walk's text into its orderer.
            storage::Statement walk =
                db().prepare(QStringLiteral("SELECT kod, ?1 FROM SampleTable ORDER BY kod"));
            walk.bind(1, QStringLiteral("Кратко"));
            storage::Statement copy = db().prepare(
                QStringLiteral("UPDATE SampleTable SET nareditel = ?1 WHERE kod = ?2"));
            ASSERT_TRUE(walk.step());
            // Column 1 of the walk is its own bound text and column 0 the row's number, so the
            // update depends on the text the walk still holds.
            copy.bind(1, walk.text(1)).bind(2, walk.int64(0)).run();
            EXPECT_THROW(c.bindAgain(walk), StorageError);
            // The refused bind must not end or restart the walk; the next row comes with "Кратко"
            // as before.
            ASSERT_TRUE(walk.step());
            EXPECT_EQ(walk.text(1), QStringLiteral("Кратко"));
            // The change is left unfinished, as a caller that met the error leaves it.
        }
        EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3}));
        // The update of row 1 had already run when the bind was refused. The orderer back at its
        // first text shows that it was undone.
        for (std::int32_t kod : {1, 2, 3}) {
            EXPECT_EQ(store.read(kod)->nareditel.trimmed(),
                      QStringLiteral("Наредител %1").arg(kod));
        }
    }
    // A statement that has ended takes new values as before.
    storage::Statement st = db().prepare(QStringLiteral("SELECT ?1"));
    st.bind(1, QStringLiteral("първо"));
    ASSERT_TRUE(st.step());
    // The reset ends the run. Without it the statement would still stand on its row and the next
    // bind would be refused as above.
    st.reset();
    st.bind(1, QString(500, QChar(u'д')));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), QString(500, QChar(u'д')));
}

// The repair of repeated numbers made inside a larger change (an import) is final only with
// it: the follower hears of it when the change commits, and not at all when it rolls back;
// then the table is found as it was and repaired again at its next use, once.
TEST_F(TableStoreTest, ARepairInsideALargerChangeIsHeardOnlyOnceThatCommits) {
    struct Case {
        const char* what;
        bool commits;
    };
    // Both endings start from the same broken table: 5, 2 and 2 in the order of insertion, with no
    // index.
    for (const Case& c : {Case{"the change commits", true}, Case{"the change rolls back", false}}) {
        SCOPED_TRACE(c.what);
        store.dropTable();
        store.open();
        db().exec(QStringLiteral("DROP INDEX SampleIndex"));
        rawInsert(5, QStringLiteral("пет"));
        rawInsert(2, QStringLiteral("две-а"));
        rawInsert(2, QStringLiteral("две-б"));
        core::CloseDatabases();
        std::vector<storage::NumberMoves> heard;
        store.setRenumberFollower(
            {.followed = [] { return std::vector<std::int32_t>{5}; },
             .moved = [&](const storage::NumberMoves& moves, bool) { heard.push_back(moves); }});
        {
            storage::Transaction t(db());
            // Asking for the greatest number is the use that repairs. The two rows numbered 2
            // become 1 and 2, and 5 becomes 3.
            EXPECT_EQ(store.greatestKey(), 3); // repaired inside the change
            {
                // A step of the change that commits on its own is not yet final either.
                storage::Transaction step(db());
                // Takes the next number after the repaired ones, so the write relies on a repair
                // that is not final yet.
                store.write(SampleDocument(4));
                step.commit();
            }
            // The inner commit is part of the outer change, which can still roll back. A notice
            // now could send the follower to numbers that will not exist.
            EXPECT_TRUE(heard.empty());
            if (c.commits) {
                t.commit();
            }
        }
        if (c.commits) {
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].newNumberOf(5), 3);
            EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3, 4}));
            // A further open must not repeat the notice.
            store.open();
            EXPECT_EQ(heard.size(), 1u);
        } else {
            EXPECT_TRUE(heard.empty());
            // This and the query below go straight to the connection: a use of the store would
            // repair the table again and hide the state the rollback left.
            EXPECT_FALSE(db().indexExists(QStringLiteral("SampleIndex")));
            std::vector<std::int32_t> stored;
            storage::Statement st =
                db().prepare(QStringLiteral("SELECT kod FROM SampleTable ORDER BY rowid"));
            while (st.step()) {
                stored.push_back(std::int32_t(st.int64(0)));
            }
            // The old numbers are back in the order of insertion, and row 4 went with the change.
            EXPECT_EQ(stored, (std::vector<std::int32_t>{5, 2, 2}));
            // The next use repairs again, and is heard once.
            EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3}));
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].newNumberOf(5), 3);
            EXPECT_EQ(store.read(3)->nareditel.trimmed(), QStringLiteral("пет"));
            store.open();
            EXPECT_EQ(heard.size(), 1u);
        }
        // The follower refers to the list of this round, so it is removed before the list goes.
        store.setRenumberFollower({});
    }
}

} // namespace

namespace {

// A store that repaired its table inside a larger change and is gone before that change rolls
// back: the rollback still makes the file forget the table, and touches nothing of the store.
TEST_F(TableStoreTest, AStoreGoneBeforeTheChangeItCreatedItsTableInRollsBack) {
    // The table has to be missing, so that the passing store is the one that creates it.
    store.dropTable();
    {
        storage::Transaction t(db());
        {
            // The inner block destroys this store while the change is still open, so whatever runs
            // at the rollback must not reach back into it.
            storage::TableStore<SampleDoc> passing{core::mainDatabase(), SampleSchema()};
            passing.write(SampleDocument(1)); // creates the table inside the change
        }
        EXPECT_TRUE(db().tableExists(QStringLiteral("SampleTable")));
    } // rolls back
    EXPECT_FALSE(db().tableExists(QStringLiteral("SampleTable")));
    // The file no longer counts the table as checked: the next use creates it again.
    EXPECT_EQ(store.count(), 0);
    // The count of 0 above came from a table made anew. Had the file still counted it as checked,
    // the query would have met a missing table.
    EXPECT_TRUE(db().tableExists(QStringLiteral("SampleTable")));
}

} // namespace
