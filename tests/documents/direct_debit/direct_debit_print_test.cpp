// The printed direct-debit order and consent as the print fills them: the boxes' texts as
// typed, the amount with its trailing blanks and its empty cells, the codes spaced out, the
// IBANs in fours, the execution date's digits, part two from the order's record (only on the
// layout with part two), both copies filled.
#include "documents/direct_debit/isk_print.h"
#include "documents/direct_debit/isk_record.h"
#include "documents/direct_debit/sdd_print.h"
#include "documents/print_form_checks.h"
#include "support/scripted_door.h"

#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using print::Copies;
using print::PrintPage;
using test::elementOf;

// Feeds FillDocument with the texts a screen would hold and reads the labels of the page it
// returns. The order draws on two sources: the box texts passed in, and the global `IskRecord`,
// which `partTwo` sets and which the layout with part two prints from. Tests that look at part two
// must therefore call `partTwo` before `filledOrder`. The consent takes its texts from the boxes
// alone, and its last test goes through PrintDocument to check the warning and the cancelled
// choice of copies.
BoxTexts sampleOrder() {
    return {{"DoBanka", "Обединена българска банка"},
            {"Clon", "Централно управление"},
            {"Adress", "ул. Света София 5"},
            {"Grad", "2008030500042"},
            {"pDate", "05 март 2008 г."},
            {"Platec", "Платец АД"},
            {"IBANp", "BG80BNBG96611020345678"},
            {"BICp", "UBBSBGSF"},
            {"Bankap", "Обединена българска банка"},
            {"valuta", "bgn"},
            {"suma", "1234,5"},
            {"osnovanie", "Такса по договор 17"},
            {"poiasnenia", "за март 2008"},
            {"Poluchatel", "Получател ЕООД"},
            {"IBANn", "BG18RZBB91550123456789"},
            {"BICn", "RZBBBGSF"},
            {"paySystem", "БИСЕРА"},
            {"tax", "2"},
            {"workDate", "05.03.2008"}};
}

// `IskRecord` is shared by the whole program and outlives a test, so it is reset first; otherwise
// a field set by an earlier test could show up on the page.
void partTwo(std::int16_t narMode, std::int16_t polMode) {
    IskRecord = IskDocument{};
    IskRecord.narMode = narMode;
    IskRecord.polMode = polMode;
    // The leading blanks are deliberate: the printed country is expected without them.
    IskRecord.countryN = QStringLiteral("  България");
    IskRecord.countryP = QStringLiteral("Германия");
    IskRecord.adressN = QStringLiteral("София, ул. Раковски 120");
    IskRecord.adressP = QStringLiteral("Берлин, Фридрихщрасе 43");
    IskRecord.note = QStringLiteral("Внос на стоки");
    IskRecord.BNBno = QStringLiteral("20080305");
}

PrintPage filledOrder(const BoxTexts& boxes, bool withPartTwo, Copies copies = Copies::Two) {
    // The first value picks the layout: 1 is the order with part two, 0 the order alone.
    const auto pages = FillDocument(IskPrint(), boxes, {withPartTwo ? 1 : 0, copies, true});
    // A fatal ASSERT needs a function returning void, so the single page is checked with EXPECT
    // here.
    EXPECT_EQ(pages.size(), 1u);
    return pages.front();
}

TEST(IskPrintFill, TheScreensTextsGoIntoBothCopiesOfEitherLayout) {
    partTwo(0, -1);
    // These are results, not copies of the input: `bgn` prints in capitals and spaced out,
    // `1234,5` gets its second decimal and three blanks, and 05.03.2008 falls apart into 0 5, 0 3
    // and 0 8, with no cell for the century. The box is called `paySystem`, the label `paysystem`.
    const struct {
        const char* label;
        const char* text;
    } rows[] = {
        {"DoBanka", "Обединена българска банка"},
        {"Grad", "2008030500042"},
        {"pDate", "05 март 2008 г."},
        {"Platec", "Платец АД"},
        {"IBANp", "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 "},
        {"BICp", "U B B S B G S F "},
        {"valuta", "B G N "},
        {"suma", "1234,50   "},
        {"Poluchatel", "Получател ЕООД"},
        {"IBANn", "B G 1 8   R Z B B   9 1 5 5   0 1 2 3   4 5 6 7   8 9 "},
        {"paysystem", "БИСЕРА"},
        {"tax", "2"},
        {"di1", "0"},
        {"di2", "5"},
        {"mi1", "0"},
        {"mi2", "3"},
        {"gi3", "0"},
        {"gi4", "8"},
    };
    for (bool withPartTwo : {true, false}) {
        const PrintPage page = filledOrder(sampleOrder(), withPartTwo);
        for (int copy : {0, 1}) {
            for (const auto& row : rows) {
                EXPECT_EQ(elementOf(page, row.label, copy).text, QString::fromUtf8(row.text))
                    << row.label << " copy " << copy << " part two " << withPartTwo;
            }
            // SumNul belongs to an order without an amount; the sample has one, so it stays hidden
            // in both copies.
            EXPECT_FALSE(elementOf(page, "SumNul", copy).visible);
        }
        // The amount keeps clear of its box's right edge by its blanks, not by its place.
        EXPECT_EQ(elementOf(page, "suma").align, print::Align::Right);
    }
}

TEST(IskPrintFill, AnAmountThatIsNoneLeavesItsCellsEmpty) {
    // Nine digits before the comma are the most that print as a number: 123456789 does, 1234567890
    // gives the overflow word, still with its three blanks. Zero, nothing, a negative number and
    // text that is no number all count as no amount.
    const struct {
        const char* typed;
        const char* printed;
    } cases[] = {{"1234,5", "1234,50   "},
                 {"123456789", "123456789,00   "},
                 {"1234567890", "Препълва   "},
                 {"0", ""},
                 {"", ""},
                 {"-5", ""},
                 {"abc", ""}};
    for (const auto& c : cases) {
        BoxTexts boxes = sampleOrder();
        // The sample already has `suma`; inserting under the same name replaces it, so each case
        // differs from the sample in the amount alone.
        boxes.insert("suma", QString::fromUtf8(c.typed));
        const PrintPage page = filledOrder(boxes, false);
        const bool none = QByteArray(c.printed).isEmpty();
        for (int copy : {0, 1}) {
            EXPECT_EQ(elementOf(page, "suma", copy).text, QString::fromUtf8(c.printed)) << c.typed;
            // SumNul is the counterpart of the amount: visible exactly when nothing is printed in
            // `suma`.
            EXPECT_EQ(elementOf(page, "SumNul", copy).visible, none) << c.typed;
        }
    }
}

TEST(IskPrintFill, NoExecutionDatePrintsSixEmptyCells) {
    BoxTexts boxes = sampleOrder();
    // A single blank stands for a date that was not entered, so the fill has to cope with text
    // that is neither empty nor a date.
    boxes.insert("workDate", QStringLiteral(" "));
    const PrintPage page = filledOrder(boxes, true);
    for (const char* cell : {"di1", "di2", "mi1", "mi2", "gi3", "gi4"}) {
        // A cell may hold a blank or nothing; both print empty, hence the trimming.
        EXPECT_TRUE(elementOf(page, cell).text.trimmed().isEmpty()) << cell;
    }
}

TEST(IskPrintFill, PartTwoComesFromTheRecordAndOnlyOnItsLayout) {
    // A mode of 0 ticks the first box of its pair, another value the second. Both -1 and 1 are
    // tried, so a comparison with just one of them would fail. The two modes differ in every case,
    // which shows up a payer's box filled from the recipient's mode.
    const struct {
        std::int16_t narMode, polMode;
        bool n1, n2, p1, p2;
    } cases[] = {{0, -1, true, false, false, true},
                 {-1, 0, false, true, true, false},
                 {1, 0, false, true, true, false}};
    for (const auto& c : cases) {
        partTwo(c.narMode, c.polMode);
        const PrintPage page = filledOrder(sampleOrder(), true);
        for (int copy : {0, 1}) {
            EXPECT_EQ(elementOf(page, "Checkn1", copy).checked, c.n1);
            EXPECT_EQ(elementOf(page, "Checkn2", copy).checked, c.n2);
            EXPECT_EQ(elementOf(page, "Checkp1", copy).checked, c.p1);
            EXPECT_EQ(elementOf(page, "Checkp2", copy).checked, c.p2);
        }
    }
    // The record still holds what the last `partTwo` call left. The modes changed from case to
    // case, the texts did not.
    const PrintPage page = filledOrder(sampleOrder(), true);
    EXPECT_EQ(elementOf(page, "countryN", 1).text, QStringLiteral("България"));
    EXPECT_EQ(elementOf(page, "adressP").text, QStringLiteral("Берлин, Фридрихщрасе 43"));
    EXPECT_EQ(elementOf(page, "note").text, QStringLiteral("Внос на стоки"));
    // The number is spaced out like a BIC: a blank after each digit, the last included.
    EXPECT_EQ(elementOf(page, "BNBno").text, QStringLiteral("2 0 0 8 0 3 0 5 "));

    const PrintPage without = filledOrder(sampleOrder(), false);
    for (const char* name : {"Checkn1", "countryN", "note", "BNBno"}) {
        EXPECT_EQ(without.find(QString::fromLatin1(name), 0), nullptr) << name;
    }
    // The order alone lies lower on its sheet.
    EXPECT_EQ(elementOf(without, "suma").rect.top(), elementOf(page, "suma").rect.top() + 1380);
}

// The cut is a matter of the page's height: 8200 for one copy, the full 16500 for two.
TEST(IskPrintFill, OneCopyCutsTheSheetAboveTheLowerCopy) {
    const PrintPage one = filledOrder(sampleOrder(), true, Copies::One);
    EXPECT_EQ(one.height, 8200);
    EXPECT_EQ(filledOrder(sampleOrder(), true).height, 16500);
}

// The overflow word is a legitimate amount here, since the consent's amount is text. The branch is
// boxed as `clon`, while the order has `Clon`.
BoxTexts sampleConsent() {
    return {{"DoBanka", "Обединена българска банка"},
            {"clon", "Централно управление"},
            {"Adress", "ул. Света София 5"},
            {"pDate", "05 март 2008 г."},
            {"Poluchatel", "Електроразпределение ЕАД"},
            {"Razmer", "Препълва"},
            {"IBANn", "BG80BNBG96611020345678"},
            {"srok", "до 31.12.2008"},
            {"uslovia", "по фактура на получателя"},
            {"Platec", "Платец АД"}};
}

// Unlike the order, the consent does not read the amount as a number: `12.50` keeps its point and
// gets no blanks, the overflow word passes through, and an empty box prints empty.
TEST(SDDPrintFill, TheAmountPrintsAsShownAndTheAccountInFours) {
    BoxTexts boxes = sampleConsent();
    for (const char* shown : {"12.50", "Препълва", ""}) {
        boxes.insert("Razmer", QString::fromUtf8(shown));
        const auto pages = FillDocument(SDDPrint(), boxes, {0, Copies::Two, true});
        ASSERT_EQ(pages.size(), 1u);
        for (int copy : {0, 1}) {
            EXPECT_EQ(elementOf(pages[0], "Razmer", copy).text, QString::fromUtf8(shown));
            EXPECT_EQ(elementOf(pages[0], "IBANn", copy).text,
                      QStringLiteral("B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 "));
            EXPECT_EQ(elementOf(pages[0], "clon", copy).text,
                      QStringLiteral("Централно управление"));
            EXPECT_EQ(elementOf(pages[0], "uslovia", copy).text,
                      QStringLiteral("по фактура на получателя"));
        }
    }
}

TEST(SDDPrintFill, AnInvalidAccountIsWarnedOfAndCancelPrintsNothing) {
    // The door has to exist before PrintDocument runs, as it collects the messages the test reads
    // afterwards.
    test::ScriptedDoor door;
    BoxTexts boxes = sampleConsent();
    boxes.insert("IBANn", QStringLiteral("BG00"));
    bool asked = false;
    // The callback stands in for the question how many copies to print; returning nullopt means
    // the user cancelled.
    PrintDocument(SDDPrint(), boxes, 0, true, print::PrinterTarget{"никакъв", {}, {}},
                  [&]() -> std::optional<Copies> {
                      asked = true;
                      return std::nullopt;
                  });
    // The invalid account is a warning and not a stop: the question about copies still comes after
    // it.
    EXPECT_TRUE(asked);
    // The whole list is compared, so a second message, for instance about the printer, would fail
    // the test.
    EXPECT_EQ(door.texts(), QStringList{QStringLiteral("Невалиден IBAN номер: BG00")});
}

} // namespace
} // namespace tandril::documents
