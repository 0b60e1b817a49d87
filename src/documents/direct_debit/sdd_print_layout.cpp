/*
 * Lays out the consent sheet from one list of elements: the list is the upper copy, and a
 * placement repeats it lower on the page, with a dashed line between the two. Labels carry the
 * names by which the fill table finds them, so a label renamed here must be renamed there.
 */
#include "documents/direct_debit/sdd_print_layout.h"

#include "platform/gui/colors.h"

namespace tandril::documents {

using namespace print;

namespace {

// The upper copy of PrintSDD, in drawing order: the frame and the pink panel behind the
// consent's text, rules, fixed texts, filled fields.
std::vector<Element> upperCopy() {
    const FontSpec f6 = sans(6);
    const FontSpec f675 = sans(6.75);
    const FontSpec f825 = sans(8.25);
    const FontSpec f825b = sans(8.25, true);

    // Built outside the list because its colour is set afterwards. It stands second, before the
    // texts and fields, so that they are drawn over the pink.
    Element panel = frameBox("Shape2", 1905, 2280, 7725, 4200, true);
    panel.backColor = ui::bgrColor(0x00FFC0FF);

    // A field and the rule under it are placed separately and must move together: DoBanka ends at
    // 1200 + 255 = 1455, the height of its rule.
    return {
        frameBox("Shape1", 1440, 900, 8655, 6375),
        panel,

        hRule(1455, 2460, 6000),
        hRule(1455, 6150, 9600),
        hRule(1785, 2460, 6000),
        hRule(2115, 2460, 6000),
        hRule(2115, 6150, 9570),
        hRule(2625, 1920, 9630),
        hRule(3480, 2340, 9510),
        hRule(4020, 5490, 9510),
        hRule(4500, 4440, 9510),
        hRule(4980, 3600, 9510),
        hRule(5895, 1905, 9615),

        fixedText("До", 1905, 1275, f825),
        fixedText("Дата на представяне", 7050, 1455, f675),
        fixedText("Клон", 1905, 1605, f825),
        fixedText("Адрес", 1905, 1905, f825),
        fixedText("подпис на платеца", 7080, 2100, f675),
        fixedText("СЪГЛАСИЕ за директен дебит", 2040, 2340, fontOf("Arial Black", 9.75, true)),
        fixedText("С настоящото се съгласяваме да плащаме по искане", 2040, 2655, f825),
        fixedText("на", 2040, 3330, f825),
        fixedText("име на получателя по директен дебит", 4710, 3480, f675),
        fixedText("при условие на директен дебит в размер на:", 2040, 3855, f825),
        fixedText("срещу наша сметка при нас N:", 2040, 4335, f825),
        fixedText("IBAN", 6600, 4530, f6, QStringLiteral("Label14")),
        fixedText("Срок на валидност:", 2040, 4815, f825),
        fixedText("Условия:", 2040, 5040, f825),
        fixedText("Платец - име", 2010, 5895, f825),

        label("DoBanka", 2460, 1200, 3525, 255, f825b),
        label("pDate", 6150, 1200, 3465, 255, f825b, Align::Centre),
        label("clon", 2460, 1530, 3525, 255, f825b),
        label("Adress", 2460, 1860, 3525, 255, f825b),
        label("Poluchatel", 2340, 3240, 7155, 255, f825b),
        label("Razmer", 5640, 3750, 3855, 255, sans(12, true)),
        autoLabel("IBANn", 4590, 4170, 0, 0, sans(9.75, true)),
        label("srok", 3630, 4740, 5865, 255, f825b),
        label("uslovia", 2070, 5250, 7455, 615, sans(9, true)),
        label("Platec", 2040, 6180, 7455, 255, f825b),
    };
}

} // namespace

PrintLayout PrintSDD() {
    PrintLayout layout;
    // Leaves room for the lower copy's frame, which reaches 1440 + 30 + 8655 = 10125.
    layout.width = 10500;
    layout.orientation = QPageLayout::Portrait;
    layout.upper = upperCopy();
    // The lower copy is the upper one moved 30 right and 8250 down; its uslovia box is 585 high
    // instead of 615.
    layout.lowerCopy = CopyPlacement{30, 8250, {{QStringLiteral("uslovia"), {}, {}, 585, {}}}};
    // The line at 8200 falls between the upper frame's end, 900 + 6375 = 7275, and the lower
    // frame's start, 900 + 8250 = 9150. As a page element it stays out of the repeated list.
    layout.pageElements = {dashedLine(8200, 0, 10800, 720, 720)};
    return layout;
}

} // namespace tandril::documents
