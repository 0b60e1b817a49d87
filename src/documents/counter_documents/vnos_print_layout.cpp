/*
 * Builds the printed form from frames, rules, fixed captions and named labels, with positions in
 * twips. upperCopy lists the elements of one copy and PrintVnos passes them to twoCopies for the
 * whole sheet. VnosPrint fills labels by name, so a name changed here must change there too.
 */
#include "documents/counter_documents/vnos_print_layout.h"

#include "documents/counter_documents/counter_print_layout.h"
#include "platform/gui/colors.h"

namespace tandril::documents {

using namespace print;

namespace {

constexpr int bodyLeft = 1530;
constexpr int bodyRight = bodyLeft + counter::bodyWidth;
// The signature strip closes the body: 5790 + 585 = 6375, the bottom of Shape2 (2190 + 4185).
constexpr int signatureTop = 5790;

std::vector<Element> upperCopy() {
    const QColor shade = vnosShade();
    const FontSpec f675 = sans(6.75);

    // Shape8 spans 3660 to 3660 + 525 = 4185, and the vertical rule at bodyLeft + 1950 has the
    // same ends, so it splits the box into two title cells. Change them together.
    std::vector<Element> rows = {
        frameBox("Shape1", bodyLeft - 450, 990, 8655, 6165),
        frameBox("Shape2", bodyLeft, 2190, counter::bodyWidth, 4185),
        frameBox("Shape8", bodyLeft, 3660, 3150, 525),
        counter::shadedIn(frameBox("Shape4", bodyLeft, signatureTop, counter::bodyWidth, 585, true),
                          shade),
        vRule(bodyLeft + 1950, 3660, 4185),
        hRule(4830, bodyLeft, bodyRight),
        hRule(5310, bodyLeft, bodyRight),
        vRule(bodyLeft + 3870, signatureTop, signatureTop + 585),
    };
    counter::add(rows, counter::head(bodyLeft, QStringLiteral("място и дата на издаване"),
                                     QStringLiteral("подпис на вносителя"), 6.75));
    counter::add(rows, counter::captionedRow(bodyLeft, 2220, QStringLiteral("В полза на- име"),
                                             QStringLiteral("Nareditel")));
    counter::add(rows, counter::ibanBand(bodyLeft, 6405, QStringLiteral("IBAN на получателя"),
                                         QStringLiteral("IBANp"), shade));
    counter::add(rows,
                 counter::captionedRow(bodyLeft, 3195, QStringLiteral("При банка - банка, клон"),
                                       QStringLiteral("Bankap")));
    counter::add(rows,
                 counter::amountBox(bodyLeft,
                                    {QStringLiteral("Shape5"), 3660, 4575, 525, 3225, 285}, shade));
    counter::add(rows, counter::titleCells(
                           bodyLeft, 3660, {QStringLiteral("ВНОСНА"), QStringLiteral("БЕЛЕЖКА")},
                           {QStringLiteral("Внесохме"), QStringLiteral("в брой")}, 9));
    counter::add(rows, counter::wordsRow(bodyLeft, 4170, 600));
    // Rows start 30 below their rule: 4830 gives 4860 here, and 5310 gives 5340 for the next.
    counter::add(rows, counter::captionedRow(bodyLeft, 4860, QStringLiteral("Вносител - име"),
                                             QStringLiteral("vnositel")));
    counter::add(rows, counter::captionedRow(bodyLeft, 5340, QStringLiteral("Основание за внасяне"),
                                             QStringLiteral("osnovanie")));
    // Each caption stands 60 to the right of its cell's left edge; the second cell begins at the
    // rule at 3870, hence 3930.
    counter::add(rows, {
                           fixedText("Счетоводител", bodyLeft + 60, signatureTop + 15, f675),
                           fixedText("Касиер", bodyLeft + 3930, signatureTop + 15, f675),
                       });
    return rows;
}

} // namespace

// Read as blue, green, red, the bytes are C0, FF, C0: a light green, the same in either byte
// order.
QColor vnosShade() {
    return ui::bgrColor(0x00C0FFC0);
}

// One width serves both as the first argument and as the last, so the two cannot drift apart.
// Shape1 of the upper copy ends at 990 + 6165 = 7155 and that of the lower one starts at 990 +
// 8160 = 9150; 8130 lies between them.
PrintLayout PrintVnos() {
    constexpr int width = 10500;
    return counter::twoCopies(width, upperCopy(), CopyPlacement{0, 8160, {}}, 8130, width);
}

} // namespace tandril::documents
