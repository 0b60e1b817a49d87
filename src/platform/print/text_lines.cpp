/*
 * Sets a list of text lines on printed pages in one font and size. printTextLines passes the pages
 * from textLinePages to a print job; textLinePages takes the size from textLinePoints and derives
 * the line height and the lines per page from it. Both measure a line with visibleLength, so
 * trailing blanks neither shrink the font nor get printed.
 */
#include "platform/print/text_lines.h"

#include "platform/print/print_layout.h"

#include <algorithm>
#include <cmath>

namespace tandril::print {

namespace {

// A monospaced character is 0.6 of the font size wide.
constexpr double kCharWidthPerPoint = 0.6 * twipsPerPoint;
constexpr double kLineSpacing = 1.2;

qsizetype visibleLength(const QString& line) {
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace()) {
        --end;
    }
    return end;
}

} // namespace

double textLinePoints(const QStringList& lines, const TextLinesLayout& layout) {
    qsizetype widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, visibleLength(line));
    }
    if (widest == 0) {
        return layout.maxPoints;
    }
    // Whole tenths of a point, rounded down, so that the widest line still fits.
    const double fit = std::floor(layout.pageWidth / (widest * kCharWidthPerPoint) * 10) / 10;
    // With 20 twips to a point and the default width, 100 characters give 10466 / 1200 = 8.72, so
    // 8.7 points; 200 give 4.3, which is raised to 6.
    return std::clamp(fit, layout.minPoints, layout.maxPoints);
}

std::vector<PrintPage> textLinePages(const QStringList& lines, const TextLinesLayout& layout) {
    const double points = textLinePoints(lines, layout);
    FontSpec font = fontOf(layout.family, points, layout.bold);
    font.italic = layout.italic;
    const double spacing = layout.lineSpacing > 0 ? layout.lineSpacing : kLineSpacing;
    const int lineHeight = std::max(1, int(std::lround(points * twipsPerPoint * spacing)));
    // Both floors of 1 keep the division here and the remainders below from dividing by zero.
    const int perPage = std::max(1, layout.pageHeight / lineHeight);
    std::vector<PrintPage> pages;
    // An empty list still makes one pass and so yields one blank page.
    for (qsizetype i = 0; i < lines.size() || pages.empty(); ++i) {
        if (i % perPage == 0) {
            PrintPage& page = pages.emplace_back();
            page.width = layout.pageWidth;
            page.height = layout.pageHeight;
        }
        if (i >= lines.size()) {
            break;
        }
        const QString text = lines.at(i).left(visibleLength(lines.at(i)));
        // A blank line adds no element but keeps its place, since positions come from the index.
        if (!text.isEmpty()) {
            pages.back().elements.push_back(
                fixedText(text, 0, int(i % perPage) * lineHeight, font));
        }
    }
    return pages;
}

bool printTextLines(const QStringList& lines, const PrinterTarget& target,
                    const TextLinesLayout& layout) {
    PrintJob job(target);
    return job.ready() && job.print(textLinePages(lines, layout));
}

} // namespace tandril::print
