// The print layout of the foreign-currency transfer order, as data: PrintPlnM, the bank's
// bilingual form, one copy on a portrait page.
#pragma once

#include "platform/print/print_layout.h"

namespace tandril::documents {

// The one copy of the order on its sheet.
print::PrintLayout PrintPlnM();

// The page is taller than a two-copy cut: the form fills the sheet.
constexpr int PrintPlnMHeight = 16305;

} // namespace tandril::documents
