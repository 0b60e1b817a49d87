/*
 * Builds the one-page bilingual form as a flat list of positioned elements: frames and white
 * boxes, rules, printed captions, empty fields to be filled, tick boxes and a strip for a
 * handwritten amount. The order of the list is the order of stacking, so an element added later
 * lies over the earlier ones. Small helpers give the shared look, rows() puts the whole form
 * together and PrintPlnM wraps it into a sheet. Fields carry no values here; they are found later
 * by name, which makes the names part of the contract with the fill table.
 */
#include "documents/foreign_currency/plnm_print_layout.h"

#include "documents/foreign_currency/form_print_rows.h"

namespace tandril::documents {

using namespace print;

namespace {

// The form is drawn in black, not in the dark grey of the domestic orders.
Element black(Element e) {
    // A box shows its colour in its border, while rules and texts show it in their foreground, so
    // each kind needs a different member set.
    if (e.kind == ElementKind::Box) {
        e.borderColor = Qt::black;
    } else {
        e.foreColor = Qt::black;
    }
    return e;
}

Element outline(const QString& name, int left, int top, int width, int height) {
    return black(frameBox(name, left, top, width, height));
}

Element whiteBox(const QString& name, int left, int top, int width, int height) {
    // The white back makes the box opaque: it covers what was added before it, unlike a bare
    // outline, which lets the form show through.
    return whiteBack(outline(name, left, top, width, height));
}

Element line(int x1, int y1, int x2, int y2) {
    return black(rule(x1, y1, x2, y2));
}

// A row of bordered cells, each with its one character centred: a white box under a
// transparent label.
void addCells(std::vector<Element>& out, std::initializer_list<std::pair<const char*, int>> cells,
              int top, const FontSpec& font, const QString& caption = {}) {
    // Callers step their cells by 300, as in 9660, 9960, 10260, while a cell is 315 wide.
    // Neighbours therefore overlap by 15 and share one border line instead of showing two side by
    // side. Keep the step below the side when cells are moved.
    constexpr int side = 315;
    for (const auto& [name, left] : cells) {
        const QString label = QString::fromLatin1(name);
        // The box gets the suffix Cell so that the plain name belongs to the label alone and a
        // fill row reaches the text, not the frame.
        out.push_back(whiteBox(label + QStringLiteral("Cell"), left, top, side, side));
        // Pushed after its box, or the white back would cover the character. The print:: qualifier
        // is needed because the local string named label hides the function.
        out.push_back(print::label(label, left, top, side, side, font, Align::Centre));
        // back() is the label just added, not its box, so this line has to follow the second push
        // directly.
        out.back().caption = caption;
    }
}

// An eleven-character BIC spaced out is wider than its box: it is set smaller rather than run
// over the box's right edge.
Element fitBefore(Element e, int boxRight) {
    // The limit is one form pixel inside the box, which keeps the last character off the border.
    // For the payee bank's BIC the box ends at 8280 + 2055 = 10335, and the text must end one
    // pixel before that.
    e.fitRight = boxRight - twipsPerFormPixel;
    return e;
}

// A check box on white; `captionLeft` puts the caption left of the square.
Element tickBox(const QString& name, const QString& caption, int left, int top, int width,
                int height, bool captionLeft = false) {
    Element e = whiteBack(checkBox(name, caption, left, top, width, height, sans(8.25)));
    if (captionLeft) {
        e.align = Align::Right;
    }
    return e;
}

// Groups are appended from the bottom layer to the top one: boxes, rules, captions, fields, then
// tick boxes and the amount strip. Moving a group changes what covers what, even when no
// coordinate changes.
std::vector<Element> rows() {
    const FontSpec f6 = sans(6);
    const FontSpec f675 = sans(6.75);
    const FontSpec f825 = sans(8.25);
    const FontSpec f825b = sans(8.25, true);
    const FontSpec f9b = sans(9, true);
    const FontSpec f975b = sans(9.75, true);
    const FontSpec f12b = sans(12, true);
    const FontSpec times675 = fontOf(QStringLiteral("Times New Roman"), 6.75);
    const FontSpec times825 = fontOf(QStringLiteral("Times New Roman"), 8.25);
    const FontSpec black825 = fontOf(QStringLiteral("Arial Black"), 8.25, true);
    const FontSpec black9 = fontOf(QStringLiteral("Arial Black"), 9, true);

    // The white boxes lie beneath every rule and text.
    std::vector<Element> out = {
        outline(QStringLiteral("MainBox"), 960, 1890, 10035, 8895),
        outline(QStringLiteral("StatisticsBox"), 960, 11310, 10035, 3345),
        whiteBox(QStringLiteral("IBANpBox"), 960, 2970, 6315, 660),
        whiteBox(QStringLiteral("BICpBox"), 8280, 2970, 2055, 660),
        whiteBox(QStringLiteral("AmountBox"), 6450, 5430, 4545, 750),
        whiteBox(QStringLiteral("IBANnBox"), 960, 9240, 6315, 660),
        whiteBox(QStringLiteral("BICnBox"), 9000, 9240, 1995, 660),
        bankEmblem(1020, 450, 495),

        line(2340, 1320, 7080, 1320),
        line(2370, 1740, 7080, 1740),
        line(7350, 870, 10710, 870),
        line(7380, 1320, 10710, 1320),
        line(7350, 1740, 10710, 1740),
    };
    // Rules across the whole form. They end at 10980, just inside the right border of MainBox at
    // 960 + 10035 = 10995.
    for (int y : {2460, 4260, 4860, 6900, 7500, 8100, 8670}) {
        out.push_back(line(960, y, 10980, y));
    }
    // Shorter rules that carry the edges of the white boxes on across the form. The IBAN box of
    // the payer ends at 960 + 6315 = 7275 and the BIC box starts at 9000, so the rules at 9240 and
    // 9900 run from 7260 to 9000, along the top and the bottom (9240 + 660) of both. The upright
    // rule at 7290 divides AmountBox into currency and amount. Moving a box means moving its rules
    // as well.
    for (const Element& e : {
             line(7260, 2970, 10980, 2970),
             line(7230, 3630, 10980, 3630),
             line(960, 5430, 6480, 5430),
             line(960, 6180, 6450, 6180),
             line(7260, 9240, 9000, 9240),
             line(7260, 9900, 9000, 9900),
             line(7290, 5430, 7290, 6180),
         }) {
        out.push_back(e);
    }
    // The columns of the charges band.
    for (int x : {3510, 4800, 7260, 8760, 9570}) {
        // From left to right they part the three charges options, the urgent payment, the code
        // with the currency, and the execution date.
        out.push_back(line(x, 9900, x, 10770));
    }
    // Parts the orderer's half from the payee's half, and stops at 13260 because the description
    // below takes the full width.
    out.push_back(line(6180, 11310, 6180, 13260));
    // Sets off the field for the BNBno label in the lowest band of the statistics part.
    out.push_back(line(8520, 14160, 8520, 14640));
    for (int y : {11925, 12630, 13260, 14160}) {
        out.push_back(line(960, y, 10980, y));
    }
    // Cell ticks: right of the payee bank's BIC, the currency code, the execution date.
    for (int x : {10560, 10770}) {
        // Each tick rises 180 from the rule at 3630, in the stretch between the BIC box, which
        // ends at 10335, and the form's right border.
        out.push_back(line(x, 3450, x, 3630));
    }
    for (int x : {9030, 9300}) {
        out.push_back(line(x, 10620, x, 10770));
    }
    // These two ticks are 210 high against 120 for the three below. They stand after the second
    // and the fourth digit of the date, whose labels start at 9660, 9900, 10140, 10380, 10620 and
    // 10800, so the taller ones part day, month and year, and the shorter ones part the digits
    // within each pair.
    for (int x : {10050, 10530}) {
        out.push_back(line(x, 10560, x, 10770));
    }
    for (int x : {9810, 10290, 10740}) {
        out.push_back(line(x, 10650, x, 10770));
    }

    // Fixed wording of the form, placed by hand beside the rules above; nothing ties a caption to
    // its field, so the two must be moved together. Each of the two signature lines is a single
    // text with a run of 24 or 29 blanks in it, so the place of its second half depends on the
    // width of a blank in the font.
    const std::vector<Element> captions = {
        bankNameLine(QStringLiteral("До ТАРВЕН БАНКА АД"), 1860, 330),
        bankNameLine(QStringLiteral("To TARVEN BANK PLC"), 1890, 570),
        fixedText(QStringLiteral("Финансов център"), 930, 1080, f825),
        fixedText(QStringLiteral("Financial Centre"), 930, 1230, f825),
        fixedText(QStringLiteral("Адрес / Address"), 930, 1590, f825),
        fixedText(QStringLiteral("Уникален регистрационен номер / Reg No"), 8010, 900, f6),
        fixedText(QStringLiteral("Дата на подаване / Date of Presentation"), 8130, 1320, f6),
        fixedText(QStringLiteral("Подписи на  наредителя /  Ordering Customer"), 7950, 1740, f6),

        fixedText(QStringLiteral("Платете на - име на получателя / Beneficiary"), 1050, 1950, f825),
        fixedText(QStringLiteral("Адрес на получателя / Beneficiary Address"), 1020, 2490, f825),
        fixedText(QStringLiteral("IBAN на получателя / Beneficiary IBAN"), 1050, 2970, f675),
        fixedText(QStringLiteral("BIC на банката на получателя"), 8460, 2970, times675),
        fixedText(QStringLiteral("BIC of Beneficiary Bank "), 8460, 3120, times675),
        fixedText(QStringLiteral("При банка - име на банката на получателя / Beneficiary Bank"),
                  1050, 3690, f825),
        fixedText(QStringLiteral("Адрес на банката на получателя / Beneficiary Bank Address"), 1050,
                  4290, f675),
        fixedText(QStringLiteral("Кореспондентска банка / Correspondent Bank"), 1050, 4890, f675),

        fixedText(QStringLiteral("ПРЕВОДНО  НАРЕЖДАНЕ / PAYMENT ORDER"), 1440, 5460, black9),
        fixedText(QStringLiteral("в чуждестранна валута"), 1650, 5670, black825),
        fixedText(QStringLiteral("For Credit Transfer"), 4200, 5670, black825),
        fixedText(QStringLiteral("за кредитен превод"), 1710, 5850, black9),
        fixedText(QStringLiteral("in Forreign Currency"), 4140, 5880, black825),
        fixedText(QStringLiteral("Вид валута"), 6510, 5460, f675),
        fixedText(QStringLiteral("Сума / Amount"), 7410, 5460, f675),
        centredText(QStringLiteral("Currency"), 6510, 5640, 555, times675),

        fixedText(QStringLiteral("Словом / In words"), 1050, 6210, f825),
        fixedText(QStringLiteral("Основание за превод - информация за получатела / Remittance "
                                 "Information "),
                  1080, 6930, f825),

        fixedText(QStringLiteral("Наредител - име / Ordering Customer"), 1050, 7560, f825),
        fixedText(QStringLiteral("Адрес на наредителя / Ordering Customer Address"), 1050, 8130,
                  f825),
        fixedText(QStringLiteral("БУЛСТАТ / ЕГН / ЛНЧ / BULSTAT / Personal No"), 1050, 8700, f825),
        fixedText(QStringLiteral("IBAN на наредителя / Ordering Customer IBAN"), 1080, 9270, f675),
        fixedText(QStringLiteral("BIC на банката на наредителя"), 9180, 9270, f6),
        fixedText(QStringLiteral("BIC of Ordering Customer's Bank"), 9180, 9420, f6),

        fixedText(QStringLiteral("Такси / Charges"), 1080, 9930, f825),
        fixedText(QStringLiteral("За сметка на наредителя"), 1080, 10110, f825),
        fixedText(QStringLiteral("At the exspense of Ordering"), 1080, 10290, f825),
        fixedText(QStringLiteral("Споделени"), 3690, 10050, f825),
        fixedText(QStringLiteral("Shared"), 3690, 10230, f825),
        fixedText(QStringLiteral("За сметка на получателя"), 4950, 10050, f825),
        fixedText(QStringLiteral("At the exspense of Beneficiary "), 4950, 10230, f825),
        fixedText(QStringLiteral("Експресен"), 7350, 9930, f825),
        fixedText(QStringLiteral("превод"), 7380, 10080, f825),
        fixedText(QStringLiteral("Urgent payment"), 7350, 10260, f825),
        fixedText(QStringLiteral("Код*"), 8820, 9930, f825),
        fixedText(QStringLiteral("Валута*"), 8820, 10110, f825),
        fixedText(QStringLiteral("Дата на изпълнение"), 9630, 9930, times675),
        fixedText(QStringLiteral("Date of Execution"), 9630, 10110, times825),

        fixedText(QStringLiteral("Попълва се при преводи между местни и чуждестранни лица на "
                                 "стойност равна или"),
                  2610, 10830, f825),
        fixedText(QStringLiteral("надвишаваща сумата по чл.2, ал.1, т.1 от Наредба No: 27 на БНБ "
                                 "за статистиката на платежния баланс"),
                  1830, 11040, f825),

        fixedText(QStringLiteral("Данни за наредителя"), 1020, 11370, f825),
        fixedText(QStringLiteral("Ordering Customer"), 1050, 11610, f825),
        fixedText(QStringLiteral("Данни за получателя"), 6270, 11370, f825),
        fixedText(QStringLiteral("Държава на наредителя"), 1050, 11970, f825),
        fixedText(QStringLiteral("Ordering Customer Country"), 1080, 12180, f825),
        fixedText(QStringLiteral("Код на държавата*"), 1080, 12390, f825),
        fixedText(QStringLiteral("Държава на получателя"), 6240, 12000, f825),
        fixedText(QStringLiteral("Beneficiary Country"), 6270, 12210, f825),
        fixedText(QStringLiteral("Код на държавата*"), 6270, 12390, f825),
        fixedText(QStringLiteral("Адрес на наредителя"), 1020, 12720, f825),
        fixedText(QStringLiteral("Ordering Customer Addres"), 1020, 12960, f825),
        fixedText(QStringLiteral("Адрес на получателя"), 6270, 12720, f825),
        fixedText(QStringLiteral("Beneficiary Address"), 6270, 12960, f825),
        fixedText(QStringLiteral("Описание на икономическата същност на превода / Description of "
                                 "the real bisiness transaction"),
                  1020, 13320, f825),
        fixedText(QStringLiteral("Код на операцията*"), 8370, 13890, times675),
        fixedText(QStringLiteral("При превод на средства във връзка с вече представени от или на "
                                 "чуждестранно"),
                  1020, 14190, f825),
        fixedText(QStringLiteral("лице финансови кредити / Registration No of the Finansial Loans"),
                  1020, 14370, f825),
        fixedText(QStringLiteral("Номер на БНБ"), 8640, 14160, f675),

        fixedText(QStringLiteral("Известно ми е, че за посочването на неверни данни нося "
                                 "отговорност по чл. 313 от Наказателния кодекс."),
                  990, 14670, f825),
        fixedText(QStringLiteral("I am aware of the liability under Art.313 of the Penal Code for "
                                 "disclosure of misleading data and facts."),
                  990, 14850, f825),
        fixedText(QStringLiteral("Наредител (Декларатор)"), 990, 15120, f825),
        fixedText(QStringLiteral("Ordering Customer") + QString(24, QChar(u' ')) +
                      QStringLiteral("Подпис / Signature"),
                  990, 15300, f825),
        fixedText(QStringLiteral("Служител на банката"), 6300, 15150, f825),
        fixedText(QStringLiteral("Bank Officer") + QString(29, QChar(u' ')) +
                      QStringLiteral("Подпис / Signature"),
                  6300, 15330, f825),
        fixedText(QStringLiteral("Забележка:"), 990, 15600, f825),
        fixedText(QStringLiteral("Полетата, означени с (*) се попълват от служител на банката."),
                  2040, 15600, f825),
        fixedText(QStringLiteral("Note:"), 990, 15780, f825),
        fixedText(QStringLiteral("The fields marked with (*) have ro be completed by the Bank "
                                 "Officer."),
                  2040, 15780, f825),
    };
    out.insert(out.end(), captions.begin(), captions.end());

    // The bank officer's operation code: left empty.
    addCells(out, {{"KOD1", 9660}, {"KOD2", 9960}, {"KOD3", 10260}}, 13800, f9b);

    // Each name here is the key by which the fill table finds the element. A label has a fixed
    // area, while an autoLabel is given 0 for width and height and so has no right edge of its
    // own; that is why the two BIC texts need fitBefore with the right edge of their boxes.
    const std::vector<Element> fields = {
        label(QStringLiteral("Centre"), 2400, 1110, 4695, 225, f825b),
        label(QStringLiteral("Adress"), 2370, 1530, 4725, 225, f825b),
        autoLabel(QStringLiteral("pDate"), 8985, 1110, 0, 0, f825b),
        label(QStringLiteral("Poluchatel"), 1080, 2220, 9765, 225, f9b),
        label(QStringLiteral("Addressp"), 1080, 2730, 9855, 225, f9b),
        autoLabel(QStringLiteral("IBANp"), 1410, 3270, 0, 0, f12b),
        fitBefore(autoLabel(QStringLiteral("BICp"), 8490, 3300, 0, 0, f975b), 8280 + 2055),
        label(QStringLiteral("Bankap"), 1080, 3960, 9795, 285, f9b),
        label(QStringLiteral("BankAdr"), 1080, 4530, 9825, 285, f9b),
        label(QStringLiteral("CorespBank"), 1080, 5100, 9765, 285, f9b),
        autoLabel(QStringLiteral("valuta"), 6600, 5910, 0, 0, f9b),
        // A full amount ends clear of the box's right side.
        label(QStringLiteral("suma"), 7380, 5880, 3555, 255, sans(12.75, true), Align::Right),
        label(QStringLiteral("slovom"), 1080, 6390, 9795, 525, f9b),
        label(QStringLiteral("osnovanie"), 1110, 7260, 9795, 195, f9b),
        label(QStringLiteral("nareditel"), 1080, 7800, 9795, 255, f9b),
        label(QStringLiteral("NarAddress"), 1080, 8370, 9795, 255, f9b),
        label(QStringLiteral("Bulstat"), 1080, 8940, 9795, 255, f12b),
        autoLabel(QStringLiteral("IBANn"), 1290, 9570, 0, 0, f12b),
        fitBefore(autoLabel(QStringLiteral("BICn"), 9210, 9630, 0, 0, f975b), 9000 + 1995),
    };
    out.insert(out.end(), fields.begin(), fields.end());
    // One label for each digit, set between the ticks drawn above. The steps are 240 except the
    // last, which is 180, to match the ticks at 10530 and 10740. The first entry spells out
    // std::pair so that the type of the list can be deduced.
    for (const auto& [name, left] : {std::pair{"di1", 9660},
                                     {"di2", 9900},
                                     {"mi1", 10140},
                                     {"mi2", 10380},
                                     {"gi3", 10620},
                                     {"gi4", 10800}}) {
        out.push_back(autoLabel(QString::fromLatin1(name), left, 10530, 0, 0, f9b));
    }
    // The words by a country's cells („Код на държавата*“) stand too far left of them to name
    // them, and are the same for both parties: a code that does not fit is named by its
    // party's heading.
    addCells(out, {{"countryN1", 3210}, {"countryN2", 3510}, {"countryN3", 3810}}, 12270, f9b,
             QStringLiteral("Държава на наредителя"));
    addCells(out, {{"countryP1", 8400}, {"countryP2", 8700}, {"countryP3", 9000}}, 12270, f9b,
             QStringLiteral("Държава на получателя"));
    // Ends at 3030 + 3135 = 6165, just short of the column rule at 6180; a wider label would paint
    // its white back over that rule.
    out.push_back(whiteBack(label(QStringLiteral("adressN"), 3030, 12630, 3135, 555, f9b)));
    // Ends clear of the form's right border.
    out.push_back(whiteBack(label(QStringLiteral("adressP"), 8040, 12660, 2925, 555, f9b)));
    // Stands right of the upright rule at 8520, under its own caption.
    out.push_back(autoLabel(QStringLiteral("BNBno"), 8700, 14370, 0, 0, f975b));

    // The check boxes, the description and the amount strip lie above everything else.
    const std::vector<Element> above = {
        tickBox(QStringLiteral("OUR"), QStringLiteral("OUR"), 1080, 10470, 735, 285, true),
        tickBox(QStringLiteral("SHA"), QStringLiteral("SHA"), 3660, 10440, 705, 315, true),
        tickBox(QStringLiteral("BEN"), QStringLiteral("BEN"), 4950, 10440, 705, 315, true),
        tickBox(QStringLiteral("Express"), {}, 7380, 10440, 285, 315),
        tickBox(QStringLiteral("Checkn1"), QStringLiteral("местно лице / Resident"), 3120, 11370,
                2475, 195),
        tickBox(QStringLiteral("Checkn2"), QStringLiteral("чуждестранно лице / Non-Resident"), 3120,
                11670, 2985, 195),
        tickBox(QStringLiteral("Checkp1"), QStringLiteral("местно лице / Resident"), 7980, 11370,
                2325, 195),
        tickBox(QStringLiteral("Checkp2"), QStringLiteral("чуждестранно лице / Non-Resident"), 7980,
                11670, 2985, 195),
        textBox(QStringLiteral("note"), 990, 13530, 7305, 615, f825b),
    };
    // Added after the rules and fields because these elements have white backs or areas of their
    // own that must not be crossed by what lies beneath.
    out.insert(out.end(), above.begin(), above.end());

    // The strip for writing the amount by hand is white here: this form has no shading.
    Element strip = amountCells(
        QStringLiteral("SumNul"), 7410, 5910, 3525, 255,
        {120, 390, 660, 930, 1200, 1470, 1740, 2010, 2280, 2550, 2820, 3330}, 150, 3080);
    // The strip covers nearly the same place as the suma label: both end at 10935, and the strip
    // starts at 7410 against 7380. Its fill row shows it for an order without an amount; over a
    // printed amount the opaque white would hide the figures. Of the twelve offsets, the first
    // eleven step by 270 and the last one by 510.
    strip.backColor = Qt::white;
    strip.shadeable = false;
    out.push_back(strip);
    return out;
}

} // namespace

PrintLayout PrintPlnM() {
    // The elements are built afresh on each call and returned by value, so a caller that changes
    // its layout does not affect the next print.
    return oneCopySheet(rows());
}

} // namespace tandril::documents
