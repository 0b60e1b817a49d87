/*
 * Lays fixed-width lines out on pages by counting lines, not by measuring each one. The
 * constructor turns the page metrics into two row allowances, one for the first page with its lead
 * and one for the pages after it. Adding a row uses up the current allowance and opens a new page
 * when none is left; finishing adds the closing lines and hands the pages over.
 */
#include "reports/report_pages.h"

#include <limits>
#include <utility>

namespace tandril::reports {

QString Rule(int length) {
    return QString(qMax(length, 0), kRuleChar);
}

QString FitLeft(const QString& text, int width) {
    return text.leftJustified(qMax(width, 0), QChar(u' '), true);
}

int PageLimit(int printerPageHeight) {
    return printerPageHeight == 0 ? kDefaultPageLimit : printerPageHeight;
}

qsizetype RowsPerPage(const PageMetrics& metrics, qsizetype linesAbove) {
    if (metrics.lineHeight <= 0) {
        // So large that the countdown in addRow never reaches zero, and the report stays on one
        // page.
        return std::numeric_limits<qsizetype>::max();
    }
    // The largest k with (linesAbove + k) * lineHeight below (or at) the limit.
    const qint64 limit = qint64(metrics.pageLimit) - (metrics.fitsAtLimit ? 0 : 1);
    // With a limit of 16000 and a line height of 250, 64 lines reach the limit exactly: they fit
    // if fitsAtLimit is set, otherwise 15999 / 250 gives 63. Five lines above then leave 58 rows.
    const qint64 lines = limit < 0 ? 0 : limit / metrics.lineHeight;
    return qMax<qsizetype>(1, qsizetype(lines) - linesAbove);
}

PageLayout::PageLayout(const QStringList& heading, const QStringList& lead,
                       const PageMetrics& metrics) {
    // The heading with every line ended, as each page opens.
    for (const auto& line : heading) {
        m_heading += line;
        m_heading += kLineEnd;
    }
    m_page = m_heading;
    for (const auto& line : lead) {
        append(line);
    }
    m_room = RowsPerPage(metrics, heading.size() + lead.size());
    m_perPage = RowsPerPage(metrics, heading.size());
}

void PageLayout::append(const QString& line) {
    m_page += line;
    m_page += kLineEnd;
}

void PageLayout::addRow(const QString& line) {
    // The page turns only when a further row arrives, so a last page that is exactly full is not
    // followed by an empty one.
    if (m_room == 0) {
        m_page.squeeze();
        m_pages << m_page;
        m_page = m_heading;
        m_room = m_perPage;
    }
    append(line);
    --m_room;
}

QStringList PageLayout::finish(const QStringList& closing) {
    for (const auto& line : closing) {
        append(line);
    }
    // The report's last line has no line end.
    if (m_page.endsWith(kLineEnd)) {
        m_page.chop(kLineEnd.size());
    }
    m_page.squeeze();
    m_pages << m_page;
    m_page.clear();
    // The pages are moved out, so a layout can be finished only once.
    return std::move(m_pages);
}

QStringList LayPages(const ReportText& lines, const PageMetrics& metrics) {
    PageLayout layout(lines.heading, lines.lead, metrics);
    for (const auto& row : lines.rows) {
        layout.addRow(row);
    }
    return layout.finish(lines.closing);
}

} // namespace tandril::reports
