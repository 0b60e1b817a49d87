// The paragraph directory's rules without a window: storing lines, moves, deletion and the
// printed list.
#include "paragraf_fixture.h"
#include "support/refused_writes.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "reference/paragraf_directory.h"

#include <gtest/gtest.h>

using namespace tandril;
using reference::LineStore;
using reference::ParagrafDirectory;
using reference::ParagrafMove;
using reference::ParagrafPage;
using reference::ParagrafRow;
using reference::ParagrafTable;

namespace {

class ParagrafDirectoryTest : public test::ParagrafFixture {
protected:
    std::vector<std::int32_t> shownRows() const {
        std::vector<std::int32_t> out;
        for (int e = 1; e <= reference::kParagrafLines; ++e) {
            out.push_back(ParagrafPage[std::size_t(e)].row);
        }
        return out;
    }
    static std::vector<std::int32_t> rows(std::int32_t from, int n) {
        std::vector<std::int32_t> out(reference::kParagrafLines, 0);
        for (int i = 0; i < n; ++i) {
            out[std::size_t(i)] = from + i;
        }
        return out;
    }

    ParagrafDirectory dir;
};

TEST_F(ParagrafDirectoryTest, CodeValuesTellHeadingLines) {
    struct Case {
        const char16_t* code;
        bool heading;
    };
    const Case cases[] = {{u"10-00", false}, {u" 5100", false}, {u"00-00", true},
                          {u"0000", true},   {u"", true},       {u"абв", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(reference::IsParagrafHeading(QString::fromUtf16(c.code)), c.heading);
    }
}

TEST_F(ParagrafDirectoryTest, StoringLines) {
    // An empty table first shown gives no row to count from: the count box stays empty.
    dir.reload();
    EXPECT_EQ(dir.countText(), QString());
    EXPECT_EQ(ParagrafDirectory::shownCode(0), QString());

    // A code typed into line 0 of an empty table is row 1, with an empty text.
    ASSERT_EQ(dir.storeLine(0, QStringLiteral(" 10-00 "), QStringLiteral(" ")), LineStore::Stored);
    EXPECT_EQ(dir.countText(), QStringLiteral(" 1"));
    EXPECT_EQ(ParagrafTable().read(1)->kod.trimmed(), QStringLiteral("10-00"));

    // A blank new line is not stored; a heading (text, no code) is.
    EXPECT_EQ(dir.storeLine(1, QStringLiteral(" "), QStringLiteral("   ")), LineStore::Nothing);
    EXPECT_EQ(ParagrafTable().count(), 1);
    ASSERT_EQ(dir.storeLine(1, QString(), QStringLiteral("  Приходи")), LineStore::Stored);
    EXPECT_EQ(ParagrafTable().read(2)->ime.full().left(9), QStringLiteral("Приходи  "));

    // An existing row is rewritten under its own number.
    EXPECT_FALSE(dir.changed(0, QStringLiteral("10-00"), QString()));
    ASSERT_TRUE(dir.changed(0, QStringLiteral("10-01"), QString()));
    ASSERT_EQ(dir.storeLine(0, QStringLiteral("10-01"), QString()), LineStore::Stored);
    EXPECT_EQ(ParagrafTable().count(), 2);
    EXPECT_EQ(ParagrafTable().read(1)->kod.trimmed(), QStringLiteral("10-01"));

    // A write the table refuses is told apart from nothing to store; the line keeps its row.
    test::refuseWrites(core::mainDatabase().connection(), "UPDATE", "ParagrafTable");
    EXPECT_EQ(dir.storeLine(0, QStringLiteral("10-02"), QString()), LineStore::Refused);
    EXPECT_EQ(ParagrafDirectory::shownCode(0), QStringLiteral("10-01"));
    EXPECT_EQ(ParagrafTable().read(1)->kod.trimmed(), QStringLiteral("10-01"));
}

TEST_F(ParagrafDirectoryTest, ANewLineTakesTheRowThatDeletionFreed) {
    fill(10);
    ParagrafTable().remove(5);
    dir.navigate(ParagrafMove::First);
    ASSERT_EQ(dir.storeLine(9, QStringLiteral("9999"), QStringLiteral("Нов")), LineStore::Stored);
    EXPECT_EQ(ParagrafPage[10].row, 5);
    EXPECT_EQ(ParagrafTable().read(10)->ime.trimmed(), QStringLiteral("Текст 10"));
    dir.reload();
    EXPECT_EQ(shownRows(), rows(1, 10));
}

TEST_F(ParagrafDirectoryTest, MovesStepFourteenRowsAndStopAtTheEnds) {
    fill(40);
    struct Step {
        ParagrafMove move;
        std::int32_t top;
        int shown;
    };
    const Step steps[] = {
        {ParagrafMove::First, 1, 15},         {ParagrafMove::PageNext, 15, 15},
        {ParagrafMove::PageNext, 29, 12},     {ParagrafMove::PageNext, 40, 1},
        {ParagrafMove::PagePrevious, 26, 15}, {ParagrafMove::Previous, 25, 15},
        {ParagrafMove::PagePrevious, 11, 15}, {ParagrafMove::PagePrevious, 1, 15},
        {ParagrafMove::Next, 2, 15},          {ParagrafMove::Last, 40, 1},
        {ParagrafMove::Next, 40, 1},
    };
    for (const Step& s : steps) {
        dir.navigate(s.move);
        EXPECT_EQ(shownRows(), rows(s.top, s.shown)) << int(s.move) << " to " << s.top;
    }
    EXPECT_EQ(dir.countText(), QStringLiteral(" 40"));
}

TEST_F(ParagrafDirectoryTest, DeletingLines) {
    fill(20);
    dir.navigate(ParagrafMove::First);
    EXPECT_FALSE(dir.removeLine(-1 + 16)); // line 15 does not exist on the screen: no row
    ASSERT_TRUE(dir.removeLine(0));        // line 0: from the row on line 1
    EXPECT_EQ(shownRows()[0], 2);
    ASSERT_TRUE(dir.removeLine(3)); // row 5: the top stays
    EXPECT_EQ(shownRows()[0], 2);
    EXPECT_EQ(shownRows()[3], 6);

    dir.navigate(ParagrafMove::Last);
    ASSERT_TRUE(dir.removeLine(0)); // alone on its page: the new last row
    EXPECT_EQ(shownRows(), rows(19, 1));

    ParagrafTable().dropTable();
    ParagrafRow only;
    only.row = 7;
    only.kod = QStringLiteral("1");
    ParagrafTable().write(only);
    dir.navigate(ParagrafMove::First);
    ASSERT_TRUE(dir.removeLine(0));
    EXPECT_EQ(shownRows(), rows(0, 0)); // the only row: fifteen blank lines
    EXPECT_FALSE(dir.removeLine(0));
}

TEST_F(ParagrafDirectoryTest, SearchJumpReadsFromThePickedRow) {
    fill(30);
    EXPECT_FALSE(dir.showFrom(99));
    ASSERT_TRUE(dir.showFrom(12));
    EXPECT_EQ(shownRows(), rows(12, 15));
}

TEST_F(ParagrafDirectoryTest, PrintedListLines) {
    QStringList lines = reference::ParagrafListLines();
    EXPECT_EQ(lines, (QStringList{QString(18, QChar(u' ')) + QStringLiteral("СПИСЪК параграфи"),
                                  QString()}));
    ParagrafRow r;
    r.row = 1;
    r.kod = QStringLiteral("10-00");
    r.ime = QStringLiteral("Данък");
    ParagrafTable().write(r);
    r.row = 2;
    r.kod = storage::FixedText<12>();
    r.ime = QStringLiteral("Заглавие");
    ParagrafTable().write(r);
    lines = reference::ParagrafListLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2].size(), 10 + 12 + 1 + 100);
    EXPECT_TRUE(
        lines[2].startsWith(QString(10, QChar(u' ')) + QStringLiteral("10-00        Данък ")));
    EXPECT_TRUE(lines[3].startsWith(QString(23, QChar(u' ')) + QStringLiteral("Заглавие ")));
}

} // namespace
