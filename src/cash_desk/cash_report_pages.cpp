/*
 * Splits report rows into pages by text height. Finished pages are kept apart from the one being
 * filled, and pages() joins them without closing it, so rows can still be added afterwards.
 */
#include "cash_desk/cash_report_pages.h"

namespace tandril::cash_desk {

int ReportTextHeight(const QString& text, const ReportPageMetrics& metrics) {
    static const QString end = QStringLiteral("\r\n");
    qsizetype lines = text.count(end);
    if (!text.isEmpty() && !text.endsWith(end)) {
        ++lines;
    }
    return int(lines) * metrics.lineHeight;
}

ReportPageBuilder::ReportPageBuilder(QString heading, const ReportPageMetrics& metrics, int limit,
                                     AtLimit atLimit)
    : m_heading(std::move(heading)), m_metrics(metrics), m_limit(limit), m_atLimit(atLimit),
      m_page(m_heading) {}

void ReportPageBuilder::append(const QString& text) {
    m_page += text;
}

void ReportPageBuilder::addRow(const QString& row) {
    // Without a measured font nothing is ever too tall: the report stays one page.
    if (m_metrics.lineHeight > 0) {
        // The heading counts too: with a line height of 200, four heading lines and a one-line row
        // make 1000. At a limit of 1000, Fits keeps the row here and NewPage moves it on.
        const int height = ReportTextHeight(m_page + row, m_metrics);
        const bool fits = m_atLimit == AtLimit::Fits ? height <= m_limit : height < m_limit;
        if (!fits) {
            m_closed << m_page;
            m_page = m_heading;
        }
    }
    m_page += row;
}

QStringList ReportPageBuilder::pages() const {
    return m_closed + QStringList{m_page};
}

} // namespace tandril::cash_desk
