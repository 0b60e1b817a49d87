// The print layouts of the direct-debit order (PrintIsk, PrintIsk2) and consent (PrintSDD):
// filled values within the bank's boxes, the lower copies with their exceptions, the cut
// lines, the colour rule, and filled pages drawn to PDF and PNG.
#include "documents/direct_debit/isk_print_layout.h"
#include "documents/direct_debit/sdd_print_layout.h"
#include "platform/gui/colors.h"
#include "platform/print/page_output.h"
#include "platform/print/page_painter.h"
#include "support/print_layout_checks.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using print::Copies;
using print::Element;
using print::ElementKind;
using print::PrintLayout;
using print::PrintPage;
using test::elementOf;

// Fills the layouts with tables of name and text pairs, then measures the resulting page instead
// of looking at it. A table goes through `filled` into both copies of a PrintPage; the tests pick
// rows out with `elementOf` or `copyOf` and compare either the label's own rectangle or, through
// `drawn`, the place its text takes. Positions are in twips, 1440 to the inch. The lower copy is
// checked by moving the upper one and allowing for named exceptions, so a change to an upper row
// has to be carried into the lower one as well.
struct Fill {
    const char* name;
    const char* text;
};

// The widest values the fill will give: an IBAN in fours, an eleven-character BIC spaced out,
// the longest long date, an amount of nine digits with its three trailing blanks.
const Fill widestOrder[] = {
    {"DoBanka", "Обединена българска банка"},
    {"Clon", "Централно управление"},
    {"Adress", "ул. Света София 5"},
    {"Grad", "0000123"},
    {"pDate", "16 септември 2026 г."},
    {"Platec", "Платец АД"},
    {"IBANp", "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 "},
    {"BICp", "U N C R B G S F X X X "},
    {"Bankap", "УниКредит Булбанк"},
    {"valuta", "B G N "},
    {"suma", "123456789,50   "},
    {"osnovanie", "Фактура 15"},
    {"poiasnenia", "по договор 7"},
    {"Poluchatel", "Получател ЕООД"},
    {"IBANn", "B G 1 8   R Z B B   9 1 5 5   0 1 2 3   4 5 6 7   8 9 "},
    {"BICn", "R Z B B B G S F X X X "},
    {"paysystem", "БИСЕРА"},
    {"tax", "2"},
    {"di1", "0"},
    {"di2", "5"},
    {"mi1", "0"},
    {"mi2", "3"},
    {"gi3", "0"},
    {"gi4", "8"},
    {"countryN", "Германия"},
    {"countryP", "България"},
    {"adressN", "Берлин"},
    {"adressP", "София"},
    {"note", "Плащане на стоки"},
    {"BNBno", "1 2 3 4 5 "},
};

// The consent's amount has no trailing blanks, unlike the order's `suma`. In the account a blank
// follows each character and two more part the groups of four, so 22 characters become 44 and,
// with five gaps of two, 54 in all.
const Fill widestConsent[] = {
    {"DoBanka", "Обединена българска банка"},
    {"pDate", "16 септември 2026 г."},
    {"clon", "Варна"},
    {"Adress", "ул. Славянска 2"},
    {"Poluchatel", "Енерго-Про Продажби АД"},
    {"Razmer", "123456789.50"},
    {"IBANn", "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 "},
    {"srok", "до 31.12.2027"},
    {"uslovia", "Сума до размера на месечната фактура"},
    {"Platec", "Платец АД"},
};

// N is deduced from the table, so tables of different lengths need no count of their own. The
// order's table also names part-two boxes that PrintIsk2 lacks; a test below finds none of them on
// its page, so `setText` must pass over a name the layout does not have.
template <std::size_t N>
PrintPage filled(const PrintLayout& layout, const Fill (&texts)[N], Copies copies = Copies::Two) {
    // The number of copies decides the page's height and nothing else here: the loop fills the
    // lower copy even for Copies::One, and a test below relies on finding it under the cut.
    PrintPage page = print::makePage(layout, print::cutHeight(copies));
    for (int copy : {0, 1}) {
        for (const Fill& f : texts) {
            page.setText(QString::fromUtf8(f.name), copy, QString::fromUtf8(f.text));
        }
    }
    return page;
}

// Where the text of a label is drawn, in twips.
QRectF drawn(const Element& e) {
    return print::placeText(e).rect;
}

// Touching an edge counts as inside. A QRect passed as the box becomes a QRectF, whose right edge
// is left plus width; QRect's own `right()` is one less, so a box from 0 with width 100 ends at
// 100 here and not at 99.
bool within(const QRectF& text, const QRectF& box) {
    return text.left() >= box.left() && text.right() <= box.right() && text.top() >= box.top() &&
           text.bottom() <= box.bottom();
}

// The pointers lead into `page.elements`, so the page must outlive them and its list must not
// change meanwhile. The order of the list is kept, which lets rows of the two copies be paired by
// index. Elements that belong to neither copy, such as the cut line with copy -1, drop out.
std::vector<const Element*> copyOf(const PrintPage& page, int copy) {
    std::vector<const Element*> out;
    for (const Element& e : page.elements) {
        if (e.copy == copy) {
            out.push_back(&e);
        }
    }
    return out;
}

// Every row of the lower copy lies where the upper one does, moved by `move`; `rightEnd` names
// rules whose right end stays put, `moveOf` rows that move otherwise.
void expectLowerCopy(const PrintPage& page, QPoint move,
                     const std::map<QString, QPoint>& moveOf = {},
                     const std::map<QString, int>& rightEnd = {},
                     const std::map<QString, int>& heightOf = {}) {
    const auto upper = copyOf(page, 0);
    const auto lower = copyOf(page, 1);
    // Fatal on purpose: the loop indexes `lower` by positions of `upper` and would run past its
    // end if the lower copy had fewer rows.
    ASSERT_EQ(upper.size(), lower.size());
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const Element& up = *upper[i];
        const Element& low = *lower[i];
        SCOPED_TRACE(::testing::Message() << i << " " << up.name.toStdString());
        // The names prove that the pairing by index is right; if the two copies listed their rows
        // in a different order, the comparisons of place below would mean nothing.
        EXPECT_EQ(low.name, up.name);
        EXPECT_EQ(low.text, up.text);
        EXPECT_EQ(low.font, up.font);
        // An entry in `moveOf` replaces the common move and is not added to it.
        const QPoint by = moveOf.count(up.name) ? moveOf.at(up.name) : move;
        // A rule has its place in `line`, the other kinds in `rect`, so each is compared by the
        // field that holds its place.
        if (up.kind == ElementKind::Rule) {
            QLine want = up.line.translated(by);
            if (rightEnd.count(up.name)) {
                // Just the x of the right end is pinned; its y comes from the moved line, so a
                // level rule stays level.
                want.setP2(QPoint(rightEnd.at(up.name), want.y2()));
            }
            EXPECT_EQ(low.line, want);
        } else {
            QRect want = up.rect.translated(by);
            if (heightOf.count(up.name)) {
                // `setHeight` keeps the top and moves the bottom, so the exception changes the
                // size and not the place.
                want.setHeight(heightOf.at(up.name));
            }
            EXPECT_EQ(low.rect, want);
        }
    }
}

TEST(IskPrintLayout, WidestValuesStayInsideTheirBoxesInBothLayoutsAndCopies) {
    // `valuta` and `suma` share Shape7: the box is one element for both cells, and the rule
    // between them is checked separately below.
    const struct {
        const char* value;
        const char* box;
    } pairs[] = {{"IBANp", "Shape3"}, {"BICp", "Shape4"},   {"IBANn", "Shape8"},
                 {"BICn", "Shape9"},  {"valuta", "Shape7"}, {"suma", "Shape7"}};
    for (const PrintLayout& layout : {PrintIsk(), PrintIsk2()}) {
        const PrintPage page = filled(layout, widestOrder);
        for (int copy : {0, 1}) {
            for (const auto& p : pairs) {
                SCOPED_TRACE(::testing::Message() << p.value << " copy " << copy);
                EXPECT_TRUE(within(drawn(elementOf(page, p.value, copy)),
                                   elementOf(page, p.box, copy).rect))
                    << drawn(elementOf(page, p.value, copy)).right() << " past "
                    << elementOf(page, p.box, copy).rect.right();
            }
            // The currency left of the rule that closes its cell, the amount right of it.
            const int currencyRule = elementOf(page, "Shape7", copy).rect.left() + 840;
            EXPECT_LT(drawn(elementOf(page, "valuta", copy)).right(), currencyRule);
            // The amount is held to a stricter test than the currency: its whole label, not just
            // the drawn text, must begin right of the rule.
            EXPECT_GT(elementOf(page, "suma", copy).rect.left(), currencyRule);
            // The date of submission above its line, in the right-hand column.
            const QRectF date = drawn(elementOf(page, "pDate", copy));
            // The label `Grad` serves as the measure of the right-hand column: the date must keep
            // between its left and right edges and end no more than 540 below its top.
            const QRectF grad = elementOf(page, "Grad", copy).rect;
            EXPECT_GE(date.left(), grad.left());
            EXPECT_LE(date.right(), grad.right());
            EXPECT_LE(date.bottom(), elementOf(page, "Grad", copy).rect.top() + 540);
        }
    }
}

// The ticks are found by their geometry and not by name, so the same search serves both layouts
// although they divide the row differently. Digits are then taken in reading order, day, month,
// year.
TEST(IskPrintLayout, ExecutionDateDigitsFallOneByOneBetweenTheTicks) {
    const char* digits[] = {"di1", "di2", "mi1", "mi2", "gi3", "gi4"};
    for (const PrintLayout& layout : {PrintIsk(), PrintIsk2()}) {
        const PrintPage page = filled(layout, widestOrder);
        for (int copy : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "copy " << copy << " width " << layout.width);
            const QRectF first = drawn(elementOf(page, "di1", copy));
            const QRect frame = elementOf(page, "Shape2", copy).rect;
            // The vertical rules that cross the row of digits, right of the fees cell.
            std::vector<int> ticks;
            for (const Element* e : copyOf(page, copy)) {
                const QLine& l = e->line;
                // Keeps vertical rules that begin at most 200 left of the first digit and cross
                // the level of its bottom edge. The min and max are needed because a rule may be
                // given from top to bottom or the other way round.
                if (e->kind == ElementKind::Rule && l.x1() == l.x2() &&
                    l.x1() > first.left() - 200 && std::min(l.y1(), l.y2()) < first.bottom() &&
                    std::max(l.y1(), l.y2()) > first.bottom()) {
                    ticks.push_back(l.x1());
                }
            }
            std::sort(ticks.begin(), ticks.end());
            // Must be fatal, since `front()` on an empty vector is undefined.
            ASSERT_FALSE(ticks.empty());
            // Starting from the leftmost tick holds the first digit to the right of it; afterwards
            // each digit must begin no further left than the one before ended.
            double lastRight = ticks.front();
            for (const char* name : digits) {
                const QRectF d = drawn(elementOf(page, name, copy));
                EXPECT_GE(d.left(), lastRight) << name;
                EXPECT_LE(d.right(), frame.right()) << name;
                for (int x : ticks) {
                    // Both comparisons are strict, so a digit may touch a tick but not lie across
                    // it.
                    EXPECT_FALSE(d.left() < x && x < d.right())
                        << name << " over the tick at " << x;
                }
                lastRight = d.right();
            }
        }
    }
}

TEST(IskPrintLayout, WithoutPartTwoEveryDateDigitHasACellOfItsOwn) {
    const PrintPage page = filled(PrintIsk2(), widestOrder);
    std::vector<int> ticks;
    const QRectF first = drawn(elementOf(page, "di1"));
    for (const Element* e : copyOf(page, 0)) {
        // This search starts at the first digit's left edge, without the 200 of slack used above,
        // so the rule that opens the row is not counted: six cells in a row have five rules
        // between them.
        if (e->kind == ElementKind::Rule && e->line.x1() == e->line.x2() &&
            e->line.x1() > first.left() && std::min(e->line.y1(), e->line.y2()) < first.bottom() &&
            std::max(e->line.y1(), e->line.y2()) > first.bottom()) {
            ticks.push_back(e->line.x1());
        }
    }
    std::sort(ticks.begin(), ticks.end());
    // The exact count also keeps `after[i]` within its five names.
    ASSERT_EQ(ticks.size(), 5u);
    const char* after[] = {"di2", "mi1", "mi2", "gi3", "gi4"};
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        // The rule numbered i must lie left of the digit that follows it: the first before `di2`,
        // the last before `gi4`.
        EXPECT_LT(ticks[i], drawn(elementOf(page, after[i])).left()) << after[i];
    }
}

TEST(IskPrintLayout, PrintIskLowerCopyLiesLeftAndBelowAndTheCutLineBetween) {
    const PrintPage page = filled(PrintIsk(), widestOrder);
    EXPECT_EQ(page.width, 10575);
    expectLowerCopy(page, {-30, 8250});
    EXPECT_EQ(elementOf(page, "DoBanka").rect, QRect(2670, 120, 3465, 225));
    // The sum leaves the upper copy's top readable: 6690 above, 14940 below. The left edge has the
    // move of -30 already in it, so the upper label stands at 2130.
    EXPECT_EQ(elementOf(page, "note", 1).rect, QRect(2100, 6690 + 8250, 7485, 615));
    EXPECT_EQ(elementOf(page, "Checkp2").rect.topLeft(), QPoint(7740, 5505));
    EXPECT_EQ(elementOf(page, "BNBno", 1).rect.topLeft(), QPoint(8010, 7530 + 8250));

    // The cut line has to be the last element of the page. With copy -1 it stays out of the
    // comparison of copies, so its place is checked here by itself.
    const Element& cut = page.elements.back();
    EXPECT_EQ(cut.kind, ElementKind::DashedLine);
    EXPECT_EQ(cut.copy, -1);
    EXPECT_EQ(cut.line, QLine(120, 8200, 10920, 8200));
    // Dash and gap of 720 twips are half an inch each.
    EXPECT_EQ(cut.dash, 720);
    EXPECT_EQ(cut.gap, 720);
}

TEST(IskPrintLayout, PrintIsk2IsTheOrderAloneMovedDownWithItsOwnLowerCopy) {
    const PrintPage full = filled(PrintIsk(), widestOrder);
    const PrintPage page = filled(PrintIsk2(), widestOrder);
    EXPECT_EQ(page.width, 10605);
    // The upper copy: the order block of PrintIsk 1380 lower, then the three date ticks.
    std::vector<const Element*> block;
    for (const Element* e : copyOf(full, 0)) {
        // The order block is cut out of PrintIsk by height and not by a list of names, so a row
        // added above IskPartTwoTop is expected on PrintIsk2 too, at the same position in the
        // list.
        if (e->top() < IskPartTwoTop) {
            block.push_back(e);
        }
    }
    const auto upper = copyOf(page, 0);
    // Fatal because the loop below indexes `upper` by the block's positions. The three extra rows
    // must come after the block, or the pairing shifts.
    ASSERT_EQ(upper.size(), block.size() + 3);
    for (std::size_t i = 0; i < block.size(); ++i) {
        // Rect and line are both compared whatever the element's kind, so the layout must also
        // move the field an element does not draw with: a null QLine moved down by 1380 no longer
        // equals a null one.
        EXPECT_EQ(upper[i]->rect, block[i]->rect.translated(0, 1380)) << i;
        EXPECT_EQ(upper[i]->line, block[i]->line.translated(0, 1380)) << i;
    }
    // The same label stands at 120 in PrintIsk; 120 + 1380 gives 1500.
    EXPECT_EQ(elementOf(page, "DoBanka").rect.topLeft(), QPoint(2670, 1500));
    EXPECT_EQ(elementOf(page, "SumNul").rect.topLeft(), QPoint(6150, 3780));
    for (const char* name :
         {"Checkn1", "Checkp2", "countryN", "adressP", "note", "BNBno", "Shape10"}) {
        EXPECT_EQ(page.find(name, 0), nullptr) << name;
        EXPECT_EQ(page.find(name, 1), nullptr) << name;
    }
    // The notices are looked for by the beginning of their text, since a fixed label could carry
    // them under another name.
    for (const Element& e : page.elements) {
        EXPECT_FALSE(e.text.startsWith("Попълва се")) << "part-two notice printed";
        EXPECT_FALSE(e.text.startsWith("Известно ми е")) << "part-two notice printed";
    }

    // Two exceptions: `Poluchatel` goes down 8210 and so lies 10 higher than its neighbours' move
    // would put it, and Line47 begins 30 further right but still ends at 5280.
    expectLowerCopy(page, {30, 8220}, {{"Poluchatel", {30, 8210}}}, {{"Line47", 5280}});
    // 2250 in PrintIsk, 1380 for the lowered order and 8220 for the lower copy make the 11850 of
    // the line's other end.
    EXPECT_EQ(elementOf(page, "Line47", 1).line, QLine(2040, 2250 + 1380 + 8220, 5280, 11850));

    // The cut line of this layout is at 8055, while PrintIsk has it at 8200; the height of a
    // one-copy page does not follow it and is 8200 for both.
    EXPECT_EQ(page.elements.back().line, QLine(0, 8055, 10800, 8055));
}

TEST(IskPrintLayout, PageIsCutForTwoCopiesOrOne) {
    for (const PrintLayout& layout : {PrintIsk(), PrintIsk2()}) {
        EXPECT_EQ(filled(layout, widestOrder, Copies::Two).height, 16500);
        const PrintPage one = filled(layout, widestOrder, Copies::One);
        EXPECT_EQ(one.height, 8200);
        // The lower copy is filled all the same; the cut keeps it off the page.
        EXPECT_GE(elementOf(one, "Platec", 1).rect.top(), 8200);
        EXPECT_LT(elementOf(one, "Platec", 0).rect.bottom(), 8200);
    }
}

TEST(IskPrintLayout, ColourRuleWhitensTheLilacShadingOfBothCopies) {
    const char* shadingList[] = {"Shape3", "Shape4", "Shape7", "Shape8", "Shape9", "IBANp",
                                 "BICp",   "valuta", "suma",   "IBANn",  "BICn",   "SumNul"};
    const QColor lilac = ui::bgrColor(0x00F0B0D0);
    // Where the rule's threshold lies is the print layer's; here: which rows, which colour.
    for (bool colour : {true, false}) {
        for (const PrintLayout& layout : {PrintIsk(), PrintIsk2()}) {
            PrintPage page = filled(layout, widestOrder);
            // 1440 twips over 600 is 2.4 twips to a dot. The rule changes the page in place, so a
            // fresh page is filled for each setting; a whitened one could not show the lilac
            // again.
            print::applyColourRule(page, colour, 1440.0 / 600);
            for (const char* name : shadingList) {
                for (int copy : {0, 1}) {
                    EXPECT_EQ(elementOf(page, name, copy).backColor,
                              colour ? lilac : QColor(Qt::white))
                        << name << " colour " << colour;
                }
            }
            // Recolouring must not turn these labels opaque: the rule is about `backColor`, and
            // the order of painting relies on what lies under them still showing.
            EXPECT_FALSE(elementOf(page, "Shape2").opaque);
            EXPECT_FALSE(elementOf(page, "IBANp").opaque);
        }
    }
    // The part-two boxes are painted white under their text whatever the rule.
    EXPECT_TRUE(elementOf(filled(PrintIsk(), widestOrder), "countryN", 1).opaque);
}

TEST(SDDPrintLayout, WidestValuesStayInsideTheirPlaces) {
    const PrintPage page = filled(PrintSDD(), widestConsent);
    EXPECT_EQ(page.width, 10500);
    for (int copy : {0, 1}) {
        SCOPED_TRACE(copy);
        const QRect panel = elementOf(page, "Shape2", copy).rect;
        const QRectF iban = drawn(elementOf(page, "IBANn", copy));
        // The text is measured against the panel as a whole first; the two checks after it narrow
        // the place down to the account's line.
        EXPECT_TRUE(within(iban, panel));
        // On its line, before the line's right end at the panel's inner margin.
        EXPECT_LE(iban.right(), panel.right() - 100);
        EXPECT_LE(iban.bottom(), elementOf(page, "Razmer", copy).rect.bottom() + 500);
        for (const char* name : {"Poluchatel", "Razmer", "srok", "uslovia", "Platec"}) {
            // Here the whole label must lie in the panel, not just the text drawn in this sample.
            EXPECT_TRUE(panel.contains(elementOf(page, name, copy).rect)) << name;
        }
        EXPECT_EQ(elementOf(page, "pDate", copy).align, print::Align::Centre);
        EXPECT_EQ(elementOf(page, "Label14", copy).text, "IBAN");
    }
    EXPECT_EQ(elementOf(page, "Razmer").rect, QRect(5640, 3750, 3855, 255));
    EXPECT_EQ(elementOf(page, "uslovia").rect, QRect(2070, 5250, 7455, 615));
}

TEST(SDDPrintLayout, LowerCopyLiesRightAndBelowSaveTheShorterConditions) {
    const PrintPage page = filled(PrintSDD(), widestConsent);
    // The conditions are 585 high below and 615 above; their top still follows the common move,
    // 5250 + 8250 = 13500.
    expectLowerCopy(page, {30, 8250}, {}, {}, {{"uslovia", 585}});
    EXPECT_EQ(elementOf(page, "uslovia", 1).rect, QRect(2100, 5250 + 8250, 7455, 585));
    EXPECT_EQ(page.elements.back().line, QLine(0, 8200, 10800, 8200));
    EXPECT_EQ(filled(PrintSDD(), widestConsent, Copies::One).height, 8200);
}

TEST(SDDPrintLayout, ColourRuleWhitensThePinkPanelOnly) {
    for (bool colour : {true, false}) {
        PrintPage page = filled(PrintSDD(), widestConsent);
        print::applyColourRule(page, colour, 1440.0 / 600);
        for (int copy : {0, 1}) {
            EXPECT_EQ(elementOf(page, "Shape2", copy).backColor,
                      colour ? ui::bgrColor(0x00FFC0FF) : QColor(Qt::white));
            EXPECT_FALSE(elementOf(page, "Shape1", copy).opaque);
        }
        // Counts the rows marked as shadeable, not rows whose colour has changed, so the result is
        // 2 with colour and without: Shape2 once in each copy. A further row marked by mistake
        // would be caught here.
        int whitened = 0;
        for (const Element& e : page.elements) {
            whitened += e.shadeable ? 1 : 0;
        }
        EXPECT_EQ(whitened, 2);
    }
}

TEST(DirectDebitPrintRender, FilledPagesGoToPdfAndPng) {
    QTemporaryDir dir;
    const struct {
        const char* file;
        PrintPage page;
    } pages[] = {
        {"isk", filled(PrintIsk(), widestOrder)},
        {"isk2", filled(PrintIsk2(), widestOrder)},
        {"sdd", filled(PrintSDD(), widestConsent)},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.file);
        // The files go into the temporary folder, which QTemporaryDir removes with its contents at
        // the end of the test.
        const QString name = dir.filePath(QString::fromUtf8(p.file));
        ASSERT_TRUE(print::renderPdf(p.page, name + ".pdf"));
        EXPECT_GT(QFileInfo(name + ".pdf").size(), 0);
        const QImage png = print::renderImage(p.page, 150);
        // The width follows the layout: at 150 dots to the inch, 10575 twips give 1101.56, rounded
        // to 1102 pixels.
        EXPECT_EQ(png.width(), qRound(p.page.width * 150 / 1440.0));
        // The pages are filled with the default two copies, so the height is that of the full
        // sheet for all three: 16500 * 150 / 1440 = 1718.75, rounded to 1719.
        EXPECT_EQ(png.height(), qRound(16500 * 150 / 1440.0));
        EXPECT_TRUE(png.save(name + ".png"));
    }
}

} // namespace
} // namespace tandril::documents
