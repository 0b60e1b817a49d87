#include "reports/gui/report_metrics.h"

#include "platform/print/page_output.h"
#include "platform/print/page_painter.h"
#include "platform/print/print_layout.h"
#include "platform/print/printer_choice.h"

namespace tandril::reports {

int ReportLineHeight(int fontSize) {
    return print::lineHeight(print::fontOf(QStringLiteral("Courier New"), fontSize, true));
}

PageMetrics ReportPageMetrics(int fontSize) {
    return {.pageLimit = PageLimit(print::printableHeight(print::printerChoice())),
            .lineHeight = ReportLineHeight(fontSize),
            .fitsAtLimit = false};
}

} // namespace tandril::reports
