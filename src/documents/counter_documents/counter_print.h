// What the prints of the two bank counter documents share: the fill of the head, the party
// and its account, the bank, the currency ("BGL" when the box is quite empty), the amount with
// its empty comb when there is none, and the words; two copies a sheet, the account warned of
// first. Each kind adds the labels of its own.
#pragma once

#include "documents/common/gui/document_print.h"

namespace tandril::documents::counter {

// The currency the print puts into a currency box that is quite empty (and writes back into
// the screen's box).
inline QString BlankCurrency() {
    return QStringLiteral("BGL");
}
// The currency the amount is worded in, on the screen and so on paper: the box's, or the one
// the print will put into it when it is blank, so that the words never name another currency
// than the printed box.
inline QString WordedCurrency(const QString& valuta) {
    const QString typed = valuta.trimmed();
    return typed.isEmpty() ? BlankCurrency() : typed;
}

struct PrintNames {
    QString accountBox; // the account's box and label
    QString bankBox;    // the bank's box and label
};

DocumentPrint CounterPrint(std::function<print::PrintLayout(int variant)> layout,
                           const PrintNames& names, const std::vector<FillRow>& own);

} // namespace tandril::documents::counter
