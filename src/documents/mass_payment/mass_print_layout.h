// The two print layouts of the mass-payment order, as data: PrintMass (the order) and
// PrintDekl (the carrier declaration the bank signs). Both hold an upper and a lower copy of
// the same shape; the declaration lies 30 twips higher and has no shading.
#pragma once

#include "platform/print/print_layout.h"

namespace tandril::documents {

print::PrintLayout PrintMass();
print::PrintLayout PrintDekl();

} // namespace tandril::documents
