/*
 * Builds the consent's print description once and returns that same object on each call. The box
 * names must match the element names in PrintSDD; IBANn is filled separately to be spaced in
 * fours.
 */
#include "documents/direct_debit/sdd_print.h"

#include "documents/common/gui/order_print.h"
#include "documents/direct_debit/sdd_print_layout.h"

namespace tandril::documents {

const DocumentPrint& SDDPrint() {
    static const DocumentPrint print{
        .layout = [](int) { return PrintSDD(); },
        .copies = CopyLayout::TwoOnAPage,
        .fill = BoxesFilled(Fill::AsIs, {"DoBanka", "clon", "Adress", "pDate", "Poluchatel",
                                         "Razmer", "srok", "uslovia", "Platec"}) +
                BoxesFilled(Fill::SpaceOutInFours, {"IBANn"}),
        .ibanBoxes = {QStringLiteral("IBANn")},
    };
    return print;
}

} // namespace tandril::documents
