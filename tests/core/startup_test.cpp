/*
 * Starts the program without a window in temporary folders and checks what it leaves behind: the
 * files, the boxes shown and the global settings. StartUp reports through its result, the scripted
 * door and globals such as ColorPrint, CalendarDate and the two records, so a test first sets
 * those it judges to another value. The tests of a refused start put an obstacle in the way, run
 * StartUp, lift the obstacle and then look at the box and the folder. Where the main file must
 * already exist, one normal start creates it and the databases are closed, so that the next start
 * has to open it anew.
 */
#include "core/database.h"
#include "core/firma.h"
#include "core/params.h"
#include "core/startup.h"
#include "platform/storage/sqlite.h"
#include "support/fixed_clock.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace tandril::core {
namespace {

// Off does not mean equal to 1: 0.5 and -1 switch colours off too, while 0, 2 and 10 leave them
// on. Text that holds no number, be it empty, filled with null characters or a word, counts as on,
// and blanks around the number do not matter.
TEST(ColorPrint, FollowsTheStoredChoiceReadAsANumber) {
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("1"), false},      {QStringLiteral("0.5"), false},
        {QStringLiteral("-1"), false},     {QStringLiteral(" 1        "), false},
        {QStringLiteral("0"), true},       {QStringLiteral("2"), true},
        {QStringLiteral("10"), true},      {QString(), true},
        {QString(10, QChar(u'\0')), true}, {QStringLiteral("да"), true},
        {QStringLiteral("1,5"), false}, // a comma ends the number: it reads as 1
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ColorPrintFrom(text), expected) << text.toStdString();
    }
}

TEST(MainCaption, NameAndTownOrTheProgramsTitle) {
    struct Case {
        // Without a value the name in the record stays unassigned, which is not the same as
        // assigning an empty text.
        std::optional<QString> name;
        QString town;
        QString caption;
    };
    // An empty town still leaves the dash after the name. A name that begins with a blank is
    // treated like a missing one, and the program's title is shown even though a town is set.
    const Case cases[] = {
        {QStringLiteral("Тандрил ООД"), QStringLiteral("София"),
         QStringLiteral("Тандрил ООД - София")},
        {QStringLiteral("Тандрил ООД"), QString(), QStringLiteral("Тандрил ООД - ")},
        {QStringLiteral(" Тандрил ООД"), QStringLiteral("София"), QStringLiteral("Тандрил")},
        {std::nullopt, QStringLiteral("София"), QStringLiteral("Тандрил")},
    };
    for (const auto& c : cases) {
        FirmaRecord = FirmaData{};
        if (c.name) {
            FirmaRecord.ime = *c.name;
        }
        FirmaRecord.Grad = c.town;
        EXPECT_EQ(MainCaption(), c.caption);
    }
    // The record is global, so it is emptied here to keep the last firm out of the tests that
    // follow.
    FirmaRecord = FirmaData{};
}

TEST(StartUp, FirstStartInAnEmptyFolder) {
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    FirmaRecord = FirmaData{};
    ParamRecord = ParamData{};
    // Set to the opposite of what is expected, so that the check below proves that StartUp itself
    // switched colours on: a new folder has no stored choice, and an empty one means on.
    ColorPrint = false;
    StartUp(folder.path());
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("Tandril.MDB"))));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Tandril.bak"))));
    EXPECT_FALSE(FirmaOutdated);
    EXPECT_TRUE(ColorPrint);
    EXPECT_EQ(ParamRecord.podpis1.trimmed(), kSignatureLong);
    EXPECT_TRUE(door.messages().empty()) << door.texts().join(u'|').toStdString();
}

TEST(StartUp, TheWorkDateIsTheClocksDay) {
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    // Just before midnight on a leap day: the date, not the time, becomes the work date.
    test::FixedClock clock(QDateTime(QDate(2008, 2, 29), QTime(23, 59, 59)));
    // A different day beforehand rules out that the expected date was simply left over.
    CalendarDate = QDate(2000, 1, 1);
    StartUp(folder.path());
    EXPECT_EQ(CalendarDate, QDate(2008, 2, 29));
}

TEST(StartUp, StoredChoiceSwitchesColoursOffAtTheNextStart) {
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    ParamRecord = ParamData{};
    StartUp(folder.path());
    ParamRecord.DanNomer = QStringLiteral("1");
    ASSERT_TRUE(SaveParams());
    // Saving does not touch the running setting. The stored 1 takes effect when the next StartUp
    // reads the parameters and works out the choice again.
    EXPECT_TRUE(ColorPrint);
    StartUp(folder.path());
    EXPECT_FALSE(ColorPrint);
}

TEST(StartUp, AMainFileItCannotUseIsReportedOnceAndLeftAsItIs) {
    struct Case {
        const char* what;
        QString name; // the file written: the main file itself, or what lies in its place
        QByteArray bytes;
        QString expected; // in the one message
    };
    const Case cases[] = {
        {"not a database", QStringLiteral("Tandril.MDB"),
         QByteArray("Това не е база данни.\n").repeated(100), QStringLiteral("не е база данни")},
        {"missing beside its backup", QStringLiteral("Tandril.BAK"), QByteArray("данни"),
         QStringLiteral("„Tandril.BAK“ – архивно копие")},
    };
    for (const auto& c : cases) {
        // Folder and door are made inside the loop, so that files and messages of one case cannot
        // count for the next.
        test::TempProgramFolder folder;
        test::ScriptedDoor door;
        QFile file(folder.file(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Closing writes out the buffered bytes; StartUp would otherwise meet an empty or partial
        // file.
        file.close();
        StartUp(folder.path());
        ASSERT_EQ(door.messages().size(), 1u) << c.what << door.texts().join(u'|').toStdString();
        // In both cases the box names the main file, even where just the backup lies in the
        // folder.
        EXPECT_TRUE(door.messages()[0].text.contains(folder.file(QStringLiteral("Tandril.MDB"))))
            << c.what;
        EXPECT_TRUE(door.messages()[0].text.contains(c.expected)) << c.what;
        // The one file written must still be the only one: no new main file may be created beside
        // a backup, since an empty database would then hide that the data is missing.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{c.name}) << c.what;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes) << c.what;
    }
}

// The one box of a start-up that ends: Bulgarian, naming the place; nothing in Latin letters
// but the paths it names.
void expectOneBulgarianBox(const test::ScriptedDoor& door, const QString& names,
                           const QStringList& otherPaths = {}) {
    // A failed ASSERT leaves this helper and not the calling test. It also guards the index below,
    // which would be out of range without a message.
    ASSERT_EQ(door.messages().size(), 1u) << door.texts().join(u'|').toStdString();
    QString text = door.messages()[0].text;
    EXPECT_TRUE(text.contains(names)) << text.toStdString();
    // The paths are full of Latin letters, so they are cut out before the search for such letters.
    // The check that the box names the place has to come before this.
    text.remove(names);
    for (const QString& path : otherPaths) {
        text.remove(path);
    }
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    EXPECT_FALSE(text.contains(latin)) << text.toStdString();
}

// A folder after one start-up, its files closed again, the start-up's boxes forgotten.
void startOnceAndClose(const test::TempProgramFolder& folder, test::ScriptedDoor& door) {
    // The databases are closed because an open connection would let a later StartUp or a lock test
    // work on a file that is already in use here. Clearing the door makes later message counts
    // begin at zero.
    ASSERT_TRUE(StartUp(folder.path()));
    CloseDatabases();
    door.clear();
}

// Another program's hold on the file: an exclusive transaction, kept while `holder` is.
void holdExclusively(storage::Connection& holder, const QString& path) {
    holder.open(path, storage::Connection::Mode::OpenExisting);
    // EXCLUSIVE takes the lock at once and not at the first write. It lasts until the ROLLBACK or
    // until the connection closes, so the caller must keep the holder alive while the file is to
    // be busy.
    holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
}

TEST(StartUp, AMainFileHeldByAnotherProgramIsToldBusyAndTheProgramEnds) {
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    startOnceAndClose(folder, door);
    // Another program holds the file for longer than the start-up waits.
    storage::Connection holder;
    holdExclusively(holder, folder.file(QStringLiteral("Tandril.MDB")));
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(StartUp(folder.path()));
    // Only a lower bound is checked: the start must have waited out the busy time before giving
    // up, with 100 ms allowed for inexact timers. The test therefore takes about that long to run.
    EXPECT_GE(waited.elapsed(), storage::Connection::kBusyWaitMs - 100);
    ASSERT_EQ(door.messages().size(), 1u) << door.texts().join(u'|').toStdString();
    const QString text = door.messages()[0].text;
    // 5 is SQLite's code for a busy database. The text must say so and must not call the file
    // damaged, which could lead the user to repair a file that is merely in use.
    EXPECT_TRUE(text.startsWith(QStringLiteral("5: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(storage::BusyText(folder.file(QStringLiteral("Tandril.MDB")))))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("повреден"))) << text.toStdString();
    holder.exec(QStringLiteral("ROLLBACK"));
    holder.close();
    // Once the file is free, the program starts as ever.
    door.clear();
    EXPECT_TRUE(StartUp(folder.path()));
    EXPECT_TRUE(door.messages().empty()) << door.texts().join(u'|').toStdString();
}

TEST(StartUp, ARepairOfABusyFileSaysBusyAndLeavesIt) {
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    startOnceAndClose(folder, door);
    const QString main = folder.file(QStringLiteral("Tandril.MDB"));
    storage::Connection holder;
    holdExclusively(holder, main);
    // The answer has to be queued before the repair starts, because its first box is a question.
    // That question is the first text, and the outcome looked at below is the second.
    door.answer({ui::Answer::Yes});
    RepairDatabases();
    holder.exec(QStringLiteral("ROLLBACK"));
    const QStringList texts = door.texts();
    ASSERT_GE(texts.size(), 2) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Ремонтът не е завършен!\nГрешка No: 5\n")))
        << texts[1].toStdString();
    EXPECT_TRUE(texts[1].contains(storage::BusyText(main))) << texts[1].toStdString();
    EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("повреден")))
        << texts.join(u'|').toStdString();
    // A file that is merely busy must not be set aside as damaged, so no name with that mark may
    // appear in the folder.
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*DAMAGED*")}).isEmpty());
}

TEST(StartUp, AFolderThatCannotBeWrittenIsToldOnceAndLeftUntouched) {
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    // Root writes anywhere a permission allows no one: the folder is made immutable instead.
    const bool root = ::geteuid() == 0;
    if (root) {
        // execute returns a negative number when the program cannot be started and its exit code
        // otherwise, so anything but 0 means that the folder was not made immutable.
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder.path()}) !=
            0) {
            GTEST_SKIP() << "running as root where chattr +i is not available: a folder that "
                            "refuses its owner cannot be made";
        }
    } else {
        ASSERT_TRUE(
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    // The result is kept and judged after the folder is writable again. A check that ended the
    // test before that would leave a folder that cannot be cleaned up.
    const bool started = StartUp(folder.path());
    if (root) {
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder.path()});
    } else {
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
    }
    EXPECT_FALSE(started);
    expectOneBulgarianBox(door, QDir::toNativeSeparators(folder.path()));
    // Hidden and system entries are listed too, so that a leftover temporary file or a broken link
    // would also be noticed.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
}

TEST(StartUp, AMainFileLinkedToNothingIsToldOnce) {
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    const QString main = folder.file(QStringLiteral("Tandril.MDB"));
    const QString gone = folder.file(QStringLiteral("gone/Tandril.MDB"));
    // The link is made in the folder, but its target lies in a subfolder that does not exist, so
    // opening the main file can neither find it nor create it.
    ASSERT_TRUE(QFile::link(gone, main));
    EXPECT_FALSE(StartUp(folder.path()));
    // The target is passed as well, because the box may name it and its Latin letters would fail
    // the check.
    expectOneBulgarianBox(door, QDir::toNativeSeparators(main), {gone});
    EXPECT_TRUE(QFileInfo(main).isSymLink());
    // exists follows the link while isSymLink looks at the link itself. Together they show that
    // the link was kept and that nothing was created at its target.
    EXPECT_FALSE(QFileInfo::exists(main));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("Lumbrat.MDB"))));
}

TEST(StartUp, AMainFileTheUserMayNotReadIsToldOnce) {
    // Making the file immutable would not help here as it does for the folder, since that stops
    // changes but not reading.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "running as root, who may read any file";
    }
    test::TempProgramFolder folder;
    test::ScriptedDoor door;
    startOnceAndClose(folder, door);
    const QString main = folder.file(QStringLiteral("Tandril.MDB"));
    ASSERT_TRUE(QFile::setPermissions(main, QFileDevice::Permissions()));
    EXPECT_FALSE(StartUp(folder.path()));
    // The rights are given back before the checks, so that the file is usable again whatever they
    // find.
    QFile::setPermissions(main, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    expectOneBulgarianBox(door, QDir::toNativeSeparators(main));
}

} // namespace
} // namespace tandril::core
