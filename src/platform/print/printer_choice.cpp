#include "platform/print/printer_choice.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace tandril::print {

PrinterTarget& printerChoice() {
    static PrinterTarget choice;
    return choice;
}

PrinterTarget printerChoiceFor(const QString& caption, const QString& number) {
    PrinterTarget target = printerChoice();
    target.documentName = (caption.trimmed() + QChar(u' ') + number.trimmed()).trimmed();
    return target;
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
        if (current.toPdfFile) {
            printer.setOutputFormat(QPrinter::PdfFormat);
        }
        QPrintDialog dialog(&printer, parent);
        // Setting up only: no page range or selection to ask for. Printing to a PDF file is
        // offered, as a machine without a printer has nothing else; its file is asked for by
        // each print.
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        // Its accept key stores the choice for the prints to come and prints nothing: Qt's
        // "Печат" would promise a print.
        if (auto* keys = dialog.findChild<QDialogButtonBox*>()) {
            if (QPushButton* accept = keys->button(QDialogButtonBox::Ok)) {
                accept->setText(QStringLiteral("Избор"));
            }
        }
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
        PrinterTarget chosen;
        chosen.toPdfFile = printer.outputFormat() == QPrinter::PdfFormat;
        chosen.printerName = chosen.toPdfFile ? QString() : printer.printerName();
        chosen.orientation = printer.pageLayout().orientation();
        printerChoice() = chosen;
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace tandril::print
