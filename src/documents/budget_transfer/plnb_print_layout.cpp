/*
 * Builds the printed page as plain data: one list of frames, rules, captions and empty labels
 * describes the upper form, and the lower form is that same list moved down, with a few elements
 * corrected by name. PrintPlnB puts the two together with the elements drawn once for the page;
 * upperCopy makes the list, then colours and limits some of its labels. Element names are the link
 * to the rest: the fill table in plnb_print.cpp puts its texts into labels by name, and the lower
 * copy's corrections find their elements the same way, so a renamed label must be renamed there
 * too.
 */
#include "documents/budget_transfer/plnb_print_layout.h"

#include "platform/gui/colors.h"

namespace tandril::documents {

using namespace print;

namespace {

// Positions and sizes here are in twips, 1440 to the inch, so the form is about 7.3 inches wide
// and fits across an A4 page, 11906 twips.
constexpr int formWidth = 10500;
// The upper copy ends at 7910 (Shape2, 1170 + 6740), so 8250 keeps the copies apart, and the lower
// one ends near 16160 on a page 16838 high. The corrected offsets 8265, 8230 and 8255, the lower
// Line39 and the dashed line in PrintPlnB are written out as numbers, not worked out from this
// constant: change them together with it.
constexpr int lowerCopyOffset = 8250;
// The green of this form's shaded boxes and of its empty amount cells.
constexpr std::uint32_t plnbShade = 0x00C0FFC0;

// A caption in a box of its own size.
Element sizedText(const QString& name, const QString& text, int left, int top, int width,
                  int height, const FontSpec& font) {
    // The name comes first and the text second, while fixedText takes the text first and the name
    // last. Both are strings, so arguments in the wrong order still compile.
    Element e = label(name, left, top, width, height, font);
    // The text stays as set here, because the fill table has no row for the two captions made this
    // way, Label26 and Label31.
    e.text = text;
    return e;
}

// The upper copy, in drawing order: boxes, rules, captions, filled labels, and the amount
// cells (a frame, so above the rest). Filled labels marked auto-size grow to the right from
// their left edge.
std::vector<Element> upperCopy() {
    // Each font's name gives its point size without the decimal point, and a final b means bold:
    // f975b is 9.75 points bold.
    const FontSpec f675 = sans(6.75);
    const FontSpec f675b = sans(6.75, true);
    const FontSpec f825 = sans(8.25);
    const FontSpec f825b = sans(8.25, true);
    const FontSpec f9b = sans(9, true);
    const FontSpec f975b = sans(9.75, true);

    // Frames and sized labels give left, top, width and height. Rules give their fixed coordinate
    // first and then both ends: hRule(1980, 7110, 7650) lies at height 1980, vRule(2460, 4350,
    // 4800) at 2460 from the left. Dates have one label for each digit, set between the small
    // rules: DD1 at 7890 stands in the cell from 7800 to 8040, DD2 at 8130 in the next, so a moved
    // rule needs its digit moved too. The labels lv and SumNul cover nearly the same place, and
    // both are filled from the record's amount. Names are kept distinct, as in Label34 and
    // Label34(1), since the lower copy corrects these two differently.
    std::vector<Element> rows = {
        frameBox("Shape2", 2040, 1170, 7695, 6740),
        frameBox("Shape3", 2040, 1560, 5085, 420, true),
        frameBox("Shape4", 7650, 1560, 2085, 420, true),
        frameBox("Shape1", 8010, 1980, 1725, 420),
        frameBox("Shape5", 6480, 2400, 3255, 510, true),
        frameBox("Shape10", 2040, 5700, 3105, 450),
        frameBox("Shape12", 5610, 5700, 4125, 450),
        frameBox("Shape8", 2040, 6600, 5085, 420, true),
        frameBox("Shape13", 7650, 6600, 2085, 420, true),
        frameBox("Shape9", 2040, 7020, 5775, 450),
        frameBox("Shape18", 8370, 7020, 1365, 450),
        frameBox("Shape6", 2040, 7470, 7695, 435, true),

        hRule(300, 2400, 6120, "Line1"),
        hRule(300, 6360, 9720, "Line4"),
        hRule(615, 2580, 6120, "Line3"),
        hRule(615, 6360, 9720, "Line7"),
        hRule(900, 2580, 6120, "Line2"),
        hRule(900, 6360, 9720, "Line5"),
        hRule(1560, 7110, 7650, "Line6"),
        hRule(1980, 7110, 7650, "Line9"),
        hRule(2400, 2040, 6480, "Line47"),
        vRule(7260, 2400, 2910, "Line55"),
        hRule(2910, 2040, 6480, "Line48"),
        hRule(3450, 2040, 9720, "Line49"),
        hRule(3900, 2040, 9720, "Line50"),
        hRule(4350, 2040, 9720, "Line8"),
        vRule(2460, 4350, 4800, "Line30"),
        vRule(7800, 4350, 5250, "Line31"),
        vRule(8280, 4560, 4800, "Line37"),
        vRule(8760, 4560, 4800, "Line35"),
        vRule(8040, 4650, 4800, "Line38"),
        vRule(8520, 4650, 4800, "Line36"),
        vRule(9000, 4650, 4800, "Line34"),
        vRule(9240, 4650, 4800, "Line33"),
        vRule(9480, 4650, 4800, "Line32"),
        hRule(4800, 2040, 9720, "Line11"),
        vRule(8280, 5010, 5250, "Line17"),
        vRule(8760, 5010, 5250, "Line16"),
        vRule(3720, 5040, 5250, "Line12"),
        vRule(4200, 5040, 5250, "Line13"),
        vRule(4680, 5040, 5250, "Line14"),
        vRule(5640, 5040, 5250, "Line15"),
        vRule(9480, 5070, 5250, "Line25"),
        vRule(3960, 5100, 5250, "Line20"),
        vRule(4440, 5100, 5250, "Line21"),
        vRule(4920, 5100, 5250, "Line22"),
        vRule(5160, 5100, 5250, "Line23"),
        vRule(5400, 5100, 5250, "Line24"),
        vRule(8040, 5100, 5250, "Line29"),
        vRule(8520, 5100, 5250, "Line28"),
        vRule(9000, 5100, 5250, "Line27"),
        vRule(9240, 5100, 5250, "Line26"),
        hRule(5250, 2040, 9720, "Line51"),
        vRule(8400, 5250, 5700, "Line43"),
        hRule(5700, 5130, 5640, "Line19"),
        vRule(7650, 5700, 6120, "Line56"),
        hRule(6150, 5130, 5640, "Line42"),
        hRule(6600, 7110, 7650, "Line41"),
        vRule(5640, 7020, 7470, "Line57"),
        vRule(6360, 7020, 7470, "Line58"),
        vRule(6600, 7290, 7450, "Line44"),
        vRule(6840, 7290, 7450, "Line45"),
        vRule(7080, 7290, 7450, "Line46"),
        vRule(7320, 7290, 7450, "Line52"),
        vRule(7560, 7290, 7450, "Line53"),
        vRule(5880, 7470, 7905, "Line40"),
        hRule(7470, 7800, 8370, "Line54"),

        fixedText("До", 2010, 90, f825, "Label1"),
        fixedText("Уникален регистрационен номер", 7020, 270, f675, "Label18"),
        fixedText("Клон", 2010, 420, f825, "Label2"),
        fixedText("Дата на представяне", 7470, 600, f675, "Label4"),
        fixedText("Адрес", 2010, 720, f825, "Label3"),
        fixedText("Подписи на  наредителя", 7320, 900, f675, "Label5"),
        fixedText("Платете на - име на получателя", 2160, 1140, f675, "Label7"),
        fixedText("Чуждестранно лице", 8430, 1140, f675, "Label32"),
        fixedText("по смисъла на", 8670, 1260, f675, "Label33"),
        fixedText("Валутния закон", 8610, 1380, f675, "Label34"),
        fixedText("IBAN на получателя:", 2160, 1560, f675, "Label10"),
        fixedText("BIC на банката  на получателя", 7710, 1560, f675, "Label11"),
        fixedText("При банка - банка, име", 2130, 1980, f675, "Label12"),
        fixedText("Вид плащане", 8250, 1980, f675, "Label19"),
        fixedText("Вид валута", 6510, 2400, f675, "Label14"),
        fixedText("Сума", 7320, 2400, f675, "Label6"),
        fixedText("ПРЕВОДНО НАРЕЖДАНЕ / ВНОСНА БЕЛЕЖКА", 2130, 2430,
                  fontOf("Arial Black", 8.25, true), "Label13"),
        fixedText("ЗА ПЛАЩАНЕ ОТ / КЪМ БЮДЖЕТА", 2850, 2670, fontOf("Arial Black", 6.75, true),
                  "Label22"),
        fixedText("Сума с думи", 2160, 2910, f675, "Label15"),
        fixedText("Основание за плащане", 2130, 3450, f675, "Label16"),
        fixedText("Още пояснения", 2160, 3900, f675, "Label17"),
        fixedText("Вид", 2100, 4350, f675b, "Label27"),
        fixedText("Номер на документа,  по който се плаща", 2490, 4350, f675, "Label23"),
        fixedText("Дата(ддммгггг) на документа", 7830, 4350, f675, "Label24"),
        fixedText("Период, за който се отнася плащането", 2190, 4830, f675, "Label28"),
        fixedText("От дата (ддммгггг)", 2190, 5040, f825, "Label29"),
        fixedText("До дата (ддммгггг)", 6240, 5040, f825, "Label30"),
        fixedText("Задължено лице - наименование на юридическото лице или трите имена на "
                  "физическото лице",
                  2130, 5250, f675, "Label37"),
        fixedText("Чуждестранно лице", 8430, 5250, f675, "Label32(1)"),
        fixedText("по смисъла на", 8610, 5370, f675, "Label35"),
        fixedText("Валутния закон", 8580, 5490, f675, "Label34(1)"),
        fixedText("БУЛСТАТ на задълженото лице", 2160, 5700, f675, "Label39"),
        fixedText("ЕГН на задълженото лице", 5700, 5700, f675, "labelegn"),
        fixedText("ЛНЧ на задълженото лице", 7800, 5700, f675, "Label41"),
        fixedText("Наредител - наименование на юридическото лице или трите имена на "
                  "физическото лице",
                  2160, 6150, f675, "Label36"),
        fixedText("IBAN на наредителя", 2160, 6600, f675, "Label8"),
        fixedText("BIC на банката на наредителя", 7740, 6600, f675, "Label9"),
        sizedText("Label26", "Платежна система", 2160, 7020, 2055, 255, f675),
        fixedText("Такси", 5820, 7020, f675, "Label40"),
        fixedText("Вид плащане", 8490, 7020, f675, "Label44"),
        fixedText("Дата на изпълнение", 6420, 7050, f675, "Label43"),
        fixedText("Счетоводител", 2160, 7470, f675, "Label25"),
        sizedText("Label31", "Касиер", 5970, 7470, 855, 255, f675),

        label("DoBanka", 2700, 60, 3465, 225, f9b),
        label("RegNo", 6360, 60, 3375, 225, f9b),
        label("Clon", 2700, 360, 3465, 225, f9b),
        autoLabel("pDate", 7995, 420, 0, 0, f825b),
        label("Adress", 2700, 660, 3465, 225, f9b),
        // Ends clear of the rule at 8370 that closes the payee's cell.
        label("Poluchatel", 2130, 1320, 6210, 195, f9b),
        shadeable(autoLabel("IBANp", 2220, 1740, 0, 0, f975b)),
        shadeable(autoLabel("BICp", 7860, 1740, 0, 0, f975b)),
        label("Bankap", 2100, 2130, 5535, 255, f9b),
        // The payment types stand centred in their boxes (Shape1, Shape18): a six-digit code
        // spaced out is wider than the room right of the form's left edge for them.
        autoLabel("PayTypep", 8010, 2160, 1725, 0, f975b, AutoSize::KeepCentre),
        shadeable(label("lv", 7320, 2580, 2265, 345, sans(12, true), Align::Right)),
        shadeable(autoLabel("valuta", 6660, 2670, 0, 0, f9b)),
        label("dumi", 3090, 2940, 6585, 495, f825b),
        label("osnovanie", 2160, 3630, 7455, 255, f9b),
        label("poiasnenia", 2130, 4110, 7455, 255, f825b),
        autoLabel("VidDoc", 2220, 4560, 0, 0, f975b),
        // Clear of the rule at 2460 that parts it from the kind of document, as in the lower
        // copy.
        label("DocNum", 2490, 4560, 5205, 255, f825b),
        autoLabel("DD1", 7890, 4560, 0, 0, f975b),
        autoLabel("DD2", 8130, 4560, 0, 0, f975b),
        autoLabel("DM1", 8370, 4560, 0, 0, f975b),
        autoLabel("DM2", 8610, 4560, 0, 0, f975b),
        autoLabel("DG1", 8820, 4560, 0, 0, f975b),
        autoLabel("DG2", 9060, 4560, 0, 0, f975b),
        autoLabel("DG3", 9330, 4560, 0, 0, f975b),
        autoLabel("DG4", 9540, 4560, 0, 0, f975b),
        autoLabel("otD1", 3810, 5010, 0, 0, f975b),
        autoLabel("otD2", 4050, 5010, 0, 0, f975b),
        autoLabel("otM1", 4290, 5010, 0, 0, f975b),
        autoLabel("otM2", 4530, 5010, 0, 0, f975b),
        autoLabel("otG1", 4770, 5010, 0, 0, f975b),
        autoLabel("otG2", 5010, 5010, 0, 0, f975b),
        autoLabel("otG3", 5250, 5010, 0, 0, f975b),
        autoLabel("otG4", 5460, 5010, 0, 0, f975b),
        autoLabel("doD1", 7890, 5010, 0, 0, f975b),
        autoLabel("doD2", 8130, 5010, 0, 0, f975b),
        autoLabel("doM1", 8370, 5010, 0, 0, f975b),
        autoLabel("doM2", 8610, 5010, 0, 0, f975b),
        autoLabel("doG1", 8850, 5010, 0, 0, f975b),
        autoLabel("doG2", 9090, 5010, 0, 0, f975b),
        autoLabel("doG3", 9330, 5010, 0, 0, f975b),
        autoLabel("doG4", 9570, 5010, 0, 0, f975b),
        label("uridic", 2130, 5460, 6045, 255, f825b),
        autoLabel("bulstat", 2250, 5880, 0, 0, f975b),
        autoLabel("egn", 5730, 5880, 0, 0, f975b),
        autoLabel("LNC", 7770, 5880, 0, 0, f975b),
        label("Nareditel", 2130, 6330, 7515, 195, f825b),
        shadeable(autoLabel("IBANn", 2310, 6780, 0, 0, f975b)),
        shadeable(autoLabel("BICn", 7890, 6780, 0, 0, f975b)),
        autoLabel("PaySystem", 2190, 7200, 0, 0, f975b),
        autoLabel("tax", 5970, 7230, 0, 0, f825),
        autoLabel("PayTypen", 8370, 7230, 1365, 0, f975b, AutoSize::KeepCentre),
        autoLabel("di1", 6450, 7260, 0, 0, f975b),
        autoLabel("di2", 6690, 7260, 0, 0, f975b),
        autoLabel("mi1", 6930, 7260, 0, 0, f975b),
        autoLabel("mi2", 7170, 7260, 0, 0, f975b),
        autoLabel("gi3", 7410, 7260, 0, 0, f975b),
        autoLabel("gi4", 7650, 7260, 0, 0, f975b),

        amountCells("SumNul", 7290, 2580, 2415, 315, {240, 510, 780, 1050, 1320, 1590, 2130}, 150,
                    1860),
    };

    // This pass runs before the list is handed over, so the colour and the right limit set here
    // belong to the elements that PrintPlnB takes for both copies. An element gets the green
    // through its shadeable flag, not through its name.
    for (Element& e : rows) {
        if (e.shadeable) {
            e.backColor = ui::bgrColor(plnbShade);
        }
        // A BIC of eleven characters spaced out runs past its shaded box, a payment type of
        // ten past its box: they are set smaller rather than printed over the box's right edge.
        if (e.name == QLatin1String("BICp") || e.name == QLatin1String("BICn") ||
            e.name == QLatin1String("PayTypep") || e.name == QLatin1String("PayTypen")) {
            // 9735 is the right edge shared by the outer frame (2040 + 7695) and by the boxes of
            // these four labels, for example Shape4 (7650 + 2085) and Shape18 (8370 + 1365). One
            // form pixel less keeps the text off the line itself. BICp starts at 7860, which
            // leaves it 1875 twips less that pixel. If the frame's width changes, this number must
            // follow.
            e.fitRight = 9735 - twipsPerFormPixel;
        }
    }
    return rows;
}

} // namespace

// Each call builds a new layout and returns it by value, so a caller may change its own without
// touching another. No order data is read here: the texts come from the fill table that PlnBPrint
// pairs with this layout.
PrintLayout PrintPlnB() {
    PrintLayout layout;
    layout.width = formWidth;
    layout.orientation = QPageLayout::Portrait;
    // The form is described once. A change in upperCopy therefore shows in both copies, except
    // where a correction below sets its own value.
    layout.upper = upperCopy();
    // The whole copy moves 0 across and 8250 down. A named entry gives, in order, its own shift
    // across, its own shift down and its own height, and an empty value keeps the general one.
    // Shape2 moves 8230, so its top is 1170 + 8230 = 9400 instead of 9420, and its height is 6750
    // instead of 6740. The label lv keeps the offset but becomes 315 high, the height of the
    // amount cells. The shifts down replace 8250 and are not added to it.
    layout.lowerCopy = CopyPlacement{
        0,
        lowerCopyOffset,
        {
            {QStringLiteral("dumi"), -30, {}, {}, {}},
            {QStringLiteral("Label33"), -30, {}, {}, {}},
            {QStringLiteral("Label34"), -30, {}, {}, {}},
            {QStringLiteral("Label11"), 30, {}, {}, {}},
            {QStringLiteral("Label23"), 30, {}, {}, {}},
            {QStringLiteral("Label35"), 30, {}, {}, {}},
            {QStringLiteral("Label34(1)"), {}, 8265, {}, {}},
            {QStringLiteral("Shape2"), {}, 8230, 6750, {}},
            {QStringLiteral("Shape6"), {}, 8255, {}, {}},
            {QStringLiteral("lv"), {}, {}, 315, {}},
        },
    };
    // The rule right of the payee's name reaches 30 twips higher in the lower copy than the
    // offset gives, and a placement moves both ends of a rule alike: both copies of it are
    // drawn with the page.
    Element line39upper = vRule(8370, 1170, 1560, "Line39");
    // The lower rule also stands 30 twips further right, at 8400. Its bottom follows the offset
    // exactly, 1560 + 8250 = 9810; only its top, 9390 instead of 9420, departs from it.
    Element line39lower = vRule(8370 + 30, 9390, 9810, "Line39");
    // These are drawn once and get no offset, so their positions are those of the page. The dashed
    // line at 8200 falls between the upper frame's bottom at 7910 and the lower copy's first
    // labels at 8310; its length of 15 steps of 720, 10800 twips, runs a little past the form's
    // width.
    layout.pageElements = {line39upper, line39lower, dashedLine(8200, 0, 15 * 720, 720, 720)};
    return layout;
}

} // namespace tandril::documents
