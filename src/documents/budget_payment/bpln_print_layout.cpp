/*
 * Builds the printed form as a list of positioned elements. The upper copy is written out in full;
 * the lower one is only a placement, the same elements shifted down, with a few named exceptions.
 * What cannot be shared between the copies is added once for the page. Element names tie the parts
 * together: the fill table in bpln_print names the labels it fills, and the lower copy's
 * exceptions name the elements they move, so a name changed here must be changed there too.
 */
#include "documents/budget_payment/bpln_print_layout.h"

#include "platform/gui/colors.h"

namespace tandril::documents {

using namespace print;

namespace {

constexpr int formWidth = 10395;
// How far down the lower copy sits. The outer frame of the upper copy runs from 780 to 780 + 6495
// = 7275, and the lower one starts at 780 + 8250 = 9030; the cut line at 8200 falls in the gap
// between them.
constexpr int lowerCopyOffset = 8250;
// The violet of this form's shaded boxes and of its empty amount cells.
constexpr std::uint32_t bplnShade = 0x00DEC0DE;

// Continues the legend line at 6480 in upperCopy, which breaks off after "5-партиден номер"; the
// two read as one sentence, so change their wording together.
const QString kindsLegend2 =
    QStringLiteral("на имот;6-постановление за принудително събиране;9-други.");

// The upper copy, in drawing order: boxes, rules, captions, filled labels, and the amount
// cells (a frame, so above the rest). Auto-size labels grow to the right from their left edge.
std::vector<Element> upperCopy() {
    // The digits of a font's name are its size without the decimal point (f975 is 9.75), and a
    // final b means bold.
    const FontSpec f6 = sans(6);
    const FontSpec f675 = sans(6.75);
    const FontSpec f675b = sans(6.75, true);
    const FontSpec f825 = sans(8.25);
    const FontSpec f825b = sans(8.25, true);
    const FontSpec f9b = sans(9, true);
    const FontSpec f975b = sans(9.75, true);
    const FontSpec f12b = sans(12, true);
    const FontSpec title = fontOf("Arial Black", 9, true);

    // Boxes give left, top, width and height; hRule gives its y first, then left and right, and
    // vRule its x, then top and bottom. The rules at 3180, 3660 and 4170 stop at 3120 or 5010,
    // where the frame of Shape3 or Shape5 takes over. One-character labels stand between dividers:
    // the period's start has its digits at 2040, 2250, 2490 and 2730, parted by rules at 2160,
    // 2400 and 2640. The execution date uses the same dividers lower down, so a digit and its
    // dividers must move together.
    std::vector<Element> rows = {
        frameBox({}, 1320, 780, 8655, 6495),
        frameBox({}, 1920, 2190, 7695, 4245),
        frameBox({}, 8190, 3180, 1425, 480),
        frameBox("Shape3", 3120, 2670, 6495, 510, true),
        frameBox("Shape5", 5010, 3660, 4605, 510, true),
        frameBox("Shape8", 1920, 5910, 1455, 525, true),
        frameBox("Shape9", 4980, 5910, 3135, 525, true),

        hRule(1110, 2280, 6000),
        hRule(1410, 2460, 6000),
        hRule(1410, 6240, 9600),
        hRule(1710, 2490, 6000),
        hRule(1980, 1950, 6000),
        hRule(1980, 6240, 9600),
        hRule(2670, 1920, 9600),
        hRule(3180, 1920, 3120),
        hRule(3660, 1920, 5010),
        hRule(4170, 1920, 5010),
        hRule(4710, 1920, 9600),
        hRule(5310, 1920, 9600),
        hRule(5910, 1920, 9600),
        vRule(5880, 3660, 4170),
        vRule(5760, 4350, 4710),
        vRule(5880, 4350, 4710),
        vRule(2880, 5070, 5310),
        vRule(3120, 5070, 5310),
        vRule(4080, 5070, 5310),
        vRule(4320, 5070, 5310),
        vRule(8160, 5070, 5310),
        vRule(8640, 5070, 5310),
        vRule(9120, 5070, 5310),
        vRule(8640, 5310, 5910),
        vRule(9120, 5670, 5910),
        vRule(2160, 5190, 5310),
        vRule(2400, 5190, 5310),
        vRule(2640, 5190, 5310),
        vRule(3360, 5190, 5310),
        vRule(3600, 5190, 5310),
        vRule(3840, 5190, 5310),
        vRule(8400, 5190, 5310),
        vRule(8880, 5190, 5310),
        vRule(9360, 5190, 5310),
        vRule(8880, 5760, 5910),
        vRule(9360, 5760, 5910),
        vRule(2160, 6240, 6420),
        vRule(2400, 6240, 6420),
        vRule(2640, 6240, 6420),
        vRule(2880, 6240, 6420),
        vRule(3120, 6240, 6420),

        fixedText("До", 1950, 960, f825),
        fixedText("Клон", 1950, 1260, f825),
        fixedText("Адрес", 1950, 1500, f825),
        fixedText("Номер и дата на подаване", 7020, 1410, f675),
        fixedText("Подписи на  наредителя", 7110, 1980, f675),
        fixedText("Платете на - име на получателя", 2040, 2190, f675),
        fixedText("IBAN на", 2070, 2730, f675),
        fixedText("получателя", 2070, 2910, f675),
        fixedText("При банка - име на банката на получателя", 2040, 3180, f675),
        fixedText("Вид плащане", 8340, 3180, f675),
        fixedText("Вид валута", 5040, 3660, f675),
        fixedText("Сума", 6000, 3660, f675),
        fixedText("БЮДЖЕТНО", 2880, 3690, title),
        fixedText("ПЛАТЕЖНО НАРЕЖДАНЕ", 2250, 3900, title),
        fixedText("Основание за плащане-код на наредителя (БУЛСТАТ)", 2040, 4170, f6),
        fixedText("Параграф по ЕБК/Вид данъчно или митническо задължение", 5970, 4170, f6),
        fixedText("Период, за който е плащането", 2040, 4710, f675),
        fixedText("начало (ммгг)", 2040, 4860, f675),
        fixedText("край (ммгг)", 3240, 4860, f675),
        fixedText("Вид", 4050, 4710, f675b, "lblVidDoc"),
        fixedText("и номер на документа,  по който се плаща", 4410, 4710, f675),
        fixedText("Дата на документа", 8160, 4710, f675),
        fixedText("Наредител  - име на иницииращия плащането бюджетен разпоредител", 2040, 5310,
                  f675),
        fixedText("Код дейност", 8730, 5340, f675),
        fixedText("Дата на изпълнение", 2040, 5910, f675),
        fixedText("Код на бюджетен разпоредител", 5190, 5910, f675),
        fixedText("Вид плащане в СЕБРА", 8130, 5920, f675, "lblSEBRA"),
        fixedText("*Вид документ:", 1890, 6510, f675b),
        fixedText("1-декларация;2-ревизионен акт;3-наказателно постановление;4-авансова "
                  "вноска;5-партиден номер",
                  3060, 6480, f675),
        fixedText("Забележка:", 1890, 6780, f675b),
        fixedText("За всеки отделен данък, внесена сума или услуга, такса мито, осигуровка, "
                  "лихва, имот, ППС и др. ",
                  3060, 6780, f675),
        fixedText("или вид документ, се попълва отделен платежен документ.", 3090, 6930, f675,
                  "lblNote2"),

        label("DoBanka", 2490, 900, 3465, 225, f9b),
        label("Clon", 2550, 1200, 3465, 225, f9b),
        label("Adress", 2610, 1500, 3465, 225, f9b),
        label("Grad", 6240, 1140, 2205, 225, f825b),
        whiteBack(label("pDate", 8520, 1140, 1095, 225, f9b)),
        label("Poluchatel", 2010, 2400, 7515, 255, f9b),
        shadeable(autoLabel("IBANp", 3390, 2880, 75, 300, f12b)),
        shadeable(label("Bankap", 2010, 3390, 6105, 255, f9b)),
        autoLabel("PayType", 8340, 3420, 60, 240, f975b),
        shadeable(autoLabel("valuta", 5160, 3930, 75, 225, f9b)),
        shadeable(label("lv", 6270, 3870, 3225, 255, sans(11.25, true), Align::Right)),
        // A long reason takes two lines of its cell, from under its caption to the rule at
        // 4710, rather than a font too small to read.
        withLinesCell(autoLabel("osnovanie", 2040, 4470, 60, 225, f9b),
                      QRect(2040, 4320, 3697, 375)),
        label("paragraf", 5910, 4440, 3645, 255, f975b, Align::Right),
        autoLabel("otM1", 2040, 5070, 75, 240, f975b),
        autoLabel("otM2", 2250, 5070, 75, 240, f975b),
        autoLabel("otG1", 2490, 5070, 75, 240, f975b),
        autoLabel("otG2", 2730, 5070, 75, 240, f975b),
        autoLabel("doM1", 3210, 5070, 75, 240, f975b),
        autoLabel("doM2", 3450, 5070, 75, 240, f975b),
        autoLabel("doG1", 3690, 5070, 75, 240, f975b),
        autoLabel("doG2", 3930, 5070, 75, 240, f975b),
        autoLabel("VidDoc", 4170, 5070, 75, 240, f975b),
        // Clear of the rules at 4350 and 8160 that close its cell.
        label("DocNum", 4380, 5100, 3750, 195, f825b),
        autoLabel("DD1", 8250, 5070, 75, 240, f975b),
        autoLabel("DD2", 8490, 5070, 75, 240, f975b),
        autoLabel("DM1", 8730, 5070, 75, 240, f975b),
        autoLabel("DM2", 8970, 5070, 75, 240, f975b),
        autoLabel("DG1", 9210, 5070, 75, 240, f975b),
        autoLabel("DG2", 9450, 5070, 75, 240, f975b),
        label("nareditel", 1980, 5610, 6585, 255, f825b),
        autoLabel("kd1", 8745, 5670, 75, 240, f975b),
        autoLabel("kd2", 8970, 5670, 60, 240, f975b),
        autoLabel("kd3", 9210, 5670, 60, 240, f975b),
        autoLabel("kd4", 9450, 5670, 60, 240, f975b),
        autoLabel("di1", 2010, 6150, 60, 240, f975b),
        autoLabel("di2", 2250, 6150, 60, 240, f975b),
        autoLabel("mi1", 2490, 6150, 60, 240, f975b),
        autoLabel("mi2", 2730, 6150, 60, 240, f975b),
        autoLabel("gi3", 2970, 6150, 60, 240, f975b),
        autoLabel("gi4", 3210, 6150, 60, 240, f975b),
        shadeable(autoLabel("budjetKod", 5220, 6120, 75, 300, f12b)),
        autoLabel("SEBRA", 8310, 6150, 75, 255, f975b),

        amountCells("SumNul", 6030, 3820, 3525, 315,
                    {120, 390, 660, 930, 1200, 1470, 1740, 2010, 2280, 2550, 2820, 3330}, 150,
                    3080),
    };

    // Colours all flagged elements in one place, so a new shaded box needs only the flag. The loop
    // takes references, as the colour must land in the list that is returned. The date label pDate
    // carries no flag and keeps the white back it was given.
    for (Element& e : rows) {
        if (e.shadeable) {
            // The constant is in blue, green, red order. Here red and blue are both DE, so a swap
            // would not show; with another colour it would.
            e.backColor = ui::bgrColor(bplnShade);
        }
    }
    return rows;
}

} // namespace

// Builds a fresh layout on each call, so a caller may change its own without touching another's.
PrintLayout PrintBpln() {
    PrintLayout layout;
    layout.width = formWidth;
    layout.orientation = QPageLayout::Portrait;
    layout.upper = upperCopy();
    // The first two values shift the whole copy, by nothing sideways and 8250 down. A named
    // exception replaces that shift for its element, and an empty value keeps it. The vertical
    // ones are written as lower position minus upper position: lv gets 12110 - 3870 = 8240 and so
    // lands at 12110, ten above where the common shift would put it, while SumNul gets 8270 and
    // lands twenty below. The number subtracted repeats the element's top in upperCopy: if that
    // top changes alone, the lower element moves with it and misses the position written here.
    layout.lowerCopy = CopyPlacement{
        0,
        lowerCopyOffset,
        {
            {QStringLiteral("lv"), {}, 12110 - 3870, 270, {}},
            {QStringLiteral("SumNul"), {}, 12090 - 3820, {}, {}},
            {QStringLiteral("lblSEBRA"), {}, 14175 - 5920, {}, {}},
            {QStringLiteral("lblVidDoc"), 30, {}, {}, {}},
            {QStringLiteral("lblNote2"), -30, {}, {}, {}},
        },
    };
    // The second line of the document-kind legend differs in its text between the copies (the
    // lower one begins with a blank), which a placement cannot say: each copy of it is drawn
    // with the page, as is the cut line.
    const FontSpec f675 = sans(6.75);
    // Page elements are not shifted with the lower copy, so its legend line adds the offset
    // itself: 6630 + 8250 = 14880. It also starts 60 further left, at 3030, to go with its leading
    // blank. The cut line is 15 steps of 720 long, 10800 in all; the odd number lets dashes and
    // gaps of one step each begin and end with a dash.
    layout.pageElements = {
        fixedText(kindsLegend2, 3090, 6630, f675, "lblKinds2"),
        fixedText(QChar(u' ') + kindsLegend2, 3030, 6630 + lowerCopyOffset, f675, "lblKinds2"),
        dashedLine(8200, 0, 15 * 720, 720, 720),
    };
    return layout;
}

} // namespace tandril::documents
