// The pages of a fixed-width text report, laid out the one way every report of the program
// lays them out: each page opens with the same heading lines (the first page may go on with
// lines of its own); the rows follow one by one, each on the current page while that page
// with it stays below the page limit, else on a new page under the heading; the closing lines
// follow the last row on its page without being measured. The lines of a page end with CR LF,
// all but the last line of the report. Pure functions over lines and page metrics: no window,
// no printer and no database here; the caller measures its font and asks its printer.
#pragma once

#include <QString>
#include <QStringList>

namespace tandril::reports {

// The end of every line but the report's last.
inline const QString kLineEnd = QStringLiteral("\r\n");
// The em dash the rules of the reports are drawn with.
inline constexpr QChar kRuleChar{u'\u2014'};
// The page limit when the printer tells none, in twips.
inline constexpr int kDefaultPageLimit = 16000;

// A rule of `length` em dashes.
QString Rule(int length);
// `text` left-aligned in exactly `width` characters: blank-padded or cut.
QString FitLeft(const QString& text, int width);
// The limit from the printer's printable page height in twips: 0 (no printer, or one that
// tells none) gives kDefaultPageLimit.
int PageLimit(int printerPageHeight);

// How high a page may grow, in twips. A page is as high as its count of lines times the line
// height of the font the report is shown and printed in.
struct PageMetrics {
    int pageLimit = kDefaultPageLimit;
    // 0: nothing is measured and every row goes on the current page (no printer to ask).
    int lineHeight = 0;
    // false: a row goes on the page while the page with it stays below the limit; true: also
    // when it reaches the limit exactly.
    bool fitsAtLimit = false;
};

// The lines of a report before they are laid out on pages.
struct ReportText {
    QStringList heading; // opens every page
    QStringList lead;    // after the heading on the first page only; counted, never moved
    QStringList rows;    // each measured; a row may open a new page
    QStringList closing; // after the last row on its page, never measured
};

// The rows a page can take below `linesAbove` lines already on it (the heading and, on the
// first page, the lead). At least 1: a page never stands without a row when rows remain, so a
// page limit too small for one row still lays every row out, one to a page. Without a line
// height, as many as there are.
qsizetype RowsPerPage(const PageMetrics& metrics, qsizetype linesAbove);

// Lays a report out row by row as its lines are made, so that a long report never holds its
// rows as lines and as pages at once: the heading and the lead go first, then each row, then
// the closing lines. A finished page keeps no spare room.
class PageLayout {
public:
    PageLayout(const QStringList& heading, const QStringList& lead, const PageMetrics& metrics);
    void addRow(const QString& line);
    // Pages 1 to n, n at least 1 (a report of no rows is one page: its heading, lead and
    // closing).
    QStringList finish(const QStringList& closing);

private:
    void append(const QString& line);

    QStringList m_pages;
    QString m_heading;
    QString m_page;
    qsizetype m_room = 0;
    qsizetype m_perPage = 0;
};

// Pages 1 to n, n at least 1 (a report of no rows is one page: its heading, lead and closing).
QStringList LayPages(const ReportText& lines, const PageMetrics& metrics);

} // namespace tandril::reports
