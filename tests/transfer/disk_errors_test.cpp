// Commands that meet a failing disk in the middle of their work: each says so in its box in
// the program's form ("N: description"), names the file and says what stands now, and the
// stored data is as the box says.
#include "support/failing_disk.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "cash_desk/kasa_book.h"
#include "cash_desk/kasa_table.h"
#include "core/database.h"
#include "documents/budget_payment/bpln_record.h"
#include "documents/credit_transfer/pln_record.h"
#include "reports/period_closing.h"
#include "transfer/replace_all.h"
#include "transfer/sort_tables.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace tandril::transfer {
namespace {

using documents::PlnDocument;
using documents::PlnDocuments;

// Fixture whose tests share one path: fill the tables, close the databases, make writes to one
// file fail, run the command, heal the disk, then check the boxes and the stored rows. Members go
// in reverse order, so the failing disk is gone before the folder closes the connections and is
// removed.
class DiskErrors : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder member has already pointed the database paths into its own directory, so the
        // tables are created there.
        core::CreateMainDatabase();
        RegisterKinds();
        // This record is global and would otherwise carry over from an earlier test in the same
        // run.
        documents::PlnRecord = {};
        for (std::int32_t kod = 1; kod <= 3; ++kod) {
            PlnDocument d;
            d.Kod = kod;
            // Names run against the numbers: order 1 gets "Наредител 3", order 3 gets "Наредител
            // 1". A sort by orderer that went through would therefore change what stored()
            // returns.
            d.nareditel = QStringLiteral("Наредител %1").arg(4 - kod);
            d.IBANp = QStringLiteral("BG80BNBG96611020345678");
            d.pDate = QStringLiteral("31 декември 2008 г.");
            PlnDocuments().write(d);
            // The same order also goes in as a report row, so the period closing has something of
            // this kind to work on.
            PlnDocuments().writeSpr(d);
        }
    }

    // One line per order in the main table, in the order the walk meets them, so comparing two
    // lists shows a changed number, name or account as well as a changed sequence.
    static QStringList stored() {
        QStringList out;
        PlnDocuments().main().walk([&](const PlnDocument& d) {
            out << QStringLiteral("%1 %2 %3")
                       .arg(d.Kod)
                       .arg(d.nareditel.trimmed(), d.IBANp.trimmed());
            // True keeps the walk going to the next row.
            return true;
        });
        return out;
    }

    // The error box: the engine's number for a failed write, the file, what stands.
    void expectDiskErrorBox(const QString& text, const QString& file, const QString& kept) {
        // The number is looked for anywhere in the text, because the repair puts it on its second
        // line; tests of the "N: description" form check the start themselves.
        EXPECT_TRUE(text.contains(QStringLiteral("778"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("„%1“").arg(file))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("грешка на диска"))) << text.toStdString();
        EXPECT_TRUE(text.contains(kept)) << text.toStdString();
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    test::FailingDisk disk;
};

TEST_F(DiskErrors, TheSortByOrdererKeepsEveryTableItCouldNotSort) {
    const QStringList before = stored();
    core::CloseDatabases();
    // The rows were read and the connections closed before this, so the sort must open the file
    // again with the failure already in force.
    disk.failWritesTo(core::MainDbPath);
    SortTablesByPayer();
    disk.heal();
    // Without a box the loop below would pass having checked nothing, and front() would have no
    // element.
    ASSERT_FALSE(door.texts().isEmpty());
    for (const QString& text : door.texts()) {
        expectDiskErrorBox(text, core::MainDbPath, QStringLiteral("нищо в тях не е променено"));
        // The kind by its title, never a table's name.
        EXPECT_FALSE(text.contains(QStringLiteral("Table"))) << text.toStdString();
    }
    EXPECT_TRUE(door.texts().front().startsWith(QStringLiteral("778: ")));
    EXPECT_EQ(stored(), before);
}

TEST_F(DiskErrors, ReplaceInAllChangesNothing) {
    const QStringList before = stored();
    core::CloseDatabases();
    disk.failWritesTo(core::MainDbPath);
    // The account looked for is the one SetUp gives all three orders, so a run that worked would
    // show in stored().
    EXPECT_EQ(ReplaceInAllDocuments({"4", "1", QStringLiteral("BG80BNBG96611020345678"),
                                     QStringLiteral("BG18RZBB91550123456789")}),
              ReplaceResult::Failed);
    disk.heal();
    ASSERT_EQ(door.texts().size(), 1);
    EXPECT_TRUE(door.texts()[0].startsWith(QStringLiteral("778: ")));
    expectDiskErrorBox(door.texts()[0], core::MainDbPath, storage::nothingChanged());
    EXPECT_EQ(stored(), before);
}

TEST_F(DiskErrors, APeriodClosingStoppedHalfwayTellsWhichKindsWereClosed) {
    documents::BPlnDocument b;
    b.Kod = 1;
    // Dated a day before the closing date used below, so this row falls within the period.
    b.pDate = QDate(2008, 12, 30);
    documents::BPlnDocuments().writeSpr(b);
    std::vector<documents::DocumentKind*> kinds;
    // The outer loop goes over the tags, so Pln comes before BPln whatever order UpkeepKinds()
    // has; the expected text relies on kinds[0] being closed and kinds[1] left.
    for (const char* tag : {"Pln", "BPln"}) {
        for (documents::DocumentKind* k : reports::UpkeepKinds()) {
            if (k->info().tag == QLatin1String(tag)) {
                kinds.push_back(k);
            }
        }
    }
    // A tag that matches no kind is passed over silently above, and both elements are indexed
    // below.
    ASSERT_EQ(kinds.size(), 2u);
    core::CloseDatabases();
    // The reports file fails once the backups are made: the first kind, in the main file, is
    // closed; the second is left.
    disk.failWritesTo(core::SprDbPath);
    door.answer({ui::Answer::Ok});
    EXPECT_FALSE(reports::ClosePeriod(QDate(2008, 12, 31), kinds));
    disk.heal();
    const QStringList texts = door.texts();
    // The error is the second of three boxes, hence texts[1].
    ASSERT_EQ(texts.size(), 3) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("778: "))) << texts[1].toStdString();
    expectDiskErrorBox(texts[1], core::SprDbPath,
                       QStringLiteral("Приключени: %1. Непроменени: %2.")
                           .arg(kinds[0]->info().upkeep.caption.trimmed(),
                                kinds[1]->info().upkeep.caption.trimmed()));
    // Both backup names must stand in the error box itself, so the user learns from it what to go
    // back to.
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Tandril.20"))) << texts[1].toStdString();
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Lumbrat.20"))) << texts[1].toStdString();
    // The report row of the second kind is still there, as the box says.
    EXPECT_EQ(documents::BPlnDocuments().reports().count(), 1);
}

TEST_F(DiskErrors, TheCashBookClosingKeepsTheBookAndNamesTheBackup) {
    cash_desk::KasaRow r;
    r.Kod = 1;
    r.Note = QStringLiteral("ред");
    cash_desk::KasaTable().write(r);
    core::CloseDatabases();
    // The pack writes a new file beside the main one; the main file itself then fails.
    disk.failWritesTo(core::MainDbPath);
    // The page is global too, so it is blanked before the book works with it.
    cash_desk::KasaPage.fill(cash_desk::KasaRow{});
    cash_desk::KasaBook book;
    book.closePeriod();
    disk.heal();
    const QStringList texts = door.texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("778: "))) << texts[1].toStdString();
    expectDiskErrorBox(texts[1], core::MainDbPath,
                       QStringLiteral("Касовата книга не е приключена; нищо в нея не е изтрито."));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Tandril.20"))) << texts[1].toStdString();
    EXPECT_EQ(cash_desk::KasaTable().count(), 1);
}

TEST_F(DiskErrors, APackThatCannotWriteLeavesTheData) {
    const QStringList before = stored();
    core::CloseDatabases();
    // Only the pack's own new file fails here; the main file stays writable.
    disk.failWritesTo(core::MainDbPath + QStringLiteral(".pack"));
    core::PackDatabases(0);
    disk.heal();
    ASSERT_EQ(door.texts().size(), 1) << door.texts().join(u'|').toStdString();
    EXPECT_TRUE(door.texts()[0].startsWith(QStringLiteral("778: ")));
    // The box names the main database, the file the user knows, though the write that failed was
    // to the ".pack" file.
    expectDiskErrorBox(door.texts()[0], core::MainDbPath,
                       QStringLiteral("Данните не са променени."));
    // A half-written pack file must not stay behind.
    EXPECT_FALSE(QFileInfo::exists(core::MainDbPath + QStringLiteral(".pack")));
    EXPECT_EQ(stored(), before);
}

TEST_F(DiskErrors, ARepairThatCannotWriteSaysSoInItsOwnForm) {
    const QStringList before = stored();
    core::CloseDatabases();
    disk.failWritesTo(core::MainDbPath);
    // The answer is set beforehand, as the repair asks before it starts.
    door.answer({ui::Answer::Yes});
    core::RepairDatabases();
    disk.heal();
    const QStringList texts = door.texts();
    // At least two, not exactly two: the error is the second box, and the test leaves open whether
    // others follow.
    ASSERT_GE(texts.size(), 2) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Ремонтът не е завършен!\nГрешка No: 778\n")))
        << texts[1].toStdString();
    expectDiskErrorBox(texts[1], core::MainDbPath, QStringLiteral("Данните не са променени."));
    EXPECT_EQ(stored(), before);
}

} // namespace
} // namespace tandril::transfer
