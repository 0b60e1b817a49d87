// Printing of the four-payment budget order as data: its one-copy page (once or twice, a sheet
// a copy), the check that the total is the sum of the four amounts, and the fill table: the
// header, the obligated person and the orderer as the entry screen's boxes show them, the total
// and the four payment bands from the record, which both windows have just been copied into.
#pragma once

#include "documents/common/gui/document_print.h"

namespace tandril::documents {

const DocumentPrint& PlnB4Print();

} // namespace tandril::documents
