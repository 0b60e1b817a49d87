// The pages of the cash desk's text reports: each page opens with the report's heading, and a
// row goes onto the current page unless the page with it would grow past the limit, when it
// opens the next page after the heading. Heights come from the metrics the caller measured
// the report font with, so the pages are built and tested without a printer.
#pragma once

#include <QString>
#include <QStringList>

namespace tandril::cash_desk {

// Twips of the report font and the printable page.
struct ReportPageMetrics {
    int lineHeight = 0; // one line of the report font; 0 when none could be measured
    int pageHeight = 0; // the printable height of a page
};

// The height of a text of CR LF ended lines (a last line without its end counts too).
int ReportTextHeight(const QString& text, const ReportPageMetrics& metrics);

class ReportPageBuilder {
public:
    enum class AtLimit { Fits, NewPage };
    // `atLimit`: whether a page exactly `limit` high still takes the row.
    ReportPageBuilder(QString heading, const ReportPageMetrics& metrics, int limit,
                      AtLimit atLimit);

    // Text put onto the current page without a page test.
    void append(const QString& text);
    // A row put onto the current page, or onto a new one after the heading.
    void addRow(const QString& row);
    // The pages, the current one last.
    QStringList pages() const;

private:
    QString m_heading;
    ReportPageMetrics m_metrics;
    int m_limit = 0;
    AtLimit m_atLimit = AtLimit::Fits;
    QStringList m_closed;
    QString m_page;
};

// The lines of the cash reports end with CR LF.
inline QString ReportLine(const QString& text) {
    return text + QStringLiteral("\r\n");
}

} // namespace tandril::cash_desk
