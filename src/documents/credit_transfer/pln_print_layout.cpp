/*
 * Builds the two printed pages of the credit transfer from a single list of elements. upperCopy
 * draws the full form with part two; PrintPln uses it as it stands, while PrintPln2 keeps the
 * elements above PlnPartTwoTop and moves them down the page. In both, the lower copy is given as a
 * shift of the upper one with a few named exceptions, so a change in upperCopy shows in both
 * copies and, above the limit, in both layouts. Positions and sizes are in twips.
 */
#include "documents/credit_transfer/pln_print_layout.h"

namespace tandril::documents {

using namespace print;

namespace {

// Shared by both layouts. The widest parts of the form end at 9645 (1920 + 7725), well inside it.
constexpr int formWidth = 10470;

// The upper copy of PrintPln, in drawing order: boxes, rules, fixed texts, filled fields, and
// the amount cells (a frame, so above the rest).
std::vector<Element> upperCopy() {
    // The names give the size in points without the decimal point, and b for bold: f675b is 6.75
    // bold, f9b is 9 bold.
    const FontSpec f6 = sans(6);
    const FontSpec f6b = sans(6, true);
    const FontSpec f675 = sans(6.75);
    const FontSpec f675b = sans(6.75, true);
    const FontSpec f825 = sans(8.25);
    const FontSpec f825b = sans(8.25, true);
    const FontSpec f9b = sans(9, true);
    const FontSpec f975b = sans(9.75, true);

    // Names are what other code finds an element by: the fill table writes to the fields by name,
    // and the copy placements below pick their exceptions the same way. That is why a few rules
    // and fixed texts carry a name while the others go without. Renaming one here means renaming
    // it there as well.
    std::vector<Element> rows = {
        frameBox("Shape2", 1920, 1080, 7725, 3645),
        frameBox("Shape3", 1920, 1440, 4995, 405, true),
        frameBox("Shape4", 7200, 1440, 1815, 405, true),
        frameBox("Shape7", 5100, 2220, 4545, 420, true),
        frameBox("Shape8", 1920, 3870, 4995, 420, true),
        frameBox("Shape9", 7800, 3870, 1845, 420, true),
        frameBox("Shape10", 1920, 5220, 7725, 2535),

        hRule(300, 2460, 6000),
        hRule(300, 6240, 9600),
        hRule(630, 2460, 6000),
        hRule(630, 6270, 9600),
        hRule(930, 2460, 6000),
        hRule(930, 6240, 9600),
        hRule(1440, 6900, 9630),
        hRule(1845, 6900, 9630),
        hRule(2220, 1920, 5190, QStringLiteral("lineTitleTop")),
        hRule(2640, 1920, 5100),
        hRule(3060, 1920, 9630),
        hRule(3480, 1920, 9630),
        hRule(3870, 6900, 7800),
        hRule(4290, 6900, 7800),
        vRule(9210, 1680, 1860),
        vRule(9420, 1680, 1860),
        vRule(5940, 2220, 2640),
        vRule(5880, 4290, 4710),
        vRule(6360, 4290, 4710),
        vRule(8220, 4290, 4710),
        vRule(8700, 4500, 4710),
        vRule(9180, 4500, 4710),
        vRule(8460, 4590, 4710),
        vRule(8940, 4590, 4710),
        vRule(9390, 4590, 4710),
        hRule(5690, 1920, 9630, QStringLiteral("linePartTwoTop")),
        hRule(6090, 1920, 9630),
        hRule(6480, 1920, 9630),
        hRule(7290, 1920, 9630),
        vRule(5790, 5220, 6480),
        vRule(7800, 7290, 7740),

        fixedText("До", 1950, 90, f825),
        fixedText("Клон", 1950, 450, f825),
        fixedText("Адрес", 1950, 780, f825),
        fixedText("Уникален регистрационен номер", 7080, 300, f6),
        fixedText("Дата на представяне", 7350, 630, f6),
        fixedText("Подписи на  наредителя", 7230, 930, f6),
        fixedText("Платете на - име на получателя", 2010, 1065, f675),
        fixedText("IBAN на получателя:", 2010, 1440, f675),
        fixedText("BIC на банката на получателя", 7230, 1440, f6),
        fixedText("При банка - име на банката на получателя", 2010, 1830, f675),
        fixedText("ПРЕВОДНО НАРЕЖДАНЕ", 2190, 2220, fontOf("Arial Black", 9.75, true)),
        fixedText("за кредитен превод", 2550, 2400, fontOf("Arial Black", 9, true)),
        fixedText("Вид валута", 5160, 2220, f675),
        fixedText("Сума", 6300, 2220, f675),
        fixedText("Основание за превод - информация за  получателя", 1980, 2670, f675),
        fixedText("Още пояснения", 2010, 3060, f675),
        fixedText("Наредител - име", 2040, 3480, f675),
        fixedText("IBAN на наредителя", 2010, 3870, f675),
        fixedText("BIC на банката на наредителя", 7860, 3870, f6),
        fixedText("Платежна система", 2010, 4290, f675),
        fixedText("Такси*", 5910, 4290, f675),
        fixedText("Дата на изпълнение", 8280, 4290, f675),
        fixedText("*Такси:", 2070, 4710, f675b),
        fixedText("1 - за сметка на наредителя; 2 - споделена(стандарт за местни преводи); 3 - "
                  "за сметка на получателя",
                  2670, 4710, f6),
        fixedText("Попълва се при преводи към чужбина и между местни и чуждестранни лица в "
                  "страната, на стойност равна или",
                  2010, 4890, f6b),
        fixedText("надвишаваща сумата по чл.2, ал.1, т.1 от Наредба No: 27 на БНБ за "
                  "статистиката на платежния баланс",
                  2250, 5010, f6b),
        fixedText("Данни за наредителя", 2040, 5310, f825),
        fixedText("Данни за получателя", 5910, 5310, f825),
        fixedText("Държава на наредителя", 2070, 5670, f675),
        fixedText("Държава на получателя", 5910, 5670, f675),
        fixedText("Адрес на наредителя", 2070, 6060, f675),
        fixedText("Адрес на получателя", 5910, 6060, f675),
        fixedText("Описание на икономическата същност на превода", 2070, 6480, f675),
        fixedText("Номер на БНБ", 7920, 7290, f675, QStringLiteral("lblBNBno")),
        fixedText("При превод на средства във връзка с вече представени от или на чуждестранно",
                  2070, 7320, f675, QStringLiteral("lblForeignCredit")),
        fixedText("лице финансов кредит", 2070, 7485, f675),
        fixedText("Известно ми е, че за посочването на неверни данни нося отговорност по чл. 313 "
                  "от Наказателния кодекс.",
                  2070, 7740, f675),

        label("DoBanka", 2580, 90, 3465, 225, f825b),
        label("Clon", 2580, 420, 3465, 225, f825b),
        label("Adress", 2580, 720, 3465, 225, f825b),
        label("Grad", 6300, 90, 3285, 225, f825b),
        autoLabel("pDate", 7875, 420, 75, 195, f825b, AutoSize::KeepCentre),
        label("Poluchatel", 1980, 1200, 7575, 225, f9b),
        shadeable(autoLabel("IBANp", 2190, 1605, 60, 240, f975b)),
        shadeable(autoLabel("BICp", 7350, 1605, 60, 240, f975b)),
        label("Bankap", 2010, 2010, 7575, 225, f9b),
        shadeable(autoLabel("valuta", 5310, 2400, 75, 225, f9b)),
        shadeable(label("suma", 6450, 2340, 3045, 255, sans(12, true), Align::Right)),
        label("osnovanie", 2040, 2820, 7515, 195, f9b),
        label("poiasnenia", 2010, 3210, 7575, 255, f9b),
        label("nareditel", 2040, 3630, 7575, 255, f9b),
        shadeable(autoLabel("IBANn", 2160, 4050, 60, 240, f975b)),
        shadeable(autoLabel("BICn", 7950, 4050, 60, 240, f975b)),
        label("paysystem", 2040, 4440, 3735, 255, f9b),
        autoLabel("tax", 6075, 4470, 135, 225, f9b, AutoSize::KeepCentre),
        autoLabel("di1", 8310, 4470, 75, 225, f9b, AutoSize::KeepCentre),
        autoLabel("di2", 8550, 4470, 60, 225, f9b, AutoSize::KeepCentre),
        autoLabel("mi1", 8790, 4470, 60, 225, f9b, AutoSize::KeepCentre),
        autoLabel("mi2", 9030, 4470, 60, 225, f9b, AutoSize::KeepCentre),
        autoLabel("gi3", 9270, 4470, 75, 225, f9b, AutoSize::KeepCentre),
        autoLabel("gi4", 9450, 4470, 60, 225, f9b),

        checkBox("Checkn1", "местно лице", 3840, 5250, 1845, 195, f825),
        checkBox("Checkn2", "чуждестранно лице", 3840, 5470, 1845, 195, f825),
        checkBox("Checkp1", "местно лице", 7650, 5250, 1845, 195, f825),
        checkBox("Checkp2", "чуждестранно лице", 7650, 5470, 1845, 195, f825),
        whiteBack(label("countryN", 2040, 5850, 3675, 195, f9b)),
        whiteBack(label("countryP", 5910, 5850, 3645, 195, f9b)),
        whiteBack(label("adressN", 2070, 6240, 3675, 195, f9b)),
        whiteBack(label("adressP", 5910, 6240, 3675, 195, f9b)),
        textBox("note", 2040, 6660, 7485, 615, f825b),
        autoLabel("BNBno", 7860, 7500, 60, 225, f9b),

        amountCells("SumNul", 6060, 2370, 3525, 255,
                    {120, 390, 660, 930, 1200, 1470, 1740, 2010, 2280, 2550, 2820, 3330}, 150,
                    3080),
    };

    // An eleven-character BIC spaced out is wider than its box: it is set smaller rather than
    // run over the box's right edge.
    for (Element& e : rows) {
        // The limit is the right edge of Shape4, which starts at 7200 and is 1815 wide, so 9015,
        // less one form pixel to keep the text off the border. The figures repeat those of the
        // Shape4 row and must change with them.
        if (e.name == QLatin1String("BICp")) {
            e.fitRight = 7200 + 1815 - twipsPerFormPixel;
        } else if (e.name == QLatin1String("BICn")) {
            // The same for the orderer's BIC in Shape9: 7800 + 1845 = 9645, less one form pixel.
            e.fitRight = 7800 + 1845 - twipsPerFormPixel;
        }
    }
    return rows;
}

// The cut line: eight dashes of 720 twips with gaps of 720.
Element cutLine(int top, int left) {
    // Eight dashes have seven gaps between them, which makes fifteen pieces of 720 twips: the line
    // is 10800 long and ends on a dash.
    return dashedLine(top, left, left + 15 * 720, 720, 720);
}

} // namespace

// The order with part two. The form takes up most of half a page, its last box ending at 5220 +
// 2535 = 7755, so the upper copy stays at its designed place.
PrintLayout PrintPln() {
    PrintLayout layout;
    layout.width = formWidth;
    layout.orientation = QPageLayout::Portrait;
    layout.upper = upperCopy();
    // The lower copy lies 8280 below the upper and 30 to the right, so a field at top 420 comes
    // out at 8700. The listed elements depart from that shift by a few twips: Checkn2 and Checkp2
    // take 8285 and linePartTwoTop 8275 in place of 8280, while lblForeignCredit moves 60 sideways
    // and lblBNBno not at all. An empty entry leaves the common value in force.
    layout.lowerCopy = CopyPlacement{
        30,
        8280,
        {
            {QStringLiteral("Checkn2"), {}, 8285, {}, {}},
            {QStringLiteral("Checkp2"), {}, 8285, {}, {}},
            {QStringLiteral("linePartTwoTop"), {}, 8275, {}, {}},
            {QStringLiteral("lineTitleTop"), {}, {}, {}, 5190},
            {QStringLiteral("lblForeignCredit"), 60, {}, {}, {}},
            {QStringLiteral("lblBNBno"), 0, {}, {}, {}},
        },
    };
    // 8200 falls between the end of the upper copy at 7755 and the first text of the lower one at
    // 8280 + 90 = 8370.
    layout.pageElements = {cutLine(8200, 120)};
    return layout;
}

// The order without part two. It is cut out of the full form rather than listed again, so the two
// layouts cannot drift apart in the block they share.
PrintLayout PrintPln2() {
    std::vector<Element> orderBlock;
    for (const Element& e : upperCopy()) {
        // Only the top of an element counts, and the limit itself is already out: the charges
        // legend at 4710 stays, while the part-two heading, at exactly 4890, goes. An element
        // added to the order block must therefore start above 4890 to be printed here.
        if (e.top() < PlnPartTwoTop) {
            orderBlock.push_back(e);
        }
    }
    // Without part two the block is much shorter, so it is moved 1560 down and 90 to the right:
    // the first line goes from 90 to 1650. suma and lineTitleTop get values of their own, found by
    // name as in PrintPln.
    const CopyPlacement orderBlockPlace{90,
                                        1560,
                                        {
                                            {QStringLiteral("suma"), {}, {}, 285, {}},
                                            {QStringLiteral("lineTitleTop"), {}, {}, {}, 5220},
                                        }};

    PrintLayout layout;
    layout.width = formWidth;
    layout.orientation = QPageLayout::Portrait;
    // The block is placed before it becomes the upper copy, so the exceptions above are already
    // part of it and the lower copy needs none.
    layout.upper = placed(orderBlock, orderBlockPlace);
    // Counted from the block as already placed: the line that starts at 1650 above comes out at
    // 1650 + 8100 = 9750 below.
    layout.lowerCopy = CopyPlacement{0, 8100, {}};
    // Below the upper block, whose main box ends at 1080 + 3645 + 1560 = 6285, and above the lower
    // copy, which starts at 9750.
    layout.pageElements = {cutLine(8110, 0)};
    return layout;
}

} // namespace tandril::documents
