#include "platform/codec.h"
#include "platform/files.h"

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

TEST(Files, MissingFileCannotBeRead) {
    QStringList lines;
    EXPECT_FALSE(files::readLines(QStringLiteral("/nonexistent/Pln.TXT"), lines));
}
