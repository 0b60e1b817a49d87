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

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

TEST(DatedUpTo, TakesUndatedRowsAlwaysAndUnreadableOnesNever) {
    using documents::DateRule;
    const QDate cutoff(2008, 12, 31);
    const QDate none = storage::zeroDate();
    const struct {
        DateRule rule;
        const char* stored;
        QDate cutoff;
        bool goes;
    } cases[] = {
        {DateRule::Date, "2008-12-31", cutoff, true},
        {DateRule::Date, "2009-01-01", cutoff, false},
        {DateRule::Date, "1899-12-30", cutoff, true},
        {DateRule::Date, "", cutoff, true},
        {DateRule::Date, "31/12/2008", cutoff, false},
        {DateRule::LongDateText, "31 декември 2008 г.", cutoff, true},
        {DateRule::LongDateText, "01 януари 2009 г.", cutoff, false},
        {DateRule::LongDateText, "", cutoff, true},
        {DateRule::LongDateText, "неясна дата", cutoff, false},
        // Without a cutoff only the undated go.
        {DateRule::Date, "", none, true},
        {DateRule::Date, "2008-12-31", none, false},
        {DateRule::LongDateText, "01 януари 1800 г.", none, false},
        {DateRule::LongDateText, "   ", none, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DatedUpTo(c.rule, QString::fromUtf8(c.stored), c.cutoff), c.goes)
            << c.stored << " " << c.cutoff.toString().toStdString();
    }
}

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

class PeriodClosing : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
    }
    void TearDown() override { files::setStepHook({}); }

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
        const char* dates[] = {"31 декември 2008 г.", "01 януари 2009 г.", "", "неясна дата"};
        std::int32_t kod = 1;
        for (const char* date : dates) {
            PlnDocument d;
            d.Kod = kod++;
            d.pDate = QString::fromUtf8(date);
            PlnDocuments().writeSpr(d);
        }
    }
    static std::vector<std::int32_t> bplnLeft() {
        std::vector<std::int32_t> out;
        BPlnDocuments().walkSpr(documents::SprOrder::Number, [&](const BPlnDocument& d) {
            out.push_back(d.Kod);
            return true;
        });
        return out;
    }
    static std::vector<std::int32_t> plnLeft() { return test::MainKeys(PlnDocuments()); }
    // The rows of a table in another copy of a database file.
    template <class F> static auto inFile(QString& path, const QString& file, F&& f) {
        const QString kept = path;
        core::CloseDatabases();
        path = file;
        auto result = f();
        core::CloseDatabases();
        path = kept;
        return result;
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    test::FixedClock clock{QDateTime(QDate(2009, 1, 15), QTime(9, 30, 5))};
};

TEST_F(PeriodClosing, CutoffTakesDatedAndUndatedRowsAndKeepsLaterAndUnreadableOnes) {
    storeBudgetPayments();
    storeCreditTransfers();
    door.answer({ui::Answer::Ok});
    EXPECT_TRUE(ClosePeriod(QDate(2008, 12, 31), {&kind("BPln"), &kind("Pln")}));

    EXPECT_EQ(bplnLeft(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(plnLeft(), (std::vector<std::int32_t>{2, 4}));

    ASSERT_EQ(door.messages().size(), 2u);
    const ui::Message& question = door.messages()[0];
    EXPECT_EQ(question.buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(question.title, QStringLiteral("Приключва  период"));
    EXPECT_EQ(question.defaultButton, ui::Answer::Cancel);
    EXPECT_TRUE(question.text.contains(QStringLiteral("до 31.12.2008 включително")));
    EXPECT_TRUE(question.text.contains(QStringLiteral("\r\n   Бюджетно Платежно Нареждане")));
    // Only the credit transfers share their table with the working documents.
    EXPECT_TRUE(question.text.contains(
        QStringLiteral("Копията за справки на Преводно Нареждане за Кредитет Превод са в "
                       "таблицата на работните документи: изтриват се и работните документи до "
                       "тази дата.")));

    // The backups hold every row as it was; the message names them.
    const QString mainBackup = folder.file(QStringLiteral("Tandril.20090115-093005.BAK"));
    const QString sprBackup = folder.file(QStringLiteral("Lumbrat.20090115-093005.BAK"));
    EXPECT_EQ(door.messages()[1].text, QStringLiteral("Създадено е архивно копие ") + mainBackup +
                                           QStringLiteral("\r\nСъздадено е архивно копие ") +
                                           sprBackup);
    EXPECT_EQ(door.messages()[1].icon, ui::Icon::Information);
    EXPECT_EQ(inFile(core::MainDbPath, mainBackup, [] { return plnLeft().size(); }), 4u);
    EXPECT_EQ(inFile(core::SprDbPath, sprBackup, [] { return bplnLeft().size(); }), 3u);

    // The reports file was compacted into the Cyrillic order, its old self beside it.
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Lumbrat.BAK"))));
    EXPECT_EQ(core::sprDatabase().locale().collatingOrder, core::kCyrillicCollation);
}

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
    EXPECT_TRUE(ClosePeriod(CutoffOf(QString()), UpkeepKinds()));
    EXPECT_EQ(bplnLeft(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(plnLeft(), (std::vector<std::int32_t>{1, 2, 4}));
    EXPECT_TRUE(door.texts().front().startsWith(
        QStringLiteral("Не е посочена дата: от база СПРАВКИ се изтриват само документите без "
                       "дата на:")));
    EXPECT_TRUE(door.texts().front().contains(QStringLiteral("работните документи без дата")));
}

TEST_F(PeriodClosing, CancelAndAFailedBackupLeaveEveryRow) {
    storeBudgetPayments();
    storeCreditTransfers();
    const std::vector<DocumentKind*> kinds = {&kind("BPln"), &kind("Pln")};

    door.answer({ui::Answer::Cancel});
    EXPECT_FALSE(ClosePeriod(QDate(2008, 12, 31), kinds));
    EXPECT_EQ(door.messages().size(), 1u);

    door.clear();
    files::setStepHook(
        [](const QString& step) { return !step.startsWith(QStringLiteral("copy ")); });
    door.answer({ui::Answer::Ok});
    EXPECT_FALSE(ClosePeriod(QDate(2008, 12, 31), kinds));
    files::setStepHook({});
    ASSERT_EQ(door.messages().size(), 2u); // the question, the error
    EXPECT_TRUE(door.texts()[1].contains(QStringLiteral("Архивното копие")));

    EXPECT_EQ(bplnLeft().size(), 3u);
    EXPECT_EQ(plnLeft().size(), 4u);
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Tandril.20090115-093005.BAK"))));
}

TEST_F(PeriodClosing, AReportsFileThatCannotBeOpenedActsOnNothing) {
    storeCreditTransfers();
    core::CloseDatabases();
    {
        QFile spr(core::SprDbPath);
        ASSERT_TRUE(spr.open(QIODevice::WriteOnly | QIODevice::Truncate));
        spr.write("not a database at all, only some text to fill a page");
    }
    const QByteArray mainBefore = fileBytes(core::MainDbPath);
    door.answer({ui::Answer::Ok});
    EXPECT_FALSE(ClosePeriod(QDate(2008, 12, 31), {&kind("BPln"), &kind("Pln")}));
    // The main file is neither compacted nor backed up: nothing at all was done.
    EXPECT_EQ(fileBytes(core::MainDbPath), mainBefore);
    EXPECT_TRUE(QDir(QFileInfo(core::MainDbPath).absolutePath())
                    .entryList({QStringLiteral("*.BAK"), QStringLiteral("*.pack")}, QDir::Files)
                    .isEmpty());
    EXPECT_EQ(plnLeft().size(), 4u);
}

TEST_F(PeriodClosing, AReportsTableThatRefusesToOpenStopsTheClosingAfterTheBackups) {
    storeCreditTransfers();
    // Repeated numbers in the reports file's table with its key index gone: the open refuses.
    PlnBDocument d;
    d.Kod = 1;
    PlnBDocuments().writeSpr(d);
    storage::Connection& spr = core::sprDatabase().connection();
    spr.exec(QStringLiteral("DROP INDEX \"PlnBIndex\""));
    spr.exec(QStringLiteral("INSERT INTO \"PlnBTable\" (\"kod\") VALUES (1)"));
    core::CloseDatabases();

    door.answer({ui::Answer::Ok});
    EXPECT_FALSE(ClosePeriod(QDate(2008, 12, 31), {&kind("PlnB"), &kind("Pln")}));
    EXPECT_EQ(plnLeft().size(), 4u);
    const QStringList texts = door.texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("3022: ")));
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Създадено е архивно копие ")));
    storage::Statement count =
        core::sprDatabase().connection().prepare(QStringLiteral("SELECT count(*) FROM PlnBTable"));
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.int64(0), 2);
}

TEST_F(PeriodClosing, ADeletionThatFailsHalfwayKeepsEveryRowOfItsKind) {
    storeCreditTransfers();
    // Orders 1 (dated on the cutoff) and 3 (undated) go; the disk fails on the second.
    test::TriggersAllowed triggers;
    core::mainDatabase().connection().exec(
        QStringLiteral("CREATE TRIGGER fail_on_three BEFORE DELETE ON PlnTable "
                       "WHEN old.kod = 3 BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    core::CloseDatabases();
    door.answer({ui::Answer::Ok});
    EXPECT_FALSE(ClosePeriod(QDate(2008, 12, 31), {&kind("Pln")}));
    EXPECT_EQ(plnLeft(), (std::vector<std::int32_t>{1, 2, 3, 4}));
    const QStringList texts = door.texts();
    ASSERT_EQ(texts.size(), 3); // the question, the error, the backups
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("Създадено е архивно копие ")));
}

TEST_F(PeriodClosing, NothingTickedOnlyCompactsTheReportsFile) {
    storeCreditTransfers();
    EXPECT_TRUE(ClosePeriod(QDate(2008, 12, 31), {}));
    EXPECT_EQ(plnLeft().size(), 4u);
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Създадено е архивно копие ") +
                                        folder.file(QStringLiteral("Lumbrat.BAK"))});
}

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
