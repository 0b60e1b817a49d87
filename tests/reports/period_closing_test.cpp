// The period closing without its window: the date of a stored date text, the rows each cutoff
// takes (undated ones always, unreadable ones never), the question and Cancel, the dated
// backups that come before any deletion, and the compaction of the reports file.
#include "support/document_store_checks.h"
#include "support/fixed_clock.h"
#include "support/refused_writes.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "documents/budget_payment/bpln_record.h"
#include "documents/budget_transfer/plnb_record.h"
#include "documents/credit_transfer/pln_record.h"
#include "platform/files.h"
#include "platform/regional.h"
#include "platform/storage/dates.h"
#include "reports/period_closing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tandril::reports {
namespace {

using documents::BPlnDocument;
using documents::BPlnDocuments;
using documents::DocumentKind;
using documents::PlnBDocument;
using documents::PlnBDocuments;
using documents::PlnDocument;
using documents::PlnDocuments;

// A file that cannot be opened gives the same empty array as an empty file, so the caller compares
// contents and gets no sign of a failed open.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// SetDate has three outcomes: a date, the zero date for an empty or all-blank text, and nullopt
// for a text that is there but names no day. Outer blanks, the case of the month and a missing
// leading zero make no difference, while "31 февруари 2008 г." and "32.01.2008" give nullopt
// because no such day exists. The last two outcomes must stay apart, since a row without a date is
// deleted at a closing and an unreadable one is kept.
TEST(SetDate, ReadsLongShortBlankAndUnreadableTexts) {
    const struct {
        const char* text;
        std::optional<QDate> date;
    } cases[] = {
        {"31 декември 2008 г.", QDate(2008, 12, 31)},
        {"  01 януари 2009 г.  ", QDate(2009, 1, 1)},
        {"05 МАРТ 2008 г.", QDate(2008, 3, 5)},
        {"5 март 2008 г.", QDate(2008, 3, 5)},
        {"05.03.2008", QDate(2008, 3, 5)},
        {"", storage::zeroDate()},
        {"                                   ", storage::zeroDate()},
        // Not blank and no date: never mistaken for a document without a date.
        {"31 февруари 2008 г.", std::nullopt},
        {"неясна дата", std::nullopt},
        {"12", std::nullopt},
        {"32.01.2008", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SetDate(QString::fromUtf8(c.text)), c.date) << c.text;
    }
}

// The cutoff day itself is included: with 31.12.2008 a row of that day is GoesDated and one of
// 01.01.2009 Stays. The rule decides how the stored text is read, so "31/12/2008" under
// DateRule::Date is unreadable and Stays, although the same day written in the expected form would
// go.
TEST(FateAt, TakesUndatedRowsAlwaysAndUnreadableOnesNever) {
    using documents::DateRule;
    const QDate cutoff(2008, 12, 31);
    // The zero date as a cutoff stands for no cutoff and is not compared like a day. The row of
    // 1800 pins this down: it lies before 1899-12-30, the stored form that counts as undated, and
    // still Stays.
    const QDate none = storage::zeroDate();
    const auto stays = ClosingFate::Stays;
    const auto dated = ClosingFate::GoesDated;
    const auto undated = ClosingFate::GoesUndated;
    const struct {
        DateRule rule;
        const char* stored;
        QDate cutoff;
        ClosingFate fate;
    } cases[] = {
        {DateRule::Date, "2008-12-31", cutoff, dated},
        {DateRule::Date, "2009-01-01", cutoff, stays},
        {DateRule::Date, "1899-12-30", cutoff, undated},
        {DateRule::Date, "", cutoff, undated},
        {DateRule::Date, "31/12/2008", cutoff, stays},
        {DateRule::LongDateText, "31 декември 2008 г.", cutoff, dated},
        {DateRule::LongDateText, "01 януари 2009 г.", cutoff, stays},
        {DateRule::LongDateText, "", cutoff, undated},
        {DateRule::LongDateText, "неясна дата", cutoff, stays},
        // Without a cutoff only the undated go.
        {DateRule::Date, "", none, undated},
        {DateRule::Date, "2008-12-31", none, stays},
        {DateRule::LongDateText, "01 януари 1800 г.", none, stays},
        {DateRule::LongDateText, "   ", none, undated},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FateAt(c.rule, QString::fromUtf8(c.stored), c.cutoff), c.fate)
            << c.stored << " " << c.cutoff.toString().toStdString();
    }
}

// The box may hold dots or bare digits, and a year of two or four digits: " 311208 " and
// "31.12.2008" give the same day. An impossible day such as 31.02.2008 gives the zero date, just
// as an empty box does, and ClosePeriod then removes undated rows alone.
TEST(CutoffOf, ReadsTheBoxOrGivesTheZeroDate) {
    const test::FixedClock clock(QDateTime(QDate(2009, 1, 15), QTime(9, 0)));
    EXPECT_EQ(CutoffOf(QStringLiteral("31.12.2008")), QDate(2008, 12, 31));
    EXPECT_EQ(CutoffOf(QStringLiteral(" 5.3.08 ")), QDate(2008, 3, 5));
    EXPECT_EQ(CutoffOf(QString()), storage::zeroDate());
    EXPECT_EQ(CutoffOf(QStringLiteral("31.02.2008")), storage::zeroDate());
    EXPECT_EQ(CutoffOf(QStringLiteral("31122008")), QDate(2008, 12, 31));
    EXPECT_EQ(CutoffOf(QStringLiteral(" 311208 ")), QDate(2008, 12, 31));
    EXPECT_EQ(CutoffOf(QStringLiteral("31022008")), storage::zeroDate());
}

// Each test runs against databases in its own temporary folder, with scripted answers in place of
// message boxes and a stopped clock. These helpers are members, so they are built before SetUp
// creates the main database and are still alive during TearDown. The store functions fill the
// tables, and bplnLeft and plnLeft tell by key which rows a closing left.
class PeriodClosing : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
    }
    // The hook is set outside the fixture and would carry over into the next test. Clearing it
    // here covers a test that ends before its own reset; one hook also holds a reference to a
    // local string that is gone once the test returns.
    void TearDown() override { files::setStepHook({}); }

    // The tag must match exactly. An unknown one throws, so a misspelt tag fails the test at once
    // and no wrong kind is closed by mistake.
    static DocumentKind& kind(const char* tag) {
        for (DocumentKind* k : UpkeepKinds()) {
            if (k->info().tag == QLatin1String(tag)) {
                return *k;
            }
        }
        throw std::runtime_error(tag);
    }

    // Budget payment orders in the reports file: 31.12.2008, 01.01.2009, undated.
    static void storeBudgetPayments() {
        // With the cutoff 31.12.2008 order 1 goes by its date, 3 goes as undated and 2 is left.
        // Without a cutoff 3 alone goes.
        for (const auto& [kod, date] :
             {std::pair{1, QDate(2008, 12, 31)}, std::pair{2, QDate(2009, 1, 1)},
              std::pair{3, storage::zeroDate()}}) {
            BPlnDocument d;
            d.Kod = kod;
            d.pDate = date;
            d.Poluchatel = QStringLiteral("Получател %1").arg(kod);
            BPlnDocuments().writeSpr(d);
        }
    }
    // Credit-transfer orders (their reports copies are rows of PlnTable) with long-date texts
    // for the same days, a blank one and one that reads as no date.
    static void storeCreditTransfers() {
        // The position in this list sets the key, starting at 1. A closing at 31.12.2008 takes 1
        // (on the cutoff) and 3 (blank) and leaves 2 and 4; a closing without a date takes 3 and
        // leaves 1, 2 and 4.
        const char* dates[] = {"31 декември 2008 г.", "01 януари 2009 г.", "", "неясна дата"};
        std::int32_t kod = 1;
        for (const char* date : dates) {
            PlnDocument d;
            d.Kod = kod++;
            d.pDate = QString::fromUtf8(date);
            PlnDocuments().writeSpr(d);
        }
    }
    // Reads the reports side in order of number, so the expected keys can be written as a plain
    // ascending list. The callback returns true for each row to carry the walk to the end.
    static std::vector<std::int32_t> bplnLeft() {
        std::vector<std::int32_t> out;
        BPlnDocuments().walkSpr(documents::SprOrder::Number, [&](const BPlnDocument& d) {
            out.push_back(d.Kod);
            return true;
        });
        return out;
    }
    // Reads the main side, because the reports copies of this kind are rows of the same table as
    // the working documents.
    static std::vector<std::int32_t> plnLeft() { return test::MainKeys(PlnDocuments()); }
    // The rows of a table in another copy of a database file.
    template <class F> static auto inFile(QString& path, const QString& file, F&& f) {
        // The path must be the global variable through which the databases find their file, hence
        // the reference. Closing first makes f open the other file and not reuse an open
        // connection; closing again before the path is put back keeps later reads from landing in
        // the backup. The result is returned by value because the file is closed by then.
        const QString kept = path;
        core::CloseDatabases();
        path = file;
        auto result = f();
        core::CloseDatabases();
        path = kept;
        return result;
    }

    // Declared before the door and the clock, so the folder is destroyed after them.
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    // This moment gives the dated backups their names: 15 January 2009, 09:30:05 becomes
    // 20090115-093005 in the expected file names.
    test::FixedClock clock{QDateTime(QDate(2009, 1, 15), QTime(9, 30, 5))};
};

TEST_F(PeriodClosing, CutoffTakesDatedAndUndatedRowsAndKeepsLaterAndUnreadableOnes) {
    storeBudgetPayments();
    storeCreditTransfers();
    // The script holds one answer, for the question. The closing message that follows offers no
    // choice to script.
    door.answer({ui::Answer::Ok});
    EXPECT_TRUE(ClosePeriod(QDate(2008, 12, 31), {&kind("BPln"), &kind("Pln")}));

    EXPECT_EQ(bplnLeft(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(plnLeft(), (std::vector<std::int32_t>{2, 4}));

    ASSERT_EQ(door.messages().size(), 2u);
    const ui::Message& question = door.messages()[0];
    EXPECT_EQ(question.buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(question.title, QStringLiteral("Приключва  период"));
    // With Cancel as the default button, confirming the box without choosing deletes nothing.
    EXPECT_EQ(question.defaultButton, ui::Answer::Cancel);
    // The first number of each line is the total and includes the undated: one order dated on the
    // cutoff and one undated make 2, of which 1 without a date. The long paragraph warns that for
    // a shared table the working documents go as well.
    EXPECT_EQ(question.text,
              QStringLiteral("От база СПРАВКИ се изтриват документите с дата до 31.12.2008 "
                             "включително и документите без дата:\r\n"
                             "   Бюджетно Платежно Нареждане: 2 документа, от тях без дата: 1\r\n"
                             "   Преводно Нареждане за Кредитет Превод: 2 документа, от тях без "
                             "дата: 1\r\n"
                             // Only the credit transfers share their table with the working
                             // documents.
                             "Копията за справки на Преводно Нареждане за Кредитет Превод са в "
                             "таблицата на работните документи: изтриват се и работните "
                             "документи с дата до тази дата и без дата.\r\n"
                             "Преди изтриването се правят архивни копия на двете бази."));

    // The backups hold every row as it was; the message names them and what each holds.
    const QString mainBackup = folder.file(QStringLiteral("Tandril.20090115-093005.BAK"));
    // Two sorts of backup end up in the folder: this dated copy, taken before the deletion, and
    // the plain Lumbrat.BAK left by the compaction after it.
    const QString sprBackup = folder.file(QStringLiteral("Lumbrat.20090115-093005.BAK"));
    // The main file's backup is named first even though BPln leads the list of kinds. Under each
    // backup stand the kinds whose deleted rows were in that file, so a user knows which copy to
    // restore from.
    EXPECT_EQ(door.messages()[1].text,
              QStringLiteral("Изтрити от база СПРАВКИ документи с дата до 31.12.2008 "
                             "включително и без дата:\r\n"
                             "   Бюджетно Платежно Нареждане: 2 документа, от тях без дата: 1\r\n"
                             "   Преводно Нареждане за Кредитет Превод: 2 документа, от тях без "
                             "дата: 1\r\nСъздадено е архивно копие ") +
                  mainBackup +
                  QStringLiteral("\r\n   В него са изтритите документи на: Преводно Нареждане "
                                 "за Кредитет Превод\r\nСъздадено е архивно копие ") +
                  sprBackup +
                  QStringLiteral("\r\n   В него са изтритите документи на: Бюджетно Платежно "
                                 "Нареждане"));
    EXPECT_EQ(door.messages()[1].icon, ui::Icon::Information);
    EXPECT_EQ(inFile(core::MainDbPath, mainBackup, [] { return plnLeft().size(); }), 4u);
    EXPECT_EQ(inFile(core::SprDbPath, sprBackup, [] { return bplnLeft().size(); }), 3u);

    // The reports file was compacted into the Cyrillic order, its old self beside it.
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Lumbrat.BAK"))));
    // The calls to inFile left the databases closed, so this opens the compacted file afresh and
    // reads the order stored in it.
    EXPECT_EQ(core::sprDatabase().locale().collatingOrder, core::kCyrillicCollation);
}

// Several kinds, each with a document dated on the cutoff, one after it and a number of undated
// ones of its own (an empty filing date, a slip without a date): the question counts what each
// kind loses, the message after it tells what went, and the backup it names for a kind holds
// every row of the kind that went.
TEST_F(PeriodClosing, TheQuestionAndTheMessageCountEachKindAndTheNamedBackupHoldsWhatWent) {
    const QDate cutoff(2008, 12, 31);
    const std::vector<DocumentKind*> kinds = {&kind("PlnB4"), &kind("BPln"), &kind("Pln"),
                                              &kind("Isk"),   &kind("Vnos"), &kind("Raz")};
    // A kind of DateRule::Date takes the date itself, the others a long-date text that is empty
    // for the zero date. The return type is spelled out because the two branches yield different
    // types.
    const auto dateValue = [](const DocumentKind& k, const QDate& date) -> storage::ColumnValue {
        if (k.info().dateRule == documents::DateRule::Date) {
            return date;
        }
        return storage::isZeroDate(date) ? QString() : regional::longDate(date);
    };
    std::vector<std::vector<std::int32_t>> gone(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        DocumentKind& k = *kinds[i];
        const QStringList columns{k.info().dateColumn};
        // Key 1 falls on the cutoff and must go, key 2 falls a day later and must be the one row
        // left.
        k.reportsTable().writeValues(1, columns, {dateValue(k, cutoff)});
        k.reportsTable().writeValues(2, columns, {dateValue(k, cutoff.addDays(1))});
        gone[i] = {1};
        // The position of the kind sets how many undated rows it gets, from 0 to 2. For i = 2 keys
        // 3 and 4 are written, so gone is {1, 3, 4} and the line reads 3 documents, 2 undated. For
        // i = 0 the loop does not run and the singular "1 документ" is tested.
        for (std::int32_t kod = 3; kod < 3 + std::int32_t(i % 3); ++kod) {
            k.reportsTable().writeValues(kod, columns, {dateValue(k, storage::zeroDate())});
            gone[i].push_back(kod);
        }
    }
    door.answer({ui::Answer::Ok});
    ASSERT_TRUE(ClosePeriod(cutoff, kinds));
    ASSERT_EQ(door.texts().size(), 2);
    const QString question = door.texts()[0];
    const QString closed = door.texts()[1];
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The line ends on both sides make the match cover a whole line; without them a caption or
        // a number could match inside a longer one.
        const QString line =
            QStringLiteral("\r\n   %1: %2, от тях без дата: %3\r\n")
                .arg(kinds[i]->info().upkeep.caption,
                     gone[i].size() == 1 ? QStringLiteral("1 документ")
                                         : QStringLiteral("%1 документа").arg(gone[i].size()))
                .arg(i % 3);
        EXPECT_TRUE(question.contains(line)) << line.toStdString() << question.toStdString();
        EXPECT_TRUE(closed.contains(line)) << line.toStdString() << closed.toStdString();
        EXPECT_EQ(kinds[i]->reportsTable().count(), 1);
    }
    // The kinds appear in the order they were passed in. BPln is absent because its reports rows
    // are in a table of the reports file.
    EXPECT_TRUE(question.contains(
        QStringLiteral("Копията за справки на Преводно Нареждане4 от/към Бюджета, Преводно "
                       "Нареждане за Кредитет Превод, Преводно Нареждане за Директен Дебит, "
                       "Вносна Бележка, Нареждане-Разписка са в таблицата на работните "
                       "документи: изтриват се и работните документи с дата до тази дата и без "
                       "дата.")));

    // Each kind's deleted rows are in the backup the message names for it.
    const QStringList lines = closed.split(QStringLiteral("\r\n"));
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const QString caption = kinds[i]->info().upkeep.caption;
        QString backup;
        for (int l = 0; l + 1 < lines.size(); ++l) {
            // A backup is told by two lines, its path and then the kinds it holds, hence the look
            // at l + 1 and the loop bound. The list is cut at its commas and compared caption by
            // caption, since a substring search could take one caption for part of another.
            if (lines[l].startsWith(QStringLiteral("Създадено е архивно копие ")) &&
                lines[l + 1].startsWith(QStringLiteral("   В него са изтритите документи на: ")) &&
                lines[l + 1]
                    .split(QStringLiteral(": "))
                    .last()
                    .split(QStringLiteral(", "))
                    .contains(caption)) {
                backup = lines[l].mid(QStringLiteral("Създадено е архивно копие ").size());
            }
        }
        ASSERT_FALSE(backup.isEmpty()) << caption.toStdString() << closed.toStdString();
        // A reference and not a copy: inFile has to change the global path itself for the kind's
        // table to be read from the backup.
        QString& path = kinds[i]->reportsShareMainTable() ? core::MainDbPath : core::SprDbPath;
        const auto held = inFile(path, backup, [&] {
            std::vector<std::int32_t> keys;
            // Looks up the deleted keys alone; key 2 is still in the live table and is not asked
            // for. One missing key makes held shorter than gone.
            for (std::int32_t kod : gone[i]) {
                if (kinds[i]->reportsTable().contains(kod)) {
                    keys.push_back(kod);
                }
            }
            return keys;
        });
        EXPECT_EQ(held, gone[i]) << caption.toStdString();
    }
}

// The same order is written to both files under key 1. This kind has a reports table of its own,
// so the working copy must survive and the question must not warn about working documents.
TEST_F(PeriodClosing, TheBudgetTransferKindDeletesFromTheReportsFileOnly) {
    PlnBDocument d;
    d.Kod = 1;
    d.pDate = QStringLiteral("05 март 2008 г.");
    PlnBDocuments().write(d);
    PlnBDocuments().writeSpr(d);
    door.answer({ui::Answer::Ok});
    EXPECT_TRUE(ClosePeriod(QDate(2008, 12, 31), {&kind("PlnB")}));
    EXPECT_FALSE(PlnBDocuments().readSpr(1).has_value());
    EXPECT_TRUE(PlnBDocuments().read(1).has_value());
    EXPECT_FALSE(door.messages()[0].text.contains(QStringLiteral("работните документи")));
}

TEST_F(PeriodClosing, NoDateTakesOnlyTheUndatedAndTheQuestionSaysSo) {
    storeBudgetPayments();
    storeCreditTransfers();
    door.answer({ui::Answer::Ok});
    // An empty box gives the zero date, so the rows on and after 31.12.2008 stay alike. All the
    // upkeep kinds are passed, and those without rows are still listed, with a count of 0.
    EXPECT_TRUE(ClosePeriod(CutoffOf(QString()), UpkeepKinds()));
    EXPECT_EQ(bplnLeft(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(plnLeft(), (std::vector<std::int32_t>{1, 2, 4}));
    ASSERT_EQ(door.texts().size(), 2);
    EXPECT_TRUE(door.texts().front().startsWith(
        QStringLiteral("Не е посочена дата: от база СПРАВКИ се изтриват само документите без "
                       "дата:\r\n   Преводно Нареждане от/към Бюджета: 0 документа без дата\r\n")));
    EXPECT_TRUE(door.texts().front().contains(
        QStringLiteral("\r\n   Бюджетно Платежно Нареждане: 1 документ без дата\r\n")));
    EXPECT_TRUE(door.texts().front().contains(QStringLiteral("работните документи без дата.")));
    EXPECT_TRUE(door.texts()[1].startsWith(
        QStringLiteral("Изтрити от база СПРАВКИ документи без дата:\r\n")));
    EXPECT_TRUE(door.texts()[1].contains(
        QStringLiteral("\r\n   Преводно Нареждане за Кредитет Превод: 1 документ без дата\r\n")));
}

TEST_F(PeriodClosing, CancelAndAFailedBackupLeaveEveryRow) {
    storeBudgetPayments();
    storeCreditTransfers();
    const std::vector<DocumentKind*> kinds = {&kind("BPln"), &kind("Pln")};

    door.answer({ui::Answer::Cancel});
    EXPECT_FALSE(ClosePeriod(QDate(2008, 12, 31), kinds));
    EXPECT_EQ(door.messages().size(), 1u);

    // Forgets the messages of the cancelled round, so the counts below belong to the second round
    // alone.
    door.clear();
    // A hook that returns false makes the step fail. Steps that begin with "copy " are refused
    // here, which stops the backup before any row is deleted.
    files::setStepHook(
        [](const QString& step) { return !step.startsWith(QStringLiteral("copy ")); });
    door.answer({ui::Answer::Ok});
    EXPECT_FALSE(ClosePeriod(QDate(2008, 12, 31), kinds));
    files::setStepHook({});
    ASSERT_EQ(door.messages().size(), 2u); // the question, the error
    EXPECT_TRUE(door.texts()[1].contains(QStringLiteral("Архивното копие")));

    // Checked once for both rounds: a loss in either the cancelled or the failed closing would
    // show here.
    EXPECT_EQ(bplnLeft().size(), 3u);
    EXPECT_EQ(plnLeft().size(), 4u);
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Tandril.20090115-093005.BAK"))));
}

// The pack before the closing put the main file in place, then failed on the reports file:
// nothing is deleted, and the box says what became of each file and where the main file's
// backup is.
TEST_F(PeriodClosing, APackStoppedAfterTheMainFileSaysWhatBecameOfEachFile) {
    storeBudgetPayments();
    storeCreditTransfers();
    // The step text starts with the operation and the path, so this prefix picks out the moment
    // the packed reports file would replace the old one. The same step for the main file has
    // another path and goes through.
    const QString failing = QStringLiteral("rename ") + core::SprDbPath + QStringLiteral(".pack");
    files::setStepHook([&failing](const QString& step) { return !step.startsWith(failing); });
    door.answer({ui::Answer::Ok});
    EXPECT_FALSE(ClosePeriod(QDate(2008, 12, 31), {&kind("BPln"), &kind("Pln")}));
    files::setStepHook({});
    EXPECT_EQ(bplnLeft().size(), 3u);
    EXPECT_EQ(plnLeft().size(), 4u);
    const QStringList texts = door.texts();
    ASSERT_GE(texts.size(), 2) << texts.join(u'|').toStdString();
    const QString backup = folder.file(QStringLiteral("Tandril.20090115-093005.BAK"));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Файлът „%1“ е пакетиран; архивното му копие е "
                                                 "„%2“.")
                                      .arg(core::MainDbPath, backup)))
        << texts[1].toStdString();
    EXPECT_TRUE(
        texts[1].contains(QStringLiteral("Файлът „%1“ не е променен.").arg(core::SprDbPath)))
        << texts[1].toStdString();
    // The general text that nothing was changed would be untrue here, because the main file has
    // already been replaced by its packed form.
    EXPECT_FALSE(texts[1].contains(storage::nothingChanged())) << texts[1].toStdString();
}

TEST_F(PeriodClosing, AReportsFileThatCannotBeOpenedActsOnNothing) {
    storeCreditTransfers();
    core::CloseDatabases();
    {
        // The inner scope closes the file, which writes out the buffered text before ClosePeriod
        // opens it. The databases were closed first, so no connection holds the old content.
        QFile spr(core::SprDbPath);
        ASSERT_TRUE(spr.open(QIODevice::WriteOnly | QIODevice::Truncate));
        spr.write("not a database at all, only some text to fill a page");
    }
    const QByteArray mainBefore = fileBytes(core::MainDbPath);
    // Ok is scripted so that the refusal cannot be put down to a cancelled question.
    door.answer({ui::Answer::Ok});
    EXPECT_FALSE(ClosePeriod(QDate(2008, 12, 31), {&kind("BPln"), &kind("Pln")}));
    // The main file is neither compacted nor backed up: nothing at all was done.
    EXPECT_EQ(fileBytes(core::MainDbPath), mainBefore);
    EXPECT_TRUE(QDir(QFileInfo(core::MainDbPath).absolutePath())
                    .entryList({QStringLiteral("*.BAK"), QStringLiteral("*.pack")}, QDir::Files)
                    .isEmpty());
    EXPECT_EQ(plnLeft().size(), 4u);
}

TEST_F(PeriodClosing, AReportsTableThatRefusesToOpenStopsTheClosingBeforeItAsks) {
    storeCreditTransfers();
    // Repeated numbers in the reports file's table with its key index gone: the open refuses.
    PlnBDocument d;
    d.Kod = 1;
    PlnBDocuments().writeSpr(d);
    storage::Connection& spr = core::sprDatabase().connection();
    spr.exec(QStringLiteral("DROP INDEX \"PlnBIndex\""));
    spr.exec(QStringLiteral("INSERT INTO \"PlnBTable\" (\"kod\") VALUES (1)"));
    // Closing forces ClosePeriod to open the table anew and so to meet the repeated key.
    core::CloseDatabases();

    door.answer({ui::Answer::Ok});
    EXPECT_FALSE(ClosePeriod(QDate(2008, 12, 31), {&kind("PlnB"), &kind("Pln")}));
    // No question came up, so the scripted Ok is left over and is taken back.
    door.dropAnswers();
    EXPECT_EQ(plnLeft().size(), 4u);
    // The count before the question cannot read the table: nothing asked, nothing backed up.
    const QStringList texts = door.texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("3022: ")));
    EXPECT_TRUE(texts[0].contains(storage::nothingChanged()));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Tandril.20090115-093005.BAK"))));
    // Counts by plain SQL on the connection, because the store refuses to open this table. Both
    // rows with key 1 must still be there.
    storage::Statement count =
        core::sprDatabase().connection().prepare(QStringLiteral("SELECT count(*) FROM PlnBTable"));
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.int64(0), 2);
}

TEST_F(PeriodClosing, ADeletionThatFailsHalfwayKeepsEveryRowOfItsKind) {
    storeCreditTransfers();
    // Orders 1 (dated on the cutoff) and 3 (undated) go; the disk fails on the second.
    test::TriggersAllowed triggers;
    // RAISE(ABORT) undoes the statement that fired the trigger and leaves earlier statements of a
    // transaction in place. Order 1 therefore comes back only if the deletion of the whole kind is
    // rolled back.
    core::mainDatabase().connection().exec(
        QStringLiteral("CREATE TRIGGER fail_on_three BEFORE DELETE ON PlnTable "
                       "WHEN old.kod = 3 BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    core::CloseDatabases();
    door.answer({ui::Answer::Ok});
    EXPECT_FALSE(ClosePeriod(QDate(2008, 12, 31), {&kind("Pln")}));
    EXPECT_EQ(plnLeft(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    const QStringList texts = door.texts();
    ASSERT_EQ(texts.size(), 3); // the question, the error, the backups
    // The backups were finished before the deletion failed, so the user is still told where they
    // are.
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Създадено е архивно копие ")));
}

// No answer is scripted because no question is asked. Orders 1 and 3 would fall under this cutoff,
// yet they stay, and the backup named is the undated one from the compaction.
TEST_F(PeriodClosing, NothingTickedOnlyCompactsTheReportsFile) {
    storeCreditTransfers();
    EXPECT_TRUE(ClosePeriod(QDate(2008, 12, 31), {}));
    EXPECT_EQ(plnLeft().size(), 4u);
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Създадено е архивно копие ") +
                                        folder.file(QStringLiteral("Lumbrat.BAK"))});
}

// The order matters beyond the screens: the question lists the kinds in the order it is given
// them, and the closing without a date expects the line of PlnB first.
TEST_F(PeriodClosing, TheKindsInTheOrderOfTheScreens) {
    QStringList tags;
    for (const DocumentKind* k : UpkeepKinds()) {
        tags << k->info().tag;
    }
    EXPECT_EQ(tags,
              (QStringList{"PlnB", "PlnB4", "BPln", "Pln", "Isk", "Vnos", "Raz", "PKO", "RKO"}));
}

} // namespace
} // namespace tandril::reports
