// The print layout of the direct-debit consent, as data: PrintSDD, two copies of the consent
// on one sheet.
#pragma once

#include "platform/print/print_layout.h"

namespace tandril::documents {

print::PrintLayout PrintSDD();

} // namespace tandril::documents
