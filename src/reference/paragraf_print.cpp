/*
 * Turns the list lines into a print job, with the printer choice made from the caption.
 */
#include "reference/paragraf_print.h"

#include "platform/print/printer_choice.h"
#include "platform/print/text_lines.h"
#include "reference/paragraf_directory.h"

namespace tandril::reference {

void PrintParagrafList(const QString& caption) {
    print::printTextLines(ParagrafListLines(), print::printerChoiceFor(caption));
}

} // namespace tandril::reference
