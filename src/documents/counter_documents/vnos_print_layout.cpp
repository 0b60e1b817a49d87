#include "documents/counter_documents/vnos_print_layout.h"

#include "documents/counter_documents/counter_print_layout.h"
#include "platform/ui/vb_color.h"

namespace tandril::documents {

using namespace print;

namespace {

constexpr int bodyLeft = 1530;
constexpr int bodyRight = bodyLeft + counter::bodyWidth;
constexpr int signatureTop = 5790;

std::vector<Element> upperCopy() {
    const QColor shade = vnosShade();
    const FontSpec f675 = sans(6.75);
    const FontSpec f9b = sans(9, true);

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
    counter::add(rows, counter::wordsRow(bodyLeft, 4170, 600));
    counter::add(rows, counter::captionedRow(bodyLeft, 4860, QStringLiteral("Вносител - име"),
                                             QStringLiteral("vnositel")));
    counter::add(rows, counter::captionedRow(bodyLeft, 5340, QStringLiteral("Основание за внасяне"),
                                             QStringLiteral("osnovanie")));
    counter::add(rows, {
                           fixedText("ВНОСНА", bodyLeft + 90, 3690,
                                     fontOf(QStringLiteral("Arial Black"), 9.75, true)),
                           fixedText("БЕЛЕЖКА", bodyLeft + 150, 3915,
                                     fontOf(QStringLiteral("Arial Black"), 9, true)),
                           fixedText("Внесохме", bodyLeft + 2100, 3690, f9b),
                           fixedText("в брой", bodyLeft + 2250, 3915, f9b),
                           fixedText("Счетоводител", bodyLeft + 60, signatureTop + 15, f675),
                           fixedText("Касиер", bodyLeft + 3930, signatureTop + 15, f675),
                       });
    return rows;
}

} // namespace

QColor vnosShade() {
    return ui::vbColor(0x00C0FFC0);
}

PrintLayout PrintVnos() {
    PrintLayout layout;
    layout.width = 10500;
    layout.orientation = QPageLayout::Portrait;
    layout.upper = upperCopy();
    layout.lowerCopy = CopyPlacement{0, 8160, {}};
    // Dashes of 720 twips with gaps of 720 across the whole width.
    layout.pageElements = {dashedLine(8130, 0, layout.width, 720, 720)};
    return layout;
}

} // namespace tandril::documents
