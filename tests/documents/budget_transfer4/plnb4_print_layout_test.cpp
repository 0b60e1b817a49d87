// The page of the four-payment order: the values that must land inside the bank's boxes and
// cells, the one-copy page, the colour rule, and a filled page drawn to PDF and PNG.
#include "documents/budget_transfer4/plnb4_print_layout.h"
#include "platform/print/page_output.h"
#include "platform/print/page_painter.h"
#include "support/pdf_text.h"
#include "support/print_layout_checks.h"

#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace tandril::documents {
namespace {

using print::Element;
using print::ElementKind;
using print::PrintPage;
using test::elementOf;
using test::pdfText;

// Where the text of a label goes once it holds `text`.
QRectF placed(const PrintPage& page, const QString& name, const QString& text) {
    // The element is copied, so the page keeps its own text and one page can serve many
    // measurements.
    Element e = elementOf(page, name);
    e.text = text;
    return print::placeText(e).rect;
}

bool insideElementBox(const QRectF& text, const QRect& box) {
    // QRect::right() and bottom() lie one short of the true edge, so the limits are taken from
    // left + width and top + height. A box at 100 that is 50 wide reaches 150, although right()
    // says 149. Text that touches an edge still counts as inside.
    return text.left() >= box.left() && text.right() <= box.left() + box.width() &&
           text.top() >= box.top() && text.bottom() <= box.top() + box.height();
}

// The walk over the elements checks copy, uniqueness and extent and gathers the names on its way.
// The lookups after it use that set, so the walk has to come first.
TEST(PlnB4Layout, IsOneCopyOnAPortraitPageWithAUniqueNameForEveryFilledLabel) {
    const PrintPage page = PlnB4Page();
    EXPECT_EQ(page.width, 10005);
    EXPECT_EQ(page.height, 16500);
    EXPECT_EQ(page.orientation, QPageLayout::Portrait);
    QSet<QString> names;
    for (const Element& e : page.elements) {
        // Copies are counted from 0, so a page with a single copy has nothing under copy 1.
        EXPECT_EQ(e.copy, 0);
        EXPECT_NE(e.kind, ElementKind::DashedLine) << "no cut line on a one-copy page";
        if (!e.name.isEmpty()) {
            // setText and find address a label by name and copy. With one copy the name alone has
            // to tell the labels apart; elements without a name are left out of the check.
            EXPECT_FALSE(names.contains(e.name)) << "two elements named " << e.name.toStdString();
            names.insert(e.name);
        }
        // Nothing runs off the form.
        const QRect r = e.kind == ElementKind::Rule ? QRect(e.line.p1(), e.line.p2()) : e.rect;
        // A rule keeps its extent in line and not in rect, so its two ends stand in as the corners
        // of a rectangle and the same limits serve both kinds of element.
        EXPECT_GE(r.left(), 0);
        EXPECT_LE(r.right(), 10005);
        EXPECT_LE(r.bottom(), 16500);
    }
    // Every label the print fills is there: 13 of the header, 18 below the bands, and per
    // band the payment type, amount, reason, explanations, kind, number and 24 digits.
    const QStringList plain = {
        "DoBanka", "Clon",   "Adress",    "RegNo",  "pDate", "Poluchatel", "IBANp",
        "BICp",    "Bankap", "PayTypep",  "valuta", "dumi",  "uridic",     "bulstat",
        "egn",     "LNC",    "Nareditel", "IBANn",  "BICn",  "PaySystem",  "tax",
        "di1",     "di2",    "mi1",       "mi2",    "gi3",   "gi4",        "PayTypen"};
    for (const QString& name : plain) {
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
    }
    // Index 0 of lv is the order's total. The amounts of the four bands follow at 1 to 4, which is
    // why the loop below asks for k + 1 here and for plain k with the other band labels.
    EXPECT_TRUE(names.contains(PlnB4Element("lv", 0)));
    for (int k = 0; k < 4; ++k) {
        for (const char* name : {"PayTypep1", "osnovanie", "poiasnenia", "DocNum"}) {
            EXPECT_TRUE(names.contains(PlnB4Element(name, k))) << name << k;
        }
        EXPECT_TRUE(names.contains(PlnB4Element("lv", k + 1)));
        // The document kinds are numbered from 1 in the name itself, VidDoc1 to VidDoc4, and do
        // not go through PlnB4Element.
        EXPECT_TRUE(names.contains(QStringLiteral("VidDoc%1").arg(k + 1)));
        for (int group = 0; group < 3; ++group) {
            // Eight digits for three dates in four bands make 96 labels.
            for (int digit = 0; digit < 8; ++digit) {
                EXPECT_TRUE(names.contains(PlnB4Element(PlnB4DigitName(group, digit), k)));
            }
        }
    }
    // The group picks the prefix and the digit counts two places for the day, two for the month
    // and four for the year. Digit 3 is therefore the second of the month (otM2) and digit 7 the
    // last of the year (doG4).
    EXPECT_EQ(PlnB4DigitName(0, 0), "DD1");
    EXPECT_EQ(PlnB4DigitName(1, 3), "otM2");
    EXPECT_EQ(PlnB4DigitName(2, 7), "doG4");
}

TEST(PlnB4Layout, CodesAndAmountsLandInsideTheirShadedBoxes) {
    const PrintPage page = PlnB4Page();
    // The texts have the spaced form that the fill writes: a blank after every character and two
    // more between the groups of an IBAN. They are long examples, such as an eleven-character BIC
    // and an amount of nine whole digits, because a short text would fit a box that is too narrow.
    const struct {
        QString label;
        QString box;
        QString text;
    } cases[] = {
        {"IBANp", "Shape3", "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 "},
        {"BICp", "Shape4", "U N C R B G S F X X X "},
        {"valuta", PlnB4Element("Shape5", 0), "B G N "},
        {PlnB4Element("lv", 0), PlnB4Element("Shape5", 0), "   123456789,50"},
        {"IBANn", "Shape8", "B G 1 8   R Z B B   9 1 5 5   0 1 2 3   4 5 6 7   8 9 "},
        {"BICn", "Shape13", "U N C R B G S F X X X "},
        {"PayTypep", PlnB4Element("Shape1", 0), "4 4 2 1 0 0 "},
        {"PayTypen", "Shape18", "4 4 2 1 0 0 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        // The label's own rectangle is not what counts here; the measured text is compared with
        // the box drawn as a separate element.
        EXPECT_TRUE(insideElementBox(placed(page, c.label, c.text), elementOf(page, c.box).rect));
    }
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Index 0 of Shape1 and Shape5 is used up by the header's payment type and the total, so
        // band k has its boxes at k + 1, while its PayTypep1 label stays at k.
        const QRect typeBox = elementOf(page, PlnB4Element("Shape1", k + 1)).rect;
        const QRect amountBox = elementOf(page, PlnB4Element("Shape5", k + 1)).rect;
        EXPECT_TRUE(
            insideElementBox(placed(page, PlnB4Element("PayTypep1", k), "1 1 0 0 0 1 "), typeBox));
        EXPECT_TRUE(insideElementBox(placed(page, PlnB4Element("lv", k + 1), "   123456789,50"),
                                     amountBox));
        // The bands lie one under the other, the boxes at the top of each.
        EXPECT_EQ(typeBox.top(), amountBox.top());
        if (k > 0) {
            // Index k of Shape5 is the box of the band above. Band 2 starts 1830 twips below band
            // 1, bands 3 and 4 start 1890 below their neighbour, so the bands cannot be placed by
            // one constant step.
            EXPECT_EQ(typeBox.top(), elementOf(page, PlnB4Element("Shape5", k)).rect.top() +
                                         (k == 1 ? 1830 : 1890));
        }
    }
}

// The verticals and ticks of a band's document row, left to right.
std::vector<int> rowVerticals(const PrintPage& page, int rowTop, int rowBottom) {
    std::vector<int> xs;
    for (const Element& e : page.elements) {
        // A line may be drawn upwards or downwards, hence the min and max. It must end exactly on
        // the row's bottom and start no higher than its top: a short tick counts, a vertical
        // coming down from above the row does not.
        if (e.kind == ElementKind::Rule && e.line.x1() == e.line.x2() &&
            std::max(e.line.y1(), e.line.y2()) == rowBottom &&
            std::min(e.line.y1(), e.line.y2()) >= rowTop) {
            xs.push_back(e.line.x1());
        }
    }
    // The elements come in page order. The search for a digit's cell needs ascending positions,
    // and xs[0] is read as the right edge of the kind cell.
    std::sort(xs.begin(), xs.end());
    return xs;
}

TEST(PlnB4Layout, EachDateDigitStandsInACellOfItsOwn) {
    const PrintPage page = PlnB4Page();
    // The rows are listed one by one because neither their distance nor their height is constant:
    // the second is 480 high, the others 450.
    const int rowTops[] = {5640, 7500, 9420, 11310};
    const int rowBottoms[] = {6090, 7980, 9870, 11760};
    for (int k = 0; k < 4; ++k) {
        const std::vector<int> xs = rowVerticals(page, rowTops[k], rowBottoms[k]);
        // The right edge of the kind cell, then of each date its left edge and seven ticks; the
        // last cell ends at the frame.
        ASSERT_EQ(xs.size(), 1u + 3u * 8u) << "band " << k + 1;
        // Collects the cells taken in this band, across its three dates, so that two digits in one
        // cell are noticed even when they belong to different dates.
        std::set<std::size_t> cellsUsed;
        for (int group = 0; group < 3; ++group) {
            for (int digit = 0; digit < 8; ++digit) {
                const QString name = PlnB4Element(PlnB4DigitName(group, digit), k);
                const QRectF text = placed(page, name, "8");
                // upper_bound finds the first vertical to the right of the text's centre, so cell
                // n lies between xs[n - 1] and xs[n]. With verticals at 2300, 2540 and 2780 a
                // centre at 2600 gives 2, the cell from 2540 to 2780.
                const std::size_t cell =
                    std::upper_bound(xs.begin(), xs.end(), int(text.center().x())) - xs.begin();
                // Cell 0 belongs to the kind of document. The assertion stops the test there,
                // because the next line reads xs[cell - 1].
                ASSERT_GE(cell, 1u);
                EXPECT_GE(text.left(), xs[cell - 1]) << name.toStdString();
                // The last digit of the third date falls in cell 25, which equals xs.size(): there
                // is no vertical after it to compare with.
                if (cell < xs.size()) {
                    EXPECT_LE(text.right(), xs[cell]) << name.toStdString();
                }
                EXPECT_GE(text.top(), rowTops[k]);
                EXPECT_LE(text.bottom(), rowBottoms[k]);
                // insert reports false in second when the cell was already in the set.
                EXPECT_TRUE(cellsUsed.insert(cell).second) << name.toStdString();
            }
        }
        // The kind of document sits in the first cell.
        const QRectF kind = placed(page, QStringLiteral("VidDoc%1").arg(k + 1), "9");
        EXPECT_GT(kind.left(), 1980);
        EXPECT_LT(kind.right(), xs[0]);
    }
    // The execution date's cells: one digit between each pair of ticks.
    const char* execution[] = {"di1", "di2", "mi1", "mi2", "gi3", "gi4"};
    // Seven ticks, 240 twips apart, bound six digits. The digit mi1 has index 2 and must lie
    // between 6780 and 7020.
    const int ticks[] = {6300, 6540, 6780, 7020, 7260, 7500, 7740};
    for (int i = 0; i < 6; ++i) {
        const QRectF text = placed(page, execution[i], "8");
        EXPECT_GE(text.left(), ticks[i]) << execution[i];
        EXPECT_LE(text.right(), ticks[i + 1]) << execution[i];
    }
}

TEST(PlnB4Layout, ColourRuleTurnsTheGreenShadingWhite) {
    const QColor green(192, 255, 192);
    const QStringList shaded = {"Shape2",
                                "Shape3",
                                "Shape4",
                                "Shape8",
                                "Shape13",
                                PlnB4Element("Shape1", 1),
                                PlnB4Element("Shape1", 4),
                                PlnB4Element("Shape5", 0),
                                PlnB4Element("Shape5", 4)};
    // Shading survives on a colour printer of fine enough resolution. At 1440 twips an inch, 288
    // dpi is 5 twips a pixel and still keeps the green, 180 dpi is 8 and loses it; without colour
    // even 600 dpi does not help.
    const struct {
        bool colorPrint;
        double dpi;
        bool keeps;
    } cases[] = {{true, 300, true}, {true, 288, true}, {true, 180, false}, {false, 600, false}};
    for (const auto& c : cases) {
        // The rule changes the page in place, so each case starts from a fresh one.
        PrintPage page = PlnB4Page();
        print::applyColourRule(page, c.colorPrint, print::twipsPerPixelAt(c.dpi));
        for (const QString& name : shaded) {
            const Element& box = elementOf(page, name);
            // The box stays opaque in both outcomes; the rule swaps its colour and does not remove
            // the fill.
            EXPECT_TRUE(box.opaque);
            EXPECT_EQ(box.backColor, c.keeps ? green : QColor(Qt::white))
                << name.toStdString() << " at " << c.dpi;
        }
        // These boxes are plain outlines with no fill, and the rule must not give them one.
        for (const char* outline : {"Shape9", "Shape10", "Shape12", "Shape18"}) {
            EXPECT_FALSE(elementOf(page, outline).opaque) << outline;
        }
        // Of the Shape1 boxes the one at index 0 is an outline, unlike those of the bands.
        EXPECT_FALSE(elementOf(page, PlnB4Element("Shape1", 0)).opaque);
    }
}

TEST(PlnB4Render, AFilledPageGoesToPdfWithItsTextsAndToPng) {
    PrintPage page = PlnB4Page();
    page.setText("Poluchatel", 0, "НАП ТД София");
    // Long enough to need a second line in the label.
    page.setText("dumi", 0,
                 "Сто двадесет и три хиляди четиристотин петдесет и шест лв. и 78 ст. - текст, "
                 "който е на два реда");
    page.setText(PlnB4Element("lv", 0), 0, "   123456,78");
    for (int k = 0; k < 4; ++k) {
        page.setText(PlnB4Element("osnovanie", k), 0,
                     QStringLiteral("Плащане номер %1").arg(k + 1));
        page.setText(PlnB4Element("lv", k + 1), 0, QStringLiteral("   %1,00").arg(k + 1));
        for (int digit = 0; digit < 8; ++digit) {
            // Takes one character of the literal at a time, so cell 0 gets the 1 of the day and
            // cell 7 the last 8 of the year.
            page.setText(PlnB4Element(PlnB4DigitName(0, digit), k), 0,
                         QString(QLatin1Char("12032008"[digit])));
        }
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("plnb4.pdf");
    // An assertion, since the text is read back from this file.
    ASSERT_TRUE(print::renderPdf(page, pdf));
    const QString text = pdfText(pdf);
    // The list mixes texts set above with captions that the layout brings along, so both ways onto
    // the page are covered.
    for (const char* shown : {"НАП ТД София", "Плащане номер 1", "Плащане номер 4", "123456,78",
                              "ЗА ПЛАЩАНЕ ОТ / КЪМ БЮДЖЕТА", "Основание за плащане", "9-други."}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
    }
    // The caption is printed once in each band, and none of the filled texts contains it.
    EXPECT_EQ(text.count(QStringLiteral("Основание за плащане")), 4);
    const QImage png = print::renderImage(page, 150);
    // The divisor is a floating-point number so that qRound sees the fraction: 1042.19 becomes
    // 1042, and the height of 1718.75 becomes 1719, where whole-number division would give 1718.
    EXPECT_EQ(png.width(), qRound(10005 * 150 / 1440.0));
    EXPECT_EQ(png.height(), qRound(16500 * 150 / 1440.0));
    EXPECT_TRUE(png.save(dir.filePath("plnb4.png")));
}

} // namespace
} // namespace tandril::documents
