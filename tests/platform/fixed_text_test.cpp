/*
 * Checks that text put into a fixed-width field is padded with spaces or cut to the width, counted
 * in UTF-16 units, and that a character the cut would split is dropped whole.
 */
#include "platform/storage/fixed_text.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace tandril::storage {
namespace {

TEST(FixedText, ACutAtTheWidthNeverSplitsACharacter) {
    struct Case {
        const char* what;
        QString text;
        QString stored; // at width 5
    };
    const QString smile = QString::fromUtf16(u"\U0001F600");          // two UTF-16 units
    // After "аб" the flag would need units 2 to 5, one past the width, so three spaces replace it.
    const QString flag = QString::fromUtf16(u"\U0001F1E7\U0001F1EC"); // one character of four
    // No surrogates here: a cut that watched only for split pairs would keep the "и" and lose its
    // breve.
    const QString shortI = QString::fromUtf16(u"\u0438\u0306");       // "и" and its breve
    // Four emoji take eight units: two fit in four, and the fifth is a space, not half of the
    // third.
    const Case cases[] = {
        {"shorter: padded", QStringLiteral("абв"), QStringLiteral("абв  ")},
        {"plain cut", QStringLiteral("абвгдеж"), QStringLiteral("абвгд")},
        {"emoji straddling the width", QStringLiteral("абвг") + smile, QStringLiteral("абвг ")},
        {"emoji ending just at the width", QStringLiteral("абв") + smile + QStringLiteral("x"),
         QStringLiteral("абв") + smile},
        {"flag straddling the width", QStringLiteral("аб") + flag, QStringLiteral("аб   ")},
        {"letter and accent straddling", QStringLiteral("абвг") + shortI + QStringLiteral("x"),
         QStringLiteral("абвг ")},
        {"emoji alone, wider than the field", smile + smile + smile + smile,
         smile + smile + QStringLiteral(" ")},
    };
    for (const auto& c : cases) {
        const FixedText<5> field(c.text);
        EXPECT_EQ(field.stored(), c.stored) << c.what;
        // What is stored is valid text: it survives the trip through UTF-8 unchanged.
        EXPECT_EQ(QString::fromUtf8(field.stored().toUtf8()), c.stored) << c.what;
    }
}

} // namespace
} // namespace tandril::storage
