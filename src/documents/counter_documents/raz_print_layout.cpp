/*
 * Builds the printed form from frames, rules, fixed captions and named labels, with positions in
 * twips. upperCopy lists the elements of one copy, and PrintRaz hands that list to twoCopies,
 * which makes the sheet of it. The labels are filled later by name, so their names must stay in
 * step with the table in RazPrint.
 */
#include "documents/counter_documents/raz_print_layout.h"

#include "documents/counter_documents/counter_print_layout.h"
#include "platform/gui/colors.h"

namespace tandril::documents {

using namespace print;

namespace {

// The horizontal positions given in upperCopy start from this edge, so a change here moves the
// form sideways as a whole.
constexpr int bodyLeft = 1920;
constexpr int bodyRight = bodyLeft + counter::bodyWidth;
constexpr int identityTop = 5175;
// Shape4 is 2820 wide, so Shape6 starts exactly at its right edge: 1920 + 2820 = 4740.
constexpr int signatureCell = bodyLeft + 2820; // left edge of Shape6

std::vector<Element> upperCopy() {
    const QColor shade = razShade();
    const FontSpec f675 = sans(6.75);
    const FontSpec f825b = sans(8.25, true);

    // The heights have to agree with each other. Shape6 runs from 5175 to 5175 + 1020 = 6195,
    // which is also the bottom of Shape2 (2190 + 4005). The rule at identityTop + 510 = 5685
    // halves it and meets the bottom of Shape4, and the vertical rules then divide each half into
    // cells.
    std::vector<Element> rows = {
        frameBox("Shape1", bodyLeft - 510, 1080, 8745, 6015),
        frameBox("Shape2", bodyLeft, 2190, counter::bodyWidth, 4005),
        counter::shadedIn(frameBox("Shape4", bodyLeft, identityTop, 2820, 510, true), shade),
        counter::shadedIn(frameBox("Shape6", signatureCell, identityTop, 4905, 1020, true), shade),
        hRule(3660, bodyLeft, bodyLeft + 3120),
        hRule(4170, bodyLeft, bodyLeft + 3120),
        vRule(bodyLeft + 1950, 3660, 4170),
        hRule(4620, bodyLeft, bodyRight),
        hRule(identityTop + 510, signatureCell, bodyRight),
        vRule(bodyLeft + 5760, identityTop, identityTop + 510),
        vRule(bodyLeft + 4455, identityTop + 510, identityTop + 1020),
        vRule(bodyLeft + 6090, identityTop + 510, identityTop + 1020),
    };
    counter::add(
        rows, counter::head(bodyLeft, QStringLiteral("Място и дата на подаване"),
                            QStringLiteral("Подписи на лицата, които могат да се разпореждат"), 6));
    counter::add(rows, counter::captionedRow(bodyLeft, 2220, QStringLiteral("Наредител - име"),
                                             QStringLiteral("Nareditel")));
    counter::add(rows, counter::ibanBand(bodyLeft, 6585, QStringLiteral("IBAN на наредителя"),
                                         QStringLiteral("IBANn"), shade));
    counter::add(rows,
                 counter::captionedRow(bodyLeft, 3195, QStringLiteral("При банка - банка, име"),
                                       QStringLiteral("BankaN")));
    // Starts at 3660 and measures 510, the band between the two short rules at 3660 and 4170.
    counter::add(rows,
                 counter::amountBox(bodyLeft,
                                    {QStringLiteral("Shape7"), 3660, 4605, 510, 3315, 255}, shade));
    counter::add(rows,
                 counter::titleCells(bodyLeft, 3660,
                                     {QStringLiteral("НАРЕЖДАНЕ"), QStringLiteral("РАЗПИСКА")},
                                     {QStringLiteral("Платете"), QStringLiteral("в брой")}, 8.25));
    counter::add(rows, counter::wordsRow(bodyLeft, 4170, 420));
    counter::add(rows,
                 counter::captionedRow(bodyLeft, 4650,
                                       QStringLiteral("Упълномощавам - трите имена на лицето, "
                                                      "упълномощено да получи сумата"),
                                       QStringLiteral("poluchatel")));
    // The three labels at the end have no text here: RazPrint fills them by name, and also finds
    // lblSuma by name to remove it. That label stands at 6540, below the body's bottom line at
    // 6195.
    counter::add(
        rows, {
                  fixedText("Паспорт, серия N:", bodyLeft + 60, identityTop + 15, f675),
                  fixedText("Получих сумата", bodyLeft + 60, 5850, f825b),
                  fixedText("ЕГН", signatureCell + 60, identityTop + 15, f675),
                  fixedText("Получател", bodyLeft + 5820, identityTop + 15, f675),
                  fixedText("Контролен подпис", signatureCell + 60, identityTop + 525, f675),
                  fixedText(" Счетоводител", bodyLeft + 4515, identityTop + 525, f675),
                  fixedText("Касиер", bodyLeft + 6150, identityTop + 525, f675),
                  autoLabel("pasport", bodyLeft + 60, identityTop + 195, 60, 285, sans(12, true)),
                  autoLabel("egn", signatureCell + 420, identityTop + 135, 60, 285, sans(12, true)),
                  autoLabel("lblSuma", bodyLeft + 60, 6540, 60, 225, f825b),
              });
    return rows;
}

} // namespace

// Read as blue, green, red, the bytes are FF, C0, FF: a light pink, the same in either byte order.
QColor razShade() {
    return ui::bgrColor(0x00FFC0FF);
}

// Shape1 of the upper copy ends at 1080 + 6015 = 7095 and that of the lower one starts at 1080 +
// 8250 = 9330, which leaves the gap for the cut line. Its length is 15 * 720 = 10800: eight dashes
// and the seven gaps between them.
PrintLayout PrintRaz() {
    // Eight dashes of the cut line, from the left edge.
    return counter::twoCopies(11175, upperCopy(), CopyPlacement{30, 8250, {}}, 8200, 15 * 720);
}

} // namespace tandril::documents
