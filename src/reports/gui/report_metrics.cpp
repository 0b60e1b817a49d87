#include "reports/gui/report_metrics.h"

#include "platform/print/page_output.h"
#include "platform/print/page_painter.h"
#include "platform/print/print_layout.h"
#include "platform/print/printer_choice.h"
#include "reports/gui/report_print.h"

#include <algorithm>

namespace tandril::reports {

int ReportLineHeight(int fontSize) {
    return print::lineHeight(print::fontOf(QStringLiteral("Courier New"), fontSize, true));
}

PageMetrics ReportPageMetrics(int fontSize) {
    const print::PrinterTarget& printer = print::printerChoice();
    // A page taller than the sheet would run its last lines onto a sheet of their own.
    return {.pageLimit = std::min(PageLimit(print::printableHeight(printer)),
                                  ReportSheetHeight(printer.orientation)),
            .lineHeight = ReportLineHeight(fontSize),
            .fitsAtLimit = false};
}

} // namespace tandril::reports
