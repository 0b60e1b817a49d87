// The print layout of the order-receipt, PrintRaz, as data: an upper and a lower copy of the
// bank's form, the lower one 8250 twips down and 30 to the right.
#pragma once

#include "platform/print/print_layout.h"

namespace tandril::documents {

print::PrintLayout PrintRaz();

// The order-receipt's shade (&H00FFC0FF) of its shaded boxes, labels and comb.
QColor razShade();

} // namespace tandril::documents
