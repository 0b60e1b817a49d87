// PrintBpln as data: filled labels land inside the bank's boxes and between the ticks of
// their cells, the lower copy repeats the upper one 8250 twips lower save its exceptions,
// the cut, the colour rule, and a filled page drawn to PNG.
#include "documents/budget_payment/bpln_print_layout.h"
#include "platform/gui/colors.h"
#include "support/print_layout_checks.h"

#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using print::Element;
using print::PrintPage;
using test::elementOf;

// Puts the texts straight into both copies with test::fillBoth and never runs FillDocument, so the
// layout is judged apart from the fill. That is why the codes are spelt out here as they print,
// with the blanks between their characters already in place. The `copies` argument only sets the
// height at which makePage cuts the page.
PrintPage filledPage(print::Copies copies = print::Copies::Two) {
    PrintPage page = print::makePage(PrintBpln(), print::cutHeight(copies));
    std::vector<std::pair<QString, QString>> texts = {
        {"DoBanka", "Българска народна банка"},
        {"Clon", "Централно управление"},
        {"Adress", "пл. Княз Александър I 1"},
        {"Grad", "0000123"},
        {"pDate", "01.02.2008"},
        {"Poluchatel", "ТД на НАП София"},
        {"IBANp", "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 "},
        {"Bankap", "БНБ - Централно управление"},
        {"PayType", "4 4 1 0 "},
        {"valuta", "B G N "},
        {"lv", "   123456789,50"},
        {"osnovanie", "121212121"},
        {"paragraf", "1 0 - 0 0 "},
        {"VidDoc", "3"},
        {"DocNum", "НП 44/2008"},
        {"nareditel", "Община Русе"},
        {"budjetKod", "B U 0 0 0 1 2 3 "},
        {"SEBRA", "01"},
    };
    // Each one-digit cell gets a text, so the tick test has something to measure in every one of
    // them; VidDoc, the remaining one-character cell, is in the list above.
    for (const char* digit : {"otM1", "otM2", "otG1", "otG2", "doM1", "doM2", "doG1", "doG2",
                              "DD1",  "DD2",  "DM1",  "DM2",  "DG1",  "DG2",  "kd1",  "kd2",
                              "kd3",  "kd4",  "di1",  "di2",  "mi1",  "mi2",  "gi3",  "gi4"}) {
        texts.emplace_back(digit, "0");
    }
    test::fillBoth(page, texts);
    return page;
}

// Each pair names a label and the box that must hold it. Of the execution date only the first
// digit, di1, and the last, gi4, are paired with Shape8.
TEST(PrintBplnLayout, FilledLabelsStayInsideTheBanksBoxes) {
    test::expectInside(filledPage(), {
                                         {"IBANp", "Shape3"},
                                         {"valuta", "Shape5"},
                                         {"lv", "Shape5"},
                                         {"SumNul", "Shape5"},
                                         {"di1", "Shape8"},
                                         {"gi4", "Shape8"},
                                         {"budjetKod", "Shape9"},
                                     });
}

// These names are the 24 digits that filledPage sets to "0", and VidDoc. A cell added to the form
// belongs in both lists.
TEST(PrintBplnLayout, DigitsStandBetweenTheTicksOfTheirCells) {
    test::expectClearOfRules(
        filledPage(), {"otM1", "otM2", "otG1", "otG2", "doM1", "doM2", "doG1", "doG2", "VidDoc",
                       "DD1",  "DD2",  "DM1",  "DM2",  "DG1",  "DG2",  "kd1",  "kd2",  "kd3",
                       "kd4",  "di1",  "di2",  "mi1",  "mi2",  "gi3",  "gi4"});
}

// Rectangles are left, top, width and height in twips on the upper copy. They are written out as
// numbers, since the lower copy is checked only relative to the upper one: a label moved in both
// copies at once would pass there and fails here.
TEST(PrintBplnLayout, FixedLabelsOfTheUpperCopyAreWhereTheFormHasThem) {
    const PrintPage page = filledPage();
    test::expectFixedLabels(page,
                            {
                                {"DoBanka", {2490, 900, 3465, 225}, 9},
                                {"Grad", {6240, 1140, 2205, 225}, 8.25},
                                {"pDate", {8520, 1140, 1095, 225}, 9},
                                {"lv", {6270, 3870, 3225, 255}, 11.25, print::Align::Right},
                                {"paragraf", {5910, 4440, 3645, 255}, 9.75, print::Align::Right},
                                {"DocNum", {4380, 5100, 3750, 195}, 8.25},
                                {"nareditel", {1980, 5610, 6585, 255}, 8.25},
                            });
    // Only the date of submission is painted white under its text.
    for (const Element& e : page.elements) {
        // Comparing `opaque` with the name test works both ways: a label that turns opaque fails,
        // and so does pDate if it stops being so. The loop walks the labels of both copies.
        if (e.kind == print::ElementKind::Label) {
            EXPECT_EQ(e.opaque, e.name == QLatin1String("pDate")) << e.name.toStdString();
        }
    }
}

TEST(PrintBplnLayout, LowerCopyIs8250LowerSaveItsExceptions) {
    const PrintPage page = filledPage();
    const auto upper = [&](const char* name) { return elementOf(page, name).rect; };
    // Whatever is not listed must sit exactly 8250 lower. By that rule lv would be at 3870 + 8250
    // = 12120, but the form has it at 12110 and 15 twips taller; lblSEBRA goes down 14175 - 5920 =
    // 8255, and two labels also shift 30 twips sideways.
    test::expectLowerCopy(page, {0, 8250},
                          {
                              {"lv", QRect(6270, 12110, 3225, 270)},
                              {"SumNul", QRect(6030, 12090, 3525, 315)},
                              {"lblSEBRA", upper("lblSEBRA").translated(0, 14175 - 5920)},
                              {"lblVidDoc", upper("lblVidDoc").translated(30, 8250)},
                              {"lblNote2", upper("lblNote2").translated(-30, 8250)},
                          });
    // The second line of the document-kind legend: each copy drawn with the page, the lower
    // one further left and opening with a blank.
    std::vector<std::pair<QPoint, QString>> legend;
    for (const Element& e : page.elements) {
        if (e.name == QLatin1String("lblKinds2")) {
            legend.emplace_back(e.rect.topLeft(), e.text);
        }
    }
    const QString line = "на имот;6-постановление за принудително събиране;9-други.";
    // Comparing whole vectors also fixes the number of lines at two and their order, upper before
    // lower. The lower one stands at 6630 + 8250 = 14880.
    EXPECT_EQ(legend, (std::vector<std::pair<QPoint, QString>>{{{3090, 6630}, line},
                                                               {{3030, 6630 + 8250}, " " + line}}));
}

TEST(PrintBplnLayout, OneCopyEndsAboveTheCutAndTwoCopiesShowTheDashedLine) {
    const PrintPage two = filledPage();
    EXPECT_EQ(two.width, 10395);
    EXPECT_EQ(two.height, 16500);
    EXPECT_EQ(two.orientation, QPageLayout::Portrait);
    // The cut is looked up as the last element of the page, so anything PrintBpln adds after it
    // breaks this test.
    const Element& cut = two.elements.back();
    EXPECT_EQ(cut.kind, print::ElementKind::DashedLine);
    EXPECT_EQ(cut.line, QLine(0, 8200, 10800, 8200));
    const PrintPage one = filledPage(print::Copies::One);
    EXPECT_EQ(one.height, 8200);
    int upperBottom = 0;
    for (const Element& e : one.elements) {
        if (e.copy == 0) {
            // QRect::bottom() is top + height - 1, hence the + 1 to get the true lower edge. The
            // 7275 found this way leaves 925 twips above the cut at 8200.
            upperBottom = std::max(upperBottom, e.rect.bottom() + 1);
        }
    }
    EXPECT_EQ(upperBottom, 7275); // the frame of the copy
}

TEST(PrintBplnLayout, ColourRuleWhitensTheShadeOfBothCopies) {
    test::expectColourRule(PrintBpln(),
                           {"Shape3", "Shape5", "Shape8", "Shape9", "SumNul", "IBANp", "Bankap",
                            "valuta", "lv", "budjetKod"},
                           ui::bgrColor(0x00DEC0DE));
    const PrintPage page = filledPage(); // the element lives in the page
    const Element& cells = elementOf(page, "SumNul");
    EXPECT_EQ(cells.ticks.size(), 12u);
    EXPECT_EQ(cells.heavyAt, 3080);
}

TEST(PrintBplnLayout, AFilledPageDrawsToPng) {
    test::expectRendersToPng(filledPage(), 10395);
}

} // namespace
} // namespace tandril::documents
