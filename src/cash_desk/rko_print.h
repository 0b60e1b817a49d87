// Printing of the cash expense order as data: the layout PrintRKO, one copy on a portrait page
// cut at 8200 twips, and the fill table: every value as the entry screen's boxes show it typed.
#pragma once

#include "documents/common/gui/document_print.h"

namespace tandril::cash_desk {

print::PrintLayout PrintRKOLayout();
const documents::DocumentPrint& RKOPrint();

} // namespace tandril::cash_desk
