#include "core/code_checks.h"
#include "support/qt_printers.h"
#include "support/scripted_door.h"

#include <gtest/gtest.h>

namespace tandril::core {
namespace {

// The message that refuses a BULSTAT: critical, OK only, no title.
void expectBulstatRefusal(const ui::Message& m) {
    EXPECT_EQ(m.text, QStringLiteral("Невалиден булстат!"));
    EXPECT_EQ(m.icon, ui::Icon::Critical);
    EXPECT_EQ(m.buttons, ui::Buttons::Ok);
    EXPECT_TRUE(m.title.isEmpty());
}

TEST(CheckBulstat, JudgesTheCodeAndLeavesTheTestedForm) {
    const struct {
        const char* text;
        bool valid;
        const char* tested;
    } cases[] = {
        {"123456786", true, "123456786"}, // sum 204, remainder 6
        {"100000086", true, "100000086"}, // first remainder 10, second 6
        {"123456789", false, "123456789"},
        {"1234567860001", true, "1234567860001"},
        {"1234567860002", false, "1234567860002"},
        {"1234567860001   ", true, "1234567860001"},
        {"12345678", false, "012345678"},
        {"1123456786", true, "123456786"}, // ten characters: the last nine count
        {"", true, "000000000"},
        {"     ", true, "000000000"},
        {"12345678A", false, "12345678A"},
        {"12345678901234", false, "678901234"},
    };
    test::ScriptedDoor door;
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(CheckBulstat(text, 0), c.valid) << c.text;
        EXPECT_EQ(text, QString::fromLatin1(c.tested)) << c.text;
    }
    EXPECT_TRUE(door.messages().empty()) << "showMsg 0 shows nothing";
}

TEST(CheckBulstat, SecondWeightsGivingTenAgainMeanZero) {
    // Both weighted sums of "00000281" and of "6088" leave 10, so the check digit is 0.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"000002810", true},
        {"000002811", false},
        {"1234567860880", true},
        {"1234567860881", false},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(CheckBulstat(text, 0), c.valid) << c.text;
    }
}

TEST(CheckBulstat, InvalidCodeShowsCriticalMessageOnlyForShowMsgOne) {
    test::ScriptedDoor door;
    for (const int showMsg : {0, 2, -1}) {
        QString text = QStringLiteral("123456789");
        EXPECT_FALSE(CheckBulstat(text, showMsg));
    }
    EXPECT_TRUE(door.messages().empty());

    QString text = QStringLiteral("123456789");
    EXPECT_FALSE(CheckBulstat(text, 1));
    ASSERT_EQ(door.messages().size(), 1u);
    expectBulstatRefusal(door.messages().front());

    QString valid = QStringLiteral("123456786");
    EXPECT_TRUE(CheckBulstat(valid, 1));
    EXPECT_EQ(door.messages().size(), 1u);
}

// A code typed into a BULSTAT box is judged by every character the check reads: all thirteen
// of a 13-character text, else the last nine after the zeros it pads with. A text of letters is
// no code of zeros (a street typed one box too far); a code led by its country's letters is
// judged by its last nine. Read from a table or a file, the same texts are judged as they
// always were; the documented codes of digits pass or fail alike either way.
TEST(CheckBulstat, ATypedCodeIsDigitsWhereverTheCheckReadsIt) {
    const struct {
        QString text;
        bool typed; // CheckTypedBulstat
        bool read;  // CheckBulstat
        QString tested;
    } cases[] = {
        {QStringLiteral("ул. \"Хрсто Бо"), false, true, QStringLiteral("ул. \"Хрсто Бо")},
        {QStringLiteral("bad"), false, true, QStringLiteral("000000bad")},
        {QStringLiteral("12345678A"), false, false, QStringLiteral("12345678A")},
        {QStringLiteral("BG34567860001"), false, false, QStringLiteral("BG34567860001")},
        {QStringLiteral("1234 6786"), false, false, QStringLiteral("1234 6786")},
        {QStringLiteral("BG123456786"), true, true, QStringLiteral("123456786")},
        {QStringLiteral("BG123456789"), false, false, QStringLiteral("123456789")},
        {QStringLiteral("123456786"), true, true, QStringLiteral("123456786")},
        {QStringLiteral("100000086"), true, true, QStringLiteral("100000086")},
        {QStringLiteral("123456789"), false, false, QStringLiteral("123456789")},
        {QStringLiteral("1234567860001"), true, true, QStringLiteral("1234567860001")},
        {QStringLiteral("1234567860001   "), true, true, QStringLiteral("1234567860001")},
        {QStringLiteral("12345678"), false, false, QStringLiteral("012345678")},
        {QStringLiteral("1123456786"), true, true, QStringLiteral("123456786")},
        {QString(), true, true, QStringLiteral("000000000")},
        {QStringLiteral("     "), true, true, QStringLiteral("000000000")},
    };
    test::ScriptedDoor door;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString typed = c.text;
        door.clear();
        EXPECT_EQ(CheckTypedBulstat(typed, 1), c.typed);
        EXPECT_EQ(typed, c.tested);
        if (c.typed) {
            EXPECT_TRUE(door.messages().empty());
        } else {
            ASSERT_EQ(door.messages().size(), 1u);
            expectBulstatRefusal(door.messages().front());
        }
        QString read = c.text;
        EXPECT_EQ(CheckBulstat(read, 0), c.read);
        EXPECT_EQ(read, c.tested);
    }
}

TEST(CheckIban, ValidatesByLengthAndMod97) {
    const struct {
        QString text;
        bool valid;
    } cases[] = {
        {QStringLiteral("BG80BNBG96611020345678"), true},
        {QStringLiteral("BG81BNBG96611020345678"), false},
        {QString(), true},
        {QStringLiteral("   "), true},
        {QStringLiteral(" BG80BNBG96611020345678"), true},
        {QStringLiteral("BG80BNBG96611020345678 "), true},
        {QStringLiteral("BG80BNBG9661102034567"), false},   // 21 characters
        {QStringLiteral("BG80BNBG966110203456789"), false}, // 23 characters
        {QStringLiteral("bg80bnbg96611020345678"), false},  // lower case
        {QString(22, QChar(u'\0')), true},                  // a never-filled field
        {QStringLiteral("\tBG80BNBG96611020345678"), true}, // starts below the blank
        {QStringLiteral("ВG80BNBG96611020345678"), false},  // Cyrillic В
    };
    for (const auto& c : cases) {
        test::ScriptedDoor door;
        EXPECT_EQ(CheckIban(c.text), c.valid) << c.text.toStdString();
        if (c.valid) {
            EXPECT_TRUE(door.messages().empty()) << c.text.toStdString();
        } else {
            ASSERT_EQ(door.messages().size(), 1u) << c.text.toStdString();
            const ui::Message& m = door.messages().front();
            EXPECT_EQ(m.text, QStringLiteral("Невалиден IBAN номер: ") + c.text);
            EXPECT_EQ(m.icon, ui::Icon::None);
            EXPECT_EQ(m.buttons, ui::Buttons::Ok);
            EXPECT_TRUE(m.title.isEmpty());
        }
    }
}

TEST(CheckIban, MessageQuotesTheTextAsPassed) {
    test::ScriptedDoor door;
    const QString text = QStringLiteral(" BG81BNBG96611020345678 ");
    EXPECT_FALSE(CheckIban(text));
    ASSERT_EQ(door.texts().size(), 1);
    EXPECT_EQ(door.texts().front(),
              QStringLiteral("Невалиден IBAN номер:  BG81BNBG96611020345678 "));
}

} // namespace
} // namespace tandril::core
