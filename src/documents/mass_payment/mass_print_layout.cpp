/*
 * Describes the two forms as lists of drawing elements measured in twips. upperCopy builds one
 * copy from the shared rows plus those of the form asked for; PrintMass and PrintDekl put it into
 * layout.upper and give the offset at which it is repeated. Elements that look different in the
 * lower copy are kept out of that repeat: the page holds them twice, the second made by
 * lowerCopyOf and then changed. Many coordinates are also written as plain numbers, so moving a
 * constant means checking the literals that meet it.
 */
#include "documents/mass_payment/mass_print_layout.h"

namespace tandril::documents {

using namespace print;

namespace {

// The frame of a copy of the order; the declaration's is the same, 30 twips higher.
constexpr int frameLeft = 1620;
// 1620 + 8220 = 9840; the right-hand boxes are measured back from this edge.
constexpr int frameRight = frameLeft + 8220;
constexpr int frameTop = 2700;
constexpr int bicColumn = 8280;    // the vertical rule that marks off the BIC
constexpr int accountTop = 3120;   // the rule over the account band
constexpr int optionsRight = 3570; // where the shaded IBAN cell begins
constexpr int carrierTop = 5040;
constexpr int declarationCell = 6450; // left edge of the row-count cell
// The lower copy lies 60 twips to the right and 8100 down, so the frame top at 2700 comes to
// 10800.
constexpr int lowerDx = 60;
constexpr int lowerDy = 8100;
// Negative is upwards, since vertical positions grow down the page.
constexpr int declarationShift = -30;

enum class Form { Order, Declaration };

// The upper copy, in the order's coordinates, in drawing order: boxes, rules, fixed texts,
// filled labels. The rows that differ between the two copies are the page's own (below).
std::vector<Element> upperCopy(Form form) {
    // Besides choosing the form's own rows, this flag shades Shape7 and Shape5 on the order only
    // and sets the width of the amount label. The label's right edge stays at 9840 - 60 = 9780
    // either way: 7305 + 2475 on the order, 7125 + 2655 on the declaration, where the full amount
    // needs more room.
    const bool order = form == Form::Order;
    const FontSpec f675 = sans(6.75);
    const FontSpec f825 = sans(8.25);
    const FontSpec f825b = sans(8.25, true);
    const FontSpec f9b = sans(9, true);
    const FontSpec f975b = sans(9.75, true);
    const FontSpec times675 = fontOf(QStringLiteral("Times New Roman"), 6.75);

    // The list must open with exactly these three boxes, because the form's own rows are inserted
    // at index 3. The boxes also close the bands beside them: Shape7 starts at 9840 - 4230 = 5610
    // and spans 4080 to 4560, and the rules at those two heights stop at its left edge. Shape5
    // does the same for the rules at 5670 and 6240, which stop at declarationCell.
    std::vector<Element> rows = {
        frameBox("Shape4", frameLeft, frameTop, 8220, 4125),
        frameBox("Shape7", frameRight - 4230, 4080, 4230, 480, order),
        frameBox("Shape5", declarationCell, 5670, frameRight - declarationCell, 570, order),

        hRule(1665, 2190, 5760),
        hRule(2025, 2190, 5760),
        hRule(2385, 2190, 5760),
        hRule(1665, 6000, frameRight),
        hRule(2385, 6000, frameRight),
        hRule(4080, frameLeft, frameRight - 4230),
        hRule(4560, frameLeft, frameRight - 4230),
        vRule(6450, 4080, 4560),
        hRule(carrierTop, frameLeft, frameRight),
        vRule(3270, carrierTop, 5670),
        vRule(4920, carrierTop, 5670),
        vRule(declarationCell, carrierTop, 6240),
        hRule(5670, frameLeft, declarationCell),
        hRule(6240, frameLeft, declarationCell),

        fixedText("До", 1650, 1410, f825),
        fixedText("Клон", 1650, 1770, f825),
        fixedText("Адрес", 1650, 2130, f825),
        fixedText("Подписи на лцата, които се разпореждат", 6600, 2415, f675),
        fixedText("IBAN при Вас", optionsRight + 60, accountTop + 15, times675),
        fixedText("BIC", bicColumn + 60, accountTop + 15, f675),
        fixedText("Клиент- име", 1680, 3585, f675),
        fixedText("общо сумата", 1680, 4230, sans(9)),
        fixedText("Вид валута", frameRight - 4170, 4095, times675),
        fixedText("Сума", 6510, 4095, f675),
        fixedText("Хартия", 1680, 5070, f825),
        fixedText("бр.л.", 2850, 5310, f825),
        fixedText("Дискета", 3330, 5070, f825),
        fixedText("вид", 4500, 5310, f825),
        fixedText("Лента", 4980, 5070, f825),
        fixedText("вид", 6060, 5310, f825),
        fixedText("Касета", 6510, 5070, f825),
        fixedText("вид", 9420, 5310, f825),
        fixedText("ДЕКЛАРИРАМЕ,", 1680, 5685, f825b),
        fixedText("че носителят включва нареждания, искания за масови", 1680, 5865, f825),
        fixedText("плащания, съдържа всички стандартни реквизити", 1680, 6045, f825),
        fixedText("Брой редове", 6510, 5685, f825),
        fixedText("Контролен код", 8040, 5685, f825),

        label("DoBanka", 2250, 1410, 3495, 225, f825b),
        label("Clon", 2250, 1770, 3495, 225, f825b),
        label("Adress", 2250, 2130, 3495, 225, f825b),
        label("Grad", 6000, 1440, 2325, 225, f825b),
        label("pDate", 8400, 1425, 1440, 240, f9b),
        label("IBANn", optionsRight + 120, 3300, 4530, 240, f9b),
        autoLabel("BICn", bicColumn + 60, 3285, 60, 255, f975b),
        label("nareditel", 1680, 3780, 8100, 225, f825b),
        autoLabel("Valuta", frameRight - 4140, 4290, 75, 225, f9b),
        label("suma", frameRight - 60 - (order ? 2475 : 2655), 4245, order ? 2475 : 2655, 285,
              sans(12, true), Align::Right),
        label("paper", 1680, 5310, 1110, 225, f825b),
        label("disk", 3330, 5310, 1110, 225, f825b),
        label("lenta", 4980, 5310, 1020, 225, f825b),
        label("kaseta", 6510, 5310, 2850, 225, f825b),
        label("rows", 6510, 5880, 1440, 255, f975b),
        label("kontrol", 8040, 5880, 1740, 255, f975b),
    };

    if (order) {
        // The IBAN cell runs from 3120 to 3120 + 450 = 3570, so the rule at height 3570 needs to
        // reach only the cell's left edge. That height and optionsRight, a horizontal position,
        // merely share a value. The title and the account rule are left out here because PrintMass
        // adds them to the page.
        const std::vector<Element> own = {
            frameBox("Shape3", optionsRight, accountTop, frameRight - optionsRight, 450, true),
            hRule(2910, frameLeft, bicColumn),
            vRule(bicColumn, frameTop, 3570),
            // The rule between the two options is in the text colour, unlike the others.
            [] {
                // The element is built by a small function called on the spot, so that its colour
                // can be changed before it enters the constant list.
                Element e = hRule(3345, frameLeft, optionsRight, QStringLiteral("lineOptions"));
                e.foreColor = Qt::black;
                return e;
            }(),
            hRule(3570, frameLeft, optionsRight),
            fixedText("ИСКАНЕ ЗА МАСОВО ПЛАЩАНЕ", 1680, 2910, f9b),
            fixedText("Платете от наше име", 1680, 3135, f825),
            fixedText("Съберете в наша полза", 1680, 3360, f825),
            fixedText("По отделните операции, както са подробно описани, съгласно изискванията "
                      "на стандарта",
                      1680, 4605, f825),
            fixedText("и условията на договора с Вас, върху приложения към настоащото носител.",
                      1680, 4800, f825),
            fixedText("Носителят е запечатан в плик, който носи наш подпис и печат.", 1680, 6390,
                      f825),
        };
        // Placed just past the three shared boxes, so Shape3 becomes the fourth box and is still
        // drawn before the rules and texts that lie over it.
        rows.insert(rows.begin() + 3, own.begin(), own.end());
    } else {
        // The declaration has its title and account rule here, since both copies show them alike.
        // Its IBAN cell is left out because PrintDekl adds it to the page.
        const std::vector<Element> own = {
            hRule(accountTop, frameLeft, frameRight),
            vRule(bicColumn, accountTop, 3570),
            hRule(3570, frameLeft, optionsRight),
            fixedText("ДЕКЛАРАЦИЯ по НАРЕЖДАНЕ ЗА МАСОВО ПЛАЩАНЕ", 1680, 2805, f9b),
            fixedText("ЗА ПЛАЩАНЕ", 1680, 3240, f825),
            fixedText("С наше клеймо и подпис на наш служител удостоверяваме, че приехме за "
                      "обработка и изпълнение",
                      1680, 4605, f825),
            fixedText("описаните върху предоставения ни от нашия клиент носител.", 1680, 4800,
                      f825),
            fixedText("Получихме носителя в запечатан в плик, носещ печата и подписите на "
                      "оторизираните от клиента лица.",
                      1680, 6390, f825),
        };
        rows.insert(rows.begin() + 3, own.begin(), own.end());
    }

    // An eleven-character BIC is set smaller rather than run over the frame.
    for (Element& e : rows) {
        // Found by name after the insert, so the label's place in the list does not matter.
        if (e.name == QLatin1String("BICn")) {
            e.fitRight = frameRight - twipsPerFormPixel;
        }
    }
    return rows;
}

// The cut line: eight dashes of 720 twips with gaps of 720.
Element cutLine(int top, int left) {
    // Eight dashes and the seven gaps between them make 15 pieces of 720, or 10800 twips; from a
    // left edge of 30 the line ends at 10830.
    return dashedLine(top, left, left + 15 * 720, 720, 720);
}

// Moves a single page element by the same offset as layout.lowerCopy, so that it meets the
// repeated rows. placed works on a list, hence the list of one and front().
Element lowerCopyOf(const Element& e) {
    return placed({e}, CopyPlacement{lowerDx, lowerDy, {}}).front();
}

} // namespace

PrintLayout PrintMass() {
    PrintLayout layout;
    layout.width = 11505;
    layout.orientation = QPageLayout::Portrait;
    layout.upper = upperCopy(Form::Order);
    layout.lowerCopy = CopyPlacement{lowerDx, lowerDy, {}};
    // The copies differ in two rows, which therefore belong to the page: the lower copy's title
    // is spelt with one letter more, and its account rule is in the text colour.
    const Element title = fixedText("НАРЕЖДАНЕ ЗА МАСОВО ПЛАЩАНЕ", 1680, 2715, sans(9, true),
                                    QStringLiteral("lblTitle"));
    // A separate element, so the changed spelling leaves the upper title alone. It moves from
    // 1680, 2715 to 1740, 10815.
    Element lowerTitle = lowerCopyOf(title);
    lowerTitle.text = QStringLiteral("НАРЕЖДНАНЕ ЗА МАСОВО ПЛАЩАНЕ");
    const Element accountRule =
        hRule(accountTop, frameLeft, frameRight, QStringLiteral("lineAccount"));
    Element lowerAccountRule = lowerCopyOf(accountRule);
    lowerAccountRule.foreColor = Qt::black;
    // The cut line at 8190 falls between the upper frame, which ends at 2700 + 4125 = 6825, and
    // the first text of the lower copy at 1410 + 8100 = 9510.
    layout.pageElements = {title, lowerTitle, accountRule, lowerAccountRule, cutLine(8190, 30)};
    return layout;
}

PrintLayout PrintDekl() {
    PrintLayout layout;
    layout.width = 11415;
    layout.orientation = QPageLayout::Portrait;
    // The shift is applied to the upper copy before the repeat, so the lower copy inherits it: the
    // frame top goes from 2700 to 2670 above and to 10770 below. Adding it to layout.lowerCopy as
    // well would shift the lower copy twice.
    const CopyPlacement higher{0, declarationShift, {}};
    layout.upper = placed(upperCopy(Form::Declaration), higher);
    layout.lowerCopy = CopyPlacement{lowerDx, lowerDy, {}};
    // The lower copy's IBAN cell has its border in the text colour: the cell is the page's.
    const Element cell =
        placed({frameBox("Shape3", optionsRight, accountTop, frameRight - optionsRight, 450)},
               higher)
            .front();
    // The cell already carries the shift, so only the lower copy's offset is added: 3120 - 30 +
    // 8100 = 11190.
    Element lowerCell = lowerCopyOf(cell);
    lowerCell.borderColor = Qt::black;
    // The cut line is raised by the same 30 twips as the form, from 8190 to 8160.
    layout.pageElements = {cell, lowerCell, cutLine(8160, 0)};
    return layout;
}

} // namespace tandril::documents
