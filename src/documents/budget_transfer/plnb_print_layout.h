// The print layout of the budget transfer order, PrintPlnB, as data: the bank's form
// "ПРЕВОДНО НАРЕЖДАНЕ / ВНОСНА БЕЛЕЖКА" for payments from or to the budget, twice on an A4
// portrait page.
#pragma once

#include "platform/print/print_layout.h"

namespace tandril::documents {

print::PrintLayout PrintPlnB();

} // namespace tandril::documents
