/*
 * Turns a body's left edge and a few sizes into lists of print elements for the counter slips. The
 * block functions hold no state and return new lists, which a layout can join with add() and hand
 * to twoCopies() as its upper copy. Right edges are worked out from `bodyLeft + bodyWidth`, so a
 * changed body width moves them, while offsets from the left stay put.
 */
#include "documents/counter_documents/counter_print_layout.h"

namespace tandril::documents::counter {

using namespace print;

namespace {

constexpr int captionDx = 60; // captions and labels stand this far inside the body box

} // namespace

// Works on its own copy of the element. The colour is set after shadeable() has returned, so the
// form's shade is the one that stays.
Element shadedIn(Element e, const QColor& shade) {
    e = shadeable(std::move(e));
    e.backColor = shade;
    return e;
}

// Each left-hand label ends where its underline lies: `DoBanka` starts at 1110 and is 225 high,
// which gives the rule at 1335; 1395 gives 1620 and 1680 gives 1905. Move a label and its rule
// together.
std::vector<Element> head(int bodyLeft, const QString& placeCaption,
                          const QString& signatureCaption, double captionPoints) {
    const int right = bodyLeft + bodyWidth;
    const int rightBlock = bodyLeft + 4215;
    const FontSpec f825 = sans(8.25);
    const FontSpec f9b = sans(9, true);
    const FontSpec caption = sans(captionPoints);
    return {
        hRule(1335, bodyLeft + 540, bodyLeft + 4140),
        hRule(1620, bodyLeft + 540, bodyLeft + 4140),
        hRule(1905, bodyLeft + 540, bodyLeft + 4140),
        hRule(1335, rightBlock, right),
        hRule(1800, rightBlock, right),
        fixedText("До", bodyLeft + 30, 1110, f825),
        fixedText("Клон", bodyLeft + 30, 1395, f825),
        fixedText("Адрес", bodyLeft + 30, 1680, f825),
        fixedText(placeCaption, rightBlock + 585, 1350, caption),
        fixedText(signatureCaption, rightBlock + 165, 1815, caption),
        label("DoBanka", bodyLeft + 600, 1110, 3495, 225, f9b),
        label("Clon", bodyLeft + 600, 1395, 3495, 225, f9b),
        label("Adress", bodyLeft + 600, 1680, 3495, 225, f9b),
        label("Grad", rightBlock, 1110, 2325, 225, sans(8.25, true)),
        label("pDate", rightBlock + 2355, 1095, 1035, 240, f9b),
    };
}

// The label is 7725 - 120 - 90 = 7515 wide and starts 60 inside the body, so it ends 150 short of
// the right edge.
std::vector<Element> captionedRow(int bodyLeft, int top, const QString& caption,
                                  const QString& labelName) {
    return {
        fixedText(caption, bodyLeft + captionDx, top, sans(6.75)),
        label(labelName, bodyLeft + captionDx, top + 180, bodyWidth - 2 * captionDx - 90, 225,
              sans(9, true)),
    };
}

// The top is fixed, so the two rules lie at 2670 and 3180 whatever the arguments; they carry the
// cell's top and bottom edges on to the body's right edge.
std::vector<Element> ibanBand(int bodyLeft, int cellWidth, const QString& caption,
                              const QString& labelName, const QColor& shade) {
    constexpr int top = 2670;
    constexpr int height = 510;
    const int cellRight = bodyLeft + cellWidth;
    Element cell = frameBox("Shape3", bodyLeft, top, cellWidth, height, true);
    cell.backColor = shade;
    return {
        cell,
        hRule(top, cellRight, bodyLeft + bodyWidth),
        hRule(top + height, cellRight, bodyLeft + bodyWidth),
        fixedText(caption, bodyLeft + captionDx, top + 15, sans(6.75)),
        shadedIn(autoLabel(labelName, bodyLeft + 390, top + 180, 60, 285, sans(12, true)), shade),
    };
}

// Placed from the right edge: for a body at 300 and a width of 4500 the box runs from 3525 to
// 8025, with the divider at 4365. The comb takes 3525 and a margin of 120, so it starts at 4380;
// it stays clear of the divider only when the width is at least 4485.
std::vector<Element> amountBox(int bodyLeft, const AmountBox& box, const QColor& shade) {
    const int right = bodyLeft + bodyWidth;
    const int left = right - box.width;
    const int divider = left + 840;
    const int top = box.top;
    Element frame = frameBox(box.name, left, top, box.width, box.height, true);
    frame.backColor = shade;
    // Eleven ticks 270 apart, one more at the right end and the heavier one before it.
    Element comb = amountCells("SumNul", right - 120 - 3525, top + 210, 3525, box.combHeight,
                               {120, 390, 660, 930, 1200, 1470, 1740, 2010, 2280, 2550, 2820, 3330},
                               150, 3080);
    comb.backColor = shade;
    return {
        frame,
        vRule(divider, top, top + box.height),
        fixedText("Вид валута", left + captionDx, top + 15, sans(6.75)),
        fixedText("Сума", divider + captionDx, top + 15, sans(6.75)),
        shadedIn(autoLabel("valuta", left + 240, top + 210, 75, 225, sans(9, true)), shade),
        shadedIn(label("lv", right - 90 - box.amountWidth, top + 180, box.amountWidth, 285,
                       sans(12, true), Align::Right),
                 shade),
        comb,
    };
}

// value() gives an empty string for a missing entry, so a list shorter than two leaves a blank
// line instead of failing.
std::vector<Element> titleCells(int bodyLeft, int top, const QStringList& title,
                                const QStringList& order, double orderPoints) {
    const FontSpec orderFont = sans(orderPoints, true);
    return {
        fixedText(title.value(0), bodyLeft + 90, top + 30,
                  fontOf(QStringLiteral("Arial Black"), 9.75, true)),
        fixedText(title.value(1), bodyLeft + 180, top + 255,
                  fontOf(QStringLiteral("Arial Black"), 9, true)),
        fixedText(order.value(0), bodyLeft + 2130, top + 30, orderFont),
        fixedText(order.value(1), bodyLeft + 2250, top + 255, orderFont),
    };
}

PrintLayout twoCopies(int width, std::vector<Element> upper, CopyPlacement lower, int cutTop,
                      int cutRight) {
    PrintLayout layout;
    layout.width = width;
    layout.orientation = QPageLayout::Portrait;
    layout.upper = std::move(upper);
    layout.lowerCopy = std::move(lower);
    // The cut line belongs to the page, not to the elements of a copy.
    layout.pageElements = {dashedLine(cutTop, 0, cutRight, 720, 720)};
    return layout;
}

// The label ends at 660 + 6975 = 7635, which is 90 inside the body.
std::vector<Element> wordsRow(int bodyLeft, int top, int height) {
    return {
        fixedText("С думи", bodyLeft + captionDx, top + 45, sans(6.75)),
        label("dumi", bodyLeft + 660, top + 30, 6975, height, sans(8.25, true)),
    };
}

} // namespace tandril::documents::counter
