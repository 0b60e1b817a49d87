// The find list without its window: the line frame, the count label, filtering, the
// 51-line cap, the starting line, the moving keys and the detail key.
#include "find_fixture.h"

#include "find/list_line.h"
#include "find/list_row.h"
#include "find/load_frame.h"
#include "find/table_list.h"

using namespace tandril;
using test::FindTest;

namespace {

// The number that opens a line is also the key a pick is read back by, so NumberField and LineKey
// are checked as a pair. The " | 5 | x" put behind each field shows that a number in a later
// column does not get into the key.
TEST(ListLine, NumberFieldAndKeyReadBack) {
    struct Case {
        std::int32_t number;
        int width;
        QString field;
    };
    const Case cases[] = {
        {7, 5, QStringLiteral("    7")},       {12, 5, QStringLiteral("   12")},
        {9999, 5, QStringLiteral(" 9999")},    {10000, 5, QStringLiteral("10000")},
        {123456, 6, QStringLiteral("123456")}, {7, 6, QStringLiteral("     7")},
    };
    for (const auto& c : cases) {
        const QString field = find::NumberField(c.number, c.width);
        EXPECT_EQ(field, c.field);
        EXPECT_EQ(find::LineKey(field + QStringLiteral(" | 5 | x")), c.number);
    }
    // A line that does not open with a number gives 0; the search must not run on to the 7 in the
    // second column.
    EXPECT_EQ(find::LineKey(QString()), 0);
    EXPECT_EQ(find::LineKey(QStringLiteral("   x | 7")), 0);
    struct Column {
        QString text;
        int width;
        bool upper;
        QString shown;
    };
    // A column takes exactly its width whatever the text holds, or the bars of neighbouring lines
    // would not align. Longer text is cut ("текст" at 3 gives "тек"), shorter text is padded, and
    // a text that opens with a line break shows as blanks.
    const Column columns[] = {
        {QString(3, QChar(u'\0')), 4, false, QStringLiteral("    ")}, // never filled
        {QStringLiteral("\nтекст"), 4, false, QStringLiteral("    ")},
        {QStringLiteral("текст"), 3, false, QStringLiteral("тек")},
        {QStringLiteral("текст"), 3, true, QStringLiteral("ТЕК")},
        {QStringLiteral("ab"), 4, true, QStringLiteral("AB  ")},
    };
    for (const auto& c : columns) {
        QString line = QStringLiteral("x");
        find::AppendListColumn(line, c.text, c.width, c.upper);
        EXPECT_EQ(line, QStringLiteral("x") + c.shown);
    }
}

// The columns are 5, 25, 22, 22 and 12 wide: 86 characters, and four separators of three make 98.
// The name is upper-cased, the bank is not, and the comment is cut after 12 characters. A row with
// only its number set still gives a line of full width.
TEST_F(FindTest, CounterpartyLineFrame) {
    auto k = Klient(7, QStringLiteral("Иван Петров и синове ООД с дълго име"));
    k.Phone = QStringLiteral("Коментар по-дълъг от дванадесет знака");
    reference::KlientTable().write(k);
    reference::KlientRow unnamed;
    unnamed.Kod = 12;
    reference::KlientTable().write(unnamed);

    const auto list = open(find::kFindKlient);
    ASSERT_EQ(list.lines().size(), 2);
    const QString line = list.lines().at(0);
    EXPECT_EQ(line, QStringLiteral("    7 | ИВАН ПЕТРОВ И СИНОВЕ ООД  | ОББ АД                 | "
                                   "BG80BNBG96611020345678 | Коментар по-"));
    EXPECT_EQ(line.size(), 98);
    EXPECT_EQ(list.lines().at(1), QStringLiteral("   12 | ") + QString(25, u' ') +
                                      QStringLiteral(" | ") + QString(22, u' ') +
                                      QStringLiteral(" | ") + QString(22, u' ') +
                                      QStringLiteral(" | ") + QString(12, u' '));
    EXPECT_EQ(list.countLabel(), QStringLiteral("Прочетени 2 записа."));
    EXPECT_EQ(list.label(2).caption, QStringLiteral("Име на контрагента"));
    EXPECT_EQ(list.label(5).caption, QStringLiteral("Коментар"));
    EXPECT_TRUE(list.expandVisible());
}

TEST_F(FindTest, NumbersOfAnyWidthKeepTheirOwnKey) {
    fillKlients(1, 7);
    fillKlients(1, 12);
    fillKlients(1, 9999);
    fillKlients(1, 10000);
    auto list = open(find::kFindKlient);
    const QStringList lines = list.lines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("    7 | ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("   12 | ")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral(" 9999 | ")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("10000 | ")));

    // A six-digit number widens the number column of every line and reads back whole.
    fillKlients(1, 123456);
    list = open(find::kFindKlient);
    EXPECT_TRUE(list.lines()[0].startsWith(QStringLiteral("     7 | ")));
    EXPECT_EQ(list.lines()[4].left(9), QStringLiteral("123456 | "));
    EXPECT_EQ(find::LineKey(list.lines()[4]), 123456);
}

// The sign counts towards the width: -123456 needs seven places, so the 7 added before it must end
// up behind six blanks, and the minus has to survive the reading back.
TEST(LoadFrame, ANumberWiderThanAnnouncedWidensEveryLine) {
    find::LoadFrame frame({});
    frame.setColumns({{2}});
    frame.add(7, {QStringLiteral("аб")});
    frame.add(-123456, {QStringLiteral("вг")});
    EXPECT_EQ(frame.lines(),
              (QStringList{QStringLiteral("      7 | аб"), QStringLiteral("-123456 | вг")}));
    EXPECT_EQ(find::LineKey(frame.lines()[1]), -123456);
}

TEST_F(FindTest, CountLabelAndEmptyList) {
    auto empty = open(find::kFindKlient);
    EXPECT_EQ(empty.countLabel(), QStringLiteral("Няма записи."));
    EXPECT_EQ(find::FindWindow.LastLine, -1);
    EXPECT_EQ(empty.selectedLine(), -1);
    empty.cmdNext();
    empty.cmdLast();
    EXPECT_EQ(empty.selectedLine(), -1);
    EXPECT_EQ(empty.Name(), QString());

    fillKlients(1);
    EXPECT_EQ(open(find::kFindKlient).countLabel(), QStringLiteral("Прочетени 1 записа."));
    fillKlients(11, 2);
    EXPECT_EQ(open(find::kFindKlient).countLabel(), QStringLiteral("Прочетени 12 записа."));
}

TEST_F(FindTest, FilteredDirectoryEndsAfter51Lines) {
    struct Case {
        int matching;
        QString filter;
        int lines;
    };
    // Of 60 matches 51 are listed, 51 fit exactly and 50 stay 50. The 65 lines are the 60 matching
    // rows and the five named "друг", which the "фирма" filters keep out.
    const Case cases[] = {
        {60, QStringLiteral("фирма"), 51}, // lower case: upper-cased, matches
        {51, QStringLiteral("ФИРМА"), 51},
        {50, QStringLiteral("ФИРМА"), 50},
        {60, QStringLiteral(" "), 65}, // a single blank: no cap, every padded name
        {60, QString(), 65},
    };
    for (const auto& c : cases) {
        // Each case needs a table of its own: rows left from the 60 matches of the first would
        // spoil the count of 50 in the third. fillKlients opens the table again after the drop.
        core::CloseDatabases();
        reference::KlientTable().dropTable();
        fillKlients(c.matching);
        for (int i = 0; i < 5; ++i) {
            reference::KlientTable().write(Klient(1000 + i, QStringLiteral("друг")));
        }
        core::SearchText = c.filter;
        const auto list = open(find::kFindKlient);
        EXPECT_EQ(list.lines().size(), c.lines) << c.matching << " '" << c.filter.toStdString();
        // Opening a directory writes the upper-cased filter back into the shared SearchText, so
        // "фирма" reads "ФИРМА" afterwards.
        EXPECT_EQ(core::SearchText, c.filter.toUpper());
    }
    EXPECT_EQ(open(find::kFindKlient).countLabel(), QStringLiteral("Прочетени 65 записа."));
}

TEST_F(FindTest, DirectoryFilterIsCaseBlindOverCyrillic) {
    // The filter becomes "ЪГЛ", which row 2 holds letter for letter but row 1 does not. Finding
    // "Ъглов" shows that the stored name is compared without regard to case too, and that the
    // match may lie inside it.
    reference::KlientTable().write(Klient(1, QStringLiteral("Ёлкин и Ъглов")));
    reference::KlientTable().write(Klient(2, QStringLiteral("ЪГЛОВ")));
    reference::KlientTable().write(Klient(3, QStringLiteral("Петров")));
    core::SearchText = QStringLiteral("ъгл");
    const auto list = open(find::kFindKlient);
    ASSERT_EQ(list.lines().size(), 2);
    EXPECT_EQ(find::LineKey(list.lines()[0]), 1);
    EXPECT_EQ(find::LineKey(list.lines()[1]), 2);
}

TEST_F(FindTest, ParagraphList) {
    for (int r = 1; r <= 3; ++r) {
        reference::ParagrafRow p;
        p.row = r;
        p.kod = QStringLiteral("%1-00").arg(r * 10);
        p.ime = QStringLiteral("заплати %1").arg(r);
        reference::ParagrafTable().write(p);
    }
    find::FindWindow.CurrentLine = 2;
    const auto list = open(find::kFindParagraf);
    ASSERT_EQ(list.lines().size(), 3);
    EXPECT_EQ(list.selectedLine(), 0); // always the first line
    const QString line = list.lines()[1];
    // 5 for the number, 12 for the code, 100 for the text and two separators of three make 123;
    // the text therefore begins at 5 + 3 + 12 + 3 = 23.
    EXPECT_EQ(line.size(), 123);
    EXPECT_EQ(line.left(23), QStringLiteral("    2 | 20-00        | "));
    EXPECT_EQ(line.mid(23).trimmed(), QStringLiteral("ЗАПЛАТИ 2"));
    EXPECT_EQ(list.label(2).caption, QStringLiteral("Параграф"));
    EXPECT_FALSE(list.label(4).visible);
    EXPECT_FALSE(list.label(5).visible);
    EXPECT_FALSE(list.expandVisible());
}

TEST_F(FindTest, MovingKeysStepByPagesOf22) {
    fillKlients(30);
    // The ends of the list stop a step: 3 - 22 lands on 0, 3 + 22 on 25, and 25 + 22 = 47 on 29,
    // the last of 30 lines.
    find::FindWindow.CurrentLine = 3;
    auto list = open(find::kFindKlient);
    EXPECT_EQ(list.selectedLine(), 3);
    list.cmdPrevious();
    EXPECT_EQ(list.selectedLine(), 0);
    find::FindWindow.CurrentLine = 3;
    list.cmdNext();
    EXPECT_EQ(list.selectedLine(), 25);
    list.cmdNext();
    EXPECT_EQ(list.selectedLine(), 29);
    list.cmdFirst();
    EXPECT_EQ(list.selectedLine(), 0);
    list.cmdLast();
    EXPECT_EQ(list.selectedLine(), 29);

    // The user's own clicks move the selection, not the line the keys step from.
    list.select(10);
    EXPECT_EQ(list.Name(), list.lines()[10]);
    list.cmdPrevious();
    EXPECT_EQ(list.selectedLine(), 7);
}

// ... and at its first line when that line is not there, so that a list with lines always has
// one selected; an empty list has none.
TEST_F(FindTest, CounterpartyListStartsWhereTheLastUseLeftCurrentLine) {
    fillKlients(41);
    find::FindWindow.CurrentLine = 40;
    EXPECT_EQ(open(find::kFindKlient).selectedLine(), 40);
    reference::KlientTable().remove(41);
    find::FindWindow.CurrentLine = 40;
    EXPECT_EQ(open(find::kFindKlient).selectedLine(), 0);
    // The shared line is corrected together with the selection; left at 40, it would make the
    // moving keys step from a line that is not there.
    EXPECT_EQ(find::FindWindow.CurrentLine, 0);
    find::FindWindow.CurrentLine = -1;
    EXPECT_EQ(open(find::kFindKlient).selectedLine(), 0);
    reference::KlientTable().dropTable();
    find::FindWindow.CurrentLine = 40;
    EXPECT_EQ(open(find::kFindKlient).selectedLine(), -1);
}

TEST_F(FindTest, DocumentListFiltersOnTheChosenField) {
    // "Иван" stands in the recipient of the first document and in the orderer of the second, so
    // the key listed tells which field was searched.
    auto ivan = test::SampleDocument(1);
    ivan.Poluchatel = QStringLiteral("Иванов Петър");
    auto petrov = test::SampleDocument(2);
    petrov.Poluchatel = QStringLiteral("Петров");
    petrov.nareditel = QStringLiteral("Иван Иванов");
    test::SampleDocs().write(ivan);
    test::SampleDocs().write(petrov);

    struct Case {
        int field;
        QString text;
        std::vector<std::int32_t> listed;
    };
    // Field 0 is the orderer and 1 the recipient. The names are stored in mixed case and still
    // match "ИВАН", so the text has to be given in capitals to find anything. An unknown field
    // lets no document through, an empty text lets both.
    const Case cases[] = {
        {1, QStringLiteral("ИВАН"), {1}},
        {0, QStringLiteral("ИВАН"), {2}},
        {2, QStringLiteral("БАНКА 2"), {2}},
        {1, QStringLiteral("иван"), {}}, // the document lists do not upper-case the text
        {7, QStringLiteral("ИВАН"), {}}, // no such field
        {1, QString(), {1, 2}},
    };
    for (const auto& c : cases) {
        core::SearchField = std::int16_t(c.field);
        core::SearchText = c.text;
        const auto list = open(kDocs);
        std::vector<std::int32_t> keys;
        for (const auto& line : list.lines()) {
            keys.push_back(find::LineKey(line));
        }
        EXPECT_EQ(keys, c.listed) << c.field << " " << c.text.toStdString();
        EXPECT_EQ(core::SearchText, c.text);
    }
    EXPECT_EQ(open(kDocs).lines()[0].size(), 97);
}

TEST_F(FindTest, DocumentOnScreenIsPreselected) {
    fillDocs({3, 5, 8});
    test::ScreenDoc.Kod = 5;
    core::SearchField = 0;
    struct Case {
        QString filter; // on the orderer, "Наредител N"
        int selected;
    };
    const Case cases[] = {
        {QString(), 1},
        {QStringLiteral("НАРЕДИТЕЛ 3"), 0},  // 5 dropped: the line before it
        {QStringLiteral("НАРЕДИТЕЛ 8"), -1}, // 3 and 5 dropped: nothing before
    };
    for (const auto& c : cases) {
        core::SearchText = c.filter;
        EXPECT_EQ(open(kDocs).selectedLine(), c.selected) << c.filter.toStdString();
    }
}

TEST_F(FindTest, NewDocumentOpensAtTheKindsRememberedLine) {
    fillDocs({1, 2, 3, 4, 5});
    // With Kod 0 there is no document to look up, and the line remembered for the kind decides.
    // Opening at document 4 below leaves 3 behind as that line.
    test::ScreenDoc.Kod = 0;
    EXPECT_EQ(open(kDocs).selectedLine(), 0); // first time in the run
    test::ScreenDoc.Kod = 4;
    EXPECT_EQ(open(kDocs).selectedLine(), 3);
    test::ScreenDoc.Kod = 0;
    auto list = open(kDocs);
    EXPECT_EQ(list.selectedLine(), 3); // where it started last time
    list.cmdFirst();                   // moving in the list does not change the remembered line
    EXPECT_EQ(open(kDocs).selectedLine(), 3);

    // Remembered beyond the end of a shorter list: nothing selected; a page back lands on the
    // last line or 22 before the remembered one, whichever is smaller.
    find::FindWindow.RememberedLine[kDocs] = 40;
    list = open(kDocs);
    EXPECT_EQ(list.selectedLine(), -1);
    // The keys step from the remembered 40 although nothing is selected. 40 - 22 = 18 is still
    // past the end of five lines, so the step stops at 4.
    list.cmdPrevious();
    EXPECT_EQ(list.selectedLine(), 4);
}

TEST_F(FindTest, HeaderChangesDoNotCarryOver) {
    fillDocs({1});
    fillKlients(1);
    // The kinds are opened one after another and differ in captions, widths and visible labels, so
    // a setting left by one would show in the next.
    EXPECT_EQ(open(find::kFindKlient).label(2).caption, QStringLiteral("Име на контрагента"));
    const auto docs = open(kDocs);
    EXPECT_EQ(docs.label(2).caption, QStringLiteral("До банка"));
    EXPECT_EQ(docs.label(2).width, 1935);
    EXPECT_EQ(docs.label(5).width, 3015);
    EXPECT_FALSE(docs.label(7).visible);
    const auto reports = open(kSprDocs);
    EXPECT_EQ(reports.label(5).width, 2025);
    EXPECT_TRUE(reports.label(7).visible);
}

TEST_F(FindTest, KindWithoutAListShowsNothing) {
    // The test relies on kFindMass having no list registered, so a test that borrows this kind has
    // to unregister it.
    const auto list = open(find::kFindMass);
    EXPECT_TRUE(list.lines().isEmpty());
    EXPECT_EQ(list.countLabel(), QStringLiteral("Няма записи."));
    EXPECT_FALSE(list.expandVisible());
}

TEST_F(FindTest, ATableThatFailsKeepsTheLinesReadAndShowsTheError) {
    // The loader plays a table that breaks after its first row: it adds one line and then throws.
    // Opening must not pass the StorageError on to the caller; the door shows it as its number, a
    // colon and its text.
    find::RegisterFindList(find::FindListKind{
        .findKind = find::kFindMass,
        .load =
            [](find::LoadFrame& frame) {
                frame.setColumns({{4}});
                frame.add(1, {QStringLiteral("едно")});
                throw storage::StorageError(3343, QStringLiteral("Повреден файл."));
            },
    });
    const auto list = open(find::kFindMass);
    // The fixture's TearDown unregisters only kDocs and kSprDocs, so this kind is taken out here.
    // The opened list keeps its lines without the registration.
    find::UnregisterFindList(find::kFindMass);
    EXPECT_EQ(list.lines(), QStringList{QStringLiteral("    1 | едно")});
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("3343: Повреден файл.")});
}

TEST_F(FindTest, DetailOfACounterpartyShowsTheWholeComment) {
    // A list line has room for 12 characters of the comment, so the detail has to come from the
    // whole field. Blanks at its ends are trimmed, the three inside stay, and a line feed follows.
    // With no line selected only that line feed is left.
    auto k = Klient(4, QStringLiteral("Фирма"));
    k.Phone = QStringLiteral("  звъни   след 17 ч.");
    reference::KlientTable().write(k);
    auto list = open(find::kFindKlient);
    list.select(0);
    list.cmdExpand();
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("звъни   след 17 ч.\n")});
    list.select(-1);
    EXPECT_EQ(list.DetailText(), QStringLiteral("\n"));
    EXPECT_EQ(list.selectedLine(), -1);
    EXPECT_EQ(list.lines().size(), 1); // the list stays as it was
}

TEST_F(FindTest, ReportsSideListIsUnfilteredAndBuiltAgainForTheDetail) {
    std::initializer_list<std::int32_t> numbers = {1, 2, 3, 4, 5, 6, 7};
    for (auto n : numbers) {
        auto d = test::SampleDocument(n);
        d.osnovanie = QStringLiteral("Основание %1").arg(n);
        d.poiasnenia = QStringLiteral("Пояснение %1").arg(n);
        test::SampleDocs().write(d);
    }
    core::SearchText = QStringLiteral("НИЩО ТАКОВА");
    find::FindWindow.CurrentLine = 6;
    auto list = open(kSprDocs);
    EXPECT_EQ(list.lines().size(), 7);
    EXPECT_EQ(list.selectedLine(), 6); // no document: CurrentLine as left

    test::ScreenDoc.Kod = 3;
    list.select(4);
    find::FindWindow.CurrentLine = 6;
    EXPECT_EQ(list.DetailText(), QStringLiteral("Основание 5\nПояснение 5"));
    EXPECT_EQ(list.lines().size(), 7);
    EXPECT_EQ(list.selectedLine(), -1);
    EXPECT_EQ(find::FindWindow.CurrentLine, 2); // the document's line
    EXPECT_EQ(list.countLabel(), QStringLiteral("Прочетени 7 записа."));
    EXPECT_EQ(list.DetailText(), QStringLiteral("\n")); // a second press finds no selection
}

// A list of many pages builds its lines a page at a time, in whatever order they are looked
// at; every line, the count and the document's line are those of a walk that builds them all.
TEST_F(FindTest, LongListsBuiltPageByPageMatchAWalkOverEveryRow) {
    fillKlients(700);
    using reference::KlientRow;
    // Both lists come from this one description and differ only in the order, which walked() gives
    // as Kod and the other leaves empty. A mismatch thus points to how the lines are built, not to
    // the columns or the filter.
    const auto row = [](std::vector<storage::OrderTerm> order) {
        return find::ListRow<KlientRow>{
            .findKind = find::kFindMass,
            .table = &reference::KlientTable,
            .order = std::move(order),
            .columns = {find::textColumn(QStringLiteral("KlIme"), &KlientRow::KlIme, 25, true),
                        find::textColumn(QStringLiteral("phone"), &KlientRow::Phone, 12)},
            .filter = find::ListFilter::Document,
            .filterFields = {find::field(QStringLiteral("KlIme"), &KlientRow::KlIme)},
            .start = find::StartingLine::DocumentElseCurrent,
            .documentKod = [] { return std::int32_t(150); },
        };
    };
    // CurrentLine is handed back with the lines because FindWindow is shared and the next open
    // sets it anew.
    const auto walked = [&] {
        find::RegisterFindList(find::MakeFindList(row({{QStringLiteral("Kod")}})));
        auto list = open(find::kFindMass);
        return std::make_pair(list.lines(), find::FindWindow.CurrentLine);
    };
    // The places jump back and forth and touch both ends and either side of 64, 128 and 640. Under
    // a filter many lie past the end: "ФИРМА 69" matches only 69 and 690 to 699, eleven rows.
    // There line() has to give an empty string, as value() does.
    const int scattered[] = {699, 0, 350, 64, 63, 127, 128, 698, 1, 200, 640, 639};
    for (const QString& filter :
         {QString(), QStringLiteral("ФИРМА 1"), QStringLiteral("ФИРМА 69")}) {
        core::SearchText = filter;
        const auto [expected, expectedLine] = walked();
        find::RegisterFindList(find::MakeFindList(row({})));
        auto list = open(find::kFindMass);
        EXPECT_EQ(list.lineCount(), expected.size()) << filter.toStdString();
        EXPECT_EQ(find::FindWindow.CurrentLine, expectedLine) << filter.toStdString();
        for (int i : scattered) {
            EXPECT_EQ(list.line(i), expected.value(i)) << filter.toStdString() << " " << i;
        }
        // The whole list is asked for last, so that the scattered reads above have to find their
        // lines without its help.
        EXPECT_EQ(list.lines(), expected);

        // With room for two places only the filtered list still finds every page.
        find::ListSetup setup;
        setup.filter = find::ListFilter::Document;
        setup.searchText = filter;
        setup.documentKod = 150;
        find::TableList<KlientRow> few(std::make_shared<const find::ListRow<KlientRow>>(row({})),
                                       setup, 2);
        few.load();
        EXPECT_EQ(few.currentLine(), expectedLine);
        for (int i : scattered) {
            EXPECT_EQ(few.line(i), expected.value(i)) << filter.toStdString() << " " << i;
        }
    }
    find::UnregisterFindList(find::kFindMass);
}

} // namespace
