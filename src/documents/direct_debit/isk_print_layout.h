// The two print layouts of the direct-debit order, as data: PrintIsk (the order with part two,
// for payments between local and foreign persons) and PrintIsk2 (the order alone, lower on the
// sheet).
#pragma once

#include "platform/print/print_layout.h"

namespace tandril::documents {

print::PrintLayout PrintIsk();
print::PrintLayout PrintIsk2();

// The part-two block begins at this Top of PrintIsk; PrintIsk2 is everything above it.
constexpr int IskPartTwoTop = 4920;

} // namespace tandril::documents
