// Drawing and output of a page: what lands on an image, a PDF's text, and a print job that has
// no print system or fails.
#include "platform/print/page_output.h"
#include "platform/print/page_painter.h"
#include "platform/print/print_layout.h"
#include "support/gui/print_server.h"
#include "support/pdf_text.h"
#include "support/scripted_door.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace tandril::print {
namespace {

using test::pdfText;

constexpr int dpi = 144; // 10 twips a pixel

QPoint px(int xTwips, int yTwips) {
    return QPoint(xTwips / 10, yTwips / 10);
}

// Lines are drawn smoothly, so a one-pixel line may be grey on the image: dark is enough.
bool dark(const QColor& c) {
    return c.lightness() < 128;
}

PrintPage samplePage() {
    PrintLayout layout;
    layout.width = 10470;
    layout.upper = {frameBox("Shape3", 1920, 1440, 4995, 405, true),
                    fixedText("Сума", 6300, 2220, sans(6.75))};
    layout.lowerCopy = {30, 8280, {}};
    layout.pageElements = {dashedLine(8200, 120, 10920, 720, 720)};
    return makePage(layout, cutHeight(Copies::Two));
}

TEST(RenderImage, DrawsShadeBordersAndTheDashedCutLine) {
    PrintPage page = samplePage();
    const QImage image = renderImage(page, dpi);
    EXPECT_EQ(image.size(), QSize(1047, 1650));

    EXPECT_EQ(image.pixelColor(px(4000, 1650)), shadeColor());
    EXPECT_EQ(image.pixelColor(px(4000, 1650 + 8280)), shadeColor());
    EXPECT_EQ(image.pixelColor(px(1925, 1650)).rgb(), darkGrey().rgb()); // the border
    EXPECT_TRUE(dark(image.pixelColor(px(500, 8200))));                  // in the first dash
    EXPECT_EQ(image.pixelColor(px(1500, 8200)), QColor(Qt::white));      // in the first gap
    EXPECT_TRUE(dark(image.pixelColor(px(10400, 8200))));                // the eighth dash

    applyColourRule(page, true, twipsPerPixelAt(96));
    EXPECT_EQ(renderImage(page, dpi).pixelColor(px(4000, 1650)), QColor(Qt::white));
}

TEST(RenderImage, TheCutLeavesTheLowerCopyOff) {
    PrintPage page = samplePage();
    page.height = cutHeight(Copies::One);
    const QImage image = renderImage(page, dpi);
    EXPECT_EQ(image.height(), 820);
}

TEST(RenderImage, HiddenElementsAreNotDrawn) {
    PrintPage page = samplePage();
    page.setVisible("Shape3", 0, false);
    EXPECT_EQ(renderImage(page, dpi).pixelColor(px(4000, 1650)), QColor(Qt::white));
}

TEST(RenderPdf, KeepsTheTextsAsText) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    ASSERT_TRUE(renderPdf(samplePage(), path));
    EXPECT_EQ(pdfText(path).count("Сума"), 2);
    EXPECT_FALSE(renderPdf(samplePage(), dir.filePath("no/such/folder/page.pdf")));
}

// A value whose box is narrower than one of its letters even at the smallest size, printed as
// the user chose ("Печатай"): what fits is drawn from its start, line under line, and the page
// is told as not whole; the rest of the box stays empty.
TEST(RenderPdf, AValueTooWideForItsBoxEvenBrokenAnywherePrintsWhatFitsFromItsStart) {
    PrintLayout layout;
    layout.width = 10470;
    // 4 points are 80 twips: a digit is 45 twips wide, "Ж" more than 60.
    layout.upper = {label("Suma", 1000, 1000, 55, 900, sans(10))};
    layout.lowerCopy = {0, 8280, {}};
    PrintPage page = makePage(layout, cutHeight(Copies::One));
    page.setText("Suma", 0, QStringLiteral("12 Жива"));
    const TextPlacement placed = placeText(page.elements.at(0));
    EXPECT_FALSE(placed.whole);
    QStringList drawn;
    for (const PlacedLine& line : placed.lines) {
        drawn << line.text;
        EXPECT_LE(line.rect.width(), 55) << line.text.toStdString();
    }
    EXPECT_EQ(drawn, QStringList({"1", "2"}));
    EXPECT_EQ(valuesNotWhole({page}), QStringList({"Suma"}));

    QTemporaryDir dir;
    const QString path = dir.filePath("narrow.pdf");
    ASSERT_TRUE(renderPdf(page, path));
    const QString text = test::pdfFlowText(path).simplified();
    EXPECT_TRUE(text.startsWith(QStringLiteral("1 2"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Ж"))) << text.toStdString();
}

// Where the print system does not run, the job offers a PDF file as when PDF is chosen.
TEST(PrintJob, WithoutAPrintSystemOrWithPdfChosenTheJobAsksForAFile) {
    const test::NoPrintServer none;
    QTemporaryDir dir;
    struct Case {
        const char* what;
        bool toPdfFile;
        std::optional<QString> answer; // the file prompt's answer
        QString written;               // "" when nothing is written
        QStringList messages;
    };
    std::vector<Case> cases = {
        {"PDF chosen", true, dir.filePath("a.pdf"), dir.filePath("a.pdf"), {}},
        {"PDF chosen, name without .pdf", true, dir.filePath("b"), dir.filePath("b.pdf"), {}},
        {"PDF chosen, cancelled", true, std::nullopt, {}, {}},
        {"no print system", false, dir.filePath("c.pdf"), dir.filePath("c.pdf"), {}},
        // The user cancelled: nothing more is said.
        {"no print system, cancelled", false, std::nullopt, {}, {}},
    };
    for (const auto& c : cases) {
        test::ScriptedDoor door;
        door.chooseFiles({c.answer});
        PrinterTarget target;
        target.toPdfFile = c.toPdfFile;
        PrintJob job(target);
        ASSERT_EQ(door.fileRequests().size(), 1u) << c.what;
        EXPECT_TRUE(door.fileRequests()[0].suggestedPath.endsWith(".pdf")) << c.what;
        EXPECT_EQ(door.fileRequests()[0].title.startsWith("Печатната система не работи"),
                  !c.toPdfFile)
            << c.what;
        EXPECT_EQ(job.ready(), !c.written.isEmpty()) << c.what;
        if (!c.written.isEmpty()) {
            EXPECT_TRUE(job.print(samplePage())) << c.what;
            EXPECT_EQ(pdfText(c.written).count("Сума"), 2) << c.what;
        }
        EXPECT_EQ(door.texts(), c.messages) << c.what;
    }
}

TEST(PrintJob, PrintsToAFileAndReportsAJobThatFails) {
    QTemporaryDir dir;
    test::ScriptedDoor door;
    PrintJob good(PrinterTarget{{}, QPageLayout::Landscape, dir.filePath("job.pdf")});
    ASSERT_TRUE(good.ready());
    EXPECT_NEAR(good.twipsPerPixel(), 1440.0 / 1200, 1e-9);
    EXPECT_TRUE(good.print(samplePage()));
    EXPECT_TRUE(door.messages().empty());
    EXPECT_EQ(pdfText(dir.filePath("job.pdf")).count("Сума"), 2);

    const QString bad = dir.filePath("no/such/folder/job.pdf");
    PrintJob failing(PrinterTarget{{}, QPageLayout::Portrait, bad});
    EXPECT_FALSE(failing.print(samplePage()));
    EXPECT_EQ(door.texts(),
              QStringList{QString("Печатът на „%1“ не успя. Документът не е отпечатан.").arg(bad)});
}

} // namespace
} // namespace tandril::print
