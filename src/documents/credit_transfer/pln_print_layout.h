// The two print layouts of the credit-transfer order, as data: PrintPln (the order with part
// two, for transfers between local and foreign persons) and PrintPln2 (the order alone).
#pragma once

#include "platform/print/print_layout.h"

namespace tandril::documents {

print::PrintLayout PrintPln();
print::PrintLayout PrintPln2();

// The part-two block begins at this Top of PrintPln; PrintPln2 is everything above it.
constexpr int PlnPartTwoTop = 4890;

} // namespace tandril::documents
