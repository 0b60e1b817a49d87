// Printing of the budget transfer order as data: the layout PrintPlnB, two copies a sheet, and
// the fill table: every text as the entry screen's boxes show it (the amount in words too);
// the amount figure from the record, which holds what the amount box shows.
#pragma once

#include "documents/common/gui/document_print.h"

namespace tandril::documents {

const DocumentPrint& PlnBPrint();

} // namespace tandril::documents
