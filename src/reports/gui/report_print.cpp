#include "reports/gui/report_print.h"

#include "platform/print/page_painter.h"
#include "platform/print/text_lines.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace tandril::reports {

namespace {

// The width question speaks of millimetres and counts 60 twips as one.
constexpr int kTwipsPerQuestionUnit = 60;

print::FontSpec faceOf(const ReportFont& font) {
    print::FontSpec face;
    face.family = font.family;
    face.points = font.points;
    face.bold = font.bold;
    face.italic = font.italic;
    return face;
}

print::TextLinesLayout layoutOf(const ReportFont& font, QPageLayout::Orientation orientation) {
    print::TextLinesLayout layout;
    // Lines follow each other at the font's own line height, as the report's pages were
    // measured in it.
    if (font.points > 0) {
        const QFontMetricsF metrics(print::printFont(faceOf(font)));
        layout.lineSpacing = metrics.lineSpacing() / (font.points * print::twipsPerPoint);
    }
    layout.family = font.family;
    // The size the user chose, never shrunk to the page: the width question has been asked.
    layout.maxPoints = font.points;
    layout.minPoints = font.points;
    layout.bold = font.bold;
    layout.italic = font.italic;
    if (orientation == QPageLayout::Landscape) {
        std::swap(layout.pageWidth, layout.pageHeight);
    }
    return layout;
}

} // namespace

QStringList ReportLines(const QString& text) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    if (lines.size() > 1 && lines.back().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

std::vector<print::PrintPage> ReportSheets(const QStringList& texts, const ReportFont& font,
                                           QPageLayout::Orientation orientation) {
    const print::TextLinesLayout layout = layoutOf(font, orientation);
    std::vector<print::PrintPage> sheets;
    for (const QString& text : texts) {
        for (print::PrintPage& sheet : print::textLinePages(ReportLines(text), layout)) {
            sheet.orientation = orientation;
            sheets.push_back(std::move(sheet));
        }
    }
    return sheets;
}

int ReportSheetHeight(QPageLayout::Orientation orientation) {
    return layoutOf({}, orientation).pageHeight;
}

int ReportTextWidth(const QString& text, const ReportFont& font) {
    const print::FontSpec face = faceOf(font);
    // The print font is sized in twips, so its advances are twips.
    const QFontMetricsF metrics(print::printFont(face));
    double widest = 0;
    for (const QString& line : ReportLines(text)) {
        // Blanks at a line's end are not printed and take no room.
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1).isSpace()) {
            --end;
        }
        widest = std::max(widest, metrics.horizontalAdvance(line.left(end)));
    }
    return int(std::lround(widest)) / kTwipsPerQuestionUnit;
}

int ReportPageWidth(QPageLayout::Orientation orientation) {
    return layoutOf(ReportFont{}, orientation).pageWidth / kTwipsPerQuestionUnit;
}

int FittingReportSize(const QStringList& texts, int largest) {
    constexpr int smallest = 2;
    const int pageWidth = ReportPageWidth(QPageLayout::Portrait);
    const QString all = texts.join(QStringLiteral("\r\n"));
    ReportFont font;
    font.points = std::max(largest, smallest);
    while (font.points > smallest && ReportTextWidth(all, font) > pageWidth) {
        font.points -= 1;
    }
    return int(font.points);
}

bool PrintReportTexts(const QStringList& texts, const ReportFont& font,
                      QPageLayout::Orientation orientation, const print::PrinterTarget& target) {
    print::PrinterTarget oriented = target;
    oriented.orientation = orientation;
    print::PrintJob job(oriented);
    return job.ready() && job.print(ReportSheets(texts, font, orientation));
}

} // namespace tandril::reports
