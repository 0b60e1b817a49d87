// Printing of the mass-payment order and of its carrier declaration as data: each form's
// layout, two copies a sheet, and one fill table from the entry screen's boxes as typed. The
// order warns of an invalid account first and cuts an amount too long for its cells; the
// declaration warns of nothing and prints every digit of the amount.
#pragma once

#include "documents/common/gui/document_print.h"

namespace tandril::documents {

const DocumentPrint& MassPrint();
const DocumentPrint& DeklPrint();

} // namespace tandril::documents
