/*
 * Describes the printed page of the four-payment budget order as a list of elements placed in
 * twips. PrintPlnB4 joins the frames, the rules, the captions and the value labels, in that order,
 * into the layout's upper copy, and PlnB4Page adds the height and makes a page of it. Whatever
 * repeats from payment to payment is produced by loops over the band table, while the rest stands
 * as literal coordinates. The value labels carry names but no values: PlnB4Element and
 * PlnB4DigitName build the names of the repeated ones, and code that fills the page has to ask for
 * exactly the same strings.
 */
#include "documents/budget_transfer4/plnb4_print_layout.h"

#include "platform/gui/colors.h"

#include <array>

namespace tandril::documents {

using namespace print;

namespace {

// Both sizes are in twips, 1440 to the inch: 10005 is about 6.95 inches and 16500 about 11.46. The
// width goes into the layout, the height is handed to makePage.
constexpr int formWidth = 10005;
constexpr int formHeight = 16500;

// The frame's inner edges: every band rule runs from the left one to the right one.
constexpr int frameLeft = 1980;
// The frame's right-hand vertical rule is drawn at 9675, 15 twips beyond this, while the left-hand
// one stands exactly at frameLeft.
constexpr int frameRight = 9660;

Element shadedBox(const QString& name, int left, int top, int width, int height) {
    return frameBox(name, left, top, width, height, true);
}

// For value labels that lie on a shaded box, such as IBANp on Shape3 or lv(0) on Shape5(0).
Element shadedLabel(Element e) {
    return shadeable(std::move(e));
}

// Auto-size texts that are centred keep the centre of their cell; their box is stored around
// that centre.
Element centredAuto(const QString& name, int left, int top, int cellCentre, int height,
                    const FontSpec& font) {
    // The width is twice the distance from the left edge to the centre, so the stored box is
    // symmetrical about the centre: pDate, with left 7965 and centre 8010, gets width 90 and spans
    // 7965 to 8055. The left edge must therefore lie left of the centre, or the width becomes zero
    // or negative.
    return autoLabel(name, left, top, 2 * (cellCentre - left), height, font, AutoSize::KeepCentre);
}

// A code spaced out in its box may be wider than the box (an eleven-character BIC): it is set
// smaller rather than run over the box's right edge.
Element fitInto(Element e, int boxLeft, int boxWidth) {
    // The limit is one form pixel inside the box. Both BIC boxes end at 7590 + 2085 = 9675, which
    // is also the frame's right rule, so the pixel keeps the text off that line.
    e.fitRight = boxLeft + boxWidth - twipsPerFormPixel;
    return e;
}

// Applied to a single rule, the one at 14460 under the signatures; the other rules keep the colour
// hRule and vRule give them.
Element black(Element e) {
    e.foreColor = Qt::black;
    return e;
}

// Where the rows of each payment band lie. The bands differ by a few twips here and there, as
// the bank's form does.
struct Band {
    // The vertical positions here are measured from the top of the page, not from the band, so
    // moving a band means changing each of them.
    int top;          // the rule above the number row
    // The rows of a band follow from these rules: in the first one the number row is 4260 to 4770
    // (top + 510), the reason 4770 to 5190, the explanations 5190 to 5640 and the document row
    // 5640 to 6090.
    int basisRule;    // between the reason and the further explanations
    int docRow;       // the rule above the document row
    // Equal to the top of the next band (6090, 7980, 9870). The two share one rule, so a change
    // here must be made there as well.
    int end;          // the rule below the band
    int payTypeBox;   // left of the shaded payment-type box
    // The box and its width add up to 7170 in each band (5460 + 1710, 5490 + 1680), where the
    // amount box begins.
    int payTypeWidth; // its width
    int numberTop;    // the band's number
    int payTypeLeft;  // the payment-type value
    int payTypeTop;   //
    int amountLeft;   // the amount value
    int amountTop;    //
    int reasonTop;    // osnovanie
    int explainTop;   // poiasnenia
    int kindLeft;     // VidDoc1 to VidDoc4
    int docNumLeft;   // DocNum
    // The left edge and the width add up to 4635 in each band, 15 twips short of the rule at 4650
    // that opens the first date.
    int docNumWidth;  //
    int docNumHeight; //
    int docTop;       // VidDoc and DocNum
    int digitTop;     // the date digits
};

// The values are matched to the fields of Band by position alone. All are plain ints, so a swapped
// pair or a field inserted in the middle of Band still compiles and only shows as misplaced print.
constexpr std::array<Band, 4> bands{{
    {4260, 5190, 5640, 6090, 5460, 1710, 4380, 5640, 4500, 7290, 4440, 4920, 5340, 2160, 2460, 2175,
     225, 5880, 5850},
    {6090, 7020, 7500, 7980, 5490, 1680, 6180, 5670, 6330, 7290, 6270, 6750, 7230, 2160, 2490, 2145,
     255, 7740, 7740},
    {7980, 8940, 9420, 9870, 5490, 1680, 8070, 5670, 8220, 7260, 8160, 8640, 9120, 2130, 2490, 2145,
     255, 9630, 9630},
    {9870, 10800, 11310, 11760, 5490, 1680, 9960, 5670, 10110, 7230, 10050, 10560, 11010, 2130,
     2490, 2145, 255, 11520, 11520},
}};

// The cells of the document row: the kind, the number, then three dates of eight cells at a
// 210-twip pitch (document date, from-date, to-date).
constexpr int kindCellRight = 2400;
// The groups adjoin without a gap, since eight cells of 210 make 1680: 4650 + 1680 = 6330 and 6330
// + 1680 = 8010. Changing the pitch or one of the left edges breaks that unless the others follow.
constexpr std::array<int, 3> dateGroupLeft{4650, 6330, 8010};
constexpr int digitPitch = 210;
constexpr int digitsPerDate = 8;

// The row is the date (document, from, to) and the column the part (day, month, year);
// PlnB4DigitName adds the digit's number.
const char* const datePrefixes[3][3] = {
    {"DD", "DM", "DG"}, {"otD", "otM", "otG"}, {"doD", "doM", "doG"}};

// Takes the rows by value and moves the elements out of that copy, so a braced list or the result
// of boxes() can be passed directly and nothing of the caller's is emptied.
void append(std::vector<Element>& to, std::vector<Element> rows) {
    to.insert(to.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

std::vector<Element> boxes() {
    std::vector<Element> rows = {
        frameBox(PlnB4Element("Shape1", 0), 7950, 2910, 1725, 420),
    };
    // Element 0 of Shape1 is the unshaded payment-type box in the payee's part, so the band of
    // payment k + 1 gets element k + 1. The height of 510 reaches exactly to the rule below the
    // number row.
    for (int k = 0; k < 4; ++k) {
        const Band& b = bands[k];
        rows.push_back(
            shadedBox(PlnB4Element("Shape1", k + 1), b.payTypeBox, b.top, b.payTypeWidth, 510));
    }
    append(rows, {
                     shadedBox("Shape2", 1980, 13950, 7695, 525),
                     shadedBox("Shape3", 1980, 2490, 5085, 420),
                     shadedBox("Shape4", 7590, 2490, 2085, 420),
                     shadedBox(PlnB4Element("Shape5", 0), 6420, 3330, 3255, 510),
                 });
    // Shape5 is numbered the same way, with element 0 around the currency and the total. The
    // amount boxes run from 7170 to 9675, the frame's right rule.
    for (int k = 0; k < 4; ++k) {
        rows.push_back(shadedBox(PlnB4Element("Shape5", k + 1), 7170, bands[k].top, 2505, 510));
    }
    append(rows, {
                     shadedBox("Shape8", 1980, 13080, 5085, 420),
                     shadedBox("Shape13", 7590, 13080, 2085, 420),
                     frameBox("Shape9", 1980, 13500, 5775, 450),
                     frameBox("Shape10", 1980, 12210, 3105, 450),
                     frameBox("Shape12", 5550, 12210, 4125, 450),
                     frameBox("Shape18", 8310, 13500, 1365, 450),
                 });
    return rows;
}

// vRule takes its x first and then the two y ends; hRule takes its y first and then the two x
// ends.
std::vector<Element> rules() {
    std::vector<Element> rows = {
        // The frame.
        vRule(1980, 2070, 15270),
        vRule(9675, 2070, 15270),
        hRule(2070, 1980, 9660),
        black(hRule(14460, 1980, 9670)),
        hRule(15270, 1980, 9690),
        // Header.
        hRule(1230, 2370, 6090),
        hRule(1545, 2550, 6090),
        hRule(1830, 2550, 6090),
        hRule(1230, 6330, 9690),
        hRule(1545, 6330, 9690),
        hRule(1830, 6330, 9690),
        // Payee, titles and total.
        vRule(8310, 2070, 2490),
        hRule(2490, 7050, 7590),
        hRule(2910, 7050, 7590),
        hRule(3330, 1980, 6450),
        hRule(3840, 1980, 6420),
        vRule(7200, 3330, 3840),
        hRule(bands[0].top, frameLeft, frameRight),
    };
    // Each band draws its lower rule but not its upper one, which is why the rule at bands[0].top
    // is drawn before the loop. The rule below the number row stops at 5490, where the borders of
    // the shaded boxes carry the line on. The rule at 8010 starts 150 lower than its neighbours
    // because the period caption spans both period dates above it.
    for (const Band& b : bands) {
        append(rows, {
                         vRule(2250, b.top, b.top + 510),
                         hRule(b.top + 510, frameLeft, 5490),
                         hRule(b.basisRule, frameLeft, frameRight),
                         hRule(b.docRow, frameLeft, frameRight),
                         hRule(b.end, frameLeft, frameRight),
                         vRule(kindCellRight, b.docRow, b.end),
                         vRule(dateGroupLeft[0], b.docRow, b.end),
                         vRule(dateGroupLeft[1], b.docRow, b.end),
                         vRule(dateGroupLeft[2], b.docRow + 150, b.end),
                     });
        // Ticks between the digit cells: taller between day, month and year.
        for (int left : dateGroupLeft) {
            // Starts at 1 because the group's left edge already has a full rule. The ticks rise
            // from the band's end: in the first band, i = 2 of the document date stands at x =
            // 4650 + 420 = 5070 and runs from 5850 to 6090, and i = 3 only from 5940.
            for (int i = 1; i < digitsPerDate; ++i) {
                const int height = (i == 2 || i == 4) ? 240 : 150;
                rows.push_back(vRule(left + i * digitPitch, b.end - height, b.end));
            }
        }
    }
    // In the execution row, the ticks from 6540 to 7500 divide the space after the rule at 6300
    // into six cells at a 240-twip pitch. The labels di1 to gi4 in values() begin 90 twips into
    // these cells (6390, 6630 and so on), so ticks and labels must move together.
    append(rows, {
                     // Obligated person.
                     vRule(8310, 11760, 12210),
                     hRule(12210, 5070, 5580),
                     hRule(12660, 5070, 5580),
                     vRule(7590, 12210, 12640),
                     // Orderer.
                     hRule(13080, 7050, 7590),
                     // Execution row.
                     vRule(5580, 13500, 13950),
                     vRule(6300, 13500, 13950),
                     vRule(6540, 13770, 13930),
                     vRule(6780, 13770, 13930),
                     vRule(7020, 13770, 13930),
                     vRule(7260, 13770, 13930),
                     vRule(7500, 13770, 13930),
                     hRule(13950, 7740, 8310),
                     // Signatures.
                     vRule(5820, 13950, 14460),
                 });
    return rows;
}

std::vector<Element> captions() {
    // The names give the point size without its decimal point, and a final b means bold: f675b is
    // 6.75 points bold.
    const FontSpec f6 = sans(6);
    const FontSpec f6b = sans(6, true);
    const FontSpec f675 = sans(6.75);
    const FontSpec f675b = sans(6.75, true);
    const FontSpec f825 = sans(8.25);

    std::vector<Element> rows = {
        fixedText("До", 1980, 1020, f825),
        fixedText("Клон", 1980, 1350, f825),
        fixedText("Адрес", 1980, 1650, f825),
        fixedText("Уникален регистрационен номер", 7110, 1230, f6),
        fixedText("Дата на представяне", 7410, 1560, f6),
        fixedText("Подписи на  наредителя", 7290, 1830, f6),
        fixedText("Платете на - име на получателя", 2130, 2070, f675),
        fixedText("Чуждестранно лице", 8370, 2070, f675),
        fixedText("по смисъла на", 8580, 2175, f675),
        fixedText("Валутния закон", 8520, 2295, f675),
        fixedText("IBAN на получателя:", 2130, 2520, f6),
        fixedText("BIC на банката  на получателя", 7650, 2490, f6),
        fixedText("При банка - банка, име", 2130, 2910, f6),
        fixedText("Вид плащане", 8100, 2895, f675),
        fixedText("ПРЕВОДНО НАРЕЖДАНЕ / ВНОСНА БЕЛЕЖКА", 2070, 3360,
                  fontOf("Arial Black", 8.25, true)),
        fixedText("ЗА ПЛАЩАНЕ ОТ / КЪМ БЮДЖЕТА", 2820, 3600, fontOf("Arial Black", 6.75, true)),
        fixedText("Вид валута", 6450, 3330, f675),
        fixedText("Сума", 7290, 3330, f675),
        fixedText("Сума с думи", 2070, 3840, f675),
    };
    // Unlike the values, the captions have no coordinates of their own in the band table: they sit
    // at fixed distances from the band's top and document row, and so follow when those move.
    for (int k = 0; k < 4; ++k) {
        const Band& b = bands[k];
        // The band's number, centred in its cell between the frame and the rule at 2250.
        Element number = label({}, 2040, b.numberTop, 150, 345, sans(14.25), Align::Centre);
        // label() takes no text, so the number is set on the finished element. Its box centres on
        // 2040 + 75 = 2115, halfway between the rules at 1980 and 2250.
        number.text = QString::number(k + 1);
        rows.push_back(number);
        append(rows, {
                         fixedText("Вид  плащане***", 5640, b.top, f675),
                         fixedText("Сума", 7320, b.top - 15, f675),
                         fixedText("Основание за плащане", 2100, b.top + 495, f675),
                         fixedText("Още пояснения", 2100, b.top + 930, f675),
                         fixedText("Вид*", 2070, b.docRow + 30, f6b),
                         fixedText("Номер на документа", 2500, b.docRow + 30, f6),
                         fixedText("Дата  на документа", 4950, b.docRow, f6),
                         fixedText("Период, за който се отнася плащането", 6880, b.docRow, f6),
                         fixedText("от дата", 6390, b.docRow + 90, f6),
                         fixedText("до дата", 9150, b.docRow + 90, f6),
                     });
    }
    // Two of these captions, labelegn and labelN, are given a name, so they can be looked up like
    // value labels; renaming them would break such a lookup. The list of document kinds is one
    // sentence split over two texts, at 14490 and 14640, and has to be edited as a whole.
    append(rows,
           {
               fixedText("Задължено лице - наименование на юридическото лице/трите имена на "
                         "физическото лице",
                         2040, 11760, f675),
               fixedText("Чуждестранно лице", 8370, 11760, f675),
               fixedText("по смисъла на", 8550, 11895, f675),
               fixedText("Валутния закон", 8520, 12015, f675),
               fixedText("БУЛСТАТ на задълженото лице", 2100, 12210, f675),
               fixedText("ЕГН на задълженото лице", 5640, 12210, f675, "labelegn"),
               fixedText("ЛНЧ на задълженото лице", 7740, 12210, f675),
               fixedText("Наименование/име на наредителя/вносителя", 2130, 12630, f675, "labelN"),
               fixedText("IBAN на наредителя", 2100, 13080, f675),
               fixedText("BIC на банката на наредителя", 7680, 13080, f675),
               fixedText("Платежна система", 2100, 13500, f675),
               fixedText("Такси**", 5670, 13530, f675),
               fixedText("Дата на изпълнение", 6360, 13500, f675),
               fixedText("Вид плащане***", 8430, 13500, f675),
               fixedText("Счетоводител", 2100, 13950, f675),
               fixedText("Касиер", 5910, 13950, f675),
               fixedText("*Вид документ:", 2070, 14490, f675b),
               fixedText("1-декларация;2-ревизионен акт;3-наказателно постановление;4-авансова "
                         "вноска;5-партиден",
                         3270, 14490, f675),
               fixedText("номер на имот;6-постановление за принудително събиране;9-други.", 3270,
                         14640, f675),
               fixedText("**Такси:", 2070, 14790, f675b),
               fixedText("- 1- за сметка на наредителя; 2- споделени(стандарт за местни "
                         "преводи); 3- за сметка на получателя.",
                         2760, 14790, f675),
               fixedText("***Вид плащане", 2070, 14940, f675b),
               fixedText("- попълва се за сметки на администратори на приходи и на Централния "
                         "бюджет",
                         3480, 14940, f675),
           });
    return rows;
}

// Longer texts such as names and addresses get a label with a fixed box. Codes and single digits
// mostly use auto-size labels, whose stored width of 60 or 75 twips is not the room the text has
// on the form.
std::vector<Element> values() {
    const FontSpec f825b = sans(8.25, true);
    const FontSpec f9b = sans(9, true);
    const FontSpec f975b = sans(9.75, true);
    const FontSpec f12b = sans(12, true);

    std::vector<Element> rows = {
        label("DoBanka", 2610, 990, 3465, 225, f9b),
        label("Clon", 2670, 1290, 3465, 225, f9b),
        label("Adress", 2670, 1590, 3465, 225, f9b),
        label("RegNo", 6330, 990, 3375, 225, f9b),
        centredAuto("pDate", 7965, 1350, 8010, 195, f825b),
        // Ends clear of the rule at 8310 that closes the payee's cell.
        label("Poluchatel", 2100, 2250, 6180, 195, f9b),
        shadedLabel(autoLabel("IBANp", 2220, 2670, 60, 240, f975b)),
        shadedLabel(fitInto(autoLabel("BICp", 7770, 2640, 60, 240, f975b), 7590, 2085)),
        label("Bankap", 2100, 3090, 5805, 255, f9b),
        autoLabel("PayTypep", 8100, 3090, 60, 240, f975b),
        shadedLabel(autoLabel("valuta", 6570, 3540, 75, 225, f9b)),
        shadedLabel(label(PlnB4Element("lv", 0), 7290, 3510, 2265, 315, f12b, Align::Right)),
        label("dumi", 2970, 3870, 6645, 375, f825b),
    };
    // The sets are numbered differently, and the filling code depends on it. Payment 3 (k = 2) has
    // its amount in lv(3), because lv(0) is the total, its reason in osnovanie(2), and its
    // document kind in VidDoc3, a plain name without an element.
    for (int k = 0; k < 4; ++k) {
        const Band& b = bands[k];
        append(rows, {
                         autoLabel(PlnB4Element("PayTypep1", k), b.payTypeLeft, b.payTypeTop, 60,
                                   240, f975b),
                         shadedLabel(label(PlnB4Element("lv", k + 1), b.amountLeft, b.amountTop,
                                           2265, 315, f12b, Align::Right)),
                         label(PlnB4Element("osnovanie", k), 2070, b.reasonTop, 7500, 255, f9b),
                         label(PlnB4Element("poiasnenia", k), 2070, b.explainTop, 7545, 255, f825b),
                         centredAuto(QStringLiteral("VidDoc%1").arg(k + 1), b.kindLeft, b.docTop,
                                     (frameLeft + kindCellRight) / 2, 195, f825b),
                         label(PlnB4Element("DocNum", k), b.docNumLeft, b.docTop, b.docNumWidth,
                               b.docNumHeight, f825b),
                     });
        for (int group = 0; group < 3; ++group) {
            for (int digit = 0; digit < digitsPerDate; ++digit) {
                // For the third digit (digit 2) of the from-date in the second band, the cell
                // starts at 6330 + 2 * 210 = 6750. The label otM1(1) then begins at 6840 and is
                // centred on 6855, the middle of the cell.
                const int cell = dateGroupLeft[group] + digit * digitPitch;
                rows.push_back(centredAuto(PlnB4Element(PlnB4DigitName(group, digit), k), cell + 90,
                                           b.digitTop, cell + digitPitch / 2, 240, f975b));
            }
        }
    }
    // The part below the bands occurs once, so these labels have plain names. The fee is centred
    // on (5580 + 6300) / 2 = 5940, and BICn is held to the same right edge as BICp.
    append(rows,
           {
               label("uridic", 2010, 11970, 6195, 255, f825b),
               autoLabel("bulstat", 2190, 12390, 60, 240, f975b),
               autoLabel("egn", 5670, 12390, 60, 240, f975b),
               autoLabel("LNC", 7710, 12390, 60, 240, f975b),
               label("Nareditel", 2100, 12810, 7515, 195, f825b),
               shadedLabel(autoLabel("IBANn", 2250, 13260, 60, 240, f975b)),
               shadedLabel(fitInto(autoLabel("BICn", 7770, 13260, 60, 240, f975b), 7590, 2085)),
               autoLabel("PaySystem", 2130, 13650, 60, 240, f975b),
               // The fee cell lies between the rules at 5580 and 6300.
               centredAuto("tax", 5910, 13710, 5940, 195, sans(8.25)),
               autoLabel("di1", 6390, 13710, 60, 240, f975b),
               autoLabel("di2", 6630, 13710, 60, 240, f975b),
               autoLabel("mi1", 6870, 13710, 60, 240, f975b),
               autoLabel("mi2", 7110, 13710, 60, 240, f975b),
               autoLabel("gi3", 7350, 13710, 60, 240, f975b),
               autoLabel("gi4", 7590, 13710, 60, 240, f975b),
               autoLabel("PayTypen", 8460, 13710, 60, 240, f975b),
           });
    return rows;
}

} // namespace

// The two arg() calls run one after the other, so a name that itself contained a marker such as %1
// would be filled in wrongly. The element is not checked against the size of the set.
QString PlnB4Element(const QString& name, int element) {
    return QStringLiteral("%1(%2)").arg(name).arg(element);
}

// Both arguments index arrays unchecked: the group must be 0 to 2 and the digit 0 to 7.
QString PlnB4DigitName(int group, int digit) {
    // The count restarts with each part of the date. Group 2, digit 5 falls in the year (part 2)
    // and takes the suffix 2, which gives doG2.
    static const char* const suffixes[digitsPerDate] = {"1", "2", "1", "2", "1", "2", "3", "4"};
    const int part = digit < 2 ? 0 : (digit < 4 ? 1 : 2);
    return QLatin1String(datePrefixes[group][part]) + QLatin1String(suffixes[digit]);
}

// Builds the whole layout anew at each call and returns it by value, so a caller may change its
// copy without affecting later prints.
PrintLayout PrintPlnB4() {
    PrintLayout layout;
    layout.width = formWidth;
    layout.orientation = QPageLayout::Portrait;
    layout.oneCopy = true;
    // This form is shaded light green, not in the colour of the other orders.
    layout.shade = ui::bgrColor(0x00C0FFC0);
    // The boxes go in first, so every shaded area precedes in the list the rules, captions and
    // values that lie on it.
    layout.upper = boxes();
    append(layout.upper, rules());
    append(layout.upper, captions());
    append(layout.upper, values());
    return layout;
}

PrintPage PlnB4Page() {
    // The layout built above is given a width but no height, so the height is passed beside it.
    return makePage(PrintPlnB4(), formHeight);
}

} // namespace tandril::documents
