// What a box keeps of a text put into it past its width: as much of the insertion's start as
// fits, counted in the places the store counts, never half a character; the text around the
// insertion is never cut; and what the user is told of the rest.
#include "platform/storage/fixed_text.h"
#include "platform/text_fit.h"

#include <gtest/gtest.h>

namespace tandril::ui {
namespace {

TEST(TextFit, AnInsertionKeepsWhatFitsOfItsStartInWholeCharacters) {
    const QString smile = QString::fromUtf8("\U0001F600"); // two places, as the store counts
    const QString laugh = QString::fromUtf8("\U0001F601"); // the same first half as `smile`
    const QString accented = QStringLiteral("е\u0301");    // a letter and its accent
    const struct {
        const char* what;
        QString before;
        QString after; // `before` with the insertion made
        qsizetype cursor;
        qsizetype room;
        QString kept;
        qsizetype keptCursor;
        QString leftOut;
    } cases[] = {
        {"fits whole",
         QStringLiteral("Иван"),
         QStringLiteral("Иван Петров"),
         11,
         11,
         QStringLiteral("Иван Петров"),
         11,
         {}},
        {"cut at the room", QString(), QStringLiteral("Земеделска кооперация"), 21, 10,
         QStringLiteral("Земеделска"), 10, QStringLiteral(" кооперация")},
        {"inserted inside the text", QStringLiteral("гр. София"),
         QStringLiteral("гр. Велико Търново София"), 19, 16, QStringLiteral("гр. Велико София"), 11,
         QStringLiteral("Търново ")},
        {"in place of a selection", QStringLiteral("банка ДСК"),
         QStringLiteral("банка Обединена българска"), 25, 15, QStringLiteral("банка Обединена"), 15,
         QStringLiteral(" българска")},
        {"an insertion that repeats the text's start", QStringLiteral("аа"), QStringLiteral("абаа"),
         2, 3, QStringLiteral("ааа"), 1, QStringLiteral("б")},
        {"an emoji straddling the room is left out whole", QStringLiteral("Ана"),
         QStringLiteral("Ана") + smile + QStringLiteral("Б"), 6, 4, QStringLiteral("Ана"), 3,
         smile + QStringLiteral("Б")},
        {"an emoji that fits is kept whole", QStringLiteral("Ана"),
         QStringLiteral("Ана") + smile + QStringLiteral("Б"), 6, 5, QStringLiteral("Ана") + smile,
         5, QStringLiteral("Б")},
        {"a letter keeps its accent", QString(),
         QStringLiteral("Петр") + accented + QStringLiteral("в"), 7, 5, QStringLiteral("Петр"), 4,
         accented + QStringLiteral("в")},
        {"the text around it alone is past the room", QStringLiteral("123456"),
         QStringLiteral("123ab456"), 5, 4, QStringLiteral("123456"), 3, QStringLiteral("ab")},
        // A selection and what is pasted over it may begin with the same half of an emoji.
        {"an emoji over one that shares its first half",
         QStringLiteral("A") + smile + QStringLiteral("C"),
         QStringLiteral("A") + laugh + QStringLiteral("xyzC"), 6, 3, QStringLiteral("AC"), 1,
         laugh + QStringLiteral("xyz")},
        {"the same at the start of the box", smile + QStringLiteral("C"),
         laugh + QStringLiteral("xyzC"), 5, 2, QStringLiteral("C"), 0,
         laugh + QStringLiteral("xyz")},
        {"the same with room for the new emoji", QStringLiteral("A") + smile + QStringLiteral("C"),
         QStringLiteral("A") + laugh + QStringLiteral("xyzC"), 6, 4,
         QStringLiteral("A") + laugh + QStringLiteral("C"), 3, QStringLiteral("xyz")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Fitted fitted = fitInsertion(c.before, c.after, c.cursor, c.room);
        EXPECT_EQ(fitted.text, c.kept);
        EXPECT_EQ(fitted.cursor, c.keptCursor);
        EXPECT_EQ(fitted.leftOut, c.leftOut);
        // What a box of five places keeps, a field of five stores whole.
        if (c.room == 5) {
            EXPECT_EQ(storage::FixedText<5>(fitted.text).trimmedRight(), fitted.text);
        }
    }
}

TEST(TextFit, CharactersAreCountedAsTheUserSeesThem) {
    EXPECT_EQ(characterCount(QString()), 0);
    EXPECT_EQ(characterCount(QStringLiteral("Търново")), 7);
    EXPECT_EQ(characterCount(QString::fromUtf8("a\U0001F600b")), 3);
    EXPECT_EQ(characterCount(QStringLiteral("е\u0301\n")), 2);
}

TEST(TextFit, TheUserIsToldWhichBoxAndHowManyCharactersWereLeftOut) {
    EXPECT_EQ(leftOutMessage(QStringLiteral("Адрес:"), 85, 35),
              QStringLiteral("Полето „Адрес:“ побира 85 знака.\r\nОт вмъкнатия текст 35 знака не "
                             "се побраха и са пропуснати."));
    EXPECT_EQ(leftOutMessage(QStringLiteral("ЕГН"), 12, 1),
              QStringLiteral("Полето „ЕГН“ побира 12 знака.\r\nОт вмъкнатия текст 1 знак не се "
                             "побра и е пропуснат."));
    EXPECT_EQ(leftOutMessage({}, 1, 2), QStringLiteral("Полето побира 1 знак.\r\nОт вмъкнатия "
                                                       "текст 2 знака не се побраха и са "
                                                       "пропуснати."));
}

} // namespace
} // namespace tandril::ui
