// How the report viewer puts its pages on paper: each text line by line from the top of the
// printable area in one font, a new sheet when the next line would not fit (a line is never
// clipped at the bottom), and each page of the report on a sheet of its own.
#pragma once

#include "platform/print/page_output.h"
#include "platform/print/print_page.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <vector>

namespace tandril::reports {

struct ReportFont {
    QString family = QStringLiteral("Courier New");
    double points = 8;
    bool bold = true;
    bool italic = false;
};

// The lines of a page text: CR LF, LF and CR each end a line; a last line ending is no
// further line.
QStringList ReportLines(const QString& text);

// The sheets that print `texts` (pages or a marked part), each text starting a sheet.
std::vector<print::PrintPage> ReportSheets(const QStringList& texts, const ReportFont& font,
                                           QPageLayout::Orientation orientation);

// The height of a sheet's printable area as the viewer prints on it, in twips: A4 less half an
// inch at each edge.
int ReportSheetHeight(QPageLayout::Orientation orientation);

// The width of the widest line of `text` in the printer font, and the width of the printable
// page, both in the units of the width question (twips / 60, whole).
int ReportTextWidth(const QString& text, const ReportFont& font);
int ReportPageWidth(QPageLayout::Orientation orientation);

// The largest whole size, from `largest` down to 2, at which the widest line of `texts` in the
// report font fits the width of an upright sheet, as the print key measures it: a report opens
// at it, so that printing it as it opens loses no column.
int FittingReportSize(const QStringList& texts, int largest = 10);

// Prints `texts` in one job on `target` in the orientation given; false when nothing went out
// (the user has been told why: no printer, a printer that is gone, a job that failed).
bool PrintReportTexts(const QStringList& texts, const ReportFont& font,
                      QPageLayout::Orientation orientation, const print::PrinterTarget& target);

} // namespace tandril::reports
