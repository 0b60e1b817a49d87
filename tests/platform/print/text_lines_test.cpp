// Fixed-width text lines on printed pages: the font that fits, the page breaks, and a job of
// several sheets written to a PDF.
#include "platform/print/text_lines.h"
#include "support/scripted_door.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tandril::print {
namespace {

QStringList numbered(int n, int width) {
    QStringList lines;
    for (int i = 1; i <= n; ++i) {
        lines << QStringLiteral("ред %1").arg(i).leftJustified(width, QChar(u'ж')) +
                     QStringLiteral("     ");
    }
    return lines;
}

TEST(TextLines, TheFontFitsTheWidestLineWithoutTrailingBlanks) {
    const TextLinesLayout layout;
    struct Case {
        int width;
        double points;
    };
    // 10466 twips at 12 twips a character per point: 87 characters fit at 10 points.
    const Case cases[] = {{40, 10}, {87, 10}, {123, 7.0}, {400, 6}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(textLinePoints(numbered(3, c.width), layout), c.points) << c.width;
    }
    EXPECT_DOUBLE_EQ(textLinePoints({QString(200, QChar(u' '))}, layout), 10);
}

TEST(TextLines, PagesBreakWhenTheLinesRunOut) {
    const TextLinesLayout layout;
    const int perPage = layout.pageHeight / 240; // 10 points at 1.2 spacing
    const QStringList lines = numbered(perPage + 3, 40);
    const std::vector<PrintPage> pages = textLinePages(lines, layout);
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].elements.size(), std::size_t(perPage));
    EXPECT_EQ(pages[1].elements.size(), 3u);
    const Element& first = pages[1].elements[0];
    EXPECT_EQ(first.text, lines[perPage].trimmed());
    EXPECT_EQ(first.rect.topLeft(), QPoint(0, 0));
    EXPECT_EQ(pages[0].elements[1].rect.top(), 240);
    EXPECT_EQ(first.font.family, QStringLiteral("Courier New"));
    // Empty lines keep their place and draw nothing; no lines still make one empty sheet.
    EXPECT_EQ(textLinePages({QString(), QStringLiteral("x")}, layout)[0].elements[0].rect.top(),
              240);
    EXPECT_EQ(textLinePages({}, layout).size(), 1u);
}

TEST(TextLines, OneJobOfSeveralSheets) {
    test::ScriptedDoor door;
    QTemporaryDir dir;
    PrinterTarget target;
    target.outputFile = dir.filePath(QStringLiteral("list.pdf"));
    const QStringList lines = numbered(130, 30);
    ASSERT_TRUE(printTextLines(lines, target));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {target.outputFile, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    ASSERT_EQ(textLinePages(lines).size(), 3u);
    EXPECT_EQ(text.count(QChar(u'\f')), 3); // a sheet per page
    EXPECT_TRUE(text.contains(QStringLiteral("ред 130")));
    EXPECT_TRUE(door.messages().empty());
}

} // namespace
} // namespace tandril::print
