// What a box for a whole number (the charges, the kind of document, the row count, a cash
// order's number) makes of a typed text, and what it tells of one it cannot take.
#include "documents/common/box_rules.h"

#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

TEST(WholeNumberBox, TakesAWholeNumberAndTellsWhyItRefusesAText) {
    const QString instead = QStringLiteral(".\r\nВъведете цяло число от -32768 до 32767.");
    const struct {
        const char* typed;
        std::optional<std::int16_t> number;
        const char* what; // what the text is, told when it is no number
    } cases[] = {
        {"", 0, ""},
        {" 12 ", 12, ""},
        {"2,0", 2, ""},
        {"2.00", 2, ""},
        {"1,000", 1, ""},
        {"1000", 1000, ""},
        {"1.000", {}, "може да е 1000 или 1"},
        {" 12.500 ", {}, "може да е 12500 или 12"},
        {"40.000", {}, "може да е 40000 или 40"},
        {"-1.000", {}, "може да е -1000 или -1"},
        {"+2.000", {}, "може да е 2000 или 2"},
        {"999.999", {}, "може да е 999999 или 999"},
        {"2.5", {}, "не е цяло число"},
        {"1.000.000", {}, "не е цяло число"},
        {"40000", {}, "е извън допустимия обхват"},
        {"99999", {}, "е извън допустимия обхват"},
        {"-40000", {}, "е извън допустимия обхват"},
        {"40000,00", {}, "е извън допустимия обхват"},
        {"32768", {}, "е извън допустимия обхват"},
        {"32767", 32767, ""},
        {"-32768", -32768, ""},
        {"40000,5", {}, "не е цяло число"},
        {"12а", {}, "не е цяло число"},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(TypedWholeNumber(typed), c.number);
        const QString told = c.number ? QString()
                                      : QStringLiteral("Полето „No:“ съдържа „") + typed.trimmed() +
                                            QStringLiteral("“, което ") +
                                            QString::fromUtf8(c.what) + instead;
        EXPECT_EQ(WholeNumberStop(QStringLiteral("No:"), typed), told);
    }
}

} // namespace
} // namespace tandril::documents
