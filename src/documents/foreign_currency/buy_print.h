// Printing of the currency buy or sell order as data: its one sheet with both pages, printed
// once or twice, and the fill table: every value as the entry screen's boxes show it.
#pragma once

#include "documents/common/gui/document_print.h"

namespace tandril::documents {

const DocumentPrint& BuyValutaPrint();

} // namespace tandril::documents
