// The paragraph table: keyed by its row number, its code a text of 12.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/numbering.h"
#include "reference/paragraf_table.h"

#include <gtest/gtest.h>

using namespace tandril;
using reference::ParagrafPage;
using reference::ParagrafRow;

namespace {

// Checks the paragraph table both through its own object and through the page functions, which
// share the global ParagrafPage. A page read fills entries 1 to 15 from the table, while a page
// write stores the entry whose index it is given, here entry 0, so tests put a row there first.
// The rows made here carry codes such as "4-00" for row 4.
ParagrafRow Paragraf(std::int32_t row) {
    ParagrafRow p;
    p.row = row;
    p.kod = QStringLiteral("%1-00").arg(row);
    p.ime = QStringLiteral("Параграф %1").arg(row);
    return p;
}

class ParagrafTableTest : public ::testing::Test {
protected:
    void SetUp() override { core::CreateMainDatabase(); }
    // Asks for the connection on each call, so a test that closes the databases works on the
    // reopened one afterwards.
    storage::Connection& db() { return core::mainDatabase().connection(); }
    void fill(int n) {
        for (int k = 1; k <= n; ++k) {
            reference::ParagrafTable().write(Paragraf(k));
        }
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(ParagrafTableTest, EmptyTableIsCreatedAndAPageReadClearsThePage) {
    // A leftover in entry 1 shows that a read which finds no rows still wipes the page.
    ParagrafPage[1] = Paragraf(4);
    EXPECT_FALSE(reference::ReadParagrafPage(0));
    ASSERT_EQ(ParagrafPage.size(), 17u);
    for (const auto& entry : ParagrafPage) {
        EXPECT_EQ(entry.row, 0);
        EXPECT_FALSE(entry.kod.isAssigned());
    }
    EXPECT_TRUE(db().indexExists(QStringLiteral("ParagrafIndex")));
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(ParagrafTableTest, PageReads) {
    fill(20);
    ASSERT_TRUE(reference::ReadParagrafPage(1));
    for (int e = 1; e <= 15; ++e) {
        EXPECT_EQ(ParagrafPage[std::size_t(e)].row, e);
    }
    // Row 16 exists, but a page holds 15 rows, so the last of its 17 entries stays blank.
    EXPECT_EQ(ParagrafPage[16].row, 0);
    EXPECT_EQ(ParagrafPage[15].kod.full(), QStringLiteral("15-00       "));

    // Row 35 lies past row 20, so the page starts at the last row and shows it alone.
    ASSERT_TRUE(reference::ReadParagrafPage(21 + 14)); // paged past the end
    EXPECT_EQ(ParagrafPage[1].row, 20);
    EXPECT_EQ(ParagrafPage[2].row, 0);
}

TEST_F(ParagrafTableTest, WriteReplacesOrAdds) {
    ParagrafPage[0] = Paragraf(1);
    ASSERT_TRUE(reference::WriteParagrafRow(0));          // on an empty table
    // The row number is still 1, so this write replaces; row 2 then adds, which gives the count of
    // 2.
    ParagrafPage[0].kod = QStringLiteral("999-12-34-56"); // all twelve characters
    ASSERT_TRUE(reference::WriteParagrafRow(0));
    ParagrafPage[0] = Paragraf(2);
    ASSERT_TRUE(reference::WriteParagrafRow(0));
    EXPECT_EQ(reference::ParagrafTable().count(), 2);
    EXPECT_EQ(reference::ParagrafTable().read(1)->kod.full(), QStringLiteral("999-12-34-56"));

    // A row numbered 0 is refused and the table keeps its two rows.
    ParagrafPage[0] = Paragraf(0);
    EXPECT_FALSE(reference::WriteParagrafRow(0));
    EXPECT_EQ(reference::ParagrafTable().count(), 2);
}

TEST_F(ParagrafTableTest, RepeatedRowsAreRenumberedKeepingCodesAndTexts) {
    ASSERT_TRUE(reference::OpenParagrafTable());
    // The index goes first so that it cannot stand in the way of two rows numbered 2.
    db().exec(QStringLiteral("DROP INDEX ParagrafIndex"));
    db().exec(QStringLiteral("INSERT INTO ParagrafTable (row, kod, ime) VALUES (1, 'a', 'А'), "
                             "(2, 'b', 'Б'), (2, 'c', 'В'), (3, 'd', 'Г')"));
    // The next read has to open the table again, and by its end the repeat is gone: the second 2
    // becomes 3 and pushes the old 3 to 4.
    core::CloseDatabases();
    ASSERT_TRUE(reference::ReadParagrafPage(0));
    QStringList seen;
    for (int e = 1; e <= 4; ++e) {
        const auto& p = ParagrafPage[std::size_t(e)];
        seen << QStringLiteral("%1 %2 %3").arg(p.row).arg(p.kod.trimmed(), p.ime.trimmed());
    }
    EXPECT_EQ(seen, (QStringList{"1 a А", "2 b Б", "3 c В", "4 d Г"}));
    EXPECT_TRUE(db().indexExists(QStringLiteral("ParagrafIndex")));
}

TEST_F(ParagrafTableTest, CodeOfAPickedLineIsTakenWhole) {
    struct Case {
        QString line;
        QString code;
    };
    // The first bar stands at index 6 after "    7" but at index 7 after "123456", and the code
    // must come out whole in both.
    const Case cases[] = {
        {QStringLiteral("    7 | 999-12-34-56 | ТЕКСТ"), QStringLiteral("999-12-34-56")},
        {QStringLiteral("    7 | 5100         | ТЕКСТ"), QStringLiteral("5100")},
        {QStringLiteral("123456 | 42-17        | ТЕКСТ"), QStringLiteral("42-17")},
        {QStringLiteral("    7 |              | ТЕКСТ"), QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reference::ParagrafCodeOfLine(c.line), c.code) << c.line.toStdString();
    }
}

TEST_F(ParagrafTableTest, NumberingFindsTheFirstFreeRow) {
    // SetUp leaves the kinds unregistered; this test asks for a number by kind, so it registers
    // them itself.
    RegisterKinds();
    fill(2);
    EXPECT_EQ(core::FindFreeNumber(core::kParagraf), 3);
}

} // namespace
