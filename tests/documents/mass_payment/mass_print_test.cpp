// The printed mass-payment order and carrier declaration: both copies and the rows in which
// they differ, the blocks that must meet the bank's boxes, the shading, and a filled page
// drawn to PDF and PNG.
#include "documents/mass_payment/mass_print.h"
#include "documents/mass_payment/mass_print_layout.h"
#include "documents/print_form_checks.h"
#include "platform/print/page_output.h"
#include "support/scripted_door.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using print::Element;
using print::PrintPage;
using test::bothCopies;
using test::elementOf;
using test::pdfText;

// Checks the two forms in three stages: where the layout puts its elements, what text filling puts
// in them, and what is drawn. bothCopies() makes one page on which a name occurs twice, and
// elementOf() picks the upper copy with 0 and the lower with 1. filledPage() sets finished texts
// straight on the page, so the drawing test does not depend on the filling rules, while filledBy()
// sends the boxes through FillDocument. These names are shared by the screen's boxes and the
// elements of both forms.
const QStringList filledLabels = {"DoBanka", "Clon",      "Adress", "Grad",   "pDate", "IBANn",
                                  "BICn",    "nareditel", "Valuta", "suma",   "paper", "disk",
                                  "lenta",   "kaseta",    "rows",   "kontrol"};

// The row of this name in both copies, upper first.
std::vector<Element> pageRows(const PrintPage& page, const QString& name) {
    return {elementOf(page, name, 0), elementOf(page, name, 1)};
}

TEST(MassPrintLayout, BothFormsHoldTwoCopiesApartAtTheCut) {
    test::expectTwoCopies({"PrintMass", PrintMass(), 9840, filledLabels, {30, 8190, 10830, 8190}});
    // The last four numbers are each 30 less than the order's, so neither form's values can stand
    // in for the other's.
    test::expectTwoCopies({"PrintDekl", PrintDekl(), 9840, filledLabels, {0, 8160, 10800, 8160}});
}

// Rectangles are left, top, width and height, at 1440 units to the inch. The frames end on one
// right edge: for the order 1620 + 8220, 3570 + 6270, 5610 + 4230 and 6450 + 3390 all give 9840. A
// block that is moved must change its width with it to keep that edge.
TEST(MassPrintLayout, BlocksLieWhereTheBanksBoxesAre) {
    // Both pages stay in locals because the rows below point at them and tell the form by the
    // address.
    const PrintPage order = bothCopies(PrintMass());
    const PrintPage declaration = bothCopies(PrintDekl());
    const struct {
        const PrintPage* page;
        const char* name;
        QRect rect;
    } rows[] = {
        {&order, "Shape4", {1620, 2700, 8220, 4125}},
        {&order, "Shape3", {3570, 3120, 6270, 450}},
        {&order, "Shape7", {5610, 4080, 4230, 480}},
        {&order, "Shape5", {6450, 5670, 3390, 570}},
        {&order, "DoBanka", {2250, 1410, 3495, 225}},
        {&order, "suma", {7305, 4245, 2475, 285}},
        {&order, "rows", {6510, 5880, 1440, 255}},
        {&declaration, "Shape4", {1620, 2670, 8220, 4125}},
        {&declaration, "Shape7", {5610, 4050, 4230, 480}},
        {&declaration, "DoBanka", {2250, 1380, 3495, 225}},
        {&declaration, "suma", {7125, 4215, 2655, 285}},
        {&declaration, "kontrol", {8040, 5850, 1740, 255}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message()
                     << (r.page == &order ? "PrintMass " : "PrintDekl ") << r.name);
        // No copy is named, and the expected tops are those of the upper copy, as the lower one
        // lies 8100 further down.
        EXPECT_EQ(elementOf(*r.page, r.name).rect, r.rect);
    }
    // These properties are the same on both forms, unlike the positions above.
    for (const PrintPage* page : {&order, &declaration}) {
        EXPECT_EQ(elementOf(*page, "suma").align, print::Align::Right);
        EXPECT_EQ(elementOf(*page, "Valuta").autoSize, print::AutoSize::KeepLeft);
        EXPECT_DOUBLE_EQ(elementOf(*page, "suma").font.points, 12);
    }
    EXPECT_EQ(order.width, 11505);
    EXPECT_EQ(declaration.width, 11415);
}

// The lower copy is the upper one moved 60 right and 8100 down, yet some texts and colours differ,
// so both copies are compared value by value.
TEST(MassPrintLayout, TheCopiesDifferInTheOrdersTitleAndRulesAndTheDeclarationsCell) {
    const PrintPage order = bothCopies(PrintMass());
    const auto title = pageRows(order, "lblTitle");
    ASSERT_EQ(title.size(), 2u);
    EXPECT_EQ(title[0].text, "НАРЕЖДАНЕ ЗА МАСОВО ПЛАЩАНЕ");
    // The two copies hold different title texts, so neither can be derived from the other; only
    // the place can.
    EXPECT_EQ(title[1].text, "НАРЕЖДНАНЕ ЗА МАСОВО ПЛАЩАНЕ");
    EXPECT_EQ(title[1].rect, title[0].rect.translated(60, 8100));
    const auto rule = pageRows(order, "lineAccount");
    ASSERT_EQ(rule.size(), 2u);
    EXPECT_EQ(rule[0].line, QLine(1620, 3120, 9840, 3120));
    EXPECT_EQ(rule[0].foreColor, print::darkGrey());
    // The upper rule moved by the same step: 1620 + 60 = 1680 and 3120 + 8100 = 11220.
    EXPECT_EQ(rule[1].line, QLine(1680, 11220, 9900, 11220));
    EXPECT_EQ(rule[1].foreColor, QColor(Qt::black));
    // This rule is black in both copies, so the grey of the upper lineAccount is no general rule
    // for the upper copy.
    EXPECT_EQ(elementOf(order, "lineOptions", 0).foreColor, QColor(Qt::black));
    EXPECT_EQ(elementOf(order, "lineOptions", 1).foreColor, QColor(Qt::black));

    const PrintPage declaration = bothCopies(PrintDekl());
    const auto cell = pageRows(declaration, "Shape3");
    ASSERT_EQ(cell.size(), 2u);
    EXPECT_EQ(cell[0].rect, QRect(3570, 3090, 6270, 450));
    EXPECT_EQ(cell[0].borderColor, print::darkGrey());
    // Again 60 right and 8100 down: 3570 becomes 3630 and 3090 becomes 11190, with the size kept.
    EXPECT_EQ(cell[1].rect, QRect(3630, 11190, 6270, 450));
    EXPECT_EQ(cell[1].borderColor, QColor(Qt::black));
}

TEST(MassPrintLayout, OnlyTheOrderIsShadedAndTheColourRuleWhitensIt) {
    test::expectColourRule(PrintMass(), {"Shape3", "Shape5", "Shape7"}, print::shadeColor());
    const PrintPage declaration = bothCopies(PrintDekl());
    for (const Element& e : declaration.elements) {
        // Two things count as shading: an element marked shadeable, and a box with an opaque
        // ground even if it is not marked.
        EXPECT_FALSE(e.shadeable || (e.kind == print::ElementKind::Box && e.opaque))
            << e.name.toStdString();
    }
}

TEST(MassPrintLayout, AnElevenCharacterBicStaysInsideTheFrame) {
    for (const print::PrintLayout& layout : {PrintMass(), PrintDekl()}) {
        PrintPage page = bothCopies(layout);
        for (int copy : {0, 1}) {
            page.setText("BICn", copy, "UNCRBGSFXXX");
            // Takes the place where the text lands once it is set, which need not be the rectangle
            // the layout gives the element.
            const QRectF placed = print::placeText(elementOf(page, "BICn", copy)).rect;
            const QRect frame = elementOf(page, "Shape4", copy).rect;
            // Uses left + width because QRect::right() is one less than that, while
            // QRectF::right() is the true edge. For the order's upper frame that is 9840, not
            // 9839.
            EXPECT_LE(placed.right(), frame.left() + frame.width());
        }
    }
}

// The texts stand as they are printed, not as they are typed: the account is already spaced out
// for its cells and the amount already has its closing blanks.
PrintPage filledPage(const print::PrintLayout& layout) {
    PrintPage page = bothCopies(layout);
    const std::pair<const char*, const char*> texts[] = {
        {"DoBanka", "ОБЕДИНЕНА БЪЛГАРСКА БАНКА АД"},
        {"Clon", "Клон Витоша"},
        {"Adress", "София, бул. Витоша 89"},
        {"Grad", "София"},
        {"pDate", "05.03.2008"},
        {"IBANn", "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 "},
        {"BICn", "UBBSBGSF"},
        {"nareditel", "ЛУМБРАТ ЕООД"},
        {"Valuta", "B G N "},
        {"suma", "1234567,50   "},
        {"paper", "12"},
        {"disk", "3,5 инча"},
        {"lenta", "DAT"},
        {"kaseta", "DLT IV"},
        {"rows", "1250"},
        {"kontrol", "A1B2C3D4E5"},
    };
    // A text is set for one copy at a time, so leaving out a copy would leave its cells unfilled.
    for (int copy : {0, 1}) {
        for (const auto& [name, text] : texts) {
            page.setText(name, copy, text);
        }
    }
    return page;
}

TEST(MassPrintRender, FilledOrderAndDeclarationGoToPdfAndPng) {
    QTemporaryDir dir;
    const struct {
        const char* file;
        print::PrintLayout layout;
        const char* title;
    } forms[] = {{"order", PrintMass(), "ИСКАНЕ ЗА МАСОВО ПЛАЩАНЕ"},
                 {"declaration", PrintDekl(), "ДЕКЛАРАЦИЯ по НАРЕЖДАНЕ ЗА МАСОВО ПЛАЩАНЕ"}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.file);
        const PrintPage page = filledPage(form.layout);
        const QString pdf = dir.filePath(QString::fromUtf8(form.file) + ".pdf");
        // The text is read back from this file, so there is nothing to go on with if it was not
        // written.
        ASSERT_TRUE(print::renderPdf(page, pdf));
        const QString text = pdfText(pdf);
        for (const char* shown :
             {"ЛУМБРАТ ЕООД", "1234567,50", "DLT IV", "A1B2C3D4E5", "Касета", form.title}) {
            // One occurrence for each copy. The title searched for must therefore be a text both
            // copies share, which the order's lblTitle is not.
            EXPECT_EQ(text.count(QString::fromUtf8(shown)), 2) << shown;
        }
        const QImage png = print::renderImage(page, 150);
        // The width in units becomes pixels at 150 to the inch: 11505 * 150 / 1440 = 1198.4 gives
        // 1198 for the order, and 11415 gives 1189 for the declaration.
        EXPECT_EQ(png.width(), qRound(form.layout.width * 150 / 1440.0));
        EXPECT_TRUE(png.save(dir.filePath(QString::fromUtf8(form.file) + ".png")));
    }
}

// The screen's sixteen boxes as typed.
BoxTexts typedOrder() {
    // Some texts are left unfinished, such as the small "bgn", the amount with one decimal and the
    // blanks around 12, so that the fill tests show which of them are changed and which pass as
    // they are.
    return {{"DoBanka", "ОБЕДИНЕНА БЪЛГАРСКА БАНКА АД"},
            {"Clon", "Клон Витоша"},
            {"Adress", "София, бул. Витоша 89"},
            {"Grad", "София"},
            {"pDate", "05.03.2008"},
            {"IBANn", "BG80 BNBG96611020345678"},
            {"BICn", "UBBSBGSFXXX"},
            {"nareditel", "ЛУМБРАТ ЕООД"},
            {"Valuta", "bgn"},
            {"suma", "1234,5"},
            {"paper", "  12 "},
            {"disk", "3,5 инча"},
            {"lenta", "DAT"},
            {"kaseta", "DLT IV"},
            {"rows", "1250"},
            {"kontrol", "A1B2C3D4E5"}};
}

PrintPage filledBy(const DocumentPrint& form, const BoxTexts& boxes,
                   print::Copies copies = print::Copies::Two) {
    const auto pages = FillDocument(form, boxes, PrintOptions{0, copies, true, 1440.0 / 1200});
    // Both copies share one sheet, so a single page is expected for either number of copies.
    EXPECT_EQ(pages.size(), 1u);
    return pages.front();
}

TEST(MassPrintFill, BothFormsShowTheBoxesAsTypedInBothCopies) {
    // Each form is filled from the same boxes and must give the same texts in both copies; the
    // forms part ways only on amounts too long for the order.
    for (const DocumentPrint* form : {&MassPrint(), &DeklPrint()}) {
        const PrintPage page = filledBy(*form, typedOrder());
        for (int copy : {0, 1}) {
            SCOPED_TRACE(copy);
            EXPECT_EQ(elementOf(page, "DoBanka", copy).text, "ОБЕДИНЕНА БЪЛГАРСКА БАНКА АД");
            EXPECT_EQ(elementOf(page, "pDate", copy).text, "05.03.2008");
            // The typed blank is dropped, each character is followed by one blank, and two more
            // come after each full group of four.
            EXPECT_EQ(elementOf(page, "IBANn", copy).text,
                      "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 ");
            EXPECT_EQ(elementOf(page, "BICn", copy).text, "UBBSBGSFXXX");
            EXPECT_EQ(elementOf(page, "Valuta", copy).text, "B G N ");
            // The amount gets its second decimal and three closing blanks: "1234,5" becomes
            // "1234,50   ".
            EXPECT_EQ(elementOf(page, "suma", copy).text, "1234,50   ");
            EXPECT_EQ(elementOf(page, "paper", copy).text, "  12 "); // blanks and all
            EXPECT_EQ(elementOf(page, "rows", copy).text, "1250");
            EXPECT_EQ(elementOf(page, "kontrol", copy).text, "A1B2C3D4E5");
        }
    }
    // One copy: the sheet is cut above the lower copy.
    EXPECT_EQ(filledBy(MassPrint(), typedOrder(), print::Copies::One).height, 8200);
}

// The longest amount the order shows here has 12 characters, 123456789,99; with 13, as in
// 1234567890,12, it prints a word in place of the number. Zero, a negative amount, an empty box
// and a text that is no number leave the cell empty on both forms.
TEST(MassPrintFill, TheOrderCutsAnAmountTooLongForItsCellsTheDeclarationPrintsItWhole) {
    const struct {
        const char* typed;
        const char* order;
        const char* declaration;
    } cases[] = {
        {"1234,5", "1234,50   ", "1234,50   "},
        {"1234.5", "1234,50   ", "1234,50   "},
        {"0,05", "0,05   ", "0,05   "},
        {"7", "7,00   ", "7,00   "},
        {"0", "", ""},
        {"-5", "", ""},
        {"", "", ""},
        {"сума", "", ""},
        {"123456789,99", "123456789,99   ", "123456789,99   "},
        {"1234567890,12", "Препълва   ", "1234567890,12   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        BoxTexts boxes = typedOrder();
        // Replaces the amount of typedOrder(), so the other boxes stay the same in each case.
        boxes.insert("suma", QString::fromUtf8(c.typed));
        EXPECT_EQ(elementOf(filledBy(MassPrint(), boxes), "suma", 1).text,
                  QString::fromUtf8(c.order));
        EXPECT_EQ(elementOf(filledBy(DeklPrint(), boxes), "suma", 1).text,
                  QString::fromUtf8(c.declaration));
    }
}

TEST(MassPrintFill, OnlyTheOrderWarnsOfAnInvalidAccountAndCancelPrintsNothing) {
    BoxTexts boxes = typedOrder();
    boxes.insert("IBANn", "BG00");
    for (const DocumentPrint* form : {&MassPrint(), &DeklPrint()}) {
        // A new door for each form, so the messages of the order are not counted for the
        // declaration.
        test::ScriptedDoor door;
        bool asked = false;
        PrintDocument(*form, boxes, 0, true, print::PrinterTarget{"никакъв", {}, {}},
                      [&]() -> std::optional<print::Copies> {
                          asked = true;
                          // No value stands for a cancelled question about the copies.
                          return std::nullopt;
                      });
        // The question is reached on both forms, so the warning about the account does not stop
        // the order from going on.
        EXPECT_TRUE(asked);
        // Comparing addresses works because MassPrint() gives the same object at each call. The
        // declaration is expected to tell nothing about the same account.
        EXPECT_EQ(door.texts(),
                  form == &MassPrint() ? QStringList{"Невалиден IBAN номер: BG00"} : QStringList{});
    }
}

} // namespace
} // namespace tandril::documents
