// Fixed-width text lines on printed pages, as lists and reports print them: one monospaced
// font, set small enough for the widest line to fit the page, as many lines to a page as fit,
// a new page when they run out.
#pragma once

#include "platform/print/page_output.h"
#include "platform/print/print_page.h"

#include <QStringList>
#include <vector>

namespace tandril::print {

struct TextLinesLayout {
    QString family = QStringLiteral("Courier New");
    double maxPoints = 10;  // the font size unless the widest line needs a smaller one
    double minPoints = 6;   // never smaller: a longer line is cut at the page's edge
    int pageWidth = 10466;  // twips: an A4 sheet less half an inch each side
    int pageHeight = 15398; // twips: an A4 sheet less half an inch top and bottom
    bool bold = false;
    bool italic = false;
    // The line height as a multiple of the font size; 0: the usual 1.2.
    double lineSpacing = 0;
};

// The font size the lines are set in: the largest up to maxPoints at which the widest line,
// without its trailing blanks, fits the page width.
double textLinePoints(const QStringList& lines, const TextLinesLayout& layout = {});
// The pages of the lines, each line a text element from the top-left corner down.
std::vector<PrintPage> textLinePages(const QStringList& lines, const TextLinesLayout& layout = {});
// Prints the lines on the target in one job; false when nothing went out (the user has been
// told why).
bool printTextLines(const QStringList& lines, const PrinterTarget& target,
                    const TextLinesLayout& layout = {});

} // namespace tandril::print
