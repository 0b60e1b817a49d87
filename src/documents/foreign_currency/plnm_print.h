// Printing of the foreign-currency transfer order as data: its layout, one copy a sheet
// printed once or twice, and the fill table: the order as the entry screen's boxes show it,
// the charges and the part-two fields from the record.
#pragma once

#include "documents/common/gui/document_print.h"

namespace tandril::documents {

const DocumentPrint& PlnMPrint();

} // namespace tandril::documents
