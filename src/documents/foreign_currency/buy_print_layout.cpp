/*
 * Lays out the currency order on one sheet, from top to bottom: the header with the buy heading,
 * the buy block, the sell heading and the sell block. The block is described once, with plain
 * control names, and used twice. For the sell page a placement moves it down with a few
 * exceptions, and forPage then adds the page index to the names, which the fill table builds in
 * the same way.
 */
#include "documents/foreign_currency/buy_print_layout.h"

#include "documents/foreign_currency/buy_record.h"
#include "documents/foreign_currency/form_print_rows.h"
#include "platform/gui/colors.h"

namespace tandril::documents {

using namespace print;

namespace {

// The title band and the two page headings are the layout's shaded boxes (light grey); the
// colour rule turns them white.
Element band(const QString& name, int left, int top, int width, int height) {
    // The last argument marks the box as shaded, so it takes the shade that PrintBuyValuta sets on
    // the layout.
    return frameBox(name, left, top, width, height, true);
}

// These elements do not pass through forPage, so their names stay without an index, as the fill
// table expects for Titul, Centre, IDnomer, Address and RegNo. The buy heading is here because it
// lies above the buy block; the sell heading is added between the blocks.
std::vector<Element> header() {
    const FontSpec f825 = sans(8.25);
    const FontSpec f825b = sans(8.25, true);
    const FontSpec f975b = sans(9.75, true);
    const FontSpec times675 = fontOf(QStringLiteral("Times New Roman"), 6.75);
    const FontSpec times825 = fontOf(QStringLiteral("Times New Roman"), 8.25);
    // The buy heading's band ends at 2780 + 435 = 3215, just over the top of the block's frame at
    // 3210, so the two join without a gap. Moving one means moving the other.
    return {
        bankEmblem(1050, 480, 495),
        bankNameLine(QStringLiteral("До ТАРВЕН БАНКА АД"), 1890, 390),
        bankNameLine(QStringLiteral("To TARVEN BANK PLC"), 1950, 630),
        fixedText(QStringLiteral("Финансов зентър"), 1005, 1020, f825),
        fixedText(QStringLiteral("Finansial Centre"), 1020, 1170, f825),
        hRule(1320, 2460, 6150),
        fixedText(QStringLiteral("Адрес"), 1050, 1440, f825),
        fixedText(QStringLiteral("Address"), 1050, 1590, f825),
        hRule(1740, 1680, 6150),
        hRule(900, 6360, 10920),
        hRule(1320, 6360, 10920),
        hRule(1740, 6360, 10950),
        fixedText(QStringLiteral("Име на титуляра / Account Holder"), 7440, 900, times825),
        fixedText(QStringLiteral("ЕГН / ЛНЧ / БУЛСТАТ  Personal No / BULSTAT"), 7200, 1320,
                  times675),
        fixedText(QStringLiteral("Регистрационен номер / Regl No"), 7710, 1740, times675),

        label(QStringLiteral("Titul"), 6390, 660, 4515, 240, f825b),
        label(QStringLiteral("Centre"), 2520, 1080, 3615, 240, f825b),
        label(QStringLiteral("IDnomer"), 6390, 1080, 4515, 240, f825b),
        label(QStringLiteral("Address"), 1710, 1500, 4425, 240, f825b),
        label(QStringLiteral("RegNo"), 6390, 1500, 4515, 240, f825b),

        band(QStringLiteral("Shape3"), 990, 2010, 9915, 675),
        centredText(QStringLiteral("  НАРЕЖДАНЕ ЗА ПОКУПКА / ПРОДАЖБА НА ВАЛУТА"), 2940, 2130, 5955,
                    f975b),
        centredText(QStringLiteral("BUY / SELL ORDER"), 4830, 2370, 2085, f975b),
        band(QStringLiteral("Shape4"), 990, 2780, 9915, 435),
        centredText(QStringLiteral("ПОКУПКА / BUY"), 5010, 2880, 1755, f975b),
    };
}

// A page's block, its controls named without the page's index; the sell page's is the buy
// page's, moved down.
std::vector<Element> pageBlock() {
    // Names in this block matter beyond the fill table: lineValuta2 and lineKurs are named so that
    // SellBlockPlacement can place them differently from the rest.
    const FontSpec f825 = sans(8.25);
    const FontSpec f825b = sans(8.25, true);
    const FontSpec f9b = sans(9, true);
    const FontSpec f975b = sans(9.75, true);
    const FontSpec f1125b = sans(11.25, true);
    const FontSpec times825 = fontOf(QStringLiteral("Times New Roman"), 8.25);
    // Fields end exactly on their rules, which are separate elements: IBAN1 at 3720 + 300 = 4020,
    // suma at 4440 + 330 = 4770, kurs at 5640 + 300 = 5940 and IBAN2 at 7350 + 300 = 7650. Change
    // a field's top or height together with its rule, and check the sell page, which uses the same
    // numbers.
    return {
        frameBox(QStringLiteral("Shape2"), 990, 3210, 9915, 5910),

        fixedText(QStringLiteral("Моля, чрез задължаване на сметка в"), 1080, 3270, f825),
        fixedText(QStringLiteral("Please debit Account in"), 1080, 3450, f825),
        fixedText(QStringLiteral("вид валута / Currency"), 1740, 4020, f825),
        fixedText(QStringLiteral("No."), 4740, 3750, f975b),
        fixedText(QStringLiteral("IBAN"), 7830, 4020, times825),
        hRule(4020, 990, 10890),

        fixedText(QStringLiteral("да бъде закупена сумата"), 1140, 4380, f825),
        fixedText(QStringLiteral("for buyng folowing amount"), 1140, 4590, f825),
        hRule(4770, 3180, 7230),
        fixedText(QStringLiteral("Вид валута / Currency"), 7290, 4500, f825),
        hRule(4680, 9030, 10890, QStringLiteral("lineValuta2")),

        // Under its rule with a little room: at 5370 its capitals touched it.
        fixedText(QStringLiteral("словом / Account in words"), 4800, 5400, f825),
        hRule(5400, 990, 10890),

        fixedText(QStringLiteral("по курс на Тарвен банка АД"), 1080, 5670, f825),
        fixedText(QStringLiteral("at Tarven Banc PLC`s rate"), 1080, 5910, f825),
        hRule(5940, 3630, 10890, QStringLiteral("lineKurs")),

        fixedText(QStringLiteral("Равностойността в"), 1080, 6330, f825),
        fixedText(QStringLiteral("The equivalent in"), 1050, 6480, f825),
        fixedText(QStringLiteral(", моля /shall be"), 6030, 6420, f825),
        fixedText(QStringLiteral("Вид валута / Currency"), 3630, 6630, f825),
        hRule(6630, 2580, 5970),

        fixedText(QStringLiteral("да бъде изплатена на каса"), 1470, 6870, f825),
        fixedText(QStringLiteral("cased"), 1470, 7050, f825),
        fixedText(QStringLiteral("да бъде заверена сметка"), 1470, 7380, f825),
        fixedText(QStringLiteral("used to credit Account"), 1470, 7560, f825),
        fixedText(QStringLiteral("No."), 4800, 7410, f975b),
        hRule(7650, 5190, 10890),
        fixedText(QStringLiteral("IBAN"), 7860, 7650, times825),

        hRule(7830, 990, 10890),
        fixedText(QStringLiteral("Място на подаване / Place of Presentation"), 1080, 7860, f825),
        vRule(5940, 7830, 9090),
        fixedText(QStringLiteral("Подписи на лицата, имащи право да се разпореждат "), 6090, 7890,
                  f825),
        fixedText(QStringLiteral("със средствата по сметката / Signatures of then persons"), 6090,
                  8070, f825),
        fixedText(QStringLiteral("autorised to dispose of the funds at the account"), 6090, 8250,
                  f825),
        fixedText(QStringLiteral("Дата / Date"), 3630, 8850, f825),

        label(QStringLiteral("IBAN1"), 5160, 3720, 5685, 300, f1125b),
        label(QStringLiteral("Valuta"), 1110, 3780, 2865, 240, f9b),
        label(QStringLiteral("suma"), 3210, 4440, 4005, 330, sans(12, true)),
        label(QStringLiteral("Valuta2"), 9060, 4440, 1785, 240, f825b),
        textBox(QStringLiteral("slovom"), 1080, 4860, 9765, 540, f825b),
        label(QStringLiteral("kurs"), 3630, 5640, 7215, 300, f975b),
        label(QStringLiteral("VidValuta"), 2610, 6390, 3345, 240, f975b),
        checkBox(QStringLiteral("Check1"), {}, 1110, 6900, 285, 285, f825),
        checkBox(QStringLiteral("Check2"), {}, 1110, 7440, 255, 255, f825),
        label(QStringLiteral("IBAN2"), 5220, 7350, 5625, 300, f1125b),
        label(QStringLiteral("Mesto"), 1080, 8070, 4665, 270, f825b),
        label(QStringLiteral("workDate"), 4590, 8820, 1155, 240, f825b, Align::Right),
    };
}

// Works on its own copy of the list and returns it, so a block passed in by name keeps its plain
// names.
std::vector<Element> forPage(std::vector<Element> rows, int page) {
    for (Element& e : rows) {
        // An element without a name must stay so: PageControl would turn the empty name into
        // "(1)", the same for each such element of the page.
        if (!e.name.isEmpty()) {
            e.name = PageControl(e.name, page);
        }
    }
    return rows;
}

} // namespace

QString PageControl(const QString& name, int page) {
    // For suma and page 1 this gives "suma(1)". The name is put in first, so it must not itself
    // contain a marker such as %2, which the second step would replace.
    return QStringLiteral("%1(%2)").arg(name).arg(page);
}

// The names here are the plain ones of pageBlock, without a page index.
CopyPlacement SellBlockPlacement() {
    // The block moves straight down by 6450, which takes its frame from 3210 to 9660. A value in
    // an exception replaces the common one, and empty braces keep it. Valuta2 and its rule both
    // take 6420, so they stay together: the label ends at 4440 + 240 + 6420 = 11100, where the
    // rule lies too, 30 higher than the common shift would put them.
    return CopyPlacement{
        0,
        6450,
        {
            {QStringLiteral("Valuta2"), {}, 6420, {}, {}},
            {QStringLiteral("lineValuta2"), {}, 6420, {}, {}},
            // Starts 30 twips further left and still ends where the buy page's rule ends.
            {QStringLiteral("lineKurs"), -30, {}, {}, 10890},
        },
    };
}

PrintLayout PrintBuyValuta() {
    std::vector<Element> rows = header();
    const std::vector<Element> buy = forPage(pageBlock(), kBuyPage);
    // The block is held in a variable because both ends of the inserted range must come from the
    // same list; two calls of pageBlock would give two different ones.
    rows.insert(rows.end(), buy.begin(), buy.end());
    // The sell heading repeats the buy heading's fit: its band starts below the buy frame's end,
    // 3210 + 5910 = 9120, and ends at 9230 + 435 = 9665, just over the sell frame's top at 9660. A
    // change to the 6450 shift must move this band and its text too.
    rows.push_back(band(QStringLiteral("Shape5"), 990, 9230, 9915, 435));
    rows.push_back(
        centredText(QStringLiteral("ПРОДАЖБА / SELL"), 4980, 9330, 2055, sans(9.75, true)));
    // The block is placed before it is renamed. The other way round, the names would already read
    // like "Valuta2(1)", the exceptions would match none of them, and those elements would take
    // the common shift.
    const std::vector<Element> sell = forPage(placed(pageBlock(), SellBlockPlacement()), kSellPage);
    rows.insert(rows.end(), sell.begin(), sell.end());
    // The list is moved into the sheet here, so further elements must be added to rows before this
    // line.
    PrintLayout layout = oneCopySheet(std::move(rows));
    // The three colour bytes are equal, so this grey is the same in either byte order; another
    // colour would have to be written blue first.
    layout.shade = ui::bgrColor(0x00E0E0E0);
    return layout;
}

} // namespace tandril::documents
