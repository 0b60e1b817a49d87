#include "support/disk_states.h"
#include "support/file_size_limit.h"

#include "platform/codec.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tandril;

TEST(Codec, BulgarianTextRoundTripsThroughTheCodePage) {
    const QString text = QStringLiteral("Тандрил: АБВ абв ЪЬЮЯ ъьюя № „“ – 1234,50");
    int unmapped = -1;
    const QByteArray bytes = codec::toWindows1251(text, &unmapped);
    EXPECT_EQ(unmapped, 0);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(0)), 0xD2); // Т
    EXPECT_EQ(codec::fromWindows1251(bytes), text);
}

TEST(Codec, CharactersWithoutAByteBecomeQuestionMarksAndAreCounted) {
    int unmapped = 0;
    const QByteArray bytes = codec::toWindows1251(QStringLiteral("a€bẞc中"), &unmapped);
    EXPECT_EQ(bytes, QByteArray("a\x88"
                                "b?c?"));
    EXPECT_EQ(unmapped, 2);
}

TEST(Files, LinesAreWrittenIn1251WithCrLfAndReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pln.TXT"));
    const QStringList lines{QStringLiteral("1\tИван\t12.50"), QString(),
                            QStringLiteral("2\tМария")};
    ASSERT_TRUE(files::writeLines(path, lines));
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_TRUE(bytes.startsWith(QByteArray("1\t\xC8\xE2\xE0\xED\t12.50\r\n")));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList back;
    ASSERT_TRUE(files::readLines(path, back));
    EXPECT_EQ(back, lines);
}

TEST(Files, LinesThatDoNotAllFitOnTheDiskLeaveTheOldFileAndNoOther) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pln.TXT"));
    const QStringList old{QStringLiteral("стар ред")};
    ASSERT_TRUE(files::writeLines(path, old));
    // 3000 bytes against a limit of 1000: far less than the writer's buffer, so the failure
    // comes at the last flush, and 150000 bytes, which fail while they are written.
    for (int lines : {100, 5000}) {
        SCOPED_TRACE(lines);
        const QStringList many(lines, QStringLiteral("1234567890123456789012345678"));
        bool written = true;
        {
            test::FileSizeLimit limit(1000);
            ASSERT_TRUE(limit.set());
            written = files::writeLines(path, many);
        }
        EXPECT_FALSE(written);
        QStringList back;
        ASSERT_TRUE(files::readLines(path, back));
        EXPECT_EQ(back, old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Pln.TXT")});
    }
}

// Whatever the error number of the call that failed, the user reads why in Bulgarian: the
// system's own words are English.
TEST(Files, EveryReasonAWriteFailsIsToldInBulgarian) {
    const struct {
        int error;
        const char* text;
    } reasons[] = {
        {ENOSPC, "дискът е пълен"},
        {EDQUOT, "мястото, отредено за вас на диска, е изчерпано"},
        {EROFS, "дискът е само за четене (в него не може да се записва)"},
        {EACCES, "нямате право да записвате в папката"},
        {EIO, "дискът не можа да запише данните (грешка на устройството: повреден или изваден "
              "носител)"},
        {EFBIG, "файлът стана по-голям, отколкото може да се запише на този диск"},
        {ENOENT, "папката не е намерена"},
        {EPROTO, "системата отказа записа (грешка 71)"},
    };
    for (const auto& r : reasons) {
        EXPECT_EQ(files::writeFailureOf(r.error).text(), QString::fromUtf8(r.text)) << r.error;
    }
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (int error = 0; error < 140; ++error) {
        const QString text = files::writeFailureOf(error).text();
        EXPECT_FALSE(text.isEmpty()) << error;
        EXPECT_FALSE(text.contains(latin)) << error << ": " << text.toStdString();
    }
}

// A write cut short, at whichever call: the reason is that call's own (a file grown past what
// may be written fails as such, not as a disk that is full), and the old file stays alone.
TEST(Files, AWriteCutShortKeepsTheReasonOfTheCallThatFailed) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pln.TXT"));
    ASSERT_TRUE(files::writeLines(path, {QStringLiteral("стар ред")}));
    const struct {
        const char* what;
        int size;
    } cases[] = {
        {"fails while writing", 300000},
        {"fails at the last flush", 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        files::WholeFileWriter file(path);
        ASSERT_TRUE(file.open());
        bool written = true;
        {
            test::FileSizeLimit limit(1000);
            ASSERT_TRUE(limit.set());
            written = file.write(QByteArray(c.size, 'x')) && file.commit();
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(file.failure().error, EFBIG);
        EXPECT_EQ(
            file.failure().text(),
            QStringLiteral("файлът стана по-голям, отколкото може да се запише на този диск"));
        QStringList back;
        ASSERT_TRUE(files::readLines(path, back));
        EXPECT_EQ(back, QStringList{QStringLiteral("стар ред")});
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Pln.TXT")});
    }
}

// The replaced file keeps its rights, a link keeps pointing at it, and a file the user may not
// change is not replaced behind the rights' back, though its folder would let a rename do it.
TEST(Files, AReplacedFileKeepsItsRightsItsLinksAndItsProtection) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pln.TXT"));
    const QString link = dir.filePath(QStringLiteral("връзка.TXT"));
    ASSERT_TRUE(files::writeLines(path, {QStringLiteral("стар ред")}));
    const auto rights = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, rights));
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(files::writeLines(link, {QStringLiteral("нов ред")}));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QStringList back;
    ASSERT_TRUE(files::readLines(path, back));
    EXPECT_EQ(back, QStringList{QStringLiteral("нов ред")});
    struct stat made {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0640u);

    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    test::RightsApply applied;
    files::WholeFileWriter file(path);
    if (QFile f(path); f.open(QIODevice::Append)) {
        GTEST_SKIP() << "this process writes files whatever their rights (a superuser without "
                        "the right to lay that down)";
    }
    EXPECT_FALSE(file.open());
    EXPECT_EQ(file.failure().text(), QStringLiteral("файлът е защитен срещу запис"));
    ASSERT_TRUE(files::readLines(path, back));
    EXPECT_EQ(back, QStringList{QStringLiteral("нов ред")});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("Pln.TXT"), QStringLiteral("връзка.TXT")}));
}

TEST(Files, MissingFileCannotBeRead) {
    QStringList lines;
    EXPECT_FALSE(files::readLines(QStringLiteral("/nonexistent/Pln.TXT"), lines));
}

TEST(Files, ThePlacesStartAtARemovableVolumeElseTheLastChosenFolderElseHome) {
    QTemporaryDir chosen;
    const QString vanished = chosen.path() + QStringLiteral("/няма");
    const files::Volume stick{QStringLiteral("/media/user/USB"), QStringLiteral("USB"), true};
    const files::Volume root{QStringLiteral("/"), QStringLiteral("/"), false};
    const struct {
        const char* name;
        std::vector<files::Volume> volumes;
        QString lastChosen;
        QString start;
    } cases[] = {
        {"a removable volume comes first", {stick, root}, chosen.path(), stick.root},
        {"none: the folder chosen last", {root}, chosen.path(), chosen.path()},
        {"none and nothing chosen: home", {root}, {}, QDir::homePath()},
        {"the folder chosen last is gone: home", {root}, vanished, QDir::homePath()},
        {"the root folder chosen last: home", {root}, QStringLiteral("/"), QDir::homePath()},
        {"no volume at all: home", {}, {}, QDir::homePath()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files::startPlace(c.volumes, c.lastChosen), c.start);
    }
}
