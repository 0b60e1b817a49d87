// The print fill of the order-receipt and the deposit slip: the boxes as typed in both copies,
// the empty comb when there is no amount, "BGL" for a quite empty currency box (written back
// to the screen) and the salary line only when chosen.
#include "documents/counter_documents/raz_print.h"
#include "documents/counter_documents/vnos_print.h"
#include "documents/print_form_checks.h"
#include "support/scripted_door.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using print::PrintPage;
using test::elementOf;

// Sample input for the order-receipt, keyed by box name. Several values are left raw so the fill
// has work to do: a lower-case currency, one decimal in the amount, padding around the words, a
// blank inside the pasport. Box names are not always element names: "suma" ends up in "lv" and
// "txtSuma" in "lblSuma".
BoxTexts typedRaz() {
    return {{"DoBanka", "ОБЕДИНЕНА БЪЛГАРСКА БАНКА АД"},
            {"Clon", "Клон Витоша"},
            {"Adress", "София, бул. Витоша 89"},
            {"Grad", "София"},
            {"pDate", "05.03.2008"},
            {"nareditel", "ЛУМБРАТ ЕООД"},
            {"IBANn", "BG80BNBG96611020345678"},
            {"BankaN", "ОББ АД - клон Витоша"},
            {"Valuta", "eur"},
            {"suma", "1234,5"},
            {"dumi", "  Хиляда Двеста Тридесет и Четири EUR 50 cent  "},
            {"Poluchatel", "Иван Петров Иванов"},
            {"pasport", "AB 12"},
            {"egn", "7501011234"},
            {"txtSuma", "Сумата не е за заплати."}};
}

// Deposit slip counterpart. The amount has no decimals at all, and the account boxes are "IBANp"
// and "Bankap" rather than "IBANn" and "BankaN".
BoxTexts typedVnos() {
    return {{"DoBanka", "БАНКА ДСК ЕАД"},
            {"Clon", "Клон Средец"},
            {"Adress", "София, ул. Московска 19"},
            {"Grad", "Пловдив"},
            {"pDate", "05.03.2008"},
            {"nareditel", "ТАНДРИЛ ООД"},
            {"IBANp", "BG80BNBG96611020345678"},
            {"Bankap", "Банка ДСК ЕАД - клон Средец"},
            {"Valuta", "BGN"},
            {"suma", "980"},
            {"dumi", "Деветстотин и Осемдесет лв. 0 ст."},
            {"vnositel", "Петър Георгиев"},
            {"osnovanie", "Вноска по договор 12/2008"}};
}

// Fills a form for two copies and returns its only page by value, so the page outlives the local
// list. Copy 0 and copy 1 are both on that one page.
PrintPage filledBy(const DocumentPrint& form, const BoxTexts& boxes, int variant = 0) {
    // 1440.0 keeps the division in floating point: the factor is 1.2, where integers would give 1.
    const auto pages =
        FillDocument(form, boxes, PrintOptions{variant, print::Copies::Two, true, 1440.0 / 1200});
    EXPECT_EQ(pages.size(), 1u);
    return pages.front();
}

TEST(CounterPrintFill, BothFormsShowTheBoxesAsTypedInBothCopies) {
    // Variant 1 is needed here because "lblSuma" is checked below; with variant 0 the page has no
    // such element.
    const PrintPage raz = filledBy(RazPrint(), typedRaz(), 1);
    const PrintPage vnos = filledBy(VnosPrint(), typedVnos());
    for (int copy : {0, 1}) {
        SCOPED_TRACE(copy);
        EXPECT_EQ(elementOf(raz, "Nareditel", copy).text, "ЛУМБРАТ ЕООД");
        // Each character is followed by a blank and each full group of four by two more, so
        // "BG80BNBG" becomes "B G 8 0   B N B G" with three blanks between the groups.
        EXPECT_EQ(elementOf(raz, "IBANn", copy).text,
                  "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 ");
        EXPECT_EQ(elementOf(raz, "BankaN", copy).text, "ОББ АД - клон Витоша");
        // Typed as "eur": upper-cased first, then spaced like the IBAN.
        EXPECT_EQ(elementOf(raz, "valuta", copy).text, "E U R ");
        // "1234,5" is brought to two decimals, and three blanks are part of the printed text.
        EXPECT_EQ(elementOf(raz, "lv", copy).text, "1234,50   ");
        EXPECT_FALSE(elementOf(raz, "SumNul", copy).visible);
        EXPECT_EQ(elementOf(raz, "dumi", copy).text, "Хиляда Двеста Тридесет и Четири EUR 50 cent");
        EXPECT_EQ(elementOf(raz, "poluchatel", copy).text, "Иван Петров Иванов");
        // The blank typed in "AB 12" is dropped before spacing; kept, it would leave a wider gap
        // between B and 1.
        EXPECT_EQ(elementOf(raz, "pasport", copy).text, "A B 1 2 ");
        EXPECT_EQ(elementOf(raz, "egn", copy).text, "7 5 0 1 0 1 1 2 3 4 ");
        EXPECT_EQ(elementOf(raz, "lblSuma", copy).text, "Сумата не е за заплати.");

        EXPECT_EQ(elementOf(vnos, "Nareditel", copy).text, "ТАНДРИЛ ООД");
        EXPECT_EQ(elementOf(vnos, "Bankap", copy).text, "Банка ДСК ЕАД - клон Средец");
        EXPECT_EQ(elementOf(vnos, "lv", copy).text, "980,00   ");
        EXPECT_EQ(elementOf(vnos, "vnositel", copy).text, "Петър Георгиев");
        EXPECT_EQ(elementOf(vnos, "osnovanie", copy).text, "Вноска по договор 12/2008");
    }
}

TEST(CounterPrintFill, NoAmountLeavesTheEmptyCombAndTooLongAnAmountSaysSo) {
    // Zero, negative, empty and non-numeric amounts all print nothing; the ten-digit one prints a
    // word in place of the figure.
    const struct {
        const char* typed;
        const char* printed;
    } cases[] = {{"0", ""}, {"-5", ""}, {"", ""}, {"abc", ""}, {"1234567890", "Препълва   "}};
    for (const DocumentPrint* form : {&RazPrint(), &VnosPrint()}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            // Comparing addresses works because RazPrint() hands out the same object on every
            // call.
            BoxTexts boxes = form == &RazPrint() ? typedRaz() : typedVnos();
            // Replaces the amount the sample already holds under this key.
            boxes.insert("suma", QString::fromUtf8(c.typed));
            const PrintPage page = filledBy(*form, boxes);
            for (int copy : {0, 1}) {
                EXPECT_EQ(elementOf(page, "lv", copy).text, QString::fromUtf8(c.printed));
                // The comb and the amount exclude each other: the comb shows exactly when "lv" is
                // empty, so the overflow word hides it too.
                EXPECT_EQ(elementOf(page, "SumNul", copy).visible,
                          QString::fromUtf8(c.printed).isEmpty());
            }
        }
    }
}

TEST(CounterPrintFill, TheSalaryLinePrintsOnlyWhenChosen) {
    const PrintPage without = filledBy(RazPrint(), typedRaz(), 0);
    // Looked up with find, since the element must be missing from the page and not merely hidden.
    EXPECT_EQ(without.find("lblSuma", 0), nullptr);
    EXPECT_EQ(without.find("lblSuma", 1), nullptr);
    EXPECT_EQ(elementOf(filledBy(RazPrint(), typedRaz(), 1), "lblSuma", 1).text,
              "Сумата не е за заплати.");
}

TEST(CounterPrintFill, AQuiteEmptyCurrencyPrintsAsBglAndIsWrittenIntoItsBox) {
    QTemporaryDir dir;
    for (const DocumentPrint* form : {&RazPrint(), &VnosPrint()}) {
        for (const char* typed : {"", "   "}) {
            SCOPED_TRACE(typed);
            test::ScriptedDoor door;
            BoxTexts boxes = form == &RazPrint() ? typedRaz() : typedVnos();
            // The two cases differ only in blanks: "" gets the default currency, while "   "
            // counts as typed and is left alone.
            boxes.insert("Valuta", QString::fromUtf8(typed));
            std::vector<std::pair<QString, QString>> written;
            const QString file = dir.filePath("slip.pdf");
            // The first callback answers how many copies to print, the second records each text
            // sent back to a box. One copy is chosen, which is why "BGL" is counted once in the
            // PDF below.
            PrintDocument(
                *form, boxes, 0, true, print::PrinterTarget{{}, {}, file},
                [] { return std::optional<print::Copies>(print::Copies::One); },
                [&](const QString& box, const QString& text) { written.emplace_back(box, text); });
            EXPECT_TRUE(door.messages().empty());
            if (QString::fromUtf8(typed).isEmpty()) {
                // Fatal on purpose: the next check reads the first entry, which must exist.
                ASSERT_EQ(written.size(), 1u);
                EXPECT_EQ(written[0],
                          std::make_pair(QStringLiteral("Valuta"), QStringLiteral("BGL")));
                EXPECT_EQ(test::pdfFlowText(file).count("BGL"), 1);
            } else {
                EXPECT_TRUE(written.empty()); // blanks are a currency of their own
            }
            // Cancelled: nothing is written back.
            written.clear();
            // The same call with no copies chosen. In the empty-currency case the earlier call
            // wrote "BGL" back, so this shows that the write-back depends on the answer.
            PrintDocument(
                *form, boxes, 0, true, print::PrinterTarget{{}, {}, file},
                [] { return std::optional<print::Copies>(); },
                [&](const QString& box, const QString& text) { written.emplace_back(box, text); });
            EXPECT_TRUE(written.empty());
        }
    }
}

} // namespace
} // namespace tandril::documents
