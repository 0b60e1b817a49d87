#include "reports/gui/report_viewer.h"

#include "core/gui/single_windows.h"

#include <QPlainTextEdit>

namespace tandril::reports {

// A plain page until the viewer proper takes its place.
void ShowReport(const Report& report) {
    auto* window = qobject_cast<QPlainTextEdit*>(
        core::ShowSingle(QStringLiteral("frmShowSpravki"), [] { return new QPlainTextEdit; }));
    if (!window)
        return;
    window->setWindowTitle(report.caption);
    window->setPlainText(report.pages.isEmpty() ? QString() : report.pages.first());
}

} // namespace tandril::reports
