/*
 * Lays out the printed order as lists of positioned elements, in twips. upperCopy describes one
 * full copy; PrintIsk uses it whole, while PrintIsk2 keeps the part above part two and moves it
 * down the sheet. The second copy is not listed anywhere: each layout gives a CopyPlacement that
 * says how far it lies from the first. A change in upperCopy therefore shows in both layouts and
 * in both copies.
 */
#include "documents/direct_debit/isk_print_layout.h"

#include "platform/gui/colors.h"

namespace tandril::documents {

using namespace print;

namespace {

// The order's boxes are shaded lilac, not in the print layer's usual shade.
QColor iskShade() {
    // The same colour value is the background of the part-two window in frm_isk2.cpp, so screen
    // and paper match only while both are changed together.
    return ui::bgrColor(0x00F0B0D0);
}

// The upper copy of PrintIsk, in drawing order: boxes, rules, fixed texts, filled fields, and
// the amount cells (a frame, so above the rest).
std::vector<Element> upperCopy() {
    // The names give the size and weight: f675b is 6.75 points, bold.
    const FontSpec f6 = sans(6);
    const FontSpec f6b = sans(6, true);
    const FontSpec f675 = sans(6.75);
    const FontSpec f675b = sans(6.75, true);
    const FontSpec f825 = sans(8.25);
    const FontSpec f825b = sans(8.25, true);
    const FontSpec f9b = sans(9, true);
    const FontSpec f975b = sans(9.75, true);

    // Made ahead of the list because its colour has to be set after hRule returns. It joins the
    // bottoms of two frames: Shape3 ends at 7095 across and 1875 down (1470 + 405), and Shape4
    // starts at 7920.
    Element blackRule = hRule(1875, 7080, 7950, QStringLiteral("Line9"));
    blackRule.foreColor = Qt::black;

    // hRule takes the height first and then its left and right ends; vRule takes the position
    // across and then its top and bottom. Label names are the keys by which the fill table in
    // isk_print.cpp finds them, so a renamed label needs its row renamed as well. Later elements
    // are drawn over earlier ones, which is why the texts follow the frames.
    std::vector<Element> rows = {
        frameBox("Shape2", 2010, 1110, 7725, 3645),
        frameBox("Shape3", 2010, 1470, 5085, 405, true),
        frameBox("Shape4", 7920, 1470, 1815, 405, true),
        frameBox("Shape7", 5190, 2250, 4545, 420, true),
        frameBox("Shape8", 2010, 3900, 5085, 420, true),
        frameBox("Shape9", 7890, 3900, 1845, 420, true),
        frameBox("Shape10", 2010, 5250, 7725, 2535),

        hRule(330, 2550, 6090),
        hRule(330, 6330, 9690),
        hRule(660, 2550, 6090),
        hRule(660, 6360, 9690),
        hRule(960, 2550, 6090),
        hRule(960, 6330, 9690),
        hRule(1470, 7080, 9720),
        blackRule,
        hRule(2250, 2010, 5220, QStringLiteral("Line47")),
        vRule(6030, 2250, 2670),
        hRule(2670, 2010, 5190),
        hRule(3090, 2010, 9720),
        hRule(3510, 2010, 9720),
        hRule(3900, 7080, 7890),
        vRule(5970, 4320, 4740),
        vRule(6450, 4320, 4740),
        hRule(4320, 7080, 7890),
        vRule(8310, 4320, 4740),
        vRule(8790, 4530, 4740),
        vRule(9270, 4530, 4740),
        vRule(5880, 5250, 6510),
        hRule(5715, 2010, 9720),
        hRule(6120, 2010, 9720),
        hRule(6510, 2010, 9720),
        hRule(7320, 2010, 9720),
        vRule(7890, 7320, 7770),

        fixedText("До", 2040, 120, f825),
        fixedText("Уникален регистрационен номер", 7170, 330, f6),
        fixedText("Клон", 2040, 480, f825),
        fixedText("Дата на представяне", 7440, 660, f6),
        fixedText("Адрес", 2040, 810, f825),
        fixedText("Подписи на  наредителя", 7320, 960, f6),
        fixedText("Платец - име на платеца", 2100, 1095, f675),
        fixedText("IBAN на платеца", 2100, 1470, f675),
        fixedText("BIC на банката на платеца", 8070, 1470, f6),
        fixedText("При банка - име на банката на платеца", 2100, 1860, f675),
        fixedText("ПРЕВОДНО НАРЕЖДАНЕ", 2190, 2250, fontOf("Arial Black", 9.75, true)),
        fixedText("Вид валута", 5250, 2250, f675),
        fixedText("Сума", 6090, 2250, f675),
        fixedText("за директен дебит", 2610, 2430, fontOf("Arial Black", 9, true)),
        fixedText("Основание за превод - информация за  платеца", 2100, 2670, f675),
        fixedText("Още пояснения", 2100, 3090, f675),
        fixedText("Получател - име", 2130, 3510, f675),
        fixedText("IBAN на получателя", 2100, 3900, f675),
        fixedText("BIC на банката на получателя", 7950, 3900, f6),
        fixedText("Платежна система", 2130, 4320, f675),
        fixedText("Такси*", 6000, 4320, f675),
        fixedText("Дата на изпълнение", 8370, 4320, f675),
        fixedText("*Такси:", 2160, 4740, f675b),
        fixedText("1 - за сметка на наредителя; 2 - споделена(стандарт за местни преводи); 3 - "
                  "за сметка на получателя",
                  2760, 4740, f6),
        fixedText("Попълва се при преводи към чужбина и между местни и чуждестранни лица в "
                  "страната, на стойност равна или",
                  2160, 4920, f6b),
        fixedText("надвишаваща сумата по чл.2, ал.1, т.1 от Наредба No: 27 на БНБ за "
                  "статистиката на платежния баланс",
                  2370, 5055, f6b),
        fixedText("Данни за наредителя", 2130, 5340, f825),
        fixedText("Данни за получателя", 6000, 5340, f825),
        fixedText("Държава на наредителя", 2160, 5700, f675),
        fixedText("Държава на получателя", 6000, 5700, f675),
        fixedText("Адрес на наредителя", 2160, 6090, f675),
        fixedText("Адрес на получателя", 6000, 6090, f675),
        fixedText("Описание на икономическата същност на превода", 2160, 6510, f675),
        fixedText("Номер на БНБ", 7980, 7320, f675),
        fixedText("При превод на средства във връзка с вече представени от или на чуждестранно",
                  2160, 7350, f675),
        fixedText("лице финансов кредит", 2160, 7515, f675),
        fixedText("Известно ми е, че за посочването на неверни данни нося отговорност по чл. 313 "
                  "от Наказателния кодекс.",
                  2160, 7770, f675),

        label("DoBanka", 2670, 120, 3465, 225, f825b),
        label("Grad", 6390, 120, 3285, 225, f825b),
        label("Clon", 2670, 450, 3465, 225, f825b),
        autoLabel("pDate", 7965, 450, 0, 0, f825b, AutoSize::KeepCentre),
        label("Adress", 2670, 750, 3465, 225, f825b),
        label("Platec", 2070, 1230, 7575, 225, f9b),
        shadeable(autoLabel("IBANp", 2160, 1620, 0, 0, f975b)),
        shadeable(autoLabel("BICp", 8070, 1620, 0, 0, f975b)),
        label("Bankap", 2100, 2040, 7575, 225, f9b),
        shadeable(label("suma", 6450, 2370, 3135, 285, sans(12, true), Align::Right)),
        shadeable(autoLabel("valuta", 5340, 2430, 0, 0, f9b)),
        label("osnovanie", 2130, 2850, 7515, 195, f9b),
        label("poiasnenia", 2100, 3240, 7575, 255, f9b),
        label("Poluchatel", 2100, 3690, 7575, 255, f9b),
        shadeable(autoLabel("BICn", 8070, 4050, 0, 0, f975b)),
        shadeable(autoLabel("IBANn", 2220, 4065, 0, 0, f975b)),
        label("paysystem", 2130, 4470, 3735, 255, f9b),
        autoLabel("tax", 6165, 4500, 0, 0, f9b, AutoSize::KeepCentre),
        autoLabel("di1", 8400, 4500, 0, 0, f9b, AutoSize::KeepCentre),
        autoLabel("di2", 8640, 4500, 0, 0, f9b, AutoSize::KeepCentre),
        autoLabel("mi1", 8880, 4500, 0, 0, f9b, AutoSize::KeepCentre),
        autoLabel("mi2", 9120, 4500, 0, 0, f9b, AutoSize::KeepCentre),
        autoLabel("gi3", 9360, 4500, 0, 0, f9b, AutoSize::KeepCentre),
        autoLabel("gi4", 9540, 4500, 0, 0, f9b),

        checkBox("Checkn1", "местно лице", 3930, 5280, 1845, 195, f825),
        checkBox("Checkp1", "местно лице", 7740, 5280, 1845, 195, f825),
        checkBox("Checkn2", "чуждестранно лице", 3930, 5505, 1845, 195, f825),
        checkBox("Checkp2", "чуждестранно лице", 7740, 5505, 1845, 195, f825),
        whiteBack(label("countryN", 2130, 5880, 3675, 195, f9b)),
        whiteBack(label("countryP", 6000, 5880, 3645, 195, f9b)),
        whiteBack(label("adressN", 2160, 6270, 3675, 195, f9b)),
        whiteBack(label("adressP", 6000, 6270, 3675, 195, f9b)),
        textBox("note", 2130, 6690, 7485, 615, f825b),
        autoLabel("BNBno", 8040, 7530, 0, 0, f9b),

        amountCells("SumNul", 6150, 2400, 3525, 255,
                    {120, 390, 660, 930, 1200, 1470, 1740, 2010, 2280, 2550, 2820, 3330}, 150,
                    3080),
    };

    for (Element& e : rows) {
        // The mark was set by shadeable in the list above; the colour is given here, in one place
        // for all marked elements.
        if (e.shadeable) {
            e.backColor = iskShade();
        }
        // An eleven-character BIC spaced out is wider than its box: it is set smaller rather
        // than run over the box's right edge.
        if (e.name == QLatin1String("BICp")) {
            // The limit is the right edge of Shape4, 7920 + 1815 = 9735, less one form pixel to
            // stay off its line. The numbers repeat those of the frame, so they must change with
            // it.
            e.fitRight = 7920 + 1815 - twipsPerFormPixel;
        } else if (e.name == QLatin1String("BICn")) {
            // Shape9 ends at the same 9735, reached from its own left edge and width (7890 +
            // 1845).
            e.fitRight = 7890 + 1845 - twipsPerFormPixel;
        }
    }
    return rows;
}

} // namespace

PrintLayout PrintIsk() {
    PrintLayout layout;
    layout.width = 10575;
    layout.orientation = QPageLayout::Portrait;
    layout.upper = upperCopy();
    // The lower copy lies 30 twips to the left and 8250 down, with no exceptions by name: DoBanka
    // at 2670, 120 is printed again at 2640, 8370.
    layout.lowerCopy = CopyPlacement{-30, 8250, {}};
    // The line at 8200 runs between the copies, below the last text of the upper one (7770) and
    // above the first of the lower one (8370). It belongs to the page; placed in upper it would be
    // part of the lower copy too.
    layout.pageElements = {dashedLine(8200, 120, 10920, 720, 720)};
    return layout;
}

PrintLayout PrintIsk2() {
    std::vector<Element> orderBlock;
    for (const Element& e : upperCopy()) {
        // An element is kept or dropped whole, by its top edge alone. The test has to come before
        // the shift below, because IskPartTwoTop is compared with upperCopy's own coordinates.
        if (e.top() < IskPartTwoTop) {
            orderBlock.push_back(e);
        }
    }
    PrintLayout layout;
    layout.width = 10605;
    layout.orientation = QPageLayout::Portrait;
    // Without part two the copy is short, so it starts 1380 lower: DoBanka moves from 120 to 1500.
    layout.upper = placed(orderBlock, CopyPlacement{0, 1380, {}});
    // Here the execution date's six digits get a tick between every two.
    for (int x : {8550, 9030, 9480}) {
        layout.upper.push_back(vRule(x, 6000, 6120));
    }
    // The exceptions find their elements by name, so renaming Poluchatel or Line47 in upperCopy
    // would leave them without a target.
    layout.lowerCopy = CopyPlacement{30,
                                     8220,
                                     {
                                         {QStringLiteral("Poluchatel"), {}, 8210, {}, {}},
                                         {QStringLiteral("Line47"), {}, {}, {}, 5280},
                                     }};
    layout.pageElements = {dashedLine(8055, 0, 10800, 720, 720)};
    return layout;
}

} // namespace tandril::documents
