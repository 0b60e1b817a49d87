/*
 * Checks how a main database file whose Firma table lacks a column is upgraded, through StartUp
 * and by calling RebuildDatabase directly. The fixture builds such a file on disk; the tests then
 * look at it through connections of their own and byte by byte. The program keeps its state in
 * globals such as MainDbPath, FirmaRecord and FirmaOutdated, so its databases are closed before
 * another connection alters the file, and the firm record is reset around each test.
 */
#include "core/database.h"
#include "core/firma.h"
#include "core/params.h"
#include "core/rebuild_database.h"
#include "core/startup.h"
#include "platform/storage/sqlite.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace tandril::core {
namespace {

using storage::Connection;
using storage::Statement;

// A file that cannot be opened gives an empty array, just as an empty file does.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Field 1 of each table_info row is the column's name. A table that does not exist yields no rows,
// hence an empty list.
QStringList columnsOf(const QString& path, const QString& table) {
    Connection c;
    c.open(path, Connection::Mode::OpenExisting);
    Statement st = c.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    QStringList names;
    while (st.step()) {
        names << st.text(1);
    }
    return names;
}

// Sorted by key, so the result can be compared with a literal list whatever order the rows are
// stored in.
QList<int> keysOf(const QString& path, const QString& table) {
    Connection c;
    c.open(path, Connection::Mode::OpenExisting);
    Statement st = c.prepare(QStringLiteral("SELECT Kod FROM %1 ORDER BY Kod").arg(table));
    QList<int> keys;
    while (st.step()) {
        keys << int(st.int64(0));
    }
    return keys;
}

// A main file of an older version: its firm table lacks OsigNo, and its document tables and
// parameter row hold data that must come through untouched.
class OutdatedMainFile : public ::testing::Test {
protected:
    // The first StartUp provides a complete file to age: the parameter row is saved through the
    // program, then the databases are closed and a separate connection swaps in the old Firma
    // table and adds the document tables.
    void SetUp() override {
        StartUp(m_folder.path());
        ParamRecord.DanNomer = QStringLiteral("1");
        ASSERT_TRUE(SaveParams());
        CloseDatabases();
        Connection c;
        c.open(MainDbPath, Connection::Mode::OpenExisting);
        c.exec(QStringLiteral("DROP TABLE Firma"));
        c.exec(QStringLiteral("CREATE TABLE Firma (ime TEXT, Grad TEXT, street TEXT, Oblast TEXT, "
                              "Obstina TEXT, Bulstat TEXT, Phone TEXT, email TEXT, Dzveno TEXT, "
                              "TRD TEXT, Upravitel TEXT, Schetovod TEXT, Kasier TEXT)"));
        c.exec(QStringLiteral("INSERT INTO Firma (ime, Grad) VALUES ('Тандрил ООД', 'София')"));
        c.exec(QStringLiteral("CREATE TABLE PlnTable (Kod INTEGER, Poluchatel TEXT)"));
        c.exec(QStringLiteral("CREATE UNIQUE INDEX PlnIndex ON PlnTable (Kod)"));
        // The keys have gaps, so an upgrade that renumbered the rows to 1, 2, 3 would be noticed.
        c.exec(QStringLiteral("INSERT INTO PlnTable VALUES (1, 'А'), (3, 'Б'), (7, 'В')"));
        c.exec(QStringLiteral("CREATE TABLE SDDTable (Kod INTEGER, Platec TEXT)"));
        c.exec(QStringLiteral("INSERT INTO SDDTable VALUES (2, 'Г')"));
        c.close();
        // Clears what the first StartUp left in memory, so that a firm name seen later must come
        // from the file.
        FirmaRecord = FirmaData{};
    }
    void TearDown() override { FirmaRecord = FirmaData{}; }

    QString bak() const { return m_folder.file(QStringLiteral("Tandril.bak")); }

    test::TempProgramFolder m_folder;
    test::ScriptedDoor m_door;
};

TEST_F(OutdatedMainFile, StartUpAddsTheMissingFieldsAndLosesNothing) {
    // Taken before StartUp touches the file; the backup must match these bytes exactly.
    const QByteArray before = bytesOf(MainDbPath);
    // Drops messages from the fixture's own StartUp, leaving only those of the upgrade to be
    // checked.
    m_door.clear();
    StartUp(m_folder.path());

    EXPECT_TRUE(m_door.messages().empty()) << m_door.texts().join(u'|').toStdString();
    EXPECT_FALSE(FirmaOutdated);
    EXPECT_TRUE(columnsOf(MainDbPath, QStringLiteral("Firma")).contains(QStringLiteral("OsigNo")));
    EXPECT_EQ(FirmaRecord.ime.trimmed(), QStringLiteral("Тандрил ООД"));
    EXPECT_EQ(MainCaption(), QStringLiteral("Тандрил ООД - София"));
    // No document renumbered, no table left behind, the parameter row kept.
    EXPECT_EQ(keysOf(MainDbPath, QStringLiteral("PlnTable")), (QList<int>{1, 3, 7}));
    EXPECT_EQ(keysOf(MainDbPath, QStringLiteral("SDDTable")), (QList<int>{2}));
    EXPECT_FALSE(ColorPrint);
    EXPECT_EQ(ParamRecord.DanNomer.trimmed(), QStringLiteral("1"));
    // The copy is the file as it was.
    EXPECT_EQ(bytesOf(bak()), before);
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files).filter(QStringLiteral(".bak")).size(),
              1);
}

TEST_F(OutdatedMainFile, AnOlderBackupIsNeverReplaced) {
    {
        QFile older(bak());
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older backup");
    }
    StartUp(m_folder.path());
    EXPECT_FALSE(FirmaOutdated);
    EXPECT_EQ(bytesOf(bak()), QByteArray("older backup"));
    // With Tandril.bak taken, the copy gets a name containing the current time, so it can only be
    // found by pattern.
    const QStringList copies =
        QDir(m_folder.path()).entryList({QStringLiteral("Tandril-*.bak")}, QDir::Files);
    ASSERT_EQ(copies.size(), 1);
    // The copy still lacks OsigNo, which shows that it was made before the table was changed.
    EXPECT_FALSE(columnsOf(m_folder.file(copies[0]), QStringLiteral("Firma"))
                     .contains(QStringLiteral("OsigNo")));
}

TEST_F(OutdatedMainFile, AFailedUpgradeLeavesTheFileAsItWasAndSaysSo) {
    // Reading the firm from the old table sets FirmaOutdated. The databases are closed again
    // before the bytes are taken and the lock is placed.
    ReadFirma();
    ASSERT_TRUE(FirmaOutdated);
    CloseDatabases();
    const QByteArray before = bytesOf(MainDbPath);
    // Another program holds the file: the upgrade cannot write.
    Connection other;
    other.open(MainDbPath, Connection::Mode::OpenExisting);
    // An exclusive SQLite transaction keeps other connections from writing. It changes nothing
    // itself, so after the ROLLBACK any difference in the bytes would come from the upgrade.
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    m_door.clear();
    EXPECT_FALSE(RebuildDatabase());
    other.exec(QStringLiteral("ROLLBACK"));
    other.close();
    CloseDatabases();

    ASSERT_EQ(m_door.messages().size(), 1u);
    EXPECT_TRUE(m_door.messages()[0].text.contains(QStringLiteral("не е обновена")));
    EXPECT_TRUE(m_door.messages()[0].text.contains(QStringLiteral("непроменен")));
    EXPECT_EQ(bytesOf(MainDbPath), before);
    EXPECT_FALSE(columnsOf(MainDbPath, QStringLiteral("Firma")).contains(QStringLiteral("OsigNo")));

    // The next try (the next start) finds its copy already made: no second backup.
    other.open(MainDbPath, Connection::Mode::OpenExisting);
    other.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_FALSE(RebuildDatabase());
    other.exec(QStringLiteral("ROLLBACK"));
    other.close();
    CloseDatabases();
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files).filter(QStringLiteral(".bak")).size(),
              1);
}

TEST(RebuildBackupPath, TakesTheFirstFreeName) {
    test::TempProgramFolder folder;
    // A fixed time makes the dated name predictable: 5 March 2008, 14:07:09 becomes
    // 20080305-140709.
    const QDateTime now(QDate(2008, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(RebuildBackupPath(folder.path(), now), folder.file(QStringLiteral("Tandril.bak")));
    // Occupies both the plain and the dated name, so the next free one carries the suffix -2. The
    // files are empty: that they exist is enough.
    for (const char* name : {"Tandril.bak", "Tandril-20080305-140709.bak"}) {
        QFile f(folder.file(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(RebuildBackupPath(folder.path(), now),
              folder.file(QStringLiteral("Tandril-20080305-140709-2.bak")));
}

} // namespace
} // namespace tandril::core
