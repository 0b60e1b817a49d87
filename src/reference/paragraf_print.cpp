#include "reference/paragraf_print.h"

#include "platform/print/printer_choice.h"
#include "platform/print/text_lines.h"
#include "reference/paragraf_directory.h"

namespace tandril::reference {

void PrintParagrafList() {
    print::printTextLines(ParagrafListLines(), print::printerChoice());
}

} // namespace tandril::reference
