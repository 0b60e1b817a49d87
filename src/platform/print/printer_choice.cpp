#include "platform/print/printer_choice.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tandril::print {

PrinterTarget& printerChoice() {
    static PrinterTarget choice;
    return choice;
}

bool RunPrinterSetup(QWidget* parent) {
    try {
        QPrinter printer;
        const PrinterTarget& current = printerChoice();
        if (!current.printerName.isEmpty() &&
            !QPrinterInfo::printerInfo(current.printerName).isNull()) {
            printer.setPrinterName(current.printerName);
        }
        printer.setPageOrientation(current.orientation);
        QPrintDialog dialog(&printer, parent);
        // Setting up only: no page range, selection or file to ask for.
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
