// The upper case of the filters: the short path for Latin and Cyrillic must give exactly what
// Qt's full upper case gives.
#include "platform/regional.h"

#include <gtest/gtest.h>

using namespace tandril;

namespace {

TEST(RegionalUpper, SameAsQtForEveryLatinAndCyrillicCharacter) {
    for (char32_t c = 0; c <= 0x04FF; ++c) {
        const QString one{QChar(char16_t(c))};
        EXPECT_EQ(regional::upper(one), one.toUpper()) << "U+" << std::hex << unsigned(c);
    }
}

TEST(RegionalUpper, Texts) {
    const QString texts[] = {
        QString(),
        QStringLiteral("Иван Петров ООД, ул. „Шипка“ 12"),
        QStringLiteral("ёжик ъгъл ьо ѝ"),
        QStringLiteral("Straße"), // ß becomes SS: Qt's path
        QStringLiteral("mixed ΐ Греция"),
        QString(3, QChar(u'\0')),
    };
    for (const auto& t : texts) {
        EXPECT_EQ(regional::upper(t), t.toUpper()) << t.toStdString();
    }
}

} // namespace
