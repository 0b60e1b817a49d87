// Printing of the direct-debit consent as data: PrintSDD, two copies a sheet, filled with the
// texts of the consent's boxes as the screen shows them (the amount as formatted there, the
// account in groups of four).
#pragma once

#include "documents/common/gui/document_print.h"

namespace tandril::documents {

const DocumentPrint& SDDPrint();

} // namespace tandril::documents
