#include "reports/report_pages.h"

#include <limits>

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
        return std::numeric_limits<qsizetype>::max();
    }
    // The largest k with (linesAbove + k) * lineHeight below (or at) the limit.
    const qint64 limit = qint64(metrics.pageLimit) - (metrics.fitsAtLimit ? 0 : 1);
    const qint64 lines = limit < 0 ? 0 : limit / metrics.lineHeight;
    return qMax<qsizetype>(1, qsizetype(lines) - linesAbove);
}

QStringList LayPages(const ReportText& lines, const PageMetrics& metrics) {
    QStringList pages;
    // The heading with every line ended, as each page opens.
    QString heading;
    for (const auto& line : lines.heading) {
        heading += line;
        heading += kLineEnd;
    }
    // A page's text so far, every line ended.
    QString page = heading;
    const auto append = [&page](const QString& line) {
        page += line;
        page += kLineEnd;
    };
    for (const auto& line : lines.lead) {
        append(line);
    }
    qsizetype room = RowsPerPage(metrics, lines.heading.size() + lines.lead.size());
    const qsizetype perPage = RowsPerPage(metrics, lines.heading.size());
    for (const auto& row : lines.rows) {
        if (room == 0) {
            pages << page;
            page = heading;
            room = perPage;
        }
        append(row);
        --room;
    }
    for (const auto& line : lines.closing) {
        append(line);
    }
    // The report's last line has no line end.
    if (page.endsWith(kLineEnd)) {
        page.chop(kLineEnd.size());
    }
    pages << page;
    return pages;
}

} // namespace tandril::reports
