// Printing of the cash receipt order as data: the layout PrintPKO (the order on the left, its
// receipt on the right), one copy on a portrait page cut at 8200 twips, and the fill table:
// every value as the entry screen's boxes show it typed.
#pragma once

#include "documents/common/gui/document_print.h"

namespace tandril::cash_desk {

// A fixed text centred in a box of its own width.
print::Element CentredText(const QString& text, int left, int top, int width, int height,
                           const print::FontSpec& font);

print::PrintLayout PrintPKOLayout();
const documents::DocumentPrint& PKOPrint();

} // namespace tandril::cash_desk
