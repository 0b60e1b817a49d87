// The printer and orientation chosen in printer setup. The choice lives in the program only:
// the system's default printer is never changed; every print job is sent to this target.
#pragma once

#include "platform/print/page_output.h"

class QWidget;

namespace tandril::print {

// The program's current choice: the system's default printer, upright, until printer setup
// changes it.
PrinterTarget& printerChoice();

// The current choice for a print of what a window shows: the job, and the PDF file it may go
// to, are named by the window's caption, followed by the record's number when it has one
// ("Преводно нареждане за кредитен превод 12", "Справка", "Списък на параграфите").
PrinterTarget printerChoiceFor(const QString& caption, const QString& number = {});

// Printer setup: the print dialog, preset with the current choice, offering a PDF file beside
// the printers. OK keeps the printer (or the PDF file) and orientation chosen in it; Cancel and
// every failure leave the choice as it was, silently. Returns true when the choice was taken.
bool RunPrinterSetup(QWidget* parent);

} // namespace tandril::print
