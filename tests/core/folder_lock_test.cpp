// One program per data folder, tried with real processes: each is this test binary running
// only the start-up (the disabled child test below), told through its environment where.
#include "core/database.h"
#include "core/folder_lock.h"
#include "core/startup.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>

namespace tandril::core {
namespace {

const char* const kFolderVariable = "TANDRIL_CHILD_FOLDER";
const char* const kHoldVariable = "TANDRIL_CHILD_HOLDS";

QString releasePath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("release-child"));
}

// The child: one start-up in the folder it is given, every box written to its output; with
// "hold" it keeps running (holding the folder) until the parent asks it to end.
TEST(FolderLockChild, DISABLED_StartsUp) {
    const QString folder = qEnvironmentVariable(kFolderVariable);
    ASSERT_FALSE(folder.isEmpty());
    test::ScriptedDoor door;
    const bool started = StartUp(folder);
    for (const QString& text : door.texts()) {
        std::cout << "BOX " << text.toStdString() << std::endl;
    }
    std::cout << (started ? "STARTED" : "ENDED") << std::endl;
    if (started && qEnvironmentVariableIsSet(kHoldVariable)) {
        for (int i = 0; i < 600 && !QFileInfo::exists(releasePath(folder)); ++i) {
            QThread::msleep(100);
        }
    }
    CloseDatabases();
    ReleaseDataFolder();
}

class FolderLockTest : public ::testing::Test {
protected:
    // Starts a child on the folder; `hold` keeps it running after its start-up.
    std::unique_ptr<QProcess> start(bool hold) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kFolderVariable), folder.path());
        if (hold) {
            env.insert(QString::fromLatin1(kHoldVariable), QStringLiteral("1"));
        }
        child->setProcessEnvironment(env);
        child->start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                     {QStringLiteral("--gtest_filter=FolderLockChild.*"),
                      QStringLiteral("--gtest_also_run_disabled_tests")});
        EXPECT_TRUE(child->waitForStarted(30000));
        return child;
    }

    // Everything the child wrote once it has told how its start-up went.
    static QString startedOrEnded(QProcess& child) {
        QString out;
        while (!out.contains(QStringLiteral("STARTED")) && !out.contains(QStringLiteral("ENDED"))) {
            if (!child.waitForReadyRead(60000)) {
                break;
            }
            out += QString::fromUtf8(child.readAllStandardOutput());
        }
        return out;
    }

    // Every file of the folder, hidden ones too, with its size, time and contents.
    QStringList snapshot() const {
        QStringList out;
        const QFileInfoList entries =
            QDir(folder.path())
                .entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& info : entries) {
            QFile file(info.filePath());
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(info.fileName())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch())
                       .arg(QString::fromLatin1(
                           QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
        }
        return out;
    }

    test::TempProgramFolder folder;
};

TEST_F(FolderLockTest, ASecondCopyOnTheFolderIsRefusedAndTouchesNoFile) {
    auto first = start(true);
    ASSERT_TRUE(startedOrEnded(*first).contains(QStringLiteral("STARTED")));
    const QStringList before = snapshot();
    ASSERT_TRUE(before.join(u'|').contains(QStringLiteral("Tandril.MDB")));

    auto second = start(false);
    const QString told = startedOrEnded(*second);
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_TRUE(told.contains(QStringLiteral("ENDED"))) << told.toStdString();
    EXPECT_EQ(told.count(QStringLiteral("BOX ")), 1) << told.toStdString();
    EXPECT_TRUE(told.contains(HeldByAnotherText(folder.path()))) << told.toStdString();
    EXPECT_EQ(snapshot(), before);

    // Once the first has ended, the folder is free again.
    QFile release(releasePath(folder.path()));
    ASSERT_TRUE(release.open(QIODevice::WriteOnly));
    release.close();
    ASSERT_TRUE(first->waitForFinished(60000));
    EXPECT_EQ(first->exitCode(), 0);
    ASSERT_TRUE(QFile::remove(releasePath(folder.path())));
    EXPECT_FALSE(QFileInfo::exists(FolderLockPath(folder.path())));

    auto third = start(false);
    const QString again = startedOrEnded(*third);
    EXPECT_TRUE(again.contains(QStringLiteral("STARTED"))) << again.toStdString();
    EXPECT_FALSE(again.contains(QStringLiteral("BOX "))) << again.toStdString();
    ASSERT_TRUE(third->waitForFinished(60000));
}

TEST_F(FolderLockTest, TheLockOfAKilledCopyIsTakenOver) {
    auto killed = start(true);
    ASSERT_TRUE(startedOrEnded(*killed).contains(QStringLiteral("STARTED")));
    killed->kill();
    ASSERT_TRUE(killed->waitForFinished(60000));
    ASSERT_TRUE(QFileInfo::exists(FolderLockPath(folder.path())));

    auto next = start(false);
    const QString told = startedOrEnded(*next);
    EXPECT_TRUE(told.contains(QStringLiteral("STARTED"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("BOX "))) << told.toStdString();
    ASSERT_TRUE(next->waitForFinished(60000));
}

TEST_F(FolderLockTest, TheSameProgramKeepsItsFolderAndGivesItUpForAnother) {
    test::ScriptedDoor door;
    EXPECT_EQ(LockDataFolder(folder.path()), FolderLock::Taken);
    EXPECT_EQ(LockDataFolder(folder.path()), FolderLock::Taken);
    EXPECT_TRUE(QFileInfo::exists(FolderLockPath(folder.path())));
    test::TempProgramFolder other;
    EXPECT_EQ(LockDataFolder(other.path()), FolderLock::Taken);
    EXPECT_FALSE(QFileInfo::exists(FolderLockPath(folder.path())));
    ReleaseDataFolder();
    EXPECT_FALSE(QFileInfo::exists(FolderLockPath(other.path())));
    EXPECT_TRUE(door.messages().empty());
}

// A test's folder gives up the lock taken in it before it is removed: a lock released after
// its file went with the folder warns that it could not remove the file. A lock on another
// folder stays.
TEST(TempProgramFolderLock, IsGivenUpBeforeTheFolderGoes) {
    static QStringList warned;
    warned.clear();
    const struct Listening {
        QtMessageHandler before = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { warned << text; });
        ~Listening() { qInstallMessageHandler(before); }
    } listening;
    {
        test::TempProgramFolder kept;
        {
            test::TempProgramFolder gone;
            ASSERT_EQ(LockDataFolder(gone.path()), FolderLock::Taken);
        }
        EXPECT_TRUE(LockedDataFolder().isEmpty());
        ASSERT_EQ(LockDataFolder(kept.path()), FolderLock::Taken);
        { const test::TempProgramFolder other; }
        EXPECT_EQ(LockedDataFolder(), QDir::cleanPath(kept.path()));
        EXPECT_TRUE(QFileInfo::exists(FolderLockPath(kept.path())));
    }
    EXPECT_TRUE(LockedDataFolder().isEmpty());
    EXPECT_TRUE(warned.isEmpty()) << warned.join(u'\n').toStdString();
}

} // namespace
} // namespace tandril::core
