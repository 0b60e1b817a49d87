// The printer and orientation chosen in printer setup. The choice lives in the program only:
// the system's default printer is never changed; every print job starts from this choice.
#pragma once

#include <QPageLayout>
#include <QString>

class QPrinter;
class QWidget;

namespace tandril::print {

struct PrinterChoice {
    QString printerName; // empty: the system's default printer
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// The program's current choice.
PrinterChoice& printerChoice();

// Points a printer at the chosen printer (when it exists) and orientation.
void applyPrinterChoice(QPrinter& printer, const PrinterChoice& choice);

// Printer setup: the print dialog, preset with the current choice. OK keeps the printer and
// orientation chosen in it; Cancel and every failure leave the choice as it was, silently.
// Returns true when the choice was taken.
bool RunPrinterSetup(QWidget* parent);

} // namespace tandril::print
