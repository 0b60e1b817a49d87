// The one door to the report viewer: every report is shown through it.
#pragma once

#include "reports/report.h"

namespace tandril::reports {

// Shows `report` in the single report viewer, opening it when it is closed; an open viewer
// shows page 1 of the new report and keeps its place, size, orientation and fonts.
void ShowReport(const Report& report);

} // namespace tandril::reports
