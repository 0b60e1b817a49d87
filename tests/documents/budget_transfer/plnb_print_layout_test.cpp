// PrintPlnB as data: filled labels land inside the bank's boxes and between the ticks of
// their cells, the lower copy repeats the upper one 8250 twips lower save its exceptions,
// the cut, the colour rule, and a filled page drawn to PNG.
#include "documents/budget_transfer/plnb_print_layout.h"
#include "platform/gui/colors.h"
#include "support/print_layout_checks.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using print::Element;
using print::PrintPage;
using test::elementOf;

// What the fill will put there: every data label, at its widest likely text.
PrintPage plnbPage(print::Copies copies = print::Copies::Two) {
    // The copies argument changes only the height the page is made with; the same texts then go
    // into both copies.
    PrintPage page = print::makePage(PrintPlnB(), print::cutHeight(copies));
    // Coded texts are given spaced, one blank after each character and a wider gap after each
    // group of four in an IBAN, because the blanks count towards the width that has to fit the
    // box.
    std::vector<std::pair<QString, QString>> texts = {
        {"DoBanka", "Българска народна банка"},
        {"Clon", "Централно управление"},
        {"Adress", "пл. Княз Александър I 1"},
        {"RegNo", "1234567890123"},
        {"pDate", "05 март 2008 г."},
        {"Poluchatel", "ТД на НАП София"},
        {"IBANp", "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 "},
        {"BICp", "B N B G B G S F X X X "},
        {"Bankap", "БНБ - Централно управление"},
        {"PayTypep", "4 4 1 0 "},
        {"valuta", "B G N "},
        {"lv", "   123456789,50"},
        {"dumi", "сто двадесет и три милиона четиристотин петдесет и шест хиляди седемстотин "
                 "осемдесет и девет лв. 50 ст."},
        {"osnovanie", "Данък върху доходите"},
        {"poiasnenia", "за 2008 г."},
        {"VidDoc", "9"},
        {"DocNum", "12345/2008"},
        {"uridic", "Лумбрат ЕООД"},
        {"bulstat", "1 2 1 2 1 2 1 2 1 "},
        {"egn", "7 5 0 1 0 1 1 2 3 4 "},
        {"LNC", "1 0 0 0 0 0 0 0 0 1 "},
        {"Nareditel", "Тандрил ООД"},
        {"IBANn", "B G 1 8   R Z B B   9 1 5 5   0 1 2 3   4 5 6 7   8 9 "},
        {"BICn", "R Z B B B G S F "},
        {"PaySystem", "БИСЕРА"},
        {"tax", "2"},
        {"PayTypen", "4 4 1 0 "},
    };
    // Thirty cells with one digit each: eight for each of three dates, and six for the execution
    // date, which has only two cells for its year.
    for (const char* digits :
         {"DD1",  "DD2",  "DM1",  "DM2",  "DG1",  "DG2",  "DG3",  "DG4",  "otD1", "otD2",
          "otM1", "otM2", "otG1", "otG2", "otG3", "otG4", "doD1", "doD2", "doM1", "doM2",
          "doG1", "doG2", "doG3", "doG4", "di1",  "di2",  "mi1",  "mi2",  "gi3",  "gi4"}) {
        texts.emplace_back(digits, "0");
    }
    test::fillBoth(page, texts);
    return page;
}

TEST(PrintPlnBLayout, FilledLabelsStayInsideTheBanksBoxes) {
    const PrintPage page = plnbPage();
    // Each pair names a label and the shape that must enclose it. Some shapes hold two labels,
    // such as Shape12 with egn and LNC, so moving one shape can break two pairs.
    test::expectInside(page, {
                                 {"IBANp", "Shape3"},
                                 {"BICp", "Shape4"},
                                 {"PayTypep", "Shape1"},
                                 {"valuta", "Shape5"},
                                 {"SumNul", "Shape5"},
                                 {"bulstat", "Shape10"},
                                 {"egn", "Shape12"},
                                 {"LNC", "Shape12"},
                                 {"IBANn", "Shape8"},
                                 {"BICn", "Shape13"},
                                 {"PaySystem", "Shape9"},
                                 {"tax", "Shape9"},
                                 {"PayTypen", "Shape18"},
                             });
    // An eleven-character BIC is set smaller to stay in its box; eight characters are not.
    EXPECT_LT(print::placeText(elementOf(page, "BICp")).points, 9.75);
    // Eight characters with their blanks make sixteen and keep the full 9.75 points; the eleven of
    // BICp make twenty-two and do not.
    EXPECT_DOUBLE_EQ(print::placeText(elementOf(page, "BICn")).points, 9.75);
}

TEST(PrintPlnBLayout, PaymentTypesStayCentredInTheirBoxesAndShrinkOnlyWhenLong) {
    // Six digits must print at full size, while ten, the full stored width of the field, must
    // shrink.
    for (const auto& [code, full] : std::vector<std::pair<QString, bool>>{
             {"4 4 1 1 0 0 ", true}, {"4 4 1 1 0 0 1 2 3 4 ", false}}) {
        PrintPage page = plnbPage();
        // This second fill replaces the four-digit codes that plnbPage has already put into both
        // labels.
        test::fillBoth(page, {{"PayTypep", code}, {"PayTypen", code}});
        test::expectInside(page, {{"PayTypep", "Shape1"}, {"PayTypen", "Shape18"}});
        // Comparing with the flag checks both directions: the short code may not shrink, and the
        // long one may not stay at 9.75.
        EXPECT_EQ(print::placeText(elementOf(page, "PayTypen")).points == 9.75, full)
            << code.toStdString();
    }
}

TEST(PrintPlnBLayout, DigitsOfTheDatesStandBetweenTheTicksOfTheirCells) {
    // A digit that fits its box can still touch a tick, so these labels are checked against the
    // rules drawn on the page. VidDoc is the one label here that is not part of a date.
    test::expectClearOfRules(plnbPage(),
                             {"DD1",  "DD2",  "DM1",  "DM2",  "DG1",  "DG2",  "DG3",   "DG4",
                              "otD1", "otD2", "otM1", "otM2", "otG1", "otG2", "otG3",  "otG4",
                              "doD1", "doD2", "doM1", "doM2", "doG1", "doG2", "doG3",  "doG4",
                              "di1",  "di2",  "mi1",  "mi2",  "gi3",  "gi4",  "VidDoc"});
    const PrintPage page = plnbPage();
    // The day of the document date opens its row of cells, the year of the period's end
    // closes its own.
    EXPECT_EQ(elementOf(page, "DD1").rect.topLeft(), QPoint(7890, 4560));
    EXPECT_EQ(elementOf(page, "doG4").rect.topLeft(), QPoint(9570, 5010));
    // The last argument picks the lower copy, where the cell stands at 7260 + 8250 = 15510 twips.
    EXPECT_EQ(elementOf(page, "gi4", 1).rect.topLeft(), QPoint(7650, 7260 + 8250));
}

TEST(PrintPlnBLayout, FixedBoxesOfTheUpperCopyAreWhereTheFormHasThem) {
    const PrintPage page = plnbPage();
    // Positions and sizes are in twips, fonts in points. These numbers pin the upper copy, from
    // which the lower copy's places are checked by offset.
    test::expectFixedLabels(page, {
                                      {"DoBanka", {2700, 60, 3465, 225}, 9},
                                      {"RegNo", {6360, 60, 3375, 225}, 9},
                                      {"Poluchatel", {2130, 1320, 6210, 195}, 9},
                                      {"lv", {7320, 2580, 2265, 345}, 12, print::Align::Right},
                                      {"dumi", {3090, 2940, 6585, 495}, 8.25},
                                      {"DocNum", {2490, 4560, 5205, 255}, 8.25},
                                      {"uridic", {2130, 5460, 6045, 255}, 8.25},
                                      {"Nareditel", {2130, 6330, 7515, 195}, 8.25},
                                  });
    // The amount in words has room for its two lines.
    const QFontMetricsF fm(print::printFont(elementOf(page, "dumi").font));
    // The box is 495 twips high, which leaves 247.5 for each line. The comparison holds only while
    // the print font's metrics are in the same unit as the rectangles.
    EXPECT_GE(elementOf(page, "dumi").rect.height(), 2 * fm.height());
    EXPECT_EQ(elementOf(page, "Label13").font, print::fontOf("Arial Black", 8.25, true));
}

TEST(PrintPlnBLayout, LowerCopyIs8250LowerSaveItsExceptions) {
    const PrintPage page = plnbPage();
    // Taking the upper rectangle from the page keeps the exceptions relative, so a label moved in
    // both copies needs no new numbers here.
    const auto upper = [&](const char* name) { return elementOf(page, name).rect; };
    // The first pair is the regular shift. The table gives the whole rectangle expected below, not
    // an extra offset: dumi goes from x 3090, y 2940 to x 3060, y 11190. The amount lv moves by
    // the regular 8250 but is 315 high instead of 345.
    test::expectLowerCopy(page, {0, 8250},
                          {
                              {"dumi", upper("dumi").translated(-30, 8250)},
                              {"Label33", upper("Label33").translated(-30, 8250)},
                              {"Label34", upper("Label34").translated(-30, 8250)},
                              {"Label11", upper("Label11").translated(30, 8250)},
                              {"Label23", upper("Label23").translated(30, 8250)},
                              {"Label35", upper("Label35").translated(30, 8250)},
                              {"Label34(1)", upper("Label34(1)").translated(0, 8265)},
                              {"Shape2", QRect(2040, 1170 + 8230, 7695, 6750)},
                              {"Shape6", upper("Shape6").translated(0, 8255)},
                              {"lv", QRect(7320, 2580 + 8250, 2265, 315)},
                          });
    // The rule right of the payee's name, drawn with the page: longer at the top below.
    std::vector<QLine> line39;
    // The lines are collected in page order, so the upper copy's rule must come first.
    for (const Element& e : page.elements) {
        if (e.name == QLatin1String("Line39")) {
            line39.push_back(e.line);
        }
    }
    // The lower rule stands 30 twips further right. Its top moves by 8220 and its bottom by 8250,
    // so it is 420 long against 390 above. Comparing the whole vector also fails if a third Line39
    // appears.
    EXPECT_EQ(line39,
              (std::vector<QLine>{QLine(8370, 1170, 8370, 1560), QLine(8400, 9390, 8400, 9810)}));
}

TEST(PrintPlnBLayout, PageIsCutBetweenTheCopiesWithTheDashedLine) {
    const PrintPage two = plnbPage();
    EXPECT_EQ(two.width, 10500);
    EXPECT_EQ(two.height, 16500);
    EXPECT_EQ(two.orientation, QPageLayout::Portrait);
    // The cut is expected as the last element, so an element appended after it would break this
    // test.
    const Element& cut = two.elements.back();
    EXPECT_EQ(cut.kind, print::ElementKind::DashedLine);
    // The line runs to 10800, past the page width of 10500, so it reaches the right edge. Its
    // height on the page, 8200, is also where a one-copy page ends.
    EXPECT_EQ(cut.line, QLine(0, 8200, 10800, 8200));
    // 720 twips are half an inch, for the dash and the gap alike.
    EXPECT_EQ(cut.dash, 720);
    EXPECT_EQ(cut.gap, 720);
    EXPECT_EQ(plnbPage(print::Copies::One).height, 8200);
    // The lower copy begins below the cut of a one-copy page.
    int lowerTop = 16500;
    // The search starts from the page height, so the first element of the lower copy already
    // brings it down. The cut line must not be marked as copy 1, or the result would be 8200.
    for (const Element& e : two.elements) {
        if (e.copy == 1) {
            lowerTop = std::min(lowerTop, e.top());
        }
    }
    // This is the upper copy's top edge of 60 moved down by 8250, which leaves 110 twips below the
    // cut.
    EXPECT_EQ(lowerTop, 8310);
}

TEST(PrintPlnBLayout, ColourRuleWhitensTheGreenOfBothCopies) {
    // The names are the elements that carry the green the rule replaces; a newly coloured element
    // has to be added here as well.
    test::expectColourRule(PrintPlnB(),
                           {"Shape3", "Shape4", "Shape5", "Shape6", "Shape8", "Shape13", "IBANp",
                            "BICp", "valuta", "lv", "IBANn", "BICn", "SumNul"},
                           ui::bgrColor(0x00C0FFC0));
    const PrintPage page = plnbPage();
    const Element& cells = elementOf(page, "SumNul");
    // The ticks stand 270 twips apart, except that 1590 is followed by 2130. The missing place,
    // 1590 + 270 = 1860, is where the heavy rule stands.
    EXPECT_EQ(cells.ticks, (std::vector<int>{240, 510, 780, 1050, 1320, 1590, 2130}));
    EXPECT_EQ(cells.heavyAt, 1860);
    // Shape2 is a large frame, so if it were opaque it could paint over what was drawn inside it
    // earlier.
    EXPECT_FALSE(elementOf(page, "Shape2").opaque);
}

TEST(PrintPlnBLayout, AFilledPageDrawsToPng) {
    // 10500 is the page width in twips, the same as in the cut test.
    test::expectRendersToPng(plnbPage(), 10500);
}

} // namespace
} // namespace tandril::documents
