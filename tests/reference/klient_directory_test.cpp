// The counterparty directory's rules without a window: commits, moves, New, Copy, Find,
// Delete and the renumbering by name.
#include "support/refused_writes.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "reference/klient_directory.h"

#include <gtest/gtest.h>

using namespace tandril;
using reference::KlientBoxes;
using reference::KlientDirectory;
using reference::KlientMove;
using reference::KlientPage;
using reference::KlientRow;
using reference::KlientTable;

namespace {

const QString kGoodIban = QStringLiteral("BG80BNBG96611020345678");

KlientRow badBulstatKlient(std::int32_t kod, const QString& name = {}) {
    KlientRow r;
    r.Kod = kod;
    r.KlIme = name.isEmpty() ? QStringLiteral("Фирма %1").arg(kod) : name;
    r.Bulstat = QStringLiteral("bad");
    r.BAE = QStringLiteral("BAE%1").arg(kod);
    return r;
}

class KlientDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterKinds();
        core::CreateMainDatabase();
        KlientPage.assign(reference::kKlientPageRows + 1, KlientRow{});
    }
    void fill(int n) {
        for (int k = 1; k <= n; ++k) {
            KlientTable().write(badBulstatKlient(k));
        }
    }
    // The numbers shown in rows 0 to 19.
    std::vector<std::int32_t> shownCodes() const {
        std::vector<std::int32_t> out;
        for (int r = 1; r <= reference::kKlientRowsShown; ++r) {
            out.push_back(KlientPage[std::size_t(r)].Kod);
        }
        return out;
    }
    static std::vector<std::int32_t> codes(std::int32_t from, int n) {
        std::vector<std::int32_t> out(reference::kKlientRowsShown, 0);
        for (int i = 0; i < n; ++i) {
            out[std::size_t(i)] = from + i;
        }
        return out;
    }
    // The second of two counterparties, on the page, its boxes typed over with these codes.
    KlientBoxes secondRowTyped(const QString& bulstat, const QString& iban) {
        fill(2);
        dir.reload();
        dir.CurrentRow = 1;
        KlientBoxes b = KlientDirectory::shown(1);
        b[reference::kBulstat] = bulstat;
        b[reference::kIban] = iban;
        return b;
    }
    KlientBoxes boxes(const QString& name) {
        KlientBoxes b;
        b[reference::kIme] = name;
        return b;
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    KlientDirectory dir;
};

TEST_F(KlientDirectoryTest, MovesStopAtTheEndsOfTheTable) {
    fill(45);
    dir.reload();
    EXPECT_EQ(dir.count(), 45);
    struct Step {
        KlientMove move;
        std::int32_t top; // first number shown afterwards
        int shownRows;
        int currentRow;
    };
    const Step steps[] = {
        {KlientMove::Next, 2, 20, 19},         // Down in row 19
        {KlientMove::PageNext, 22, 20, 0},     // PgDn
        {KlientMove::PageNext, 42, 4, 0},      // four rows left
        {KlientMove::PageNext, 45, 1, 0},      // fewer than twenty follow: the last alone
        {KlientMove::PagePrevious, 25, 20, 0}, // PgUp
        {KlientMove::PagePrevious, 5, 20, 0},
        {KlientMove::PagePrevious, 1, 20, 0}, // fewer than twenty before: the first page
        {KlientMove::Previous, 1, 20, 0},     // Up in row 0 at the first: unchanged
        {KlientMove::Last, 45, 1, 0},
        {KlientMove::Next, 45, 1, 19}, // beyond the end: still the last alone
        {KlientMove::First, 1, 20, 0},
    };
    for (const Step& s : steps) {
        dir.CurrentRow = 7;
        dir.navigate(s.move);
        EXPECT_EQ(shownCodes(), codes(s.top, s.shownRows)) << int(s.move) << " to " << s.top;
        EXPECT_EQ(dir.CurrentRow, s.currentRow);
    }
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(KlientDirectoryTest, AGoneTopRowStartsAgainAtTheFirst) {
    fill(30);
    dir.navigate(KlientMove::Last);
    KlientTable().remove(30);
    dir.navigate(KlientMove::Previous);
    EXPECT_EQ(shownCodes(), codes(1, 20));

    dir.navigate(KlientMove::Last);
    KlientTable().dropTable();
    dir.reload(); // the table comes back empty: no row of the old page is shown
    EXPECT_EQ(shownCodes(), codes(0, 0));
    EXPECT_EQ(dir.count(), 0);
}

TEST_F(KlientDirectoryTest, CommitTestsBulstatThenIbanAndStoresNothingOnFailure) {
    fill(2);
    dir.reload();
    dir.CurrentRow = 1;
    struct Case {
        QString bulstat;
        QString iban;
        bool stored;
        QString message; // "" for none
    };
    const Case cases[] = {
        {QStringLiteral("123"), QStringLiteral("BG00XXXX"), false,
         QStringLiteral("Невалиден булстат!")}, // both wrong: one message, the first test's
        {QStringLiteral("831642181"), QStringLiteral("bg80bnbg9661102034567"), false,
         QStringLiteral("Невалиден IBAN номер: BG80BNBG9661102034567")},
        {QStringLiteral(" 831642181 "), QStringLiteral("bg80bnbg96611020345678"), true, {}},
        {QString(), QString(), true, {}}, // empty codes pass
    };
    for (const Case& c : cases) {
        door.clear();
        KlientBoxes b = KlientDirectory::shown(1);
        b[reference::kGrad] = QStringLiteral("Пловдив");
        b[reference::kBulstat] = c.bulstat;
        b[reference::kIban] = c.iban;
        b[reference::kBic] = QStringLiteral("bnbgbgsd");
        EXPECT_EQ(dir.commit(b), c.stored) << c.bulstat.toStdString();
        ASSERT_EQ(door.messages().size(), c.message.isEmpty() ? 0u : 1u) << c.bulstat.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(door.messages()[0].text, c.message);
        }
        const KlientRow row = *KlientTable().read(2);
        EXPECT_EQ(row.Grad.trimmed(), c.stored ? QStringLiteral("Пловдив") : QString());
        // A refused row keeps its typed texts on screen and its stored values in the page.
        EXPECT_EQ(dir.boxesOf(1), c.stored ? KlientDirectory::shown(1) : b);
        EXPECT_EQ(KlientDirectory::shown(1)[reference::kGrad],
                  c.stored ? QStringLiteral("Пловдив") : QString());
        if (c.stored) {
            EXPECT_EQ(row.Bulstat.trimmed(), c.bulstat.trimmed());
            EXPECT_EQ(row.IBAN.trimmed(), c.iban.toUpper());
            EXPECT_EQ(row.BIC.trimmed(), QStringLiteral("BNBGBGSD"));
            EXPECT_EQ(row.BAE.trimmed(), QStringLiteral("BAE2")); // kept as read
        }
    }
}

// Within the row a code is told once as typed; every try to leave the row tells it again,
// and a code the first test kept from being tested is told once it is reached.
TEST_F(KlientDirectoryTest, ARefusedCodeIsToldOnceWhileTheRowIsBeingTyped) {
    KlientBoxes b = secondRowTyped(QStringLiteral("123"), QStringLiteral("BG00"));
    const bool withinRow = false;
    EXPECT_FALSE(dir.commit(b, withinRow));
    b[reference::kMol] = QStringLiteral("Иван Петров");
    EXPECT_FALSE(dir.commit(b, withinRow));
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Невалиден булстат!")});
    EXPECT_FALSE(dir.commit(b));
    EXPECT_EQ(door.texts().size(), 2);

    b[reference::kBulstat] = QStringLiteral("831642181");
    EXPECT_FALSE(dir.commit(b, withinRow));
    EXPECT_EQ(door.texts().last(), QStringLiteral("Невалиден IBAN номер: BG00"));
    EXPECT_FALSE(dir.commit(b, withinRow));
    EXPECT_EQ(door.texts().size(), 3);
    EXPECT_EQ(dir.boxesOf(1)[reference::kMol], QStringLiteral("Иван Петров"));
    EXPECT_TRUE(KlientTable().read(2)->MOL.trimmed().isEmpty());

    // Reading the page again shows what is stored.
    dir.navigate(KlientMove::First);
    EXPECT_EQ(dir.boxesOf(1), KlientDirectory::shown(1));
}

// Each box keeps what it told of: a BULSTAT refused in between does not make the IBAN told
// before news again.
TEST_F(KlientDirectoryTest, ARefusedIbanIsNotToldAgainAfterABulstatRefusalInBetween) {
    KlientBoxes b = secondRowTyped(QStringLiteral("831642181"), QStringLiteral("BG00"));
    const bool withinRow = false;
    EXPECT_FALSE(dir.commit(b, withinRow));
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Невалиден IBAN номер: BG00")});
    b[reference::kBulstat] = QStringLiteral("123");
    EXPECT_FALSE(dir.commit(b, withinRow));
    EXPECT_EQ(door.texts().last(), QStringLiteral("Невалиден булстат!"));
    b[reference::kBulstat] = QStringLiteral("831642181");
    EXPECT_FALSE(dir.commit(b, withinRow));
    EXPECT_EQ(door.texts().size(), 2) << door.texts().join(u'|').toStdString();
    // Another IBAN is news.
    b[reference::kIban] = QStringLiteral("BG01");
    EXPECT_FALSE(dir.commit(b, withinRow));
    EXPECT_EQ(door.texts().last(), QStringLiteral("Невалиден IBAN номер: BG01"));
}

TEST_F(KlientDirectoryTest, NumbersOfNewRows) {
    fill(5);
    KlientTable().remove(2);
    KlientTable().write(badBulstatKlient(57));
    dir.reload();
    EXPECT_FALSE(dir.changed(KlientDirectory::shown(0)));

    // A name typed into an empty line takes the lowest free number.
    dir.CurrentRow = 10;
    ASSERT_TRUE(dir.changed(boxes(QStringLiteral("Нова"))));
    ASSERT_TRUE(dir.commit(boxes(QStringLiteral("Нова"))));
    EXPECT_EQ(KlientTable().read(2)->KlIme.trimmed(), QStringLiteral("Нова"));

    // New: the last counterparty alone, the line under it numbered after the highest.
    dir.newRow();
    EXPECT_EQ(dir.CurrentRow, 1);
    EXPECT_EQ(shownCodes(), (std::vector<std::int32_t>{57, 58, 0, 0, 0, 0, 0, 0, 0, 0,
                                                       0,  0,  0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(dir.commit(boxes(QStringLiteral("Петдесет и осма"))));
    EXPECT_TRUE(KlientTable().contains(58));

    // Details without a name live in the page only.
    dir.CurrentRow = 5;
    KlientBoxes b;
    b[reference::kGrad] = QStringLiteral("Варна");
    ASSERT_TRUE(dir.commit(b));
    EXPECT_EQ(KlientTable().count(), 7);
    EXPECT_EQ(KlientPage[6].Grad.trimmed(), QStringLiteral("Варна"));
    EXPECT_EQ(KlientPage[6].Kod, 0);
}

TEST_F(KlientDirectoryTest, ANameBeginningWithAControlCharacterIsNeverStored) {
    struct Case {
        QString typed;
        QString stored; // "" for a name kept in the page only
    };
    const Case cases[] = {
        {QStringLiteral("\tФирма"), {}},                          // a pasted tab
        {QStringLiteral("  \tФирма"), {}},                        // blanks, then a tab
        {QStringLiteral("\x01Фирма"), {}},                        // any other control character
        {QStringLiteral("\r\nФирма"), {}},                        // a line break
        {QStringLiteral("  Фирма\t"), QStringLiteral("Фирма\t")}, // only the start counts
    };
    for (const Case& c : cases) {
        KlientTable().remove(1);
        dir.reload();
        dir.CurrentRow = 0;
        ASSERT_TRUE(dir.commit(boxes(c.typed))) << c.typed.toStdString();
        EXPECT_EQ(KlientTable().count(), c.stored.isEmpty() ? 0 : 1) << c.typed.toStdString();
        if (!c.stored.isEmpty()) {
            EXPECT_EQ(KlientTable().read(1)->KlIme.trimmedRight(), c.stored);
        }
        // The box shows what the row holds, so leaving it again changes nothing.
        EXPECT_FALSE(dir.changed(boxes(c.typed))) << c.typed.toStdString();
    }
}

TEST_F(KlientDirectoryTest, NewOnAnEmptyTableOffersNumberOne) {
    dir.newRow();
    EXPECT_EQ(KlientPage[2].Kod, 1);
    EXPECT_EQ(KlientPage[1].Kod, 0);
}

TEST_F(KlientDirectoryTest, CopyStoresEveryFieldUntestedUnderTheLowestFreeNumber) {
    fill(4);
    KlientTable().remove(3);
    dir.reload();
    dir.CurrentRow = 0;
    EXPECT_TRUE(dir.currentTaken());
    dir.CurrentRow = 6;
    EXPECT_FALSE(dir.currentTaken());
    EXPECT_FALSE(dir.copyFrom(99));
    ASSERT_TRUE(dir.copyFrom(4));
    const KlientRow copy = *KlientTable().read(3);
    EXPECT_EQ(copy.KlIme.trimmed(), QStringLiteral("Фирма 4"));
    EXPECT_EQ(copy.Bulstat.trimmed(), QStringLiteral("bad")); // not tested
    EXPECT_EQ(copy.BAE.trimmed(), QStringLiteral("BAE4"));
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(KlientDirectoryTest, FindPutsThePickedCounterpartyOnTop) {
    fill(30);
    dir.reload();
    dir.CurrentRow = 4;
    EXPECT_FALSE(dir.showFrom(99));
    EXPECT_EQ(KlientPage[1].Kod, 1);
    ASSERT_TRUE(dir.showFrom(17));
    EXPECT_EQ(KlientPage[1].Kod, 17);
    EXPECT_EQ(dir.CurrentRow, 4);
}

TEST_F(KlientDirectoryTest, DeleteMovesTheRowsUp) {
    struct Case {
        int currentRow;
        std::int32_t deleted; // the number in that row
        std::vector<std::int32_t> firstShown;
    };
    const Case cases[] = {
        {0, 1, {2, 3, 4}}, // row 0: the page starts at the next one
        {2, 3, {1, 2, 4}}, // another row: the top stays, the rest moves up
        {0, 0, {1, 2, 3}}, // an empty row: nothing deleted
    };
    for (const Case& c : cases) {
        KlientTable().dropTable();
        fill(5);
        dir.navigate(KlientMove::First);
        if (c.deleted == 0) {
            dir.newRow();
            dir.navigate(KlientMove::First);
            dir.CurrentRow = 7;
        } else {
            dir.CurrentRow = c.currentRow;
        }
        EXPECT_EQ(dir.removeCurrent(), c.deleted != 0);
        const std::vector<std::int32_t> shown = shownCodes();
        EXPECT_EQ(std::vector<std::int32_t>(shown.begin(), shown.begin() + 3), c.firstShown);
        EXPECT_EQ(dir.count(), c.deleted != 0 ? 4 : 5);
    }
}

TEST_F(KlientDirectoryTest, DeletingTheHighestFromRowZeroShowsTheNewHighestAlone) {
    fill(5);
    dir.navigate(KlientMove::Last);
    ASSERT_TRUE(dir.removeCurrent());
    EXPECT_EQ(shownCodes(), codes(4, 1));

    // From another row the top stays and that row is left empty.
    dir.navigate(KlientMove::First);
    dir.CurrentRow = 3;
    ASSERT_TRUE(dir.removeCurrent());
    EXPECT_EQ(shownCodes(), codes(1, 3));
}

// Coming back to the window reads the page again only when the table no longer holds what the
// page read or stored: a row kept without a name and a row stored under a number from a gap
// stay as they stand, and another window's change is read.
TEST_F(KlientDirectoryTest, ARefreshReadsThePageOnlyWhenAnotherWindowChangedIt) {
    for (std::int32_t kod : {1, 2, 4}) {
        KlientTable().write(badBulstatKlient(kod));
    }
    dir.reload();
    EXPECT_FALSE(dir.refresh());
    EXPECT_FALSE(dir.holdsUnstoredRows());

    dir.CurrentRow = 3;
    KlientBoxes typed = KlientDirectory::shown(3);
    typed[reference::kGrad] = QStringLiteral("Варна");
    ASSERT_TRUE(dir.commit(typed));
    EXPECT_TRUE(dir.holdsUnstoredRows()); // no name: in the page only
    EXPECT_FALSE(dir.refresh());
    EXPECT_EQ(KlientPage[4].Grad.trimmed(), QStringLiteral("Варна"));

    typed[reference::kIme] = QStringLiteral("Нова");
    ASSERT_TRUE(dir.commit(typed));
    EXPECT_FALSE(dir.holdsUnstoredRows());
    EXPECT_EQ(KlientPage[4].Kod, 3);
    EXPECT_FALSE(dir.refresh());
    EXPECT_EQ(shownCodes(), (std::vector<std::int32_t>{1, 2, 4, 3, 0, 0, 0, 0, 0, 0,
                                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    core::mainDatabase().connection().exec(
        QStringLiteral("UPDATE KlientTable SET grad = 'Русе' WHERE kod = 2"));
    EXPECT_TRUE(dir.refresh());
    EXPECT_EQ(shownCodes(), codes(1, 4));
    EXPECT_EQ(KlientPage[2].Grad.trimmed(), QStringLiteral("Русе"));
}

// What closing would lose: rows of the page with details and no name, the current row as its
// boxes show it while it has no name in the page; never a stored row, a row whose name is only
// typed and not committed, or a stored row whose name was erased in its box.
TEST_F(KlientDirectoryTest, TheRowsClosingWouldLoseAreThoseWithDetailsAndNoName) {
    fill(2);
    dir.reload();
    const auto typedOver = [](int row, reference::KlientField f, const QString& text) {
        KlientBoxes b = KlientDirectory::shown(row);
        b[std::size_t(f)] = text;
        return b;
    };
    const auto rowsOf = [](const std::vector<reference::UnstoredKlientRow>& unstored) {
        std::vector<int> rows;
        for (const auto& u : unstored) {
            rows.push_back(u.row);
        }
        return rows;
    };
    // Details committed into row 3, which has no name.
    dir.CurrentRow = 3;
    ASSERT_TRUE(dir.commit(typedOver(3, reference::kGrad, QStringLiteral("Варна"))));
    struct Case {
        const char* what;
        int current;
        KlientBoxes typed;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"on a stored row", 0, KlientDirectory::shown(0), {3}},
        {"on the row itself", 3, KlientDirectory::shown(3), {3}},
        {"its name typed, not committed",
         3,
         typedOver(3, reference::kIme, QStringLiteral("Нова")),
         {3}},
        {"details typed into an empty row",
         5,
         typedOver(5, reference::kMol, QStringLiteral("Иван")),
         {3, 5}},
        {"a name typed into an empty row",
         5,
         typedOver(5, reference::kIme, QStringLiteral("Нова")),
         {3}},
        {"a stored name erased in its box", 1, typedOver(1, reference::kIme, QString()), {3}},
        {"blanks typed into an empty row",
         5,
         typedOver(5, reference::kGrad, QStringLiteral("  ")),
         {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.CurrentRow = c.current;
        EXPECT_EQ(rowsOf(dir.unstoredRows(c.typed)), c.rows);
    }
    dir.CurrentRow = 5;
    const KlientBoxes typed = typedOver(5, reference::kBgrad, QStringLiteral("Русе"));
    EXPECT_EQ(reference::UnstoredKlientText(dir.unstoredRows(typed)),
              QStringLiteral("Ред 4 на страницата няма име на контрагент и данните му няма да "
                             "бъдат записани:\n    Седалище: Варна\n\n"
                             "Ред 6 на страницата няма име на контрагент и данните му няма да "
                             "бъдат записани:\n    Банка – Селище: Русе"));

    // Named at last: nothing is lost.
    dir.CurrentRow = 3;
    ASSERT_TRUE(dir.commit(typedOver(3, reference::kIme, QStringLiteral("Нова"))));
    EXPECT_TRUE(dir.unstoredRows(KlientDirectory::shown(3)).empty());
}

// A row the table refuses to store stays in the page as it was typed, without the number the
// store gave it, and owes its store: the next commit stores it, changed or not, once the table
// takes rows again. A line opened by New keeps its number. The question names what the row
// holds, its name too, and of a stored row says that the table keeps it as it was.
TEST_F(KlientDirectoryTest, ARowTheTableRefusesIsOwedWithoutANumber) {
    auto& db = core::mainDatabase().connection();
    dir.reload();
    const KlientBoxes beta = boxes(QStringLiteral("Бета ООД"));
    test::refuseWrites(db, "INSERT", "KlientTable");
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_FALSE(dir.commit(beta));
        EXPECT_EQ(door.messages().size(), std::size_t(attempt))
            << door.texts().join(u'|').toStdString();
        EXPECT_EQ(dir.current().Kod, 0);
        EXPECT_TRUE(dir.storeOwed());
        EXPECT_TRUE(dir.holdsUnstoredRows());
        EXPECT_EQ(dir.boxesOf(0)[reference::kIme], QStringLiteral("Бета ООД"));
    }
    EXPECT_EQ(reference::UnstoredKlientText(dir.unstoredRows(beta)),
              QStringLiteral("Ред 1 на страницата не е записан в таблицата и данните му няма да "
                             "бъдат записани:\n    Име: Бета ООД"));
    db.exec(QStringLiteral("DROP TRIGGER refuse"));
    EXPECT_TRUE(dir.commit(beta));
    EXPECT_EQ(dir.current().Kod, 1);
    EXPECT_FALSE(dir.storeOwed());
    EXPECT_EQ(KlientTable().read(1)->KlIme.trimmed(), QStringLiteral("Бета ООД"));

    // A stored row renamed, the change refused.
    test::refuseWrites(db, "UPDATE", "KlientTable");
    KlientBoxes renamed = beta;
    renamed[reference::kIme] = QStringLiteral("Бета АД");
    renamed[reference::kGrad] = QStringLiteral("Ловеч");
    EXPECT_FALSE(dir.commit(renamed));
    EXPECT_EQ(dir.current().Kod, 1);
    EXPECT_TRUE(dir.storeOwed());
    EXPECT_EQ(reference::UnstoredKlientText(dir.unstoredRows(renamed)),
              QStringLiteral("Промените на ред 1 на страницата не са записани: в таблицата "
                             "контрагент No 1 „Бета ООД“ остава с името и данните си, без "
                             "написаното на реда:\n    Име: Бета АД\n    Седалище: Ловеч"));
    db.exec(QStringLiteral("DROP TRIGGER refuse"));

    // A line opened by New keeps the number it shows.
    test::refuseWrites(db, "INSERT", "KlientTable");
    dir.newRow();
    ASSERT_EQ(dir.current().Kod, 2);
    EXPECT_FALSE(dir.commit(boxes(QStringLiteral("Гама ЕООД"))));
    EXPECT_EQ(dir.current().Kod, 2);
    EXPECT_TRUE(dir.storeOwed());
    db.exec(QStringLiteral("DROP TRIGGER refuse"));
    EXPECT_TRUE(dir.commit(boxes(QStringLiteral("Гама ЕООД"))));
    EXPECT_EQ(KlientTable().read(2)->KlIme.trimmed(), QStringLiteral("Гама ЕООД"));
}

// The question lists a few rows with what they hold and counts and numbers the others, so that
// it stays inside the screen: the first row whole, and up to two more while all it lists is no
// longer than one row filled to its widths. A stored row whose name was erased is said to stay
// in the table as it is.
TEST_F(KlientDirectoryTest, TheQuestionListsAFewRowsAndCountsTheOthers) {
    KlientRow firm;
    firm.Kod = 1;
    firm.KlIme = QStringLiteral("Фирма 1");
    firm.Grad = QStringLiteral("Русе");
    KlientTable().write(firm);
    dir.reload();
    const auto typedOver = [](int row, reference::KlientField f, const QString& text) {
        KlientBoxes b = KlientDirectory::shown(row);
        b[std::size_t(f)] = text;
        return b;
    };
    dir.CurrentRow = 0;
    KlientBoxes erased = typedOver(0, reference::kIme, QString());
    erased[reference::kGrad] = QStringLiteral("Варна");
    ASSERT_TRUE(dir.commit(erased));
    EXPECT_EQ(KlientTable().read(1)->KlIme.trimmed(), QStringLiteral("Фирма 1"));
    const QString first =
        QStringLiteral("Ред 1 на страницата няма име: в таблицата контрагент No 1 „Фирма 1“ "
                       "остава с името и данните си, без написаното на реда:\n    Седалище: "
                       "Варна");
    const auto nameless = [](int row) {
        return QStringLiteral("\n\nРед %1 на страницата няма име на контрагент и данните му "
                              "няма да бъдат записани:\n    Мат. отг. лице: Иван %1")
            .arg(row + 1);
    };
    struct Case {
        int lastRow; // rows 2 to this one hold details and no name
        QString text;
    };
    const Case cases[] = {
        {2, first + nameless(2)},
        {3, first + nameless(2) + nameless(3)},
        {4, first + nameless(2) + nameless(3) +
                QStringLiteral("\n\nОще 1 ред на страницата (ред 5) има данни, които няма да "
                               "бъдат записани.")},
        {6, first + nameless(2) + nameless(3) +
                QStringLiteral("\n\nОще 3 реда на страницата (редове 5, 6 и 7) имат данни, "
                               "които няма да бъдат записани.")},
    };
    int typedTo = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastRow);
        for (; typedTo < c.lastRow; ++typedTo) {
            dir.CurrentRow = typedTo + 1;
            ASSERT_TRUE(dir.commit(typedOver(typedTo + 1, reference::kMol,
                                             QStringLiteral("Иван %1").arg(typedTo + 2))));
        }
        dir.CurrentRow = 0;
        EXPECT_EQ(reference::UnstoredKlientText(dir.unstoredRows(KlientDirectory::shown(0))),
                  c.text);
    }

    // The first row filled to its widths: it is listed whole, the others counted.
    dir.CurrentRow = 0;
    KlientBoxes full = KlientDirectory::shown(0);
    for (int f = reference::kGrad; f < reference::kKlientFieldCount; ++f) {
        full[std::size_t(f)] = QString(85, QChar(u'ж'));
    }
    full[reference::kBulstat].clear();
    full[reference::kIban].clear();
    const QString told = reference::UnstoredKlientText(dir.unstoredRows(full));
    EXPECT_TRUE(told.contains(QStringLiteral("Коментар: ") + QString(85, QChar(u'ж'))))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("\n\nОще 5 реда на страницата (редове 3, 4, 5, 6 и "
                                             "7) имат данни, които няма да бъдат записани.")))
        << told.toStdString();
}

TEST_F(KlientDirectoryTest, SortNumbersByNameInTheBulgarianAlphabet) {
    const QString names[] = {QStringLiteral("Юг"),   QStringLiteral("ябълка"),
                             QStringLiteral("Щит"),  QStringLiteral("бор"),
                             QStringLiteral("Ъгъл"), QStringLiteral("Айва"),
                             QStringLiteral("ьо"),   QStringLiteral("Вежди")};
    std::int32_t kod = 3;
    for (const QString& n : names) {
        KlientTable().write(badBulstatKlient(kod, n));
        kod += 4;
    }
    dir.navigate(KlientMove::Last);
    dir.sortByName();
    std::vector<QString> sorted;
    std::vector<std::int32_t> numbers;
    KlientTable().walk([&](const KlientRow& r) {
        sorted.push_back(r.KlIme.trimmed());
        numbers.push_back(r.Kod);
        return true;
    });
    EXPECT_EQ(sorted,
              (std::vector<QString>{"Айва", "бор", "Вежди", "Щит", "Ъгъл", "ьо", "Юг", "ябълка"}));
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(shownCodes(), codes(1, 8)); // the first page
}

} // namespace
