/*
 * Hands a report to the one viewer window, which the lambda creates on demand; if the cast fails,
 * the report is not shown.
 */
#include "reports/gui/report_viewer.h"

#include "core/gui/single_windows.h"
#include "reports/gui/frm_show_spravki.h"

namespace tandril::reports {

void ShowReport(const Report& report) {
    auto* viewer = dynamic_cast<frmShowSpravki*>(
        core::ShowSingle(QStringLiteral("frmShowSpravki"), [] { return new frmShowSpravki; }));
    if (viewer != nullptr) {
        viewer->setReport(report);
    }
}

} // namespace tandril::reports
