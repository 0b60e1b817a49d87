// Random and hostile texts fed to every reader of typed or stored text: no crash, no hang, and
// the results keep their promised shape.
#include "core/text_services.h"
#include "platform/regional.h"
#include "platform/storage/dates.h"
#include "support/scripted_door.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace tandril::core {
namespace {

// Fixed edge cases come first: very long runs of one character, exponents far out of range,
// impossible dates, letters and digits of other scripts, and an amount beyond the 64-bit limit.
// Then follow 2000 random texts.
QStringList hostileTexts() {
    QStringList texts = {
        QString(),
        QStringLiteral(" "),
        QString(10000, QChar(u'9')),
        QString(10000, QChar(u' ')),
        QString(10000, QChar(u'\0')),
        QStringLiteral("1E") + QString(10000, QChar(u'9')),
        QStringLiteral("1E-") + QString(10000, QChar(u'9')),
        QStringLiteral("0.") + QString(10000, QChar(u'0')) + QStringLiteral("1"),
        QStringLiteral("-") + QString(5000, QChar(u'-')),
        QStringLiteral("\t\n\r\x1b\x7f"),
        QStringLiteral("12.34.5678.90.12"),
        QStringLiteral("99.99.9999"),
        QStringLiteral("00.00.0000"),
        QStringLiteral("31 ДЕК 9999 г."),
        QStringLiteral("01 ЯНУ 0000 г."),
        QStringLiteral("БГ80ΒΝΒG９６６１１０２０３４５６７８"),
        QStringLiteral("日本語 текст mixed ١٢٣"),
        QString::fromUtf16(u"\U0001F4B0\U0001F4B0 лв."),
        QStringLiteral("-922337203685477.5809"),
        QStringLiteral("+.e-"),
    };
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    QRandomGenerator random(20080305);
    const QString alphabet = QStringLiteral(" 0123456789.,-+eEdD/\t\nабвгдежзийклмнопрстуфхцчшщъьюя"
                                            "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯBGNabcxyz\x01\x1f");
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is excluded, so most texts have 0 to 39 characters. Each hundredth one,
        // 20 in total, may have up to 2999.
        const int length = random.bounded(0, i % 100 == 0 ? 3000 : 40);
        QString text;
        for (int k = 0; k < length; ++k) {
            // About one character in eight comes from outside the alphabet. The range stops below
            // 0xD800, where the surrogates begin, so no half of a pair is produced; whole pairs
            // are among the fixed texts.
            text += random.bounded(8) == 0 ? QChar(static_cast<char16_t>(random.bounded(1, 0xD7FF)))
                                           : alphabet.at(random.bounded(alphabet.size()));
        }
        texts << text;
    }
    return texts;
}

TEST(TextServicesFuzz, EveryReaderSurvivesHostileText) {
    test::ScriptedDoor door;
    for (const QString& original : hostileTexts()) {
        // Several readers change the text they are given, so each one gets a new copy of the
        // original and not what the last one left.
        QString text = original;
        const QString spaced = SpaceOut(text);
        EXPECT_TRUE(spaced.isEmpty() || spaced.endsWith(QChar(u' ')));

        text = original;
        SpaceOutInFours(text);

        text = original;
        BlankControlChars(text);
        // Control characters are replaced in place and not removed, so the length must not change.
        EXPECT_EQ(text.size(), original.size());

        text = original;
        CheckBulstat(text, 1);
        // Whatever comes in, even an empty text, the number is brought to one of its two lengths,
        // 9 or 13.
        EXPECT_TRUE(text.size() == 9 || text.size() == 13);

        // The answer is not looked at here; the call just has to return.
        CheckIban(original);

        text = original;
        ParseAmount(text);

        text = original;
        const QString normalized = NormalizeDate(text);
        // Both the returned date and the changed argument must fit the 10 places of a date such as
        // 31.12.2011.
        EXPECT_LE(normalized.size(), 10);
        EXPECT_LE(text.size(), 10);

        const QDate stored = ParseStoredDate(original);
        // Unreadable text must still give a valid date, so callers need not test for an invalid
        // one.
        EXPECT_TRUE(stored.isValid());

        regional::parseDate(original);
        readLeadingNumber(original).toDouble();
    }
}

TEST(TextServicesFuzz, FormattedNumbersKeepTheirWidth) {
    QRandomGenerator random(1107);
    for (int i = 0; i < 5000; ++i) {
        const auto raw = static_cast<std::int64_t>(random.generate64());
        // Odd rounds use the full 64-bit range. Even rounds keep the remainder, which with four
        // decimals lies between -9999.9999 and 9999.9999, so ordinary amounts of both signs are
        // tried as well.
        const storage::Currency value = storage::Currency::fromRaw(i % 2 ? raw : raw % 100000000);
        // Widths run from 0 to 29 and decimals from 0 to 4, so the number often does not fit. The
        // result must have the asked width even then; width 0 gives an empty text.
        const int width = random.bounded(0, 30);
        const int decimals = random.bounded(0, 5);
        EXPECT_EQ(FormatRight(value, width, decimals).size(), width);
        EXPECT_EQ(FormatRightComma(value, width, decimals).size(), width);
        EXPECT_EQ(ZeroPad(value, width, decimals).size(), width);
        const QString words = AmountInWords(value, QStringLiteral("BGN"));
        // Two blanks in a row would show that an empty part was joined in among the words.
        EXPECT_FALSE(words.contains(QStringLiteral("  ")));
    }
}

} // namespace
} // namespace tandril::core
