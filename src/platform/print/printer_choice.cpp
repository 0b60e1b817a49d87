#include "platform/print/printer_choice.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tandril::print {

PrinterChoice& printerChoice() {
    static PrinterChoice choice;
    return choice;
}

void applyPrinterChoice(QPrinter& printer, const PrinterChoice& choice) {
    if (!choice.printerName.isEmpty() && !QPrinterInfo::printerInfo(choice.printerName).isNull()) {
        printer.setPrinterName(choice.printerName);
    }
    printer.setPageOrientation(choice.orientation);
}

bool RunPrinterSetup(QWidget* parent) {
    try {
        QPrinter printer;
        applyPrinterChoice(printer, printerChoice());
        QPrintDialog dialog(&printer, parent);
        // Setting up only: no page range or copies to ask for.
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
        printerChoice().printerName = printer.printerName();
        printerChoice().orientation = printer.pageLayout().orientation();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace tandril::print
