/*
 * Joins the layout from PrintRaz to a table that fills its named labels from the entry screen's
 * boxes.
 */
#include "documents/counter_documents/raz_print.h"

#include "documents/counter_documents/counter_print.h"
#include "documents/counter_documents/raz_print_layout.h"

namespace tandril::documents {

const DocumentPrint& RazPrint() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const DocumentPrint print = counter::CounterPrint(
        [](int variant) {
            // A fresh layout for each call: erasing from it cannot spoil a later print.
            print::PrintLayout layout = PrintRaz();
            // Any variant but 1, zero included, loses the label.
            if (variant != 1) {
                std::erase_if(layout.upper, [](const print::Element& e) {
                    return e.name == QLatin1String("lblSuma");
                });
            }
            return layout;
        },
        {QStringLiteral("IBANn"), QStringLiteral("BankaN")},
        {
            {QStringLiteral("poluchatel"), fromBox(QStringLiteral("Poluchatel"))},
            {QStringLiteral("pasport"), fromBox(QStringLiteral("pasport")), Fill::SpaceOut},
            {QStringLiteral("egn"), fromBox(QStringLiteral("egn")), Fill::SpaceOut},
            {QStringLiteral("lblSuma"), fromBox(QStringLiteral("txtSuma"))},
        });
    return print;
}

} // namespace tandril::documents
