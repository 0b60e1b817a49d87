// Printing of the budget payment order as data: the layout PrintBpln, two copies a sheet, and
// the fill table: the order's fields as the entry screen's boxes show them, the payee's
// account from the record, the codes and dates one character to a printed cell.
#pragma once

#include "documents/common/gui/document_print.h"

namespace tandril::documents {

const DocumentPrint& BPlnPrint();

} // namespace tandril::documents
