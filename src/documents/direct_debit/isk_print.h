// Printing of the direct-debit order as data: its two layouts (with part two or without, as
// Check1 chooses), two copies a sheet, and the fill table: the order's fields as the entry
// screen's boxes show them typed, the part-two fields from the record.
#pragma once

#include "documents/common/gui/document_print.h"

namespace tandril::documents {

// The print of the order; variant 1 prints part two.
const DocumentPrint& IskPrint();

} // namespace tandril::documents
