// The page metrics of the program's reports as the printer and the report font give them: the
// line height of the bold Courier New the viewer shows and prints a report in, and the
// printable height of a sheet of the printer chosen in printer setup.
#pragma once

#include "reports/report_pages.h"

namespace tandril::reports {

// The line height of the report font at `fontSize` points, in twips.
int ReportLineHeight(int fontSize = 10);

// The metrics the reports break their pages by: the chosen printer's printable height
// (16000 twips when there is no printer to ask), but never more than the viewer's sheet in
// the printer's orientation, and the report font's line height.
PageMetrics ReportPageMetrics(int fontSize = 10);

} // namespace tandril::reports
