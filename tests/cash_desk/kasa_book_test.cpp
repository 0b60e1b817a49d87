// The cash book without its window: pages at both ends of the table, the row write, delete,
// the posting of a cash order while a typed row is pending, the date sort and the period
// closing with its backups.
#include "support/fixed_clock.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "cash_desk/cash_order.h"
#include "cash_desk/kasa_book.h"
#include "core/database.h"
#include "documents/common/box_rules.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

#include <gtest/gtest.h>

namespace tandril::cash_desk {
namespace {

using storage::Currency;

class KasaBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        KasaPage.fill(KasaRow{});
    }
    void TearDown() override {
        ClearKasaScreen();
        files::setStepHook({});
    }

    static KasaRow row(std::int32_t kod, const QDate& date = {}, std::int64_t in = 0,
                       std::int64_t out = 0) {
        KasaRow r;
        r.Kod = kod;
        r.DocNo = QString::number(kod);
        r.DocDate = date.isValid() ? QDateTime(date, QTime(0, 0)) : storage::zeroDateTime();
        r.Note = QStringLiteral("ред %1").arg(kod);
        r.Prihod = Currency::fromUnits(in);
        r.Razhod = Currency::fromUnits(out);
        return r;
    }
    static void store(std::int32_t from, std::int32_t to) {
        for (std::int32_t k = from; k <= to; ++k) {
            KasaTable().write(row(k, QDate(2008, 3, 1)));
        }
    }
    // The numbers of the shown rows, 0 for an empty element.
    static std::vector<std::int32_t> page() {
        std::vector<std::int32_t> out;
        for (int e = 1; e <= kKasaPageRows; ++e) {
            out.push_back(KasaPage[std::size_t(e)].Kod);
        }
        return out;
    }
    static std::vector<std::int32_t> numbers(std::int32_t from, std::int32_t to,
                                             std::size_t size = kKasaPageRows) {
        std::vector<std::int32_t> out;
        for (std::int32_t k = from; k <= to; ++k) {
            out.push_back(k);
        }
        out.resize(size, 0);
        return out;
    }
    std::vector<KasaRow> all() {
        std::vector<KasaRow> out;
        KasaTable().walk([&](const KasaRow& r) {
            out.push_back(r);
            return true;
        });
        return out;
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    test::FixedClock clock{QDateTime(QDate(2008, 3, 15), QTime(10, 30, 15))};
    KasaBook book;
};

TEST_F(KasaBookTest, PagesAtBothEndsOfTheTable) {
    store(1, 30);
    book.load();
    EXPECT_EQ(book.countText(), QStringLiteral(" 30 "));
    EXPECT_EQ(page(), numbers(1, 21));

    // Up on the first row and First keep the first page.
    book.move(KasaMove::Previous);
    EXPECT_EQ(page(), numbers(1, 21));
    // A page step keeps one row in common; past the end the last row stands alone on top.
    book.move(KasaMove::PageNext);
    EXPECT_EQ(page(), numbers(18, 30));
    book.move(KasaMove::PageNext);
    EXPECT_EQ(page(), numbers(30, 30));
    KasaBook::makeNumbers();
    EXPECT_EQ(KasaGridRow(1).Kod, 31); // the empty rows below take the next numbers
    EXPECT_EQ(KasaGridRow(17).Kod, 47);
    book.move(KasaMove::PagePrevious);
    EXPECT_EQ(page(), numbers(13, 30));
    book.move(KasaMove::Last);
    EXPECT_EQ(page(), numbers(30, 30));
    book.move(KasaMove::First);
    EXPECT_EQ(page(), numbers(1, 21));
    book.move(KasaMove::Next);
    EXPECT_EQ(page(), numbers(2, 22));
}

TEST_F(KasaBookTest, ARowTypedIntoIsWrittenOnlyWithADateAndAnUntouchedOneNotAtAll) {
    book.load();
    KasaBook::makeNumbers();
    // Nothing typed: nothing is written, and nothing is wanted.
    EXPECT_FALSE(KasaBook::wantsDate(0, QStringLiteral(" ")));
    EXPECT_FALSE(book.writeRow(0, QStringLiteral(" ")));
    // An amount alone wants a date: it is not written, not dropped.
    KasaBook::typed(0, KasaColumn::Prihod, QStringLiteral("12,50"));
    EXPECT_TRUE(KasaBook::wantsDate(0, QStringLiteral(" ")));
    EXPECT_FALSE(book.writeRow(0, QStringLiteral(" ")));
    EXPECT_EQ(KasaTable().count(), 0);
    // Typed back to nothing, the row is empty again.
    KasaBook::typed(0, KasaColumn::Prihod, QString());
    EXPECT_FALSE(KasaBook::wantsDate(0, QString()));
    KasaBook::typed(0, KasaColumn::Prihod, QStringLiteral("12,50"));

    KasaBook::typed(0, KasaColumn::DocNo, QStringLiteral("  ПКО-7 "));
    EXPECT_TRUE(KasaBook::wantsDate(0, QString()));
    EXPECT_FALSE(KasaBook::wantsDate(0, QStringLiteral("5/3/08")));
    EXPECT_TRUE(book.writeRow(0, QStringLiteral("5/3/08")));
    const auto stored = KasaTable().read(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->DocNo.full(), QStringLiteral("ПКО-7       "));
    EXPECT_EQ(stored->DocDate, QDateTime(QDate(2008, 3, 5), QTime(0, 0)));
    EXPECT_EQ(stored->Prihod, Currency::fromUnits(12, 5000));
    EXPECT_EQ(book.countText(), QStringLiteral(" 1 "));
    // As stored, the row has nothing new to write.
    EXPECT_FALSE(book.writeRow(0, QStringLiteral("05.03.2008")));

    // A text that is no date writes nothing and leaves the date as it was; so does an emptied
    // cell in a row typed into.
    KasaBook::typed(0, KasaColumn::DocNo, QStringLiteral("ПКО-8"));
    for (const QString& typed :
         {QStringLiteral("утре"), QStringLiteral("01120226"), QStringLiteral(" ")}) {
        EXPECT_FALSE(book.writeRow(0, typed));
        EXPECT_EQ(KasaTable().read(1)->DocNo.trimmed(), QStringLiteral("ПКО-7"));
        EXPECT_EQ(KasaTable().read(1)->DocDate, QDateTime(QDate(2008, 3, 5), QTime(0, 0)));
    }
    EXPECT_TRUE(KasaBook::wantsDate(0, QStringLiteral(" ")));
    // A new row is not written while its date cell holds such a text, and is once it reads.
    KasaBook::typed(1, KasaColumn::Note, QStringLiteral("наем"));
    EXPECT_FALSE(book.writeRow(1, QStringLiteral("31.02.2008")));
    EXPECT_EQ(KasaTable().count(), 1);
    // The row is in no way written; of a stored row, what is not written is its change.
    EXPECT_EQ(KasaBook::heldMessage(1, KasaColumn::DocDate, QStringLiteral("31.02.2008")),
              QStringLiteral("Ред 2 от екрана на касовата книга не е записан.\r\n") +
                  documents::NoDateMessage(QStringLiteral("Дата"), QStringLiteral("31.02.2008")));
    EXPECT_TRUE(book.writeRow(1, QStringLiteral("01.03.2008")));
    EXPECT_EQ(KasaTable().count(), 2);

    // A row stored without a date, walked through untouched, wants nothing; typed into, it
    // wants a date like any other.
    KasaTable().write(row(5));
    ReadKasaPage(5);
    EXPECT_FALSE(KasaBook::wantsDate(0, QStringLiteral(" ")));
    EXPECT_FALSE(book.writeRow(0, QStringLiteral(" ")));
    KasaBook::typed(0, KasaColumn::Note, QStringLiteral("поправен"));
    EXPECT_TRUE(KasaBook::wantsDate(0, QStringLiteral(" ")));
    EXPECT_EQ(KasaBook::heldMessage(0, KasaColumn::DocDate, QStringLiteral(" ")),
              QStringLiteral("Промяната на ред 1 от екрана на касовата книга не е записана.\r\n"
                             "Полето „Дата“ е празно.\r\nВъведете датата във вида дд.мм.гггг."));
}

TEST_F(KasaBookTest, AStoredDateAndTimeIsReadAndWrittenBackAsItStands) {
    // 03:30 on 30.03.2008 never happened in Sofia (the clocks went from 03:00 to 04:00): a
    // local date and time would move it; the stored text must not move.
    KasaTable().open();
    for (const char* text : {"2008-03-05", "2008-03-15 10:30:15", "2008-03-30 03:30:00",
                             "2008-10-26 03:30:00", "1899-12-30"}) {
        core::mainDatabase().connection().exec(
            QStringLiteral("INSERT OR REPLACE INTO KasaTable (kod, DocDate) VALUES (1, '%1')")
                .arg(QString::fromLatin1(text)));
        auto stored = KasaTable().read(1);
        ASSERT_TRUE(stored) << text;
        KasaTable().write(*stored);
        storage::Statement st = core::mainDatabase().connection().prepare(
            QStringLiteral("SELECT DocDate FROM KasaTable WHERE kod = 1"));
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.text(0), QString::fromLatin1(text));
        ReadKasaPage(1);
        EXPECT_EQ(KasaPage[1].DocDate.date(), QDate::fromString(QString::fromLatin1(text).left(10),
                                                                QStringLiteral("yyyy-MM-dd")));
    }
}

TEST_F(KasaBookTest, AnEmptyTableEmptiesThePageSoADeletedLastRowStaysDeleted) {
    KasaTable().write(row(1, QDate(2008, 3, 1), 10));
    book.load();
    KasaBook::makeNumbers();
    EXPECT_TRUE(book.deleteRow(0));
    EXPECT_EQ(book.count(), 0);
    EXPECT_EQ(page(), numbers(1, 0));
    KasaBook::makeNumbers();
    EXPECT_EQ(KasaBook::shownText(0, KasaColumn::Note), QString());
    // Leaving the emptied row writes nothing back.
    EXPECT_FALSE(book.writeRow(0, {}));
    EXPECT_EQ(KasaTable().count(), 0);
}

TEST_F(KasaBookTest, DeletingTheTopRowBringsTheNextOneUp) {
    store(1, 5);
    book.load();
    EXPECT_TRUE(book.deleteRow(0));
    EXPECT_EQ(page(), numbers(2, 5));
    EXPECT_TRUE(book.deleteRow(1)); // row 3: the top row stays, the gap closes
    EXPECT_EQ(page(), (std::vector<std::int32_t>{2, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0,
                                                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    KasaBook::makeNumbers();
    EXPECT_FALSE(book.deleteRow(5)); // a row never written
}

TEST_F(KasaBookTest, NewShowsTheLastRowAlone) {
    store(1, 25);
    book.load();
    book.newRow();
    EXPECT_EQ(page(), numbers(25, 25));
}

TEST_F(KasaBookTest, APostingWritesThePendingRowFirstThenTakesTheNextNumber) {
    store(1, 3);
    book.load();
    KasaBook::makeNumbers();
    // Row 4 is typed on the open screen and not yet written; its number is the one the
    // posting would otherwise take.
    KasaBook::typed(3, KasaColumn::Note, QStringLiteral("ръчно"));
    bool refreshed = false;
    SetKasaScreen({.writePending =
                       [&] {
                           book.writeRow(3, QStringLiteral("14.03.2008"));
                           return std::int32_t(0);
                       },
                   .refresh = [&] { refreshed = true; }});
    ASSERT_TRUE(KasaOpen());
    PostCashOrder(QStringLiteral("Отразява прихода в касовата книга"), 12,
                  QStringLiteral("Иван Петров Иванов от село Горно Нанадолнище"),
                  Currency::fromUnits(250), Currency());
    EXPECT_TRUE(refreshed);
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(door.messages()[0].defaultButton, ui::Answer::Ok);
    EXPECT_EQ(KasaTable().read(4)->Note.trimmed(), QStringLiteral("ръчно"));
    const auto posted = KasaTable().read(5);
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->DocNo.full(), QStringLiteral("12          "));
    EXPECT_EQ(posted->DocDate, QDateTime(QDate(2008, 3, 15), QTime(10, 30, 15)));
    EXPECT_EQ(posted->Note.full(), QStringLiteral("Иван Петров Иванов от село Гор"));
    EXPECT_EQ(posted->Prihod, Currency::fromUnits(250));
    EXPECT_EQ(posted->Razhod, Currency());

    // Cancel at the question: the cash book is not touched.
    door.answer({ui::Answer::Cancel});
    PostCashOrder(QStringLiteral("?"), 13, QStringLiteral("x"), Currency(), Currency::fromUnits(1));
    EXPECT_EQ(KasaTable().count(), 5);
}

TEST_F(KasaBookTest, APostingPassesTheNumberARowHeldOnTheScreenKeeps) {
    store(1, 3);
    // Rows 4 and 6 held back on the screen, never stored.
    SetKasaScreen({.writePending = [] { return std::int32_t(6); }, .refresh = [] {}});
    PostCashOrder(QStringLiteral("?"), 9, QStringLiteral("Петров"), Currency::fromUnits(1),
                  Currency());
    EXPECT_EQ(KasaTable().count(), 4);
    ASSERT_TRUE(KasaTable().read(7));
    EXPECT_EQ(KasaTable().read(7)->Note.trimmed(), QStringLiteral("Петров"));
    // Held numbers below the greatest stored one change nothing.
    SetKasaScreen({.writePending = [] { return std::int32_t(2); }, .refresh = [] {}});
    PostCashOrder(QStringLiteral("?"), 10, QStringLiteral("Иванов"), Currency::fromUnits(1),
                  Currency());
    EXPECT_TRUE(KasaTable().read(8));
}

TEST_F(KasaBookTest, HeldRowsGoBackIntoThePageReadAgainUnderTheirOwnNumbers) {
    store(1, 3);
    KasaTable().write(row(6, QDate(2008, 3, 1)));
    ReadKasaPage(1);
    KasaRow typedOver = row(2, QDate(2008, 3, 1));
    typedOver.Note = QStringLiteral("поправен");
    KasaRow fresh = row(4);
    fresh.Note = QStringLiteral("нов");
    KasaRow last = row(9);
    KasaBook::keepRows({typedOver, fresh, last});
    EXPECT_EQ(page(), (std::vector<std::int32_t>{1, 2, 3, 4, 6, 9, 0, 0, 0, 0, 0,
                                                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(KasaPage[2].Note.trimmed(), QStringLiteral("поправен"));
    EXPECT_EQ(KasaPage[4].Note.trimmed(), QStringLiteral("нов"));
    // A full page lets its last element, read beyond the grid, go.
    store(10, 40);
    ReadKasaPage(10);
    KasaRow between = row(0);
    between.Kod = 9;
    KasaBook::keepRows({between});
    std::vector<std::int32_t> expected{9};
    for (std::int32_t k = 10; k < 30; ++k) {
        expected.push_back(k);
    }
    EXPECT_EQ(page(), expected);
}

TEST_F(KasaBookTest, ADateCellReadsAsTypedOrAsTheDateItShowsFromTheFile) {
    // 1905 lies outside the years typed dates are read in.
    KasaRow old = row(1, QDate(1905, 5, 1));
    KasaPage[1] = old;
    EXPECT_EQ(KasaBook::dateOf(0, QStringLiteral("01.05.1905")), QDate(1905, 5, 1));
    EXPECT_EQ(KasaBook::dateOf(0, QStringLiteral(" 01.05.1905 ")), QDate(1905, 5, 1));
    EXPECT_FALSE(KasaBook::dateOf(0, QStringLiteral("02.05.1905")));
    EXPECT_FALSE(KasaBook::dateOf(0, QStringLiteral("31.02.2008")));
    EXPECT_EQ(KasaBook::dateOf(0, QStringLiteral("01122026")), QDate(2026, 12, 1));
    EXPECT_EQ(KasaBook::dateOf(0, QString()), storage::zeroDate());
    // Written as it stands: the stored date keeps its time of day.
    KasaPage[1].DocDate = QDateTime(QDate(1905, 5, 1), QTime(9, 5));
    EXPECT_TRUE(book.writeRow(0, QStringLiteral("01.05.1905")));
    EXPECT_EQ(KasaTable().read(1)->DocDate, QDateTime(QDate(1905, 5, 1), QTime(9, 5)));
}

TEST_F(KasaBookTest, APostingOnAnEmptyBookIsRowOne) {
    PostCashOrder(QStringLiteral("?"), 3, QStringLiteral("Петров"), Currency(),
                  Currency::fromUnits(7));
    ASSERT_TRUE(KasaTable().read(1));
    EXPECT_EQ(KasaTable().read(1)->Razhod, Currency::fromUnits(7));
}

TEST_F(KasaBookTest, TheDateSortKeepsTheOrderOfEqualDatesAndPutsUndatedRowsFirst) {
    KasaTable().write(row(1, QDate(2008, 3, 5)));
    KasaTable().write(row(2, QDate(2008, 3, 1)));
    KasaTable().write(row(4, QDate(2008, 3, 5)));
    KasaTable().write(row(7));
    KasaRow posted = row(9, QDate(2008, 3, 1));
    posted.DocDate.setTime(QTime(9, 0)); // a posting's time of day comes after the bare date
    KasaTable().write(posted);
    book.sortByDate();
    std::vector<QString> notes;
    for (const KasaRow& r : all()) {
        notes.push_back(r.Note.trimmed());
    }
    EXPECT_EQ(notes, (std::vector<QString>{"ред 7", "ред 2", "ред 9", "ред 1", "ред 4"}));
    EXPECT_EQ(all().back().Kod, 5);
    EXPECT_EQ(page(), numbers(1, 5));
    EXPECT_TRUE(KasaTable().connection().indexExists(QStringLiteral("KasaIndex")));
}

TEST_F(KasaBookTest, TheBalanceRowCarriesIncomeLessExpenseAndTheLatestDate) {
    EXPECT_EQ(KasaBalanceRow(QDate(2008, 3, 15)).DocDate.date(), QDate(2008, 3, 15));
    EXPECT_EQ(KasaBalanceRow(QDate(2008, 3, 15)).Prihod, Currency());
    KasaTable().write(row(1, QDate(2008, 2, 10), 100));
    KasaTable().write(row(2, QDate(2008, 2, 28), 0, 150));
    KasaTable().write(row(3, {}, 20));
    const KasaRow balance = KasaBalanceRow(QDate(2008, 3, 15));
    EXPECT_EQ(balance.Kod, 1);
    EXPECT_EQ(balance.DocNo.trimmed(), QStringLiteral("0"));
    EXPECT_EQ(balance.Note.trimmed(), QStringLiteral("Салдо"));
    EXPECT_EQ(balance.Prihod, Currency::fromUnits(-30)); // a negative balance stays income
    EXPECT_EQ(balance.Razhod, Currency());
    EXPECT_EQ(balance.DocDate, QDateTime(QDate(2008, 2, 28), QTime(0, 0)));
}

TEST_F(KasaBookTest, ClosingKeepsDatedBackupsAndLeavesTheBalanceRowAlone) {
    KasaTable().write(row(1, QDate(2008, 2, 10), 100));
    KasaTable().write(row(2, QDate(2008, 2, 28), 0, 40));
    core::EnsureSprDatabase();
    book.load();
    book.closePeriod();
    const auto rows = all();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Prihod, Currency::fromUnits(60));
    EXPECT_EQ(rows[0].DocDate.date(), QDate(2008, 2, 28));
    EXPECT_EQ(book.countText(), QStringLiteral(" 1 "));
    EXPECT_EQ(page(), numbers(1, 1));

    const QString backup = folder.file(QStringLiteral("Tandril.20080315-103015.BAK"));
    EXPECT_TRUE(QFileInfo::exists(backup));
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Lumbrat.20080315-103015.BAK"))));
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.texts().front(), QStringLiteral("Създадено е архивно копие ") + backup);

    // The backup holds the closed rows; a second closing in the same second keeps it.
    {
        const QString main = core::MainDbPath;
        core::CloseDatabases();
        core::MainDbPath = backup;
        EXPECT_EQ(KasaTable().count(), 2);
        core::CloseDatabases();
        core::MainDbPath = main;
    }
    book.closePeriod();
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Tandril.20080315-103015-2.BAK"))));
    ASSERT_EQ(all().size(), 1u);
    EXPECT_EQ(all()[0].Prihod, Currency::fromUnits(60));
}

TEST_F(KasaBookTest, AFailedBackupStopsTheClosingAndLeavesEveryRow) {
    store(1, 4);
    book.load();
    files::setStepHook(
        [](const QString& step) { return !step.startsWith(QStringLiteral("copy ")); });
    book.closePeriod();
    files::setStepHook({});
    EXPECT_EQ(all().size(), 4u);
    // One box, naming the backup that could not be written and saying nothing was changed.
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_TRUE(door.messages()[0].text.contains(QStringLiteral(".BAK“")))
        << door.messages()[0].text.toStdString();
    EXPECT_TRUE(door.messages()[0].text.contains(
        QStringLiteral("Касовата книга не е приключена; нищо не е променено.")))
        << door.messages()[0].text.toStdString();
}

// The pack put the main file in place, then failed on the reports file: the box says so, names
// the backup that holds the book and claims no more than is true.
TEST_F(KasaBookTest, AClosingStoppedAfterTheMainFileWasPackedNamesItsBackup) {
    store(1, 4);
    core::EnsureSprDatabase();
    book.load();
    const QString failing = QStringLiteral("rename ") + core::SprDbPath + QStringLiteral(".pack");
    files::setStepHook([&failing](const QString& step) { return !step.startsWith(failing); });
    book.closePeriod();
    files::setStepHook({});
    EXPECT_EQ(all().size(), 4u);
    const QString backup = folder.file(QStringLiteral("Tandril.20080315-103015.BAK"));
    ASSERT_EQ(door.messages().size(), 1u);
    const QString& text = door.messages()[0].text;
    for (const QString& said :
         {QStringLiteral("Файлът „%1“ е пакетиран; архивното му копие е „%2“.")
              .arg(core::MainDbPath, backup),
          QStringLiteral("Файлът „%1“ не е променен.").arg(core::SprDbPath),
          QStringLiteral("Касовата книга не е приключена; нищо в нея не е изтрито. Архивното "
                         "копие „%1“ пази данните.")
              .arg(backup)}) {
        EXPECT_TRUE(text.contains(said)) << text.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("нищо не е променено"))) << text.toStdString();
}

} // namespace
} // namespace tandril::cash_desk
