// Printing of the deposit slip as data: PrintVnos, two copies a sheet, and the fill table from
// the entry screen's boxes as typed.
#pragma once

#include "documents/common/gui/document_print.h"

namespace tandril::documents {

const DocumentPrint& VnosPrint();

} // namespace tandril::documents
