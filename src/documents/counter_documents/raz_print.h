// Printing of the order-receipt as data: PrintRaz, two copies a sheet, and the fill table from
// the entry screen's boxes as typed. Variant 1 is a print with the salary line (Check1 ticked):
// without it the line's label is left off the form.
#pragma once

#include "documents/common/gui/document_print.h"

namespace tandril::documents {

const DocumentPrint& RazPrint();

} // namespace tandril::documents
