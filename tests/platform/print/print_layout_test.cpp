// The print layer's page model: copies and their placement, the colour rule, text geometry
// and the font substitutions.
#include "platform/gui/fonts.h"
#include "platform/print/page_painter.h"
#include "platform/print/print_layout.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace tandril::print {
namespace {

// Four element kinds in twips, relied on by position as well as by name: the placement test reads
// indexes 0 to 3 and the page test counts nine elements, so adding or reordering entries here
// changes both.
std::vector<Element> sampleTable() {
    return {
        frameBox("Box", 100, 200, 300, 400, true),
        hRule(500, 100, 900, "titleRule"),
        autoLabel("Moved", 1000, 1000, 60, 200, sans(9, true)),
        label("Tall", 2000, 2000, 500, 255, sans(12, true), Align::Right),
    };
}

// An exception's second and third values replace the common offsets rather than add to them:
// "Moved" goes from 1000,1000 to 1060,9285 by 60 and 8285, not by 30 and 8280. The last two are
// final values: a height of 285 for "Tall", a right end of 900 for "titleRule". An empty value
// keeps the common rule, so "Tall" still shifts to 2030,10280.
TEST(CopyPlacement, MovesEveryRowSaveItsExceptions) {
    const CopyPlacement rule{
        30,
        8280,
        {{"Moved", 60, 8285, {}, {}}, {"Tall", {}, {}, 285, {}}, {"titleRule", {}, {}, {}, 900}}};
    const std::vector<Element> lower = placed(sampleTable(), rule, 1);

    EXPECT_EQ(lower[0].rect, QRect(130, 8480, 300, 400));
    EXPECT_EQ(lower[0].copy, 1);
    // The rule moves down and its left end moves, but its right end stays.
    EXPECT_EQ(lower[1].line, QLine(130, 8780, 900, 8780));
    EXPECT_EQ(lower[2].rect.topLeft(), QPoint(1060, 9285));
    EXPECT_EQ(lower[3].rect, QRect(2030, 10280, 500, 285));
}

// Nine elements are four of the upper copy, four of the lower and the dashed line. The cut sets
// only the page height: the lower "Box" at 200 + 8100 = 8300 lies below the cut at 8200 and is
// still in the list. Page elements come last and carry copy -1, as they belong to neither copy.
TEST(MakePage, HoldsBothCopiesThenThePageElementsAndIsCut) {
    PrintLayout layout;
    layout.width = 10470;
    layout.upper = sampleTable();
    layout.lowerCopy = {0, 8100, {}};
    layout.pageElements = {dashedLine(8110, 0, 10800, 720, 720)};

    const PrintPage page = makePage(layout, cutHeight(Copies::One));
    EXPECT_EQ(page.width, 10470);
    EXPECT_EQ(page.height, 8200);
    ASSERT_EQ(page.elements.size(), 9u);
    EXPECT_EQ(page.find("Box", 0)->rect.top(), 200);
    EXPECT_EQ(page.find("Box", 1)->rect.top(), 8300);
    EXPECT_EQ(page.elements.back().kind, ElementKind::DashedLine);
    EXPECT_EQ(page.elements.back().copy, -1);
    EXPECT_EQ(cutHeight(Copies::Two), 16500);
}

TEST(PrintPage, SettersReachOneCopyAndIgnoreUnknownNames) {
    PrintLayout layout;
    layout.upper = sampleTable();
    layout.lowerCopy = {0, 8000, {}};
    PrintPage page = makePage(layout, 16500);
    page.setText("Moved", 1, "lower");
    // A name the page does not hold must pass quietly, leaving the checks below unaffected.
    page.setText("NoSuchControl", 0, "x");
    page.setVisible("Box", 0, false);
    EXPECT_EQ(page.find("Moved", 0)->text, "");
    EXPECT_EQ(page.find("Moved", 1)->text, "lower");
    EXPECT_FALSE(page.find("Box", 0)->visible);
    EXPECT_TRUE(page.find("Box", 1)->visible);
}

struct ColourCase {
    bool colorPrint;
    double twipsPerPixel;
    bool shaded;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ColourCase; a failing case is then named in words.
void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << (c.colorPrint ? "colour, " : "no colour, ") << c.twipsPerPixel << " twips a dot";
}

class ColourRule : public ::testing::TestWithParam<ColourCase> {};

// Shading survives only when colour is on and a dot is at most 5 twips. Otherwise the shaded
// elements of both copies turn white, while "Plain" stays see-through and "White" stays white in
// every case.
TEST_P(ColourRule, KeepsShadingOnlyForColourOnAFinePrinter) {
    const ColourCase c = GetParam();
    PrintLayout layout;
    layout.upper = {frameBox("Shaded", 0, 0, 100, 100, true), frameBox("Plain", 0, 0, 100, 100),
                    shadeable(autoLabel("OnShade", 0, 0, 60, 200, sans(9))),
                    whiteBack(label("White", 0, 0, 100, 100, sans(9))),
                    amountCells("Cells", 0, 0, 3525, 255, {120}, 150, 3080)};
    PrintPage page = makePage(layout, 16500);
    applyColourRule(page, c.colorPrint, c.twipsPerPixel);

    EXPECT_EQ(keepsShading(c.colorPrint, c.twipsPerPixel), c.shaded);
    const QColor expected = c.shaded ? shadeColor() : QColor(Qt::white);
    for (int copy : {0, 1}) {
        EXPECT_EQ(page.find("Shaded", copy)->backColor, expected);
        EXPECT_EQ(page.find("OnShade", copy)->backColor, expected);
        EXPECT_EQ(page.find("Cells", copy)->backColor, expected);
        EXPECT_FALSE(page.find("Plain", copy)->opaque);
        EXPECT_EQ(page.find("White", copy)->backColor, QColor(Qt::white));
    }
}

// Twips a dot are 1440 divided by the dots per inch: 600 gives 2.4, and 287 gives about 5.02, just
// past the limit. The 1200 case is fine enough at 1.2 and fails on colour alone.
INSTANTIATE_TEST_SUITE_P(Cases, ColourRule,
                         ::testing::Values(ColourCase{true, twipsPerPixelAt(600), true},
                                           ColourCase{true, twipsPerPixelAt(288),
                                                      true}, // exactly 5 twips a dot
                                           ColourCase{true, twipsPerPixelAt(287), false},
                                           ColourCase{true, twipsPerPixelAt(96), false},
                                           ColourCase{false, twipsPerPixelAt(1200), false}));

// An auto-sized box takes its width from the text and holds one point still: the left edge, or the
// centre at 6075 + 67.5 = 6142.5. A fixed label's box ignores the text.
TEST(PlaceText, AutoSizeKeepsLeftOrCentreAndFixedLabelsKeepTheirBox) {
    Element left = autoLabel("a", 2190, 1605, 60, 240, sans(9.75, true));
    left.text = "B G 8 0 ";
    const TextPlacement l = placeText(left);
    EXPECT_DOUBLE_EQ(l.rect.left(), 2190);
    EXPECT_DOUBLE_EQ(l.rect.top(), 1605);
    EXPECT_GT(l.rect.width(), 500);
    EXPECT_EQ(l.font.pixelSize(), 195); // 9.75 points in twips

    Element centred = autoLabel("c", 6075, 4470, 135, 225, sans(9, true), AutoSize::KeepCentre);
    centred.text = "2";
    const TextPlacement c = placeText(centred);
    EXPECT_NEAR(c.rect.center().x(), 6075 + 135 / 2.0, 0.01);

    Element fixed = label("f", 6450, 2340, 3045, 255, sans(12, true), Align::Right);
    fixed.text = "   1234,50";
    EXPECT_EQ(placeText(fixed).rect, QRectF(6450, 2340, 3045, 255));
}

TEST(PlaceText, ATextTooWideForItsLimitIsSetSmaller) {
    Element e = autoLabel("BICp", 7350, 1605, 60, 240, sans(9.75, true));
    e.text = "U N C R B G S F X X X ";
    // Measured before fitRight is set, so this is the right edge at full size. The assertion below
    // stops the test if the font in use would fit anyway, as the shrinking would then go untried.
    const double natural = placeText(e).rect.right();
    e.fitRight = 9000;
    const TextPlacement t = placeText(e);
    ASSERT_GT(natural, 9000) << "the case needs a text that does not fit";
    EXPECT_LE(t.rect.right(), 9000);
    EXPECT_LT(t.points, 9.75);
    EXPECT_DOUBLE_EQ(t.rect.left(), 7350);

    // The limit of 9000 still holds here, which shows that a limit alone does not shrink the text.
    e.text = "B N B G ";
    EXPECT_DOUBLE_EQ(placeText(e).points, 9.75); // a text that fits keeps its size
}

TEST(Fonts, NamedFamiliesMapToTheLiberationFonts) {
    const struct {
        const char* named;
        const char* liberation;
    } cases[] = {{"Microsoft Sans Serif", "Liberation Sans"},
                 {"MS Sans Serif", "Liberation Sans"},
                 {"Arial", "Liberation Sans"},
                 {"Tahoma", "Liberation Sans"},
                 {"Times New Roman", "Liberation Serif"},
                 {"Courier New", "Liberation Mono"},
                 {"Arial Black", "Liberation Sans"},
                 {"DejaVu Sans", "DejaVu Sans"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ui::substituteFamily(c.named), c.liberation) << c.named;
    }
    // The substitute family has no heavier "Black" face, so that weight is carried over as bold.
    EXPECT_TRUE(ui::formFont("Arial Black", 9).bold());
    EXPECT_FALSE(ui::formFont("Arial", 9).bold());

    const QFont printed = printFont(fontOf("Arial Black", 9.75, false));
    EXPECT_EQ(printed.family(), "Liberation Sans");
    EXPECT_TRUE(printed.bold());
    // QFont::family() gives back the name asked for, even when no such font is installed.
    // QFontInfo tells which font was really matched, so only this check notices missing fonts.
    EXPECT_EQ(QFontInfo(printed).family(), "Liberation Sans") << "fonts-liberation2 missing?";
}

} // namespace
} // namespace tandril::print
