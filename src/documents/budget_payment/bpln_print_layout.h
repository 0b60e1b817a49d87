// The print layout of the budget payment order, PrintBpln, as data: the bank's form
// "БЮДЖЕТНО ПЛАТЕЖНО НАРЕЖДАНЕ", twice on an A4 portrait page.
#pragma once

#include "platform/print/print_layout.h"

namespace tandril::documents {

print::PrintLayout PrintBpln();

} // namespace tandril::documents
