#include "support/file_size_limit.h"

#include "platform/codec.h"
#include "platform/files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    // 3000 bytes against a limit of 1000: far less than Qt's buffer, so the failure comes at
    // the last flush, and 30000 bytes, which fail while they are written.
    for (int lines : {100, 1000}) {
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
