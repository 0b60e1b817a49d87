// The printed order-receipt and deposit slip: both copies apart at the cut, the blocks that
// must meet the bank's boxes, each form's shade and the colour rule over it, the empty comb,
// and a filled page of each drawn to PDF and PNG.
#include "documents/counter_documents/raz_print_layout.h"
#include "documents/counter_documents/vnos_print_layout.h"
#include "documents/print_form_checks.h"
#include "platform/print/page_output.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using print::Element;
using print::PrintPage;
using test::bothCopies;
using test::elementOf;
using test::pdfFlowText;

// Names of page elements, not of screen boxes. "lblSuma" is listed because the bare layout holds
// it, although a filled page may lack it.
const QStringList razLabels = {"DoBanka",   "Clon",       "Adress",  "Grad",   "pDate",
                               "Nareditel", "IBANn",      "BankaN",  "valuta", "lv",
                               "dumi",      "poluchatel", "pasport", "egn",    "lblSuma"};
const QStringList vnosLabels = {"DoBanka",   "Clon",     "Adress",   "Grad",   "pDate",
                                "Nareditel", "IBANp",    "Bankap",   "valuta", "lv",
                                "dumi",      "vnositel", "osnovanie"};

TEST(CounterPrintLayout, BothFormsHoldTwoCopiesApartAtTheCut) {
    // 7725 is the width of the body box "Shape2" on both forms. The height 8200 lies just above
    // the 8250 by which the lower copy is shifted; for the deposit slip the pair is 8130 and 8160.
    test::expectTwoCopies({"PrintRaz", PrintRaz(), 1920 + 7725, razLabels, {0, 8200, 10800, 8200}});
    test::expectTwoCopies(
        {"PrintVnos", PrintVnos(), 1530 + 7725, vnosLabels, {0, 8130, 10500, 8130}});
    // The order-receipt's lower copy also moves 30 sideways, so its left edges differ from the
    // upper copy's; the deposit slip's moves straight down.
    EXPECT_EQ(PrintRaz().lowerCopy.dx, 30);
    EXPECT_EQ(PrintRaz().lowerCopy.dy, 8250);
    EXPECT_EQ(PrintVnos().lowerCopy.dx, 0);
    EXPECT_EQ(PrintVnos().lowerCopy.dy, 8160);
}

TEST(CounterPrintLayout, FramesLieWhereTheFormsHaveThem) {
    const PrintPage raz = bothCopies(PrintRaz());
    const PrintPage vnos = bothCopies(PrintVnos());
    EXPECT_EQ(raz.width, 11175);
    EXPECT_EQ(vnos.width, 10500);
    // Measures are in twips, 1440 to the inch. Rows for copy 1 are the copy 0 rows plus the shift:
    // "Shape1" goes from 1080 to 1080 + 8250 = 9330 on one form and from 990 to 990 + 8160 = 9150
    // on the other. Neighbouring boxes fill the body width, as 2820 + 4905 = 7725 and 3150 + 4575
    // = 7725, so changing one width means changing its neighbour.
    const struct {
        const PrintPage* page;
        const char* name;
        int copy;
        int top;
        int bottom; // exclusive: top + height
        int width;
    } frames[] = {
        {&raz, "Shape1", 0, 1080, 7095, 8745},   {&raz, "Shape1", 1, 9330, 15345, 8745},
        {&raz, "Shape2", 0, 2190, 6195, 7725},   {&raz, "Shape3", 0, 2670, 3180, 6585},
        {&raz, "Shape7", 0, 3660, 4170, 4605},   {&raz, "Shape4", 0, 5175, 5685, 2820},
        {&raz, "Shape6", 0, 5175, 6195, 4905},   {&vnos, "Shape1", 0, 990, 7155, 8655},
        {&vnos, "Shape1", 1, 9150, 15315, 8655}, {&vnos, "Shape2", 0, 2190, 6375, 7725},
        {&vnos, "Shape3", 0, 2670, 3180, 6405},  {&vnos, "Shape8", 0, 3660, 4185, 3150},
        {&vnos, "Shape5", 0, 3660, 4185, 4575},  {&vnos, "Shape4", 0, 5790, 6375, 7725},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(::testing::Message()
                     << (f.page == &raz ? "PrintRaz " : "PrintVnos ") << f.name << " " << f.copy);
        // The lower edge is computed as top plus height because QRect::bottom() is one less: a box
        // from 2670 with height 510 ends at 3180 here, but bottom() gives 3179.
        const QRect r = elementOf(*f.page, f.name, f.copy).rect;
        EXPECT_EQ(r.top(), f.top);
        EXPECT_EQ(r.top() + r.height(), f.bottom);
        EXPECT_EQ(r.width(), f.width);
    }
    // Body box and shaded boxes end at the same right edge.
    for (const PrintPage* page : {&raz, &vnos}) {
        const QRect body = elementOf(*page, "Shape2").rect;
        const QRect iban = elementOf(*page, "Shape3").rect;
        EXPECT_EQ(iban.left(), body.left());
        // The amount box has a different name on each form.
        const QRect amount = elementOf(*page, page == &raz ? "Shape7" : "Shape5").rect;
        EXPECT_EQ(amount.left() + amount.width(), body.left() + body.width());
        const Element& lv = elementOf(*page, "lv");
        // Right alignment in a label of fixed size keeps the end of the amount in place whatever
        // its length, and the label must stay inside the amount box.
        EXPECT_EQ(lv.align, print::Align::Right);
        EXPECT_EQ(lv.autoSize, print::AutoSize::Off);
        EXPECT_GT(lv.rect.left(), amount.left());
        EXPECT_LE(lv.rect.left() + lv.rect.width(), amount.left() + amount.width());
    }
    EXPECT_EQ(elementOf(raz, "lv").rect.width(), 3315);
    EXPECT_EQ(elementOf(vnos, "lv").rect.width(), 3225);
}

TEST(CounterPrintLayout, EmptyCombCoversTheAmountWithItsThirteenLines) {
    const struct {
        print::PrintLayout layout;
        int height;
    } forms[] = {{PrintRaz(), 255}, {PrintVnos(), 285}};
    for (const auto& form : forms) {
        const PrintPage page = bothCopies(form.layout);
        const Element& comb = elementOf(page, "SumNul");
        EXPECT_EQ(comb.kind, print::ElementKind::AmountCells);
        EXPECT_EQ(comb.rect.size(), QSize(3525, form.height));
        // Eleven ticks stand 270 apart, from 120 to 2820, then one at 3330. These twelve and the
        // heavy line make the thirteen.
        EXPECT_EQ(comb.ticks, (std::vector<int>{120, 390, 660, 930, 1200, 1470, 1740, 2010, 2280,
                                                2550, 2820, 3330}));
        // The heavy line falls in the wide gap between 2820 and 3330.
        EXPECT_EQ(comb.heavyAt, 3080);
        // A fresh layout starts with the comb showing; whoever fills in an amount has to hide it.
        EXPECT_TRUE(comb.visible);
        const QRect lv = elementOf(page, "lv").rect;
        // Comb and amount share the same place, so showing both would print one over the other.
        EXPECT_TRUE(comb.rect.intersects(lv));
    }
}

TEST(CounterPrintLayout, EachFormShadesItsListInItsOwnColourAndTheRuleWhitensIt) {
    // Everything that carries the shade, labels and comb included, and not just the frames. A new
    // shaded element has to be added to its form's list here.
    const struct {
        print::PrintLayout layout;
        QColor shade;
        QStringList list;
    } forms[] = {
        {PrintRaz(),
         QColor(0xFF, 0xC0, 0xFF),
         {"Shape3", "Shape4", "Shape6", "Shape7", "IBANn", "valuta", "lv", "SumNul"}},
        {PrintVnos(),
         QColor(0xC0, 0xFF, 0xC0),
         {"Shape3", "Shape4", "Shape5", "IBANp", "valuta", "lv", "SumNul"}},
    };
    for (const auto& form : forms) {
        test::expectShadingList(form.layout, form.list, form.shade);
        const PrintPage page = bothCopies(form.layout);
        // The two outer frames surround the shaded boxes and stay out of the lists, without a
        // background of their own.
        EXPECT_FALSE(elementOf(page, "Shape1").opaque);
        EXPECT_FALSE(elementOf(page, "Shape2").opaque);
    }
    // The colours are written out again so that the shade functions are checked against fixed
    // values, not against the layouts that may use them.
    EXPECT_EQ(razShade(), QColor(0xFF, 0xC0, 0xFF));
    EXPECT_EQ(vnosShade(), QColor(0xC0, 0xFF, 0xC0));
}

// Puts the same texts into both copies and hides the comb, as a page with an amount requires. It
// can be called repeatedly on one page: later calls add texts, and hiding the comb again changes
// nothing.
void fill(PrintPage& page, const std::vector<std::pair<const char*, const char*>>& texts) {
    for (int copy : {0, 1}) {
        for (const auto& [name, text] : texts) {
            page.setText(name, copy, text);
        }
        page.setVisible("SumNul", copy, false);
    }
}

// Texts for elements found on both forms. They go straight onto the page, so they are already in
// printed shape, with spaced letters and trailing blanks. The amount in words is long enough to
// need a second line.
const std::vector<std::pair<const char*, const char*>> commonTexts = {
    {"DoBanka", "ОБЕДИНЕНА БЪЛГАРСКА БАНКА АД"},
    {"Clon", "Клон Витоша"},
    {"Adress", "София, бул. Витоша 89"},
    {"Grad", "София"},
    {"pDate", "05.03.2008"},
    {"valuta", "B G N "},
    {"lv", "1234567,50   "},
    {"dumi", "Един милион двеста тридесет и четири хиляди петстотин шестдесет и седем лв. и "
             "50 ст."},
};

TEST(CounterPrintRender, FilledOrderReceiptAndDepositSlipGoToPdfAndPng) {
    QTemporaryDir dir;
    PrintPage raz = bothCopies(PrintRaz());
    fill(raz, commonTexts);
    fill(raz, {{"Nareditel", "ЛУМБРАТ ЕООД"},
               {"IBANn", "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 "},
               {"BankaN", "БЪЛГАРСКА НАРОДНА БАНКА"},
               {"poluchatel", "Иван Петров Иванов"},
               {"pasport", "A B 1 2 3 4 5 6 7 "},
               {"egn", "8 0 0 1 0 1 1 2 3 4 "},
               {"lblSuma", "Сумата не е за заплати."}});
    PrintPage vnos = bothCopies(PrintVnos());
    fill(vnos, commonTexts);
    fill(vnos, {{"Nareditel", "ТАНДРИЛ ООД"},
                {"IBANp", "B G 1 8   R Z B B   9 1 5 5   0 1 2 3   4 5 6 7   8 9 "},
                {"Bankap", "РАЙФАЙЗЕНБАНК"},
                {"vnositel", "Мария Георгиева"},
                {"osnovanie", "Вноска по договор 17"}});
    // The table points at the two pages above, so they must stay alive through the loop. Some
    // expected texts, such as "НАРЕЖДАНЕ" and "ВНОСНА", are never filled in: they come from the
    // layout and show that its fixed wording is printed too.
    const struct {
        const char* file;
        const PrintPage* page;
        std::vector<const char*> shown;
    } forms[] = {
        {"order-receipt",
         &raz,
         {"ЛУМБРАТ ЕООД", "Иван Петров Иванов", "Сумата не е за заплати.", "1234567,50",
          "НАРЕЖДАНЕ", "Получих сумата"}},
        {"deposit-slip",
         &vnos,
         {"ТАНДРИЛ ООД", "Мария Георгиева", "Вноска по договор 17", "1234567,50", "ВНОСНА",
          "Основание за внасяне"}},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.file);
        const QString pdf = dir.filePath(QString::fromUtf8(form.file) + ".pdf");
        // Stops the test on failure, since there would be no PDF to read text from.
        ASSERT_TRUE(print::renderPdf(*form.page, pdf));
        const QString text = pdfFlowText(pdf);
        for (const char* shown : form.shown) {
            // Twice, once for each copy on the page.
            EXPECT_EQ(text.count(QString::fromUtf8(shown)), 2) << shown;
        }
        // The words take two lines of their label rather than run past the body box.
        const Element& words = elementOf(*form.page, "dumi");
        // Checks the room in the label, not the drawn text: two lines of 8.25 points at 20 twips
        // each need at least 330 twips.
        EXPECT_GE(words.rect.height(), 2 * 8.25 * print::twipsPerPoint);
        const QImage png = print::renderImage(*form.page, 150);
        // Twips to pixels at 150 dots per inch, rounded: 11175 gives 1164 and 10500 gives 1094.
        EXPECT_EQ(png.width(), qRound(form.page->width * 150 / 1440.0));
        EXPECT_TRUE(png.save(dir.filePath(QString::fromUtf8(form.file) + ".png")));
    }
}

} // namespace
} // namespace tandril::documents
