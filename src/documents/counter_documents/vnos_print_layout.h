// The print layout of the deposit slip, PrintVnos, as data: an upper and a lower copy of the
// bank's form, the lower one 8160 twips straight down.
#pragma once

#include "platform/print/print_layout.h"

namespace tandril::documents {

print::PrintLayout PrintVnos();

// The deposit slip's shade (&H00C0FFC0) of its shaded boxes, labels and comb.
QColor vnosShade();

} // namespace tandril::documents
