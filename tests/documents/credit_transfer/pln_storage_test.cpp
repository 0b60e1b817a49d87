// PlnTable on the main side and the reports side: columns as created, the round trip, the
// repairs, the date index and the numbering the copies for reports share with the orders.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/main_commands.h"
#include "core/numbering.h"
#include "documents/credit_transfer/pln_record.h"

#include <gtest/gtest.h>

using namespace tandril;
using documents::PlnDocument;
using documents::PlnDocuments;

namespace {

// GoogleTest builds a new fixture object for each test, so each one starts with its own folder,
// database and message list. Folder and door are members and therefore exist before SetUp runs,
// and they are destroyed after the test body in reverse order.
class PlnStorage : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
    }

    // Asked for afresh at each use: some tests close the databases midway, and a connection kept
    // from before would no longer be the one in use.
    storage::Connection& db() { return core::mainDatabase().connection(); }

    // Builds an order without storing it. The amount is ten times the number, so order(3) carries
    // 30, and the BIC has the full eleven characters.
    static PlnDocument order(std::int32_t kod, const QString& date = {}) {
        PlnDocument d;
        d.Kod = kod;
        d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
        d.pDate = date;
        d.BICp = QStringLiteral("UNCRBGSFXXX");
        d.suma = storage::Currency::fromUnits(10 * kod);
        return d;
    }

    // Collects the order numbers as a walk meets them, so the result shows both what is stored and
    // in which sequence. byDate matters only together with reports; the main walk takes no order.
    std::vector<std::int32_t> keys(bool reports = false, bool byDate = false) {
        std::vector<std::int32_t> out;
        auto visit = [&](const PlnDocument& d) {
            out.push_back(d.Kod);
            // True asks the walk to go on to the next order.
            return true;
        };
        if (reports) {
            PlnDocuments().walkSpr(byDate ? documents::SprOrder::Date : documents::SprOrder::Number,
                                   visit);
        } else {
            PlnDocuments().main().walk(visit);
        }
        return out;
    }

    // Goes past PlnDocuments to store a row with only its number set, leaving the other columns
    // NULL. The table must already exist, and a repeated number throws once the key index is in
    // place.
    void rawInsert(std::int32_t kod) {
        storage::Statement st =
            db().prepare(QStringLiteral("INSERT INTO PlnTable (kod) VALUES (?1)"));
        st.bind(1, kod).run();
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

// Opening the main side makes the table and its key index; the date index appears only when the
// reports side is opened, in the same database.
TEST_F(PlnStorage, FreshTableHasThe28ColumnsInOrderAndTheKeyIndex) {
    ASSERT_TRUE(documents::PlnDocuments().openShown());
    QStringList names;
    storage::Statement st = db().prepare(QStringLiteral("PRAGMA table_info(PlnTable)"));
    while (st.step()) {
        names << st.text(1);
    }
    EXPECT_EQ(names.join(QChar(u',')),
              QStringLiteral("kod,DoBanka,clon,adress,grad,pdate,poluchatel,IBANp,BICp,Bankap,"
                             "valuta,suma,osnovanie,poiasnenia,nareditel,IBANn,BICn,paySystem,tax,"
                             "workDate,narMode,polMode,countryN,countryP,adressN,adressP,note,"
                             "BNBno"));
    EXPECT_TRUE(db().indexExists(QStringLiteral("PlnIndex")));
    EXPECT_FALSE(db().indexExists(QStringLiteral("PlnDateIndex"))); // the reports side's
    ASSERT_TRUE(documents::PlnDocuments().openSprShown());
    EXPECT_TRUE(db().indexExists(QStringLiteral("PlnDateIndex")));
}

// Texts have fixed widths: "Русе" is filled up from 4 to 35 characters with 31 blanks, the note of
// 250 is cut to 210, and the BIC fits its 11 exactly.
TEST_F(PlnStorage, RoundTripPadsTextsAndKeepsAnElevenCharacterBic) {
    PlnDocument d = order(3);
    d.Clon = QStringLiteral("Русе");
    d.note = QString(250, QChar(u'н'));
    ASSERT_TRUE(documents::PlnDocuments().writeShown(d));
    const auto back = PlnDocuments().read(3);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Clon.full(), QStringLiteral("Русе") + QString(31, QChar(u' ')));
    EXPECT_EQ(back->BICp.full(), QStringLiteral("UNCRBGSFXXX"));
    EXPECT_EQ(back->note.full().size(), 210);
    EXPECT_EQ(back->suma, storage::Currency::fromUnits(30));
    // Stored at full width, as the record holds it.
    storage::Statement st =
        db().prepare(QStringLiteral("SELECT length(clon), length(BICp) FROM PlnTable"));
    ASSERT_TRUE(st.step());
    // SQLite's length() counts characters of a text and not bytes, so Cyrillic letters count once
    // and the padded width comes out as 35.
    EXPECT_EQ(st.int64(0), 35);
    EXPECT_EQ(st.int64(1), 11);
}

// Writing under a stored number replaces that order, so after two writes of 2 and one of 5 only
// two orders remain.
TEST_F(PlnStorage, WriteReplacesOrAddsAndRefusesNumberZero) {
    ASSERT_TRUE(documents::PlnDocuments().writeShown(order(2)));
    PlnDocument second = order(2);
    second.Poluchatel = QStringLiteral("друг");
    ASSERT_TRUE(documents::PlnDocuments().writeShown(second));
    ASSERT_TRUE(documents::PlnDocuments().writeShown(order(5)));
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(PlnDocuments().read(2)->Poluchatel.trimmed(), QStringLiteral("друг"));

    EXPECT_FALSE(documents::PlnDocuments().writeShown(order(0)));
    EXPECT_EQ(door.messages().size(), 1u); // the error box, nothing stored under 0 or 1
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{2, 5}));
}

TEST_F(PlnStorage, RepeatedNumbersAreRenumberedInOneGoAndTheUserIsTold) {
    ASSERT_TRUE(documents::PlnDocuments().openShown());
    // The key index would refuse the second 5, so it has to go before the damaged table can be set
    // up.
    db().exec(QStringLiteral("DROP INDEX PlnIndex"));
    for (int kod : {5, 5, 7}) {
        rawInsert(kod);
    }
    // Closing makes the next access open the table again, which is when the repair runs; here
    // keys() sets it off. The whole table is numbered anew from 1, so 5, 5, 7 become 1, 2, 3 and
    // the 7 changes as well.
    core::CloseDatabases();
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3}));
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_TRUE(door.texts().front().contains(QStringLiteral("номерата им са променени")));
    EXPECT_THROW(rawInsert(1), storage::StorageError); // unique again
}

// Order 1 is read first, with note and tax filled, and the row of NULLs directly after it, so a
// value left over from the first read would show up in the second.
TEST_F(PlnStorage, NullColumnsReadAsEmptyNotAsThePreviousOrder) {
    PlnDocument full = order(1);
    full.note = QStringLiteral("бележка");
    full.tax = 3;
    ASSERT_TRUE(documents::PlnDocuments().writeShown(full));
    rawInsert(2);
    const auto first = PlnDocuments().read(1);
    const auto second = PlnDocuments().step(1, true);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->Kod, 2);
    EXPECT_FALSE(second->note.isAssigned());
    EXPECT_EQ(second->tax, 0);
    EXPECT_EQ(second->workDate, storage::zeroDate());
}

// The flag picks the direction, true for the next order and false for the previous one. At either
// end the step stays on the same order, and an unknown number gives no order at all.
TEST_F(PlnStorage, StepsFollowTheEntryScreenRules) {
    for (int kod : {2, 4, 9}) {
        documents::PlnDocuments().writeShown(order(kod));
    }
    auto& s = PlnDocuments();
    EXPECT_EQ(s.step(0, false)->Kod, 2); // a new order: the first, either way
    EXPECT_EQ(s.step(0, true)->Kod, 2);
    EXPECT_EQ(s.step(2, false)->Kod, 2); // the first reads itself again
    EXPECT_EQ(s.step(9, true)->Kod, 9);  // and the last
    EXPECT_EQ(s.step(4, true)->Kod, 9);
    EXPECT_FALSE(s.step(3, true)); // a number that is not stored
}

TEST_F(PlnStorage, ReportsSideIsPlnTableInDateIndexOrderAndSharesTheNumbering) {
    documents::PlnDocuments().writeShown(order(1, QStringLiteral("05 март 2008 г.")));
    documents::PlnDocuments().writeShown(order(2, QStringLiteral("01 април 2008 г.")));
    documents::PlnDocuments().writeShown(order(4, QStringLiteral("05 март 2008 г.")));
    // Numbers 1, 2 and 4 are taken, so the gap at 3 is offered. The copy for reports then fills
    // it, and the main side's next free number becomes 5.
    EXPECT_EQ(core::FindFreeSprNumber(core::kPln), 3);
    ASSERT_TRUE(
        documents::PlnDocuments().writeSprShown(order(3, QStringLiteral("01 април 2008 г."))));
    // Texts in order, equal texts by number; not calendar order.
    EXPECT_EQ(keys(true, true), (std::vector<std::int32_t>{2, 3, 1, 4}));
    EXPECT_EQ(keys(true, false), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3, 4})); // the main side sees the copy
    EXPECT_EQ(core::FindFreeNumber(core::kPln), 5);
    // No order goes to the reports file.
    EXPECT_FALSE(core::sprDatabase().connection().tableExists(QStringLiteral("PlnTable")));
}

// The two rebuilds are separate calls, one for the key index and one for the reports side. The
// stored orders must come through both unchanged and without a message.
TEST_F(PlnStorage, RebuildingTheReportsIndexesBringsBothBack) {
    documents::PlnDocuments().writeShown(order(3));
    documents::PlnDocuments().writeShown(order(8));
    ASSERT_TRUE(documents::PlnDocuments().openSprShown());
    db().exec(QStringLiteral("DROP INDEX PlnDateIndex"));
    PlnDocuments().rebuildIndex();
    PlnDocuments().rebuildSprIndexes();
    EXPECT_TRUE(db().indexExists(QStringLiteral("PlnIndex")));
    EXPECT_TRUE(db().indexExists(QStringLiteral("PlnDateIndex")));
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{3, 8}));
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(PlnStorage, AFailedRebuildIsShownAndTheReindexCommandDoesNotClaimSuccess) {
    // The key index's name is taken by a table: the index cannot be built.
    db().exec(QStringLiteral("CREATE TABLE PlnIndex (x)"));
    core::CloseDatabases();
    // Called directly, the rebuild throws to its caller. The reindex command below catches the
    // failure and shows it instead, hence the door is cleared in between so that only the
    // command's own messages are counted.
    EXPECT_THROW(PlnDocuments().rebuildIndex(), storage::StorageError);
    door.clear();
    core::ReindexAllTables();
    ASSERT_EQ(door.messages().size(), 2u); // the main side and the reports side
    for (const QString& text : door.texts()) {
        EXPECT_NE(text, QStringLiteral("Индексирането приключи."));
    }
}

} // namespace
