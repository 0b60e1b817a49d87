/*
 * Puts together what the shared printing code needs for a credit transfer: the layout for the
 * chosen variant, the copies on a page, the fill table and the boxes holding IBANs.
 */
#include "documents/credit_transfer/pln_print.h"

#include "documents/common/gui/order_print.h"
#include "documents/credit_transfer/pln_print_layout.h"
#include "documents/credit_transfer/pln_record.h"

namespace tandril::documents {

namespace {

// The part-two rows are left out of the layout without it.
std::vector<FillRow> fillTable() {
    // A plain name serves as both box and layout element. nareditel and paysystem need rows of
    // their own because the boxes spell them Nareditel and paySystem.
    return BoxesFilled(Fill::AsIs, {"DoBanka", "Clon", "Adress", "Grad", "pDate", "Poluchatel",
                                    "Bankap", "osnovanie", "poiasnenia", "tax"}) +
           BoxesFilled(Fill::SpaceOutInFours, {"IBANp", "IBANn"}) +
           BoxesFilled(Fill::SpaceOut, {"BICp", "BICn"}) +
           BoxesFilled(Fill::SpaceOutUpper, {"valuta"}) + AmountWithCells(Fill::AmountLeading, 3) +
           std::vector<FillRow>{
               {QStringLiteral("nareditel"), fromBox(QStringLiteral("Nareditel"))},
               {QStringLiteral("paysystem"), fromBox(QStringLiteral("paySystem"))},
           } +
           ExecutionDateCells(QStringLiteral("workDate")) + PartTwoFill(PlnRecord);
}

} // namespace

const DocumentPrint& PlnPrint() {
    // Built on the first call and kept, so callers may hold on to the reference. Variant 1 prints
    // with part two; other values give the order alone.
    static const DocumentPrint print{
        .layout = [](int variant) { return variant == 1 ? PrintPln() : PrintPln2(); },
        .copies = CopyLayout::TwoOnAPage,
        .fill = fillTable(),
        .ibanBoxes = {QStringLiteral("IBANp"), QStringLiteral("IBANn")},
    };
    return print;
}

} // namespace tandril::documents
