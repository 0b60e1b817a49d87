// The printed cash orders: the fill of both layouts from the boxes as typed, the amount texts,
// the one copy cut at 8200 twips and the colour rule of the shaded title cells.

#include "cash_desk/pko_print.h"
#include "cash_desk/rko_print.h"
#include "core/amount_in_words.h"

#include <gtest/gtest.h>

namespace tandril::cash_desk {
namespace {

using documents::BoxTexts;
using documents::FillDocument;

// The boxes hold what a user might type: blanks around the firm and the payer, and an amount with
// one decimal. The tests can then tell which fields the fill trims and which it pads. The words
// are computed here from 1234 units and 5000 ten-thousandths, that is 1234.50, so they don't
// follow a test that replaces "suma".
BoxTexts receipt() {
    return {{"FirmaPKO", "  Лумбрат ЕООД"},
            {"Bulstat", "121212121"},
            {"PKOno", "12"},
            {"pDate", "15.03.2008"},
            {"Vnositel", "  Иван Петров Иванов, гр. София "},
            {"Osnovanie", "Връщане на аванс по командировка 7/2008"},
            {"suma", "1234,5"},
            {"slovom", core::AmountInWords(storage::Currency::fromUnits(1234, 5000), "BGL")}};
}

// The amount has no decimals here, so the fill has to add them: "300" must print as "300,00".
BoxTexts expense() {
    return {{"FirmaRKO", "Лумбрат ЕООД"},
            {"Bulstat", "121212121"},
            {"RKOno", "5"},
            {"pDate", "15.03.2008"},
            {"Poluchatel", "Георги Димитров Стоянов"},
            {"Adress", "София, ул. Шипка 12"},
            {"Karta", "123456789, 01.02.2005, МВР София"},
            {"EGN", "7501011234"},
            {"Predstavitel", "Агро Трейд ООД"},
            {"Palnomostno", "15/01.03.2008"},
            {"Osnovanie", "Аванс за командировка"},
            {"suma", "300"},
            {"slovom", core::AmountInWords(storage::Currency::fromUnits(300), "BGL")}};
}

// The defaults, colour at 600 dpi, are the case in which title cells are shaded. The page is
// returned by value because the vector holding it ends with this call.
print::PrintPage onePage(const documents::DocumentPrint& def, const BoxTexts& boxes,
                         bool colour = true, double dpi = 600) {
    const auto pages = FillDocument(def, boxes,
                                    {.copies = print::Copies::One,
                                     .colorPrint = colour,
                                     .twipsPerPixel = print::twipsPerPixelAt(dpi)});
    EXPECT_EQ(pages.size(), 1u);
    return pages.front();
}

// Looks up the first element of that name. A name not on the page gives "<missing>" and not an
// empty text, since an empty text is a valid result for a refused amount.
QString textOf(const print::PrintPage& page, const char* name) {
    const print::Element* e = page.find(QString::fromLatin1(name), 0);
    return e ? e->text : QStringLiteral("<missing>");
}

TEST(CashPrint, TheReceiptOrderFillsOrderAndReceiptFromTheBoxes) {
    const print::PrintPage page = onePage(PKOPrint(), receipt());
    EXPECT_EQ(page.height, 8200);
    EXPECT_EQ(page.orientation, QPageLayout::Portrait);
    EXPECT_EQ(page.find(QStringLiteral("FirmaPKO"), 1), nullptr); // one copy only
    // The order keeps the leading blanks of the firm, while its label on the receipt part drops
    // them. The payer below is trimmed in both places.
    EXPECT_EQ(textOf(page, "FirmaPKO"), QStringLiteral("  Лумбрат ЕООД"));
    EXPECT_EQ(textOf(page, "lblFirmaPKO"), QStringLiteral("Лумбрат ЕООД"));
    EXPECT_EQ(textOf(page, "Vnositel"), QStringLiteral("Иван Петров Иванов, гр. София"));
    EXPECT_EQ(textOf(page, "txtVnos"), QStringLiteral("Иван Петров Иванов, гр. София"));
    // The order's amount gets two decimals and three trailing blanks; the receipt's label gets the
    // decimals alone.
    EXPECT_EQ(textOf(page, "suma"), QStringLiteral("1234,50   "));
    EXPECT_EQ(textOf(page, "lblSuma"), QStringLiteral("1234,50"));
    EXPECT_EQ(textOf(page, "pDate"), QStringLiteral("15.03.2008"));
    EXPECT_EQ(textOf(page, "lblDate"), QStringLiteral("15.03.2008 г."));
    EXPECT_EQ(textOf(page, "lblNo"), QStringLiteral("12"));
    // Left, top, width and height: the label ends at 4950 + 285 = 5235, well above the cut at
    // 8200.
    EXPECT_EQ(page.find(QStringLiteral("lblSuma"), 0)->rect, QRect(8100, 4950, 2115, 285));
    EXPECT_EQ(page.find(QStringLiteral("suma"), 0)->font.points, 12);
}

TEST(CashPrint, AmountsThatPrintEmptyOrOverflow) {
    struct Case {
        const char* typed;
        const char* order;
        const char* receipt;
    };
    // Zero, a negative amount and letters print nothing, without even the three blanks. A point is
    // read like a comma. The eleven-digit amount prints a word in place of the number, and the
    // order pads that word too.
    const Case cases[] = {{"0", "", ""},
                          {"-5", "", ""},
                          {"abc", "", ""},
                          {"1234.5", "1234,50   ", "1234,50"},
                          {"12345678901", "Препълва   ", "Препълва"}};
    for (const Case& c : cases) {
        // Each case starts from fresh boxes and changes only the typed amount, so no case depends
        // on the one before.
        BoxTexts boxes = receipt();
        boxes["suma"] = QString::fromUtf8(c.typed);
        const print::PrintPage page = onePage(PKOPrint(), boxes);
        EXPECT_EQ(textOf(page, "suma"), QString::fromUtf8(c.order)) << c.typed;
        EXPECT_EQ(textOf(page, "lblSuma"), QString::fromUtf8(c.receipt)) << c.typed;
    }
}

TEST(CashPrint, TheExpenseOrderFillsItsLabels) {
    const print::PrintPage page = onePage(RKOPrint(), expense());
    EXPECT_EQ(page.height, 8200);
    EXPECT_EQ(textOf(page, "RKOno"), QStringLiteral("5"));
    EXPECT_EQ(textOf(page, "EGN"), QStringLiteral("7501011234"));
    EXPECT_EQ(textOf(page, "suma"), QStringLiteral("300,00   "));
    EXPECT_EQ(textOf(page, "Osnovanie"), QStringLiteral("Аванс за командировка"));
}

TEST(CashPrint, TitleCellsAreShadedOnlyInColourOnAFinePrinter) {
    struct Case {
        bool colour;
        double dpi;
        bool shaded;
    };
    // The second and third cases each change one condition of the first, so colour and resolution
    // are both shown to be needed. The limit itself lies somewhere between 200 and 600 dpi and is
    // not pinned here.
    for (const Case& c : {Case{true, 600, true}, Case{false, 600, false}, Case{true, 200, false}}) {
        const print::PrintPage receiptPage = onePage(PKOPrint(), receipt(), c.colour, c.dpi);
        const print::PrintPage expensePage = onePage(RKOPrint(), expense(), c.colour, c.dpi);
        const QColor white(Qt::white);
        // Comparing the inequality with the flag checks both directions: a cell must differ from
        // white when shaded and be exactly white when not.
        EXPECT_EQ(receiptPage.find(QStringLiteral("Shape3"), 0)->backColor != white, c.shaded);
        EXPECT_EQ(receiptPage.find(QStringLiteral("Shape9"), 0)->backColor != white, c.shaded);
        EXPECT_EQ(expensePage.find(QStringLiteral("Shape12"), 0)->backColor != white, c.shaded);
        if (c.shaded) {
            // The exact shade matters only when there is one: light cyan on the receipt order,
            // light green on the expense order.
            EXPECT_EQ(receiptPage.find(QStringLiteral("Shape3"), 0)->backColor,
                      QColor(0x80, 0xFF, 0xFF));
            EXPECT_EQ(expensePage.find(QStringLiteral("Shape12"), 0)->backColor,
                      QColor(0x80, 0xFF, 0x80));
        }
    }
}

} // namespace
} // namespace tandril::cash_desk
