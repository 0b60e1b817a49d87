// One transfer file written from a small table and read back: its exact bytes, the round trip,
// the numbering, and what a short line, an empty file, the three line ends, values that cannot
// be read, a line without end and a full disk do.
#include "support/document_store_checks.h"
#include "support/failing_disk.h"
#include "support/file_size_limit.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "documents/credit_transfer/pln_record.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "transfer/transfer_file.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace tandril::transfer {
namespace {

using documents::PlnDocument;
using documents::PlnDocuments;
using documents::TransferRule;

// Runs ExportTransferFile and ImportTransferFile on the credit transfer table in a temporary
// program folder. A test stores orders in the table or puts raw bytes in Pln.TXT, makes the call,
// and then compares the numbers in the table, the stored values, the returned ImportResult and the
// texts the scripted door caught. The field list declared here is shared by the tests, and its
// order matters twice: it is the order of the columns in a line, and messages count fields by it
// from 1, so suma is field 3, tax 4 and workDate 5. The door gathers texts until it is cleared, so
// a test with several imports clears it before counting again.
const Fields kFields = {{QStringLiteral("DoBanka"), TransferRule::Text},
                        {QStringLiteral("pDate"), TransferRule::LongDate},
                        {QStringLiteral("suma"), TransferRule::Number},
                        {QStringLiteral("tax"), TransferRule::Number},
                        {QStringLiteral("workDate"), TransferRule::Date},
                        {QStringLiteral("BICp"), TransferRule::Text}};

// googletest builds a new fixture for each test, members first and in the order they are declared,
// and only then calls SetUp. The table reference is therefore taken before CreateMainDatabase has
// run: it names the store and does not need an open database.
class TransferFile : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
    }

    // Gives a document with a value in each column of kFields, so that a field lost or shifted on
    // the way shows up in a comparison. The two dates differ in kind: pDate is a text holding a
    // long date, workDate a real QDate.
    static PlnDocument order(std::int32_t kod, const QString& bank) {
        PlnDocument d;
        d.Kod = kod;
        d.DoBanka = bank;
        d.pDate = QStringLiteral("05 март 2008 г.");
        // The second argument counts ten-thousandths: 1234 and 5000 make 1234.5, which the export
        // writes as " 1234.5".
        d.suma = storage::Currency::fromUnits(1234, 5000);
        d.tax = 2;
        d.workDate = QDate(2008, 3, 5);
        d.BICp = QStringLiteral("UNCRBGSFXXX");
        return d;
    }

    QString path() const { return folder.file(QStringLiteral("Pln.TXT")); }
    // A failed ASSERT_TRUE returns from this helper only. The test is marked as failed but goes on
    // with whatever the file then holds.
    void writeFile(const QByteArray& bytes) const { ASSERT_TRUE(test::WriteBytes(path(), bytes)); }
    // Reading the numbers is a use of the table, and on a table with repeated numbers it sets off
    // the repair; the last test depends on that.
    static std::vector<std::int32_t> keys() { return test::MainKeys(PlnDocuments()); }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    storage::TableStoreBase& table = PlnDocuments().main();
};

TEST_F(TransferFile, TheBytesAreWindows1251WithTabsAndCrLfAndTextsAtTheirWidth) {
    // The tab inside the name has to go out as a blank, because a tab separates the fields. Number
    // 7 is stored before number 3, yet the expected text begins with the row of 3: the export goes
    // by number, not by order of storing.
    PlnDocuments().write(order(7, QStringLiteral("Банка\tДСК")));
    PlnDocuments().write(order(3, {})); // a field never filled goes out as blanks
    ASSERT_TRUE(ExportTransferFile(table, kFields, path()));
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Stands for the bank field of order 3, which was never filled and still takes its full 35
    // characters.
    const QString pad35 = QString(35, QChar(u' '));
    const QString date = QStringLiteral("05 март 2008 г.").leftJustified(35);
    // Amounts and whole numbers carry a leading blank and a decimal point, the date has neither
    // blank nor padding, and the BIC already fills its 11 characters, so CR LF follows it at once.
    const QString rest = QStringLiteral("\t 1234.5\t 2\t05.03.2008\tUNCRBGSFXXX\r\n");
    const QString want = pad35 + QChar(u'\t') + date + rest +
                         QStringLiteral("Банка ДСК").leftJustified(35) + QChar(u'\t') + date + rest;
    EXPECT_EQ(f.readAll(), codec::toWindows1251(want));
}

TEST_F(TransferFile, ALetterTheCodePageLacksIsWrittenAsAQuestionMarkAndTold) {
    PlnDocuments().write(order(1, QStringLiteral("Банка 中文")));
    ASSERT_TRUE(ExportTransferFile(table, kFields, path()));
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The two blanks after the question marks show that the padding goes on after the replaced
    // letters, so the field keeps its width.
    EXPECT_TRUE(f.readAll().startsWith(codec::toWindows1251(QStringLiteral("Банка ??  "))));
    ASSERT_EQ(door.texts().size(), 1);
    EXPECT_TRUE(door.texts().front().contains(QDir::toNativeSeparators(path())));
    // The number told counts letters, not fields or rows: one field of one row lost two of them.
    EXPECT_TRUE(door.texts().front().contains(QStringLiteral(" 2 ")));
}

TEST_F(TransferFile, WhatIsWrittenIsReadBackNumberedFromOne) {
    // Kod is not among the fields, so 7 and 9 do not travel. The import gives 1 and 2 in the order
    // of the lines.
    PlnDocuments().write(order(7, QStringLiteral("Първа")));
    PlnDocuments().write(order(9, QStringLiteral("Втора")));
    ASSERT_TRUE(ExportTransferFile(table, kFields, path()));
    std::vector<std::int32_t> shown;
    // The table still holds 7 and 9 here. FromOne replaces them, and the callback is handed each
    // number as its line is stored.
    ASSERT_TRUE(
        ImportTransferFile(table, kFields, path(), ImportMode::FromOne, [&](std::int32_t n) {
            shown.push_back(n);
        }).changed);
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(shown, (std::vector<std::int32_t>{1, 2}));
    const auto first = PlnDocuments().read(1);
    // The export padded the texts to their width, and the blanks come back with them, hence the
    // trimming here and below.
    EXPECT_EQ(first->DoBanka.trimmed(), QStringLiteral("Първа"));
    EXPECT_EQ(first->pDate.trimmed(), QStringLiteral("05 март 2008 г."));
    EXPECT_EQ(first->suma, storage::Currency::fromUnits(1234, 5000));
    EXPECT_EQ(first->tax, 2);
    EXPECT_EQ(first->workDate, QDate(2008, 3, 5));
    EXPECT_EQ(first->BICp.trimmed(), QStringLiteral("UNCRBGSFXXX"));
}

TEST_F(TransferFile, AppendingNumbersOnAfterTheGreatestNumber) {
    // The gap at 3 and 4 is deliberate: appending goes on from the greatest number, 5, to 6 and 7
    // and leaves the gap unfilled.
    for (std::int32_t kod : {1, 2, 5}) {
        PlnDocuments().write(order(kod, QStringLiteral("стара")));
    }
    writeFile(
        codec::toWindows1251(QStringLiteral("нова\t\t 1\t 0\t\tX\r\nнова\t\t 2\t 0\t\tY\r\n")));
    const ImportResult result = ImportTransferFile(table, kFields, path(), ImportMode::Append);
    EXPECT_EQ(result.end, ImportEnd::Whole);
    EXPECT_TRUE(result.changed);
    // The last number given, not the number of lines added, which is 2.
    EXPECT_EQ(result.lastNumber, 7);
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 5, 6, 7}));
    EXPECT_EQ(PlnDocuments().read(7)->BICp.trimmed(), QStringLiteral("Y"));
}

// "Изчиства": emptying the table and reading the file are one change, made only when the whole
// file reads. Whatever stops it, the table keeps every document it held and one message names
// the file, the line and the reason.
TEST_F(TransferFile, EmptyingChangesTheTableOnlyWhenTheWholeFileReads) {
    test::FailingDisk disk;
    const QString good = QStringLiteral("нова\t\t 1\t 0\t\tX\r\n");
    const QString lacking = QStringLiteral("липсва\t\t 1\t 0\t\r\n"); // five fields of six
    // The first field alone has 32767 characters, so the line is over the limit before its first
    // tab.
    const QString tooLong = QString(32767, QChar(u'y')) + QStringLiteral("\t\t 1\t 0\t\tX\r\n");
    // Each case stops an import that is meant to replace the table. A line of nothing but CR LF
    // counts as a line that lacks its fields, unlike a file of no bytes, which is a valid empty
    // table.
    const struct {
        const char* what;
        QString content;
        QString told; // the line and the reason
        bool diskFails = false;
    } cases[] = {
        {"no lines but CR LF", QStringLiteral("\r\n"), QStringLiteral("ред 1 няма всички полета")},
        {"the first line lacks a field", lacking + good + good,
         QStringLiteral("ред 1 няма всички полета")},
        {"the third line lacks a field", good + good + lacking + good + good,
         QStringLiteral("ред 3 няма всички полета")},
        {"a line of 32767 characters", good + tooLong + good,
         QStringLiteral("ред 2 е дълъг 32767 знака или повече")},
        {"the disk fails while the lines are written", good + good + good, QString(), true},
    };
    // Lists number and name together, so a document that was renumbered, overwritten or lost makes
    // the list differ from the one taken before the import.
    const auto held = [] {
        QStringList out;
        PlnDocuments().main().walk([&](const PlnDocument& d) {
            out << QStringLiteral("%1 %2").arg(d.Kod).arg(d.DoBanka.trimmed());
            return true;
        });
        return out;
    };
    // One, two and five documents are fewer than, as many as and more than the two good lines that
    // come before the short third one. Old rows overwritten by new numbers, or left over beside
    // them, would show in one of the sizes.
    for (int documents : {1, 2, 5}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(documents) + " documents, " + c.what);
            // A case leaves its documents in place by design, so the next one has to start by
            // dropping them.
            table.dropTable();
            QStringList before;
            for (std::int32_t kod = 1; kod <= documents; ++kod) {
                PlnDocuments().write(order(kod, QStringLiteral("стара %1").arg(kod)));
                // Both %1 take the same number: for 2 the entry is "2 стара 2", just what held()
                // builds from number and name.
                before << QStringLiteral("%1 стара %1").arg(kod);
            }
            writeFile(codec::toWindows1251(c.content));
            // Cleared after the table and the file are set up, so the single text expected below
            // can only come from the import.
            door.clear();
            if (c.diskFails) {
                // Closing first makes the import open the database again with the write failure
                // already in place.
                core::CloseDatabases();
                disk.failWritesTo(core::MainDbPath);
            }
            const ImportResult result =
                ImportTransferFile(table, kFields, path(), ImportMode::FromOne);
            // Comes before the checks, since held() has to read the table, and before the next
            // case stores its documents.
            disk.heal();
            EXPECT_FALSE(result.changed);
            // Stopped means the content of the file ended the reading; Failed means an error did,
            // here the disk's.
            EXPECT_EQ(result.end, c.diskFails ? ImportEnd::Failed : ImportEnd::Stopped);
            EXPECT_EQ(held(), before);
            ASSERT_EQ(door.texts().size(), 1) << door.texts().join(u'|').toStdString();
            const QString told = door.texts().front();
            EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path()))) << told.toStdString();
            EXPECT_TRUE(told.contains(c.told)) << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("Нищо не е променено"))) << told.toStdString();
            // The sentence about lines kept before the stop belongs to appending and must not
            // appear here. Both pieces are tested together because "остават." alone may also end
            // the correct sentence, the one saying that the documents in the table remain.
            EXPECT_FALSE(told.contains(QStringLiteral("остават.")) &&
                         told.contains(QStringLiteral("Записаните преди него")))
                << told.toStdString();
            // A failed write puts an error number in front of the message, while a stop caused by
            // the content names a line instead.
            if (c.diskFails) {
                EXPECT_TRUE(told.startsWith(QStringLiteral("778: "))) << told.toStdString();
            }
        }
    }

    // A whole file: the table holds exactly its lines, numbered from 1.
    door.clear();
    writeFile(codec::toWindows1251(good + QStringLiteral("друга\t\t 2\t 0\t\tY\r\n")));
    // The last case left five documents. The two lines replace all five, and the numbering starts
    // again at 1, so the last number is 2 and not 7.
    const ImportResult whole = ImportTransferFile(table, kFields, path(), ImportMode::FromOne);
    EXPECT_EQ(whole.end, ImportEnd::Whole);
    EXPECT_TRUE(whole.changed);
    EXPECT_EQ(whole.lastNumber, 2);
    EXPECT_EQ(held(), (QStringList{QStringLiteral("1 нова"), QStringLiteral("2 друга")}));
    EXPECT_TRUE(door.texts().isEmpty());

    // A file of no bytes is how a table without documents travels: it empties the table, and
    // the user learns how many documents went.
    writeFile({});
    const ImportResult none = ImportTransferFile(table, kFields, path(), ImportMode::FromOne);
    // No line was stored, yet the import counts as a change because two documents went.
    EXPECT_TRUE(none.changed);
    EXPECT_EQ(none.lastNumber, 0);
    EXPECT_TRUE(held().isEmpty());
    // The 2 in the message is the number of documents the import just before this one stored.
    EXPECT_EQ(door.texts(),
              QStringList{QStringLiteral("Файлът %1 е празен: таблицата вече няма документи. "
                                         "Изтрити документи: 2.")
                              .arg(QDir::toNativeSeparators(path()))});
}

// "Добавя" keeps the lines before the one that stops the reading, and says how many it added.
TEST_F(TransferFile, AppendingKeepsTheLinesBeforeAStopAndSaysHowManyWereAdded) {
    for (std::int32_t kod : {1, 2, 5}) {
        PlnDocuments().write(order(kod, QStringLiteral("стара")));
    }
    // The third line has three fields of six. The fourth is complete but lies after the stop, so
    // it must not be stored: a and b become 6 and 7, and there is no 8.
    writeFile(codec::toWindows1251(
        QStringLiteral("a\t\t 1\t 0\t\tX\r\nb\t\t 1\t 0\t\tY\r\nc\t\t 1\r\nd\t\t 1\t 0\t\tZ\r\n")));
    const ImportResult result = ImportTransferFile(table, kFields, path(), ImportMode::Append);
    EXPECT_EQ(result.end, ImportEnd::Stopped);
    EXPECT_TRUE(result.changed);
    EXPECT_EQ(result.lastNumber, 7);
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 5, 6, 7}));
    // The whole text is compared, so it also fixes that one message carries the stop, the count
    // and what was kept.
    EXPECT_EQ(door.texts(),
              QStringList{QStringLiteral("Във файла %1 ред 3 няма всички полета: четенето спира на "
                                         "него. Добавени са 2 документа. Записаните преди него "
                                         "остават.")
                              .arg(QDir::toNativeSeparators(path()))});

    // Stopped at its first line, an append adds nothing and says so.
    door.clear();
    writeFile(QByteArray("\r\n"));
    const ImportResult nothing = ImportTransferFile(table, kFields, path(), ImportMode::Append);
    EXPECT_FALSE(nothing.changed);
    // The two documents added by the first append are still there: a later append that stops at
    // once takes nothing back.
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 5, 6, 7}));
    ASSERT_EQ(door.texts().size(), 1);
    EXPECT_TRUE(door.texts().front().endsWith(QStringLiteral("Не е добавен нито един документ.")))
        << door.texts().front().toStdString();
}

// A line is stored from what its fields give by the rules; whatever of it was not read whole
// is told in one message after the file, with the value stored.
TEST_F(TransferFile, WhatALineDidNotGiveWholeIsStoredByTheRulesAndTold) {
    const QString file = QDir::toNativeSeparators(path());
    // Each line is imported as a file of its own, hence "ред 1" throughout. A number is read up to
    // the first character that does not belong to it: "12,5лв" gives 12.5 and "12а5" gives 12, and
    // the part left unread is what makes the message. With the extra TAB the fields are a, blank,
    // blank, 1, 0, blank, X: the BIC takes the sixth, a blank, and X is one too many.
    const struct {
        const char* what;
        QString line;
        storage::Currency suma;
        QDate workDate;
        QString bic;
        QStringList told; // parts of the one message; none: nothing said
    } cases[] = {
        {"a decimal comma",
         QStringLiteral("a\t\t12,5\t 0\t\tX"),
         storage::Currency::fromUnits(12, 5000),
         storage::zeroDate(),
         QStringLiteral("X"),
         {}},
        {"a decimal comma and a currency",
         QStringLiteral("a\t\t12,5лв\t 0\t\tX"),
         storage::Currency::fromUnits(12, 5000),
         storage::zeroDate(),
         QStringLiteral("X"),
         {QStringLiteral("ред 1, поле 3 („12,5лв“ → 12,5)")}},
        {"a point",
         QStringLiteral("a\t\t12.5\t 0\t\tX"),
         storage::Currency::fromUnits(12, 5000),
         storage::zeroDate(),
         QStringLiteral("X"),
         {}},
        {"as exported",
         QStringLiteral("a\t\t 12.5\t 0\t\tX"),
         storage::Currency::fromUnits(12, 5000),
         storage::zeroDate(),
         QStringLiteral("X"),
         {}},
        {"a letter inside",
         QStringLiteral("a\t\t12а5\t 0\t\tX"),
         storage::Currency::fromUnits(12),
         storage::zeroDate(),
         QStringLiteral("X"),
         {QStringLiteral("поле 3 („12а5“ → 12)")}},
        {"no number",
         QStringLiteral("a\t\tBGN\t 0\t\tX"),
         storage::Currency(),
         storage::zeroDate(),
         QStringLiteral("X"),
         {QStringLiteral("поле 3 („BGN“ → 0)")}},
        {"a field too many",
         QStringLiteral("a\t\t 1\t 0\t05.03.2008\tX\tпоще"),
         storage::Currency::fromUnits(1),
         QDate(2008, 3, 5),
         QStringLiteral("X"),
         {QStringLiteral("има редове с повече от 6 полета: 1, първият е ред 1")}},
        // Every later field moves one place on: the amount reads a blank, the date the tax.
        {"an extra TAB",
         QStringLiteral("a\t\t\t 1\t 0\t\tX"),
         storage::Currency(),
         storage::zeroDate(),
         QString(),
         {QStringLiteral("ред 1, поле 5 („0“ → без дата)"),
          QStringLiteral("има редове с повече от 6 полета: 1, първият е ред 1")}},
        {"a date that is none",
         QStringLiteral("a\t\t 1\t 0\tabc\tX"),
         storage::Currency::fromUnits(1),
         storage::zeroDate(),
         QStringLiteral("X"),
         {QStringLiteral("ред 1, поле 5 („abc“ → без дата)")}},
        {"a long date that is none",
         QStringLiteral("a\tзаседание\t 1\t 0\t\tX"),
         storage::Currency::fromUnits(1),
         storage::zeroDate(),
         QStringLiteral("X"),
         {QStringLiteral("ред 1, поле 2 („заседание“ → празно)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        door.clear();
        writeFile(codec::toWindows1251(c.line + QStringLiteral("\r\n")));
        // FromOne replaces the document of the case before, so the line under test is number 1
        // every time.
        ASSERT_TRUE(ImportTransferFile(table, kFields, path(), ImportMode::FromOne).changed);
        ASSERT_EQ(keys(), std::vector<std::int32_t>{1});
        const auto stored = PlnDocuments().read(1);
        EXPECT_EQ(stored->DoBanka.trimmed(), QStringLiteral("a"));
        EXPECT_EQ(stored->suma, c.suma);
        EXPECT_EQ(stored->workDate, c.workDate);
        EXPECT_EQ(stored->BICp.trimmed(), c.bic);
        // A comma, a point or a leading blank is an ordinary way to write an amount, so such a
        // line must pass in silence.
        if (c.told.isEmpty()) {
            EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(door.texts().size(), 1);
        const QString told = door.texts().front();
        // The text opens with the file and no error number, unlike the message for values out of
        // range, which begins with "6: ".
        EXPECT_TRUE(told.startsWith(QStringLiteral("Във файла %1 ").arg(file)))
            << told.toStdString();
        // Parts are looked for one by one because a single message may carry several: the extra
        // TAB gives both an unread date and a surplus field.
        for (const QString& part : c.told) {
            EXPECT_TRUE(told.contains(part)) << told.toStdString();
        }
    }
}

// A file an editor saved as UTF-8, with or without the mark before it, reads as the same
// documents as the file the program writes in Windows-1251.
TEST_F(TransferFile, AFileInUtf8ReadsAsTheSameDocumentsAsOneInWindows1251) {
    // The quotation marks, the number sign and the Cyrillic letters all exist in Windows-1251 but
    // have other bytes in UTF-8, so a wrong choice of encoding would spoil the names compared
    // below.
    const QString content =
        QStringLiteral("Банка „ДСК“ №1\t05 март 2008 г.\t 12.5\t 2\t05.03.2008\tUNCRBGSFXXX\r\n"
                       "Втора\t\t 1\t 0\t\tЙ\r\n");
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"Windows-1251, as exported", codec::toWindows1251(content)},
        {"UTF-8", content.toUtf8()},
        {"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + content.toUtf8()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        door.clear();
        writeFile(c.bytes);
        ASSERT_TRUE(ImportTransferFile(table, kFields, path(), ImportMode::FromOne).changed);
        ASSERT_EQ(keys(), (std::vector<std::int32_t>{1, 2}));
        const auto first = PlnDocuments().read(1);
        // Also shows that the three bytes of the mark are dropped: kept, they would stand in front
        // of this first field.
        EXPECT_EQ(first->DoBanka.trimmed(), QStringLiteral("Банка „ДСК“ №1"));
        EXPECT_EQ(first->pDate.trimmed(), QStringLiteral("05 март 2008 г."));
        EXPECT_EQ(first->suma, storage::Currency::fromUnits(12, 5000));
        EXPECT_EQ(PlnDocuments().read(2)->BICp.trimmed(), QStringLiteral("Й"));
        EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'|').toStdString();
    }
}

TEST_F(TransferFile, AMissingFileOrABadColumnLeavesTheTableAsItWas) {
    // Number 4 rather than 1, so a document stored anew by FromOne could not be taken for the old
    // one.
    PlnDocuments().write(order(4, QStringLiteral("стара")));
    EXPECT_FALSE(ImportTransferFile(table, kFields, folder.file(QStringLiteral("NONE.TXT")),
                                    ImportMode::FromOne)
                     .changed);
    Fields wrong = kFields;
    wrong.push_back({QStringLiteral("niama"), TransferRule::Text});
    // Seven fields for the seven columns of the altered list, so the line itself is complete and
    // only the unknown column can stop the import.
    writeFile(QByteArray("a\t\t 1\t 0\t\tX\tq\r\n"));
    EXPECT_FALSE(ImportTransferFile(table, wrong, path(), ImportMode::FromOne).changed);
    EXPECT_EQ(keys(), std::vector<std::int32_t>{4});
    // One message for each of the two imports; the door is not cleared between them.
    EXPECT_EQ(door.messages().size(), 2u);
}

TEST_F(TransferFile, AnImportThatFailsHalfwayLeavesTheTableAsItWas) {
    PlnDocuments().write(order(4, QStringLiteral("стара")));
    QString lines;
    for (int n = 0; n < 500; ++n) {
        lines += QStringLiteral("нова банка\t\t 1\t 0\t\tX\r\n");
    }
    writeFile(codec::toWindows1251(lines));
    // The disk fills up after a few pages of the new rows.
    storage::Connection& c = PlnDocuments().main().connection();
    // The block around the query ends the statement before the limit is set and the imports begin.
    std::int64_t pages = 0;
    {
        storage::Statement st = c.prepare(QStringLiteral("PRAGMA page_count"));
        ASSERT_TRUE(st.step());
        pages = st.int64(0);
    }
    // SQLite refuses to let the database grow past this many pages, so the new rows get four more
    // and then fail. The limit belongs to the connection and is not kept in the file: the import
    // has to run on this same connection to meet it.
    c.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 4));
    // Runs the failing import in both modes, since each has to leave document 4 alone and each
    // tells the outcome in its own words. Going past 5 takes six stored lines when numbering from
    // one, but two when appending, where the first new number is 5.
    const auto importFails = [&](const char* errorNumber) {
        for (ImportMode mode : {ImportMode::FromOne, ImportMode::Append}) {
            door.clear();
            std::int32_t last = 0;
            const ImportResult result =
                ImportTransferFile(table, kFields, path(), mode, [&](std::int32_t n) { last = n; });
            EXPECT_EQ(result.end, ImportEnd::Failed);
            EXPECT_FALSE(result.changed);
            EXPECT_GT(last, 5); // it failed after storing some lines
            // Here appending differs from a stop at a short line: lines before a stop are kept,
            // but a failure takes back those already stored.
            EXPECT_EQ(keys(), std::vector<std::int32_t>{4});
            EXPECT_EQ(PlnDocuments().read(4)->DoBanka.trimmed(), QStringLiteral("стара"));
            ASSERT_EQ(door.texts().size(), 1);
            const QString told = door.texts().front();
            EXPECT_TRUE(told.startsWith(QLatin1String(errorNumber))) << told.toStdString();
            EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path()))) << told.toStdString();
            EXPECT_TRUE(told.contains(mode == ImportMode::FromOne
                                          ? QStringLiteral("Нищо не е променено: документите "
                                                           "в таблицата остават.")
                                          : QStringLiteral("Нищо от него не е записано.")))
                << told.toStdString();
        }
    };
    {
        SCOPED_TRACE("the disk fills up");
        importFails("");
    }
    // Lifts the limit, so that in the second round the failing read is the one cause left.
    c.exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));
    {
        SCOPED_TRACE("the file cannot be read past its first block");
        QString more;
        // A line takes 22 bytes in Windows-1251, so the file has 66000. It must not fit in one
        // block, or the second read this round depends on would not be there to fail.
        for (int n = 0; n < 3000; ++n) {
            more += QStringLiteral("нова банка\t\t 1\t 0\t\tX\r\n");
        }
        writeFile(codec::toWindows1251(more));
        // Every import reads its first block and fails on the second.
        int reads = 0;
        // Steps other than reads pass. The counter runs on across both imports: reads 1 and 3
        // succeed, 2 and 4 fail, one pair for each mode. An import that made another number of
        // reads would upset the pairing.
        files::setStepHook([&](const QString& step) {
            return !step.startsWith(QStringLiteral("read ")) || ++reads % 2 == 1;
        });
        importFails("62: ");
        // Taken off before the last import, which reads the same file and has to succeed.
        files::setStepHook({});
    }
    EXPECT_TRUE(ImportTransferFile(table, kFields, path(), ImportMode::Append).changed);
    // Document 4 and the 3000 lines: neither failed round left rows behind or blocked a later
    // import.
    EXPECT_EQ(keys().size(), 3001u);
}

TEST_F(TransferFile, AnExportOntoAFullDiskIsToldAndLeavesTheOldFileAndNoOther) {
    // A row here takes 107 bytes: two texts of 35, an amount of 7, a tax of 2, a date of 10, a BIC
    // of 11, five tabs and CR LF. So 200 rows make 21400 bytes and 30 rows 3210.
    const struct {
        const char* name;
        std::int32_t rows;
        rlim_t limit;
    } cases[] = {
        // About 21 KB against 4 KB: the failure comes while the rows are written.
        {"fails while writing", 200, 4096},
        // About 3.2 KB against 1500 bytes, less than the writer's buffer: it fails at the last
        // flush.
        {"fails at the last flush", 30, 1500},
    };
    const QByteArray old("the old file\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        door.clear();
        PlnDocuments().main().dropTable();
        for (std::int32_t kod = 1; kod <= c.rows; ++kod) {
            PlnDocuments().write(order(kod, QStringLiteral("Банка")));
        }
        // Written before the limit is set, so it is a whole earlier export that the failing one
        // has to leave untouched.
        writeFile(old);
        bool written = true;
        {
            // The inner block confines the limit to the export; the checks after it and the next
            // case run without it.
            test::FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.set());
            written = ExportTransferFile(table, kFields, path());
        }
        EXPECT_FALSE(written);
        // The reason of the write or flush that failed, in the user's words.
        EXPECT_EQ(door.texts(),
                  QStringList{QStringLiteral("Файлът %1 не може да бъде записан: файлът стана "
                                             "по-голям, отколкото може да се запише на този диск. "
                                             "Файлът, който беше на диска, остава какъвто беше "
                                             "преди експорта.")
                                  .arg(QDir::toNativeSeparators(path()))});
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
        // The pattern also matches names that go on after Pln.TXT, so a half-written file left
        // beside the old one under such a name would be listed.
        EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("Pln.TXT*")}, QDir::Files),
                  QStringList{QStringLiteral("Pln.TXT")});
    }
}

TEST_F(TransferFile, LinesEndedByLfAloneCrLfOrCrAloneReadToTheSameRows) {
    const QStringList lines{QStringLiteral("a\t\t 1\t 0\t\tX"), QStringLiteral("b\t\t 2\t 0\t\tY"),
                            QStringLiteral("c\t\t 3\t 0\t\tZ")};
    // Gives every line its own end, which lets one case mix the three kinds.
    const auto joined = [&](const QStringList& ends) {
        QString out;
        for (int i = 0; i < lines.size(); ++i) {
            out += lines[i] + ends[i];
        }
        return codec::toWindows1251(out);
    };
    const auto rows = [] {
        QStringList out;
        PlnDocuments().main().walk([&](const PlnDocument& d) {
            out << QStringLiteral("%1 %2 %3").arg(d.Kod).arg(d.DoBanka.trimmed(), d.BICp.trimmed());
            return true;
        });
        return out;
    };
    const QStringList want{QStringLiteral("1 a X"), QStringLiteral("2 b Y"),
                           QStringLiteral("3 c Z")};
    // CR LF has to count as one end. Taken as two, it would put an empty line between the
    // documents, and such a line stops the import for want of fields. In the mixed case the file
    // closes with a CR that no LF follows, and in the last case with no end at all; the third
    // document must be stored both times.
    const struct {
        const char* name;
        QStringList ends;
    } cases[] = {
        {"CR LF", {"\r\n", "\r\n", "\r\n"}},
        {"LF alone, as a Linux editor writes", {"\n", "\n", "\n"}},
        {"CR alone", {"\r", "\r", "\r"}},
        {"mixed", {"\n", "\r\n", "\r"}},
        {"LF alone, the last line without its end", {"\n", "\n", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        door.clear();
        writeFile(joined(c.ends));
        ASSERT_TRUE(ImportTransferFile(table, kFields, path(), ImportMode::FromOne).changed);
        EXPECT_EQ(rows(), want);
        EXPECT_TRUE(door.texts().isEmpty());
    }
}

TEST_F(TransferFile, ValuesThatCannotBeReadAreStoredAsZeroAndToldOnceAfterTheFile) {
    // 300 lines, each with a whole number out of range (field 4, tax) and every tenth with an
    // amount beyond the currency's range (field 3, suma).
    QString content;
    // Each line gives one bad tax and each tenth one a bad amount as well: 300 and 30 make the 330
    // told below.
    for (int n = 1; n <= 300; ++n) {
        const QString amount =
            n % 10 == 0 ? QStringLiteral(" 99999999999999999999") : QStringLiteral(" 12.5");
        content += QStringLiteral("a\t\t%1\t 40000\t\tX\r\n").arg(amount);
    }
    writeFile(codec::toWindows1251(content));
    ASSERT_TRUE(ImportTransferFile(table, kFields, path(), ImportMode::FromOne).changed);
    EXPECT_EQ(keys().size(), 300u);
    EXPECT_EQ(PlnDocuments().read(1)->tax, 0);
    // The amount beside the bad tax is stored as written; a value that cannot be read costs only
    // its own field.
    EXPECT_EQ(PlnDocuments().read(1)->suma, storage::Currency::fromUnits(12, 5000));
    EXPECT_EQ(PlnDocuments().read(10)->suma, storage::Currency());
    ASSERT_EQ(door.texts().size(), 1);
    const QString told = door.texts().front();
    EXPECT_TRUE(told.startsWith(QStringLiteral("6: "))) << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path()))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Брой: 330."))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("ред 1, поле 4 („40000“ → 0)"))) << told.toStdString();

    // An amount alone out of range is told in the same way.
    door.clear();
    writeFile(QByteArray("a\t\t 1\t 0\t\tX\r\nb\t\t 99999999999999999999\t 0\t\tY\r\n"));
    ASSERT_TRUE(ImportTransferFile(table, kFields, path(), ImportMode::FromOne).changed);
    EXPECT_EQ(keys().size(), 2u);
    EXPECT_EQ(PlnDocuments().read(2)->suma, storage::Currency());
    ASSERT_EQ(door.texts().size(), 1);
    EXPECT_TRUE(door.texts().front().contains(
        QStringLiteral("Брой: 1. Първите: ред 2, поле 3 („99999999999999999999“ → 0).")))
        << door.texts().front().toStdString();
}

TEST_F(TransferFile, ALineWithNoEndInSightStopsTheFileWithFlatMemory) {
    {
        // The block closes the file, and so flushes it, before the import opens it.
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a\t\t 1\t 0\t\tX\r\nb\t\t 2\t 0\t\tY\r\n");
        // 50 MB with no line end, written a megabyte at a time.
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 50; ++i) {
            ASSERT_EQ(f.write(block), block.size());
        }
    }
    // ru_maxrss is the highest memory use of the process so far, so it can only grow, and the
    // difference shows how far the import raised it.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    EXPECT_EQ(ImportTransferFile(table, kFields, path(), ImportMode::Append).end,
              ImportEnd::Stopped);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // The 50 MB of bytes would take 100 MB as UTF-16 text in a QString, so an import that gathered
    // the whole line before judging its length would reach this bound.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100L * 1024); // kilobytes
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(door.texts(),
              QStringList{QStringLiteral("Във файла %1 ред 3 е дълъг 32767 знака или повече: "
                                         "четенето спира на него. Добавени са 2 документа. "
                                         "Записаните преди него остават.")
                              .arg(QDir::toNativeSeparators(path()))});

    // The limit itself: a line of 32766 characters is a line like any other, one more stops.
    for (int length : {32766, 32767}) {
        SCOPED_TRACE(length);
        door.clear();
        // Appending adds to what is there, so the table is dropped to make the count speak of this
        // one line.
        table.dropTable();
        const QString fieldsAfter = QStringLiteral("\t\t 1\t 0\t\tX");
        // The fields after the first take 10 characters, so 32756 or 32757 letters go before them.
        // The limit thus counts the whole line with its tabs, but not its CR LF.
        writeFile(codec::toWindows1251(QString(length - fieldsAfter.size(), QChar(u'y')) +
                                       fieldsAfter + QStringLiteral("\r\n")));
        ImportTransferFile(table, kFields, path(), ImportMode::Append);
        EXPECT_EQ(keys().size(), length < 32767 ? 1u : 0u);
        EXPECT_EQ(door.texts().size(), length < 32767 ? 0 : 1);
    }
}

} // namespace
} // namespace tandril::transfer

namespace tandril::transfer {
namespace {

// An appending import meets a table whose numbers repeat (its key index gone, as only another
// tool leaves it) while a screen holds one of its documents. The repair is final before the
// file is read, or not at all: whichever way the change fails, the repair is told once and
// the screen follows its own document once, never to another document's number.
TEST_F(TransferFile, AFailedAppendNeverLeavesTheScreenOnARenumberingThatWasUndone) {
    const QString repaired =
        QStringLiteral("Сред документите „Преводно нареждане за кредитен превод“ имаше "
                       "повтарящи се номера.\r\nПреномерирани са от 1 нататък: номерата им са "
                       "променени.");
    // Both ways of failing start from the same damaged table; they differ in whether the repair
    // was already final when the failure came.
    struct Case {
        const char* what;
        std::function<void()> fail;
        // The screen's number and what the user was told once the change has failed.
        std::int32_t onScreen;
        bool repairTold;
    };
    const Case cases[] = {
        {"the appended file cannot be read",
         [&] {
             // Refuses every read, so the import fails without seeing a line, after the repair has
             // been made.
             files::setStepHook(
                 [](const QString& step) { return !step.startsWith(QStringLiteral("read ")); });
             EXPECT_FALSE(ImportTransferFile(table, kFields, path(), ImportMode::Append).changed);
             files::setStepHook({});
         },
         3, true},
        // As an append used to repair: inside its own transaction, which then rolled back.
        {"the change the repair was made in rolls back",
         [&] {
             // The transaction is never committed, so it rolls back at the end of the block.
             // Asking for the greatest number sets off the repair inside it: 2, 2 and 5 become 1,
             // 2 and 3, hence the 3, which is then undone.
             storage::Transaction t(table.connection());
             EXPECT_EQ(table.greatestKey(), 3);
         },
         5, false},
    };
    writeFile(codec::toWindows1251(QStringLiteral("нова банка\t\t 1\t 0\t\tX\r\n")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table.dropTable();
        PlnDocuments().write(order(2, QStringLiteral("две-а")));
        PlnDocuments().write(order(5, QStringLiteral("пет")));
        storage::Connection& db = table.connection();
        // With the index in place the second document numbered 2 would be refused, so it goes
        // first and the row is added by plain SQL.
        db.exec(QStringLiteral("DROP INDEX PlnIndex"));
        storage::Statement twice =
            db.prepare(QStringLiteral("INSERT INTO PlnTable (Kod, DoBanka) VALUES (2, ?1)"));
        twice.bind(1, QStringLiteral("две-б")).run();
        // Closed so that the failing step opens the table anew and meets the repeated numbers
        // itself.
        core::CloseDatabases();
        // Plays the part of the document on screen: number 5, which the repair turns into 3.
        documents::PlnRecord = order(5, QStringLiteral("пет"));
        int screenTold = 0;
        // Counts how often the screen is told to show another number. The function holds a
        // reference to the local counter, so the screen has to be removed before the counter goes.
        const int screen = documents::PlnKind().addScreen({.showNumber = [&] { ++screenTold; }});
        door.clear();

        c.fail();
        EXPECT_EQ(documents::PlnRecord.Kod, c.onScreen);
        EXPECT_EQ(door.texts().contains(repaired), c.repairTold)
            << door.texts().join(u'|').toStdString();
        if (c.repairTold) {
            EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3}));
        } else {
            std::vector<std::int32_t> stored;
            // Read by plain SQL, because keys() would repair the table and hide what the rollback
            // left. In order of storing the numbers are again 2, 5 and 2.
            storage::Statement st = table.connection().prepare(
                QStringLiteral("SELECT Kod FROM PlnTable ORDER BY rowid"));
            while (st.step()) {
                stored.push_back(std::int32_t(st.int64(0)));
            }
            EXPECT_EQ(stored, (std::vector<std::int32_t>{2, 5, 2}));
        }

        // The next use repairs what is still to repair, and nothing twice.
        EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2, 3}));
        // The result is not needed: this is one more use of the table, so that the counts below
        // would catch a second repair or a second notice.
        keys();
        documents::PlnKind().removeScreen(screen);
        // Both cases end alike. After the rollback the screen stayed at 5 and moves to 3 only with
        // the repair that lasts.
        EXPECT_EQ(documents::PlnRecord.Kod, 3);
        // Number 3 is the document the screen held before as 5, not one of the two that shared
        // number 2.
        EXPECT_EQ(PlnDocuments().read(3)->DoBanka.trimmed(), QStringLiteral("пет"));
        EXPECT_EQ(screenTold, 1);
        EXPECT_EQ(door.texts().count(repaired), 1);
    }
    documents::PlnRecord = {}; // no screen holds a number for the tests after this one
}

} // namespace
} // namespace tandril::transfer
