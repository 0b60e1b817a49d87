/*
 * Checks functions that spread text out with blanks or overwrite its control characters. They
 * modify the string they are given, so the spacing cases pin the argument afterwards as well as
 * the result.
 */
#include "core/print_text.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace tandril::core {
namespace {

struct SpacingCase {
    QString text;
    QString result;
    QString argumentAfter;
};

// Inner blanks are dropped from the result but stay in the argument, which loses only its outer
// ones. A tab counts as a character and is kept.
TEST(SpaceOut, SpacesEveryCharacterAndTrimsTheArgument) {
    const SpacingCase cases[] = {
        {QStringLiteral(" 12 34 "), QStringLiteral("1 2 3 4 "), QStringLiteral("12 34")},
        {QString(), QString(), QString()},
        {QStringLiteral("    "), QString(), QString()},
        {QStringLiteral("Аб"), QStringLiteral("А б "), QStringLiteral("Аб")},
        {QStringLiteral("a\tb"), QStringLiteral("a \t b "), QStringLiteral("a\tb")},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        EXPECT_EQ(SpaceOut(text), c.result);
        EXPECT_EQ(text, c.argumentAfter);
    }
}

// A full group's last character has its usual blank plus two more. An incomplete last group, such
// as "78", ends with a single blank.
TEST(SpaceOutInFours, GroupsOfFourEndWithThreeBlanks) {
    const SpacingCase cases[] = {
        {QStringLiteral("BG80BNBG96611020345678"),
         QStringLiteral("B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 "),
         QStringLiteral("BG80BNBG96611020345678")},
        {QStringLiteral(" BG80 BNBG "), QStringLiteral("B G 8 0   B N B G   "),
         QStringLiteral("BG80 BNBG")},
        {QStringLiteral("  "), QString(), QString()},
    };
    for (const auto& c : cases) {
        QString text = c.text;
        EXPECT_EQ(SpaceOutInFours(text), c.result);
        EXPECT_EQ(text, c.argumentAfter);
    }
}

TEST(BlankControlChars, BlanksEveryCharacterBelowTheBlankInPlace) {
    QString text = QStringLiteral("a\tb\r\n");
    BlankControlChars(text);
    EXPECT_EQ(text, QStringLiteral("a b  "));

    // The string has length 3 although it holds only NULs, so the work must go by length and not
    // stop at a terminator.
    QString withNuls(3, QChar(u'\0'));
    BlankControlChars(withNuls);
    EXPECT_EQ(withNuls, QStringLiteral("   "));

    QString empty;
    BlankControlChars(empty);
    EXPECT_TRUE(empty.isEmpty());

    QString cyrillic = QStringLiteral("Каса №1");
    BlankControlChars(cyrillic);
    EXPECT_EQ(cyrillic, QStringLiteral("Каса №1"));
}

} // namespace
} // namespace tandril::core
