// The two database files: creation, bad files, pack and repair.
#include "support/sample_table.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "core/database.h"
#include "core/rebuild_database.h"
#include "platform/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tandril;
using storage::StorageError;

namespace {

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class DatabaseFilesTest : public ::testing::Test {
protected:
    // A test that stopped halfway leaves the disk as it found it for the next.
    void TearDown() override {
        files::setStepHook({});
        files::setRightsHook({});
    }

    // Both files with one document each, the reports file in the general order.
    void makeBothFiles() {
        core::CreateMainDatabase();
        core::EnsureSprDatabase();
        storage::TableStore<test::SampleDoc> main(core::mainDatabase(), test::SampleSchema());
        main.write(test::SampleDocument(1));
        storage::TableStore<test::SampleDoc> spr(core::sprDatabase(), test::SampleSchema());
        spr.write(test::SampleDocument(2));
        core::CloseDatabases();
    }

    // Fills the main file with 300 documents and damages the index pages near its end; the
    // table's own pages survive.
    void damageMainFile() {
        {
            storage::TableStore<test::SampleDoc> main(core::mainDatabase(), test::SampleSchema());
            for (int n = 2; n <= 300; ++n) {
                main.write(test::SampleDocument(n));
            }
            core::CloseDatabases();
        }
        QByteArray bytes = contents(core::MainDbPath);
        const qsizetype page = 4096;
        for (qsizetype i = bytes.size() - 3 * page + 100; i < bytes.size() - page; ++i) {
            bytes[i] = char(0x5A);
        }
        writeFile(core::MainDbPath, bytes);
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(DatabaseFilesTest, PathsAndBackupNamesComeFromTheFileNameOnly) {
    EXPECT_TRUE(core::MainDbPath.endsWith(QStringLiteral("/папка с. точки/Tandril.MDB")));
    EXPECT_EQ(core::BackupPath(core::MainDbPath), folder.file(QStringLiteral("Tandril.BAK")));
    EXPECT_EQ(core::BackupPath(core::SprDbPath), folder.file(QStringLiteral("Lumbrat.BAK")));
    EXPECT_EQ(core::BackupPath(QStringLiteral("/a.b/noext")), QStringLiteral("/a.b/noext.BAK"));
}

TEST_F(DatabaseFilesTest, FilesAreCreatedOnceWithTheirLocales) {
    core::CreateMainDatabase();
    core::EnsureSprDatabase();
    EXPECT_EQ(core::mainDatabase().locale().collatingOrder, core::kCyrillicCollation);
    EXPECT_EQ(core::mainDatabase().locale().locale,
              QStringLiteral(";LANGID=0x0419;CP=1251;COUNTRY=0"));
    EXPECT_EQ(core::sprDatabase().locale().collatingOrder, core::kGeneralCollation);
    const QByteArray before = contents(core::MainDbPath);
    core::CloseDatabases();
    core::CreateMainDatabase(); // exists: untouched
    EXPECT_EQ(contents(core::MainDbPath), before);
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(DatabaseFilesTest, BadFilesAreReportedAndNeverOverwritten) {
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    core::CreateMainDatabase();
    core::CloseDatabases();
    const QByteArray good = contents(core::MainDbPath);
    const Case cases[] = {
        {"not a database", QByteArray("Това не е база данни, а обикновен текст.\n").repeated(50)},
        {"cut short", good.left(100)},
    };
    for (const auto& c : cases) {
        writeFile(core::MainDbPath, c.bytes);
        storage::TableStore<test::SampleDoc> store(core::mainDatabase(), test::SampleSchema());
        core::CreateMainDatabase();
        EXPECT_THROW(store.count(), StorageError) << c.what;
        core::CloseDatabases();
        EXPECT_EQ(contents(core::MainDbPath), c.bytes) << c.what;
    }
}

// A file the program may read but not write. Permissions stop an ordinary user; root needs the
// immutable attribute, where the file system and the machine allow it.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path) : m_path(path) {
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        if (QFileInfo(path).isWritable() || writableByRoot()) {
            m_immutable =
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
        }
    }
    ~ReadOnlyFile() {
        if (m_immutable) {
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        }
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    bool holds() const { return m_immutable || !writableByRoot(); }

private:
    bool writableByRoot() const {
        QFile f(m_path);
        return f.open(QIODevice::ReadWrite);
    }
    QString m_path;
    bool m_immutable = false;
};

TEST_F(DatabaseFilesTest, ReadOnlyFileCanBeReadButAWriteFailsCleanly) {
    makeBothFiles();
    const QByteArray before = contents(core::MainDbPath);
    ReadOnlyFile guard(core::MainDbPath);
    if (!guard.holds()) {
        GTEST_SKIP() << "no way to make a file read-only for this user here";
    }
    storage::TableStore<test::SampleDoc> store(core::mainDatabase(), test::SampleSchema());
    EXPECT_EQ(store.read(1)->Kod, 1);
    try {
        store.write(test::SampleDocument(5));
        ADD_FAILURE() << "a write to a read-only file reported success";
    } catch (const StorageError& e) {
        EXPECT_FALSE(e.description().isEmpty());
    }
    EXPECT_FALSE(store.read(5).has_value());
    core::CloseDatabases();
    EXPECT_EQ(contents(core::MainDbPath), before);
}

TEST_F(DatabaseFilesTest, PackAsksAndCancelChangesNothing) {
    makeBothFiles();
    const QByteArray before = contents(core::MainDbPath);
    door.answer({ui::Answer::Cancel});
    core::PackDatabases(1);
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].text, QStringLiteral("Пакетира базата ?"));
    EXPECT_EQ(door.messages()[0].title, QStringLiteral("Пакетиране"));
    EXPECT_EQ(door.messages()[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(contents(core::MainDbPath), before);
    EXPECT_FALSE(QFileInfo::exists(core::BackupPath(core::MainDbPath)));
}

TEST_F(DatabaseFilesTest, PackKeepsBackupsReplacesOldOnesAndKeepsTheData) {
    makeBothFiles();
    writeFile(core::BackupPath(core::MainDbPath), "старо копие");
    door.answer({ui::Answer::Ok});
    core::PackDatabases(1);
    EXPECT_EQ(door.texts(), (QStringList{QStringLiteral("Пакетира базата ?"),
                                         QStringLiteral("Базата е пакетирана.")}));
    EXPECT_EQ(door.messages()[1].title, QStringLiteral("Пакетиране"));
    EXPECT_NE(contents(core::BackupPath(core::MainDbPath)), QByteArray("старо копие"));
    EXPECT_TRUE(QFileInfo::exists(core::BackupPath(core::SprDbPath)));
    storage::TableStore<test::SampleDoc> main(core::mainDatabase(), test::SampleSchema());
    storage::TableStore<test::SampleDoc> spr(core::sprDatabase(), test::SampleSchema());
    EXPECT_EQ(main.read(1)->Poluchatel.trimmed(), QStringLiteral("Получател 1"));
    EXPECT_EQ(spr.read(2)->Poluchatel.trimmed(), QStringLiteral("Получател 2"));
    EXPECT_EQ(core::sprDatabase().locale().collatingOrder, core::kGeneralCollation);
}

TEST_F(DatabaseFilesTest, GeneralCollationAtStartUpPacksTheMainFileIntoCyrillic) {
    makeBothFiles();
    core::mainDatabase().setLocale(core::reportsLocale());
    core::CloseDatabases();
    core::CheckCollation();
    EXPECT_EQ(core::mainDatabase().locale().collatingOrder, core::kCyrillicCollation);
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_EQ(door.messages()[0].text,
              QStringLiteral("Създадено е архивно копие ") + core::BackupPath(core::SprDbPath));
    EXPECT_EQ(door.messages()[0].icon, ui::Icon::Information);
    door.clear();
    core::CheckCollation(); // Cyrillic now: nothing to do
    EXPECT_TRUE(door.messages().empty());
}

TEST_F(DatabaseFilesTest, FailedCompactionLeavesTheOriginalInPlace) {
    makeBothFiles();
    const QByteArray before = contents(core::MainDbPath);
    // Something in the way of the compacted file.
    QDir().mkpath(core::MainDbPath + QStringLiteral(".pack/x"));
    core::PackDatabases(0);
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_FALSE(door.messages()[0].text.startsWith(QStringLiteral("Създадено")));
    EXPECT_EQ(contents(core::MainDbPath), before);
    EXPECT_FALSE(QFileInfo::exists(core::BackupPath(core::MainDbPath)));
}

// A folder where no reports-side document was ever opened has no reports file: pack and repair
// take the main file, keep its data, and say what they did; none of them makes the reports file
// or a backup of it. A reports file that is missing beside copies of its data is told as such,
// with those copies, and nothing is made in its place.
TEST_F(DatabaseFilesTest, PackAndRepairWithoutAReportsFileTakeTheMainFileAndSaySo) {
    const QString packed =
        QStringLiteral("Базата е пакетирана.\nБазата справки „%1“ още не е създадена: "
                       "пакетиран е само файлът „%2“.");
    const QString repaired =
        QStringLiteral("Ремонтът завърши успешно!\nБазата справки „%1“ още не е създадена: "
                       "ремонтиран е само файлът „%2“.");
    const struct {
        const char* what;
        std::function<void()> run;
        QStringList told; // after the question, if any; %1 the reports file, %2 the main file
    } cases[] = {
        {"pack from the menu",
         [this] {
             door.answer({ui::Answer::Ok});
             core::PackDatabases(1);
         },
         {QStringLiteral("Пакетира базата ?"), packed}},
        {"pack without a question",
         [] { core::PackDatabases(0); },
         {QStringLiteral("Създадено е архивно копие ") + core::BackupPath(core::MainDbPath)}},
        {"repair",
         [this] {
             door.answer({ui::Answer::Yes});
             core::RepairDatabases();
         },
         {QStringLiteral("Ремонт на ") + core::MainDbPath + QStringLiteral(" ?"), repaired}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
            QFile::remove(folder.file(name));
        }
        core::CreateMainDatabase();
        {
            storage::TableStore<test::SampleDoc> main(core::mainDatabase(), test::SampleSchema());
            main.write(test::SampleDocument(1));
        }
        core::CloseDatabases();
        door.clear();
        c.run();
        QStringList told;
        for (const QString& text : c.told) {
            told << (text.contains(QStringLiteral("%2"))
                         ? text.arg(core::SprDbPath, core::MainDbPath)
                         : text);
        }
        EXPECT_EQ(door.texts(), told);
        EXPECT_FALSE(QFileInfo::exists(core::SprDbPath));
        EXPECT_FALSE(QFileInfo::exists(core::BackupPath(core::SprDbPath)));
        storage::TableStore<test::SampleDoc> main(core::mainDatabase(), test::SampleSchema());
        EXPECT_EQ(main.read(1)->Poluchatel.trimmed(), QStringLiteral("Получател 1"));
        core::CloseDatabases();
    }

    // The reports file gone, its backup beside it: the pack and the repair name the backup
    // before either file is touched, and claim no success.
    makeBothFiles();
    door.answer({ui::Answer::Ok});
    core::PackDatabases(1);
    ASSERT_TRUE(QFileInfo::exists(core::BackupPath(core::SprDbPath)));
    QFile::remove(core::SprDbPath);
    for (const bool pack : {true, false}) {
        SCOPED_TRACE(pack ? "pack" : "repair");
        door.clear();
        door.answer({pack ? ui::Answer::Ok : ui::Answer::Yes});
        pack ? core::PackDatabases(1) : core::RepairDatabases();
        const QStringList texts = door.texts();
        ASSERT_EQ(texts.size(), 2) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts[1].contains(QStringLiteral("Lumbrat.BAK"))) << texts[1].toStdString();
        EXPECT_FALSE(texts[1].contains(QStringLiteral("още не е създадена")));
        EXPECT_FALSE(texts[1].contains(QStringLiteral("успешно")));
        EXPECT_FALSE(QFileInfo::exists(core::SprDbPath));
    }
}

TEST_F(DatabaseFilesTest, RepairOfSoundFilesSucceeds) {
    makeBothFiles();
    door.answer({ui::Answer::Yes});
    core::RepairDatabases();
    EXPECT_EQ(door.texts(),
              (QStringList{QStringLiteral("Ремонт на ") + core::MainDbPath + QStringLiteral(" ?"),
                           QStringLiteral("Ремонтът завърши успешно!")}));
    EXPECT_EQ(door.messages()[0].buttons, ui::Buttons::YesNo);
}

TEST_F(DatabaseFilesTest, RepairAnsweredNoDoesNothing) {
    makeBothFiles();
    door.answer({ui::Answer::No});
    core::RepairDatabases();
    EXPECT_EQ(door.messages().size(), 1u);
}

TEST_F(DatabaseFilesTest, RepairOfADamagedFileKeepsItAndRecoversWhatCanBeRead) {
    makeBothFiles();
    damageMainFile();
    core::RepairDatabases();
    ASSERT_EQ(door.messages().size(), 2u);
    EXPECT_TRUE(door.messages()[1].text.startsWith(QStringLiteral("Ремонтът не е завършен!")));
    QDir dir(folder.path());
    EXPECT_EQ(dir.entryList({QStringLiteral("Tandril.DAMAGED-*")}).size(), 1);
    EXPECT_TRUE(dir.entryList({QStringLiteral("*.repair")}).isEmpty());
    storage::TableStore<test::SampleDoc> main(core::mainDatabase(), test::SampleSchema());
    EXPECT_GT(main.count(), 0);
}

TEST_F(DatabaseFilesTest, RepairChecksTheReportsFileAfterRebuildingTheMainFile) {
    makeBothFiles();
    damageMainFile();
    writeFile(core::SprDbPath, QByteArray("не е база данни ").repeated(500));
    core::RepairDatabases();
    ASSERT_EQ(door.messages().size(), 3u);
    EXPECT_TRUE(door.messages()[1].text.contains(QStringLiteral("Tandril.DAMAGED-")));
    EXPECT_TRUE(door.messages()[2].text.contains(QStringLiteral("Lumbrat.MDB")));
}

TEST_F(DatabaseFilesTest, RepairLeavesAFileThatIsNotADatabaseAndCleansUp) {
    makeBothFiles();
    const QByteArray garbage = QByteArray("не е база данни ").repeated(500);
    writeFile(core::MainDbPath, garbage);
    core::RepairDatabases();
    ASSERT_EQ(door.messages().size(), 2u);
    EXPECT_TRUE(door.messages()[1].text.startsWith(QStringLiteral("Ремонтът не е завършен!")));
    EXPECT_EQ(contents(core::MainDbPath), garbage);
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.repair")}).isEmpty());
}

// ---- Interrupted pack and repair ----------------------------------------------------------

// The folder's files as they are now, to lay them out again before each interrupted run.
class FolderSnapshot {
public:
    explicit FolderSnapshot(const QString& folder) : m_folder(folder) {
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            m_files.emplace_back(name, contents(QDir(folder).filePath(name)));
        }
    }
    void restore() const {
        QDir dir(m_folder);
        for (const QString& name : dir.entryList(QDir::Files)) {
            dir.remove(name);
        }
        for (const auto& [name, bytes] : m_files) {
            writeFile(dir.filePath(name), bytes);
        }
    }

private:
    QString m_folder;
    std::vector<std::pair<QString, QByteArray>> m_files;
};

// Runs `work` in a child process that dies at its `k`-th file step (from 1), as a power cut
// or a kill would stop the program there: no clean-up runs. True when the work ended before
// reaching that step.
bool finishesBeforeStep(int k, const std::function<void()>& work) {
    core::CloseDatabases();
    const pid_t pid = ::fork();
    if (pid == 0) {
        int seen = 0;
        files::setStepHook([&seen, k](const QString&) {
            if (++seen == k) {
                ::_exit(3);
            }
            return true;
        });
        work();
        core::CloseDatabases();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "step " << k;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs `work` with its `k`-th file step failing as a full or broken disk would make it fail.
void failingAtStep(int k, const std::function<void()>& work) {
    int seen = 0;
    files::setStepHook([&seen, k](const QString&) { return ++seen != k; });
    work();
    files::setStepHook({});
    core::CloseDatabases();
}

class InterruptedMaintenanceTest : public DatabaseFilesTest {
protected:
    // The sample document `kod` read from a file, or nothing.
    std::optional<test::SampleDoc> documentIn(const QString& path, std::int32_t kod) {
        storage::DatabaseFile file([path] { return path; }, core::mainLocale());
        storage::TableStore<test::SampleDoc> store(file, test::SampleSchema());
        std::optional<test::SampleDoc> doc;
        try {
            doc = store.read(kod);
        } catch (const StorageError&) {
        }
        file.close();
        return doc;
    }

    // Both files in place and whole, each with its document, and a start that finds nothing
    // to complain of.
    void expectBothFilesWhole(int k) {
        const auto main = documentIn(core::MainDbPath, 1);
        ASSERT_TRUE(main.has_value()) << "step " << k;
        EXPECT_EQ(main->Poluchatel.trimmed(), QStringLiteral("Получател 1")) << "step " << k;
        const auto spr = documentIn(core::SprDbPath, 2);
        ASSERT_TRUE(spr.has_value()) << "step " << k;
        EXPECT_EQ(spr->Poluchatel.trimmed(), QStringLiteral("Получател 2")) << "step " << k;
        door.clear();
        EXPECT_TRUE(core::CheckMainFileAtStart()) << "step " << k;
        EXPECT_TRUE(door.messages().empty()) << "step " << k;
        core::CloseDatabases();
    }
};

TEST_F(InterruptedMaintenanceTest, APackKilledAtAnyFileStepLeavesBothFilesWhole) {
    makeBothFiles();
    const FolderSnapshot before(folder.path());
    int k = 1;
    for (; !finishesBeforeStep(k, [] { core::PackDatabases(0); }); ++k) {
        expectBothFilesWhole(k);
        // The next pack, run to its end, keeps the data and backs up the data, not an empty file.
        door.clear();
        core::PackDatabases(0);
        ASSERT_EQ(door.messages().size(), 1u) << "step " << k;
        EXPECT_TRUE(door.messages()[0].text.startsWith(QStringLiteral("Създадено"))) << k;
        expectBothFilesWhole(k);
        EXPECT_TRUE(documentIn(core::BackupPath(core::MainDbPath), 1).has_value()) << k;
        before.restore();
    }
    EXPECT_GT(k, 10); // every step of both files was reached
}

TEST_F(InterruptedMaintenanceTest, APackFailingAtAnyFileStepSaysSoAndKeepsBothFiles) {
    makeBothFiles();
    const FolderSnapshot before(folder.path());
    for (int k = 1;; ++k) {
        door.clear();
        failingAtStep(k, [] { core::PackDatabases(0); });
        ASSERT_EQ(door.messages().size(), 1u) << "step " << k;
        const bool done = door.messages()[0].text.startsWith(QStringLiteral("Създадено"));
        expectBothFilesWhole(k);
        EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.pack")}).isEmpty()) << k;
        before.restore();
        if (done) {
            EXPECT_GT(k, 10);
            break;
        }
    }
}

TEST_F(InterruptedMaintenanceTest, ARepairKilledAtAnyFileStepLeavesTheFileOrItsRepairWhole) {
    makeBothFiles();
    damageMainFile();
    const QByteArray damaged = contents(core::MainDbPath);
    const FolderSnapshot before(folder.path());
    int k = 1;
    for (; !finishesBeforeStep(k, [] { core::RepairDatabases(); }); ++k) {
        // Either the damaged file exactly as it was, or the repaired one with what it held.
        const QByteArray now = contents(core::MainDbPath);
        if (now != damaged) {
            EXPECT_TRUE(documentIn(core::MainDbPath, 1).has_value()) << "step " << k;
            EXPECT_EQ(
                contents(QDir(folder.path())
                             .entryInfoList({QStringLiteral("Tandril.DAMAGED-*")}, QDir::Files)
                             .value(0)
                             .filePath()),
                damaged)
                << "step " << k;
        }
        EXPECT_TRUE(documentIn(core::SprDbPath, 2).has_value()) << "step " << k;
        door.clear();
        EXPECT_TRUE(core::CheckMainFileAtStart()) << "step " << k;
        core::CloseDatabases();
        before.restore();
    }
    EXPECT_GT(k, 5);
}

TEST_F(InterruptedMaintenanceTest, AMissingFileBesideItsDataIsReportedNeverReplacedByAnEmptyOne) {
    const QString traces[] = {QStringLiteral("Tandril.BAK"), QStringLiteral("Tandril.MDB.pack"),
                              QStringLiteral("Tandril.MDB.repair"),
                              QStringLiteral("Tandril.BAK.part")};
    for (const QString& name : traces) {
        makeBothFiles();
        ASSERT_TRUE(QFile::rename(core::MainDbPath, folder.file(name)));
        door.clear();
        EXPECT_FALSE(core::CheckMainFileAtStart()) << name.toStdString();
        ASSERT_EQ(door.messages().size(), 1u);
        EXPECT_TRUE(door.messages()[0].text.contains(core::MainDbPath));
        EXPECT_TRUE(
            door.messages()[0].text.contains(QStringLiteral("„") + name + QStringLiteral("“")));
        EXPECT_EQ(door.messages()[0].icon, ui::Icon::Critical);
        // Every creator refuses, with the same message.
        core::CreateMainDatabase();
        EXPECT_FALSE(QFileInfo::exists(core::MainDbPath)) << name.toStdString();
        EXPECT_EQ(door.messages().size(), 2u);
        // The data is where the message said.
        EXPECT_TRUE(documentIn(folder.file(name), 1).has_value()) << name.toStdString();
        QFile::remove(folder.file(name));
    }
    // Files that merely share the name are no sign of lost data: the first start makes the file.
    QFile::remove(core::SprDbPath);
    writeFile(folder.file(QStringLiteral("Tandril-бележки.txt")), "бележки");
    writeFile(folder.file(QStringLiteral("Tandril.MDB-journal")), "");
    door.clear();
    EXPECT_TRUE(core::CheckMainFileAtStart());
    core::CreateMainDatabase();
    EXPECT_TRUE(QFileInfo::exists(core::MainDbPath));
    EXPECT_TRUE(door.messages().empty());
    QFile::remove(folder.file(QStringLiteral("Tandril.MDB-journal")));

    // A reports file is watched the same way.
    makeBothFiles();
    ASSERT_TRUE(QFile::rename(core::SprDbPath, core::BackupPath(core::SprDbPath)));
    door.clear();
    core::EnsureSprDatabase();
    EXPECT_FALSE(QFileInfo::exists(core::SprDbPath));
    ASSERT_EQ(door.messages().size(), 1u);
    EXPECT_TRUE(door.messages()[0].text.contains(QStringLiteral("Lumbrat.BAK")));
}

// ---- The rights of every file put in a data file's place ---------------------------------

struct FileRights {
    mode_t mode = 0;
    gid_t group = 0;
};

FileRights rightsOf(const QString& path) {
    struct stat s {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &s), 0) << path.toStdString();
    return {mode_t(s.st_mode & 07777), s.st_gid};
}

class FileRightsTest : public DatabaseFilesTest {
protected:
    void SetUp() override {
        // The group the user's new files get in this folder.
        const QString probe = folder.file(QStringLiteral("probe"));
        writeFile(probe, "");
        own = rightsOf(probe).group;
        // Another group the user may give a file: any group for the superuser, else one the user
        // is a member of besides.
        std::vector<gid_t> groups(std::size_t(::getgroups(0, nullptr)));
        groups.resize(std::size_t(::getgroups(int(groups.size()), groups.data())));
        const auto found =
            std::find_if(groups.begin(), groups.end(), [this](gid_t g) { return g != own; });
        other = found != groups.end() ? *found : gid_t(54321);
        const bool given =
            ::chown(QFile::encodeName(probe).constData(), static_cast<uid_t>(-1), other) == 0;
        QFile::remove(probe);
        if (!given) {
            GTEST_SKIP() << "the user is a member of no group but the own one: no file here can "
                            "be given another group";
        }
    }
    void give(const QString& path, mode_t mode) {
        const QByteArray native = QFile::encodeName(path);
        ASSERT_EQ(::chown(native.constData(), static_cast<uid_t>(-1), other), 0);
        ASSERT_EQ(::chmod(native.constData(), mode), 0);
    }
    void emptyFolder() {
        core::CloseDatabases();
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden)) {
            QFile::remove(folder.file(name));
        }
    }
    QString onlyFile(const QString& pattern) {
        const QStringList found = QDir(folder.path()).entryList({pattern}, QDir::Files);
        EXPECT_EQ(found.size(), 1) << pattern.toStdString();
        return found.isEmpty() ? QString() : folder.file(found.first());
    }

    gid_t own = 0;
    gid_t other = 0;
};

// A pack, the pack before a closing, the reports file's pack after it, a repair's rebuild and
// the backups of each (and the start-up upgrade's): every file they put in a data file's place,
// or make as its copy, has the data file's mode and group; where the group cannot be kept it
// goes to the user's own group, which gets what everyone else had, never more.
TEST_F(FileRightsTest, EveryFilePutInADataFilesPlaceKeepsItsRightsNeverWider) {
    const struct {
        mode_t mode;
        mode_t withoutGroup; // the mode where the group cannot be kept
    } modes[] = {{0640, 0600}, {0604, 0644}, {0664, 0644}};
    const struct {
        const char* what;
        std::function<void()> prepare;    // beside both files made with a document each
        std::function<QStringList()> run; // the files made, each with the rights of its own
    } paths[] = {
        {"pack from the menu",
         {},
         [this] {
             door.answer({ui::Answer::Ok});
             core::PackDatabases(1);
             EXPECT_EQ(door.texts().value(1), QStringLiteral("Базата е пакетирана."));
             return QStringList{core::MainDbPath, core::SprDbPath,
                                core::BackupPath(core::MainDbPath),
                                core::BackupPath(core::SprDbPath)};
         }},
        {"pack before a closing",
         {},
         [] {
             core::DatedBackups made;
             core::PackKeepingDatedBackups(made);
             return QStringList{core::MainDbPath, core::SprDbPath, made.main, made.reports};
         }},
        {"reports file packed after a closing",
         {},
         [] {
             const QString backup = core::PackReportsFile();
             return QStringList{core::SprDbPath, backup};
         }},
        {"repair of a damaged file", [this] { damageMainFile(); },
         [this] {
             door.answer({ui::Answer::Yes});
             core::RepairDatabases();
             EXPECT_TRUE(door.texts().value(1).contains(QStringLiteral("Tandril.DAMAGED-")));
             return QStringList{core::MainDbPath, onlyFile(QStringLiteral("Tandril.DAMAGED-*"))};
         }},
        {"start-up upgrade's backup",
         {},
         [this] {
             core::RebuildDatabase();
             return QStringList{onlyFile(QStringLiteral("Tandril.bak"))};
         }},
    };
    for (const bool groupKept : {true, false}) {
        for (const auto& m : modes) {
            for (const auto& c : paths) {
                SCOPED_TRACE(testing::Message()
                             << c.what << ", mode 0" << std::oct << m.mode << std::dec
                             << (groupKept ? ", group kept" : ", group refused"));
                emptyFolder();
                makeBothFiles();
                if (c.prepare) {
                    c.prepare();
                }
                give(core::MainDbPath, m.mode);
                give(core::SprDbPath, m.mode);
                door.clear();
                // A user who is no member of the file's group may not keep it.
                files::setRightsHook([groupKept](const QString& step) {
                    return groupKept || !step.startsWith(QStringLiteral("group "));
                });
                const QStringList made = c.run();
                files::setRightsHook({});
                for (const QString& path : made) {
                    SCOPED_TRACE(path.toStdString());
                    ASSERT_FALSE(path.isEmpty());
                    const FileRights now = rightsOf(path);
                    EXPECT_EQ(now.mode, groupKept ? m.mode : m.withoutGroup)
                        << std::oct << now.mode;
                    EXPECT_EQ(now.group, groupKept ? other : own);
                }
            }
        }
    }
}

// ---- Both files read before either is replaced -------------------------------------------

// A file's bytes and the time it was last written.
struct FileState {
    QByteArray bytes;
    QDateTime written;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const QString& path) {
    return {contents(path), QFileInfo(path).lastModified()};
}

// Dates the file back, so that a rewrite within the same second shows.
void writtenLongAgo(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)),
                              QFileDevice::FileModificationTime));
}

// Pack and repair find the reports file before they touch anything, and read it, as they read
// the main file, before either is replaced: a reports file missing beside its backup, or one
// that cannot be read, leaves the main file and its backup as they were, and the box that says
// the data is unchanged is true.
TEST_F(DatabaseFilesTest, PackAndRepairReadBothFilesBeforeReplacingEither) {
    const struct {
        const char* what;
        std::function<void()> reportsFile; // what becomes of it after a first pack
        std::function<QString()> run;      // what the user is told
        bool saysUnchanged; // the box says "Данните не са променени."
    } cases[] = {
        {"pack from the menu, reports file missing beside its backup",
         [] { QFile::remove(core::SprDbPath); },
         [this] {
             door.answer({ui::Answer::Ok});
             core::PackDatabases(1);
             return door.texts().value(1);
         },
         true},
        {"pack without a question, reports file missing beside its backup",
         [] { QFile::remove(core::SprDbPath); },
         [this] {
             core::PackDatabases(0);
             return door.texts().value(0);
         },
         true},
        {"repair, reports file missing beside its backup", [] { QFile::remove(core::SprDbPath); },
         [this] {
             door.answer({ui::Answer::Yes});
             core::RepairDatabases();
             return door.texts().value(1);
         },
         true},
        {"pack before a closing, reports file missing beside its backup",
         [] { QFile::remove(core::SprDbPath); },
         [] {
             core::DatedBackups made;
             try {
                 core::PackKeepingDatedBackups(made);
             } catch (const StorageError& e) {
                 EXPECT_TRUE(made.main.isEmpty());
                 return e.toldText();
             }
             ADD_FAILURE() << "the pack went on without the reports file";
             return QString();
         },
         false},
        {"pack from the menu, reports file not a database",
         [] { writeFile(core::SprDbPath, QByteArray("не е база данни ").repeated(500)); },
         [this] {
             door.answer({ui::Answer::Ok});
             core::PackDatabases(1);
             return door.texts().value(1);
         },
         true},
        {"pack from the menu, a folder in the reports file's place",
         [] {
             QFile::remove(core::SprDbPath);
             QDir().mkpath(core::SprDbPath);
         },
         [this] {
             door.answer({ui::Answer::Ok});
             core::PackDatabases(1);
             return door.texts().value(1);
         },
         true},
        {"repair, a folder in the reports file's place",
         [] {
             QFile::remove(core::SprDbPath);
             QDir().mkpath(core::SprDbPath);
         },
         [this] {
             door.answer({ui::Answer::Yes});
             core::RepairDatabases();
             return door.texts().value(1);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
            QFile::remove(folder.file(name));
        }
        QDir(core::SprDbPath).removeRecursively();
        makeBothFiles();
        door.answer({ui::Answer::Ok});
        core::PackDatabases(1); // both backups there
        c.reportsFile();
        writtenLongAgo(core::MainDbPath);
        writtenLongAgo(core::BackupPath(core::MainDbPath));
        const FileState main = stateOf(core::MainDbPath);
        const FileState mainBackup = stateOf(core::BackupPath(core::MainDbPath));
        const FileState reportsBackup = stateOf(core::BackupPath(core::SprDbPath));
        door.clear();
        const QString told = c.run();
        core::CloseDatabases();
        EXPECT_TRUE(stateOf(core::MainDbPath) == main);
        EXPECT_TRUE(stateOf(core::BackupPath(core::MainDbPath)) == mainBackup);
        EXPECT_TRUE(stateOf(core::BackupPath(core::SprDbPath)) == reportsBackup);
        EXPECT_EQ(QDir(folder.path())
                      .entryList({QStringLiteral("*.pack"), QStringLiteral("*.repair"),
                                  QStringLiteral("*.part"), QStringLiteral("Tandril.2*")},
                                 QDir::Files),
                  QStringList());
        EXPECT_TRUE(told.contains(QStringLiteral("Lumbrat"))) << told.toStdString();
        EXPECT_EQ(told.contains(QStringLiteral("Данните не са променени.")), c.saysUnchanged)
            << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("успешно"))) << told.toStdString();
    }
    QDir(core::SprDbPath).removeRecursively();
}

// A step that fails after the main file was replaced: the box says what became of each file and
// where the replaced one's backup is, and never that the data is unchanged.
TEST_F(DatabaseFilesTest, AFailureAfterAFileWasReplacedSaysWhatBecameOfEach) {
    const QString packed = QStringLiteral("Файлът „%1“ е пакетиран; архивното му копие е „%2“.");
    const QString unchanged = QStringLiteral("Файлът „%1“ не е променен.");
    const struct {
        const char* what;
        QString failing; // the step that fails: where the reports file is put in place
    } steps[] = {
        {"the reports file's backup cannot be written",
         QStringLiteral("copy ") + core::SprDbPath + QStringLiteral(" to ")},
        {"the reports file cannot be replaced",
         QStringLiteral("rename ") + core::SprDbPath + QStringLiteral(".pack over ")},
    };
    for (const auto& s : steps) {
        for (const bool beforeClosing : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << s.what << (beforeClosing ? ", before a closing" : ""));
            for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
                QFile::remove(folder.file(name));
            }
            makeBothFiles();
            const QByteArray reports = contents(core::SprDbPath);
            door.clear();
            files::setStepHook([&s](const QString& step) { return !step.startsWith(s.failing); });
            QString told;
            QString mainBackup = core::BackupPath(core::MainDbPath);
            if (beforeClosing) {
                core::DatedBackups made;
                try {
                    core::PackKeepingDatedBackups(made);
                    ADD_FAILURE() << "the failed step went unnoticed";
                } catch (const StorageError& e) {
                    told = e.toldText();
                }
                mainBackup = made.main;
                EXPECT_TRUE(made.reports.isEmpty());
            } else {
                core::PackDatabases(0);
                ASSERT_EQ(door.texts().size(), 1);
                told = door.texts()[0];
            }
            files::setStepHook({});
            ASSERT_FALSE(mainBackup.isEmpty());
            EXPECT_TRUE(told.contains(packed.arg(core::MainDbPath, mainBackup)))
                << told.toStdString();
            EXPECT_TRUE(told.contains(unchanged.arg(core::SprDbPath))) << told.toStdString();
            EXPECT_FALSE(told.contains(QStringLiteral("Данните не са променени.")));
            EXPECT_FALSE(told.startsWith(QStringLiteral("Създадено")));
            // As told: the main file packed with its data, its backup beside it, the reports
            // file as it was, nothing half-made left.
            EXPECT_EQ(contents(core::SprDbPath), reports);
            storage::TableStore<test::SampleDoc> main(core::mainDatabase(), test::SampleSchema());
            EXPECT_EQ(main.read(1)->Poluchatel.trimmed(), QStringLiteral("Получател 1"));
            core::CloseDatabases();
            EXPECT_TRUE(QFileInfo::exists(mainBackup));
            EXPECT_EQ(
                QDir(folder.path())
                    .entryList({QStringLiteral("*.pack"), QStringLiteral("*.part")}, QDir::Files),
                QStringList());
        }
    }

    // A repair that rebuilt the damaged main file and then fails on the reports file says that
    // file is unchanged, not the data.
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
        QFile::remove(folder.file(name));
    }
    makeBothFiles();
    damageMainFile();
    const QByteArray reports = contents(core::SprDbPath);
    door.clear();
    door.answer({ui::Answer::Yes});
    files::setStepHook(
        [](const QString& step) { return step != QStringLiteral("reindex ") + core::SprDbPath; });
    core::RepairDatabases();
    files::setStepHook({});
    const QStringList texts = door.texts();
    ASSERT_EQ(texts.size(), 3) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Tandril.DAMAGED-"))) << texts[1].toStdString();
    EXPECT_TRUE(texts[2].contains(unchanged.arg(core::SprDbPath))) << texts[2].toStdString();
    EXPECT_FALSE(texts[2].contains(QStringLiteral("Данните не са променени.")));
    EXPECT_EQ(contents(core::SprDbPath), reports);
}

} // namespace
