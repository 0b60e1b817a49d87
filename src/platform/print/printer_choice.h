// The printer and orientation chosen in printer setup. The choice lives in the program only:
// the system's default printer is never changed; every print job is sent to this target. The
// printer (or printing to a PDF file) is kept in the program's own settings for the next start.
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

// Takes the printer kept by an earlier run as the current choice (start-up).
void loadPrinterChoice();

// A chosen printer the print system no longer has: the default takes its place, now and at the
// next start.
void forgetPrinter(const QString& name);

// Printer setup: a dialog of the printers the print system has, printing to a PDF file, and the
// orientation: only what a print applies (the copies are the Print key's own question). It is
// preset with the current choice; OK keeps what was chosen, Cancel and every failure leave the
// choice as it was, silently. The list is asked of the print system off the window's thread;
// one that does not run or answer is said in the dialog, which then offers the PDF file.
// Returns true when the choice was taken.
bool RunPrinterSetup(QWidget* parent);

} // namespace tandril::print
