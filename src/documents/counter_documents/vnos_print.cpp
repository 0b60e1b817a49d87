/*
 * Joins the layout from PrintVnos to a table that fills its named labels from the entry screen's
 * boxes.
 */
#include "documents/counter_documents/vnos_print.h"

#include "documents/counter_documents/counter_print.h"
#include "documents/counter_documents/vnos_print_layout.h"

namespace tandril::documents {

const DocumentPrint& VnosPrint() {
    // Built once and kept for later calls. The layout is the same for any variant number.
    static const DocumentPrint print = counter::CounterPrint(
        [](int) { return PrintVnos(); }, {QStringLiteral("IBANp"), QStringLiteral("Bankap")},
        {
            {QStringLiteral("vnositel"), fromBox(QStringLiteral("vnositel"))},
            {QStringLiteral("osnovanie"), fromBox(QStringLiteral("osnovanie"))},
        });
    return print;
}

} // namespace tandril::documents
