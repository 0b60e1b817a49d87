// The printed mass-payment order and carrier declaration: both copies and the rows in which
// they differ, the blocks that must meet the bank's boxes, the shading, and a filled page
// drawn to PDF and PNG.
#include "documents/mass_payment/mass_print_layout.h"
#include "documents/print_form_checks.h"
#include "platform/print/page_output.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using print::Element;
using print::PrintPage;
using test::at;
using test::bothCopies;
using test::pdfText;

const QStringList filledLabels = {"DoBanka", "Clon",      "Adress", "Grad",   "pDate", "IBANn",
                                  "BICn",    "nareditel", "Valuta", "suma",   "paper", "disk",
                                  "lenta",   "kaseta",    "rows",   "kontrol"};

// The page's own rows (copy -1) with this text or name, top to bottom.
std::vector<Element> pageRows(const PrintPage& page, const QString& nameOrText) {
    std::vector<Element> rows;
    for (const Element& e : page.elements) {
        if (e.copy == -1 && (e.name == nameOrText || e.text == nameOrText)) {
            rows.push_back(e);
        }
    }
    return rows;
}

TEST(MassPrintLayout, BothFormsHoldTwoCopiesApartAtTheCut) {
    test::expectTwoCopies({"PrintMass", PrintMass(), 9840, filledLabels, {30, 8190, 10830, 8190}});
    test::expectTwoCopies({"PrintDekl", PrintDekl(), 9840, filledLabels, {0, 8160, 10800, 8160}});
}

TEST(MassPrintLayout, BlocksLieWhereTheBanksBoxesAre) {
    const PrintPage order = bothCopies(PrintMass());
    const PrintPage declaration = bothCopies(PrintDekl());
    const struct {
        const PrintPage* page;
        const char* name;
        QRect rect;
    } rows[] = {
        {&order, "Shape4", {1620, 2700, 8220, 4125}},
        {&order, "Shape3", {3570, 3120, 6270, 450}},
        {&order, "Shape7", {5610, 4080, 4230, 480}},
        {&order, "Shape5", {6450, 5670, 3390, 570}},
        {&order, "DoBanka", {2250, 1410, 3495, 225}},
        {&order, "suma", {7305, 4245, 2475, 285}},
        {&order, "rows", {6510, 5880, 1440, 255}},
        {&declaration, "Shape4", {1620, 2670, 8220, 4125}},
        {&declaration, "Shape7", {5610, 4050, 4230, 480}},
        {&declaration, "DoBanka", {2250, 1380, 3495, 225}},
        {&declaration, "suma", {7125, 4215, 2655, 285}},
        {&declaration, "kontrol", {8040, 5850, 1740, 255}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message()
                     << (r.page == &order ? "PrintMass " : "PrintDekl ") << r.name);
        EXPECT_EQ(at(*r.page, r.name).rect, r.rect);
    }
    for (const PrintPage* page : {&order, &declaration}) {
        EXPECT_EQ(at(*page, "suma").align, print::Align::Right);
        EXPECT_EQ(at(*page, "Valuta").autoSize, print::AutoSize::KeepLeft);
        EXPECT_DOUBLE_EQ(at(*page, "suma").font.points, 12);
    }
    EXPECT_EQ(order.width, 11505);
    EXPECT_EQ(declaration.width, 11415);
}

TEST(MassPrintLayout, TheCopiesDifferInTheOrdersTitleAndRulesAndTheDeclarationsCell) {
    const PrintPage order = bothCopies(PrintMass());
    const auto title = pageRows(order, "lblTitle");
    ASSERT_EQ(title.size(), 2u);
    EXPECT_EQ(title[0].text, "НАРЕЖДАНЕ ЗА МАСОВО ПЛАЩАНЕ");
    EXPECT_EQ(title[1].text, "НАРЕЖДНАНЕ ЗА МАСОВО ПЛАЩАНЕ");
    EXPECT_EQ(title[1].rect, title[0].rect.translated(60, 8100));
    const auto rule = pageRows(order, "lineAccount");
    ASSERT_EQ(rule.size(), 2u);
    EXPECT_EQ(rule[0].line, QLine(1620, 3120, 9840, 3120));
    EXPECT_EQ(rule[0].foreColor, print::darkGrey());
    EXPECT_EQ(rule[1].line, QLine(1680, 11220, 9900, 11220));
    EXPECT_EQ(rule[1].foreColor, QColor(Qt::black));
    EXPECT_EQ(at(order, "lineOptions", 0).foreColor, QColor(Qt::black));
    EXPECT_EQ(at(order, "lineOptions", 1).foreColor, QColor(Qt::black));

    const PrintPage declaration = bothCopies(PrintDekl());
    const auto cell = pageRows(declaration, "Shape3");
    ASSERT_EQ(cell.size(), 2u);
    EXPECT_EQ(cell[0].rect, QRect(3570, 3090, 6270, 450));
    EXPECT_EQ(cell[0].borderColor, print::darkGrey());
    EXPECT_EQ(cell[1].rect, QRect(3630, 11190, 6270, 450));
    EXPECT_EQ(cell[1].borderColor, QColor(Qt::black));
}

TEST(MassPrintLayout, OnlyTheOrderIsShadedAndTheColourRuleWhitensIt) {
    test::expectShadingList(PrintMass(), {"Shape3", "Shape5", "Shape7"}, print::shadeColor());
    const PrintPage declaration = bothCopies(PrintDekl());
    for (const Element& e : declaration.elements) {
        EXPECT_FALSE(e.shadeable || (e.kind == print::ElementKind::Box && e.opaque))
            << e.name.toStdString();
    }
}

TEST(MassPrintLayout, AnElevenCharacterBicStaysInsideTheFrame) {
    for (const print::PrintLayout& layout : {PrintMass(), PrintDekl()}) {
        PrintPage page = bothCopies(layout);
        for (int copy : {0, 1}) {
            page.setText("BICn", copy, "UNCRBGSFXXX");
            const QRectF placed = print::placeText(at(page, "BICn", copy)).rect;
            const QRect frame = at(page, "Shape4", copy).rect;
            EXPECT_LE(placed.right(), frame.left() + frame.width());
        }
    }
}

PrintPage filledPage(const print::PrintLayout& layout) {
    PrintPage page = bothCopies(layout);
    const std::pair<const char*, const char*> texts[] = {
        {"DoBanka", "ОБЕДИНЕНА БЪЛГАРСКА БАНКА АД"},
        {"Clon", "Клон Витоша"},
        {"Adress", "София, бул. Витоша 89"},
        {"Grad", "София"},
        {"pDate", "05.03.2008"},
        {"IBANn", "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 "},
        {"BICn", "UBBSBGSF"},
        {"nareditel", "ЛУМБРАТ ЕООД"},
        {"Valuta", "B G N "},
        {"suma", "1234567,50   "},
        {"paper", "12"},
        {"disk", "3,5 инча"},
        {"lenta", "DAT"},
        {"kaseta", "DLT IV"},
        {"rows", "1250"},
        {"kontrol", "A1B2C3D4E5"},
    };
    for (int copy : {0, 1}) {
        for (const auto& [name, text] : texts) {
            page.setText(name, copy, text);
        }
    }
    return page;
}

TEST(MassPrintRender, FilledOrderAndDeclarationGoToPdfAndPng) {
    QTemporaryDir dir;
    const struct {
        const char* file;
        print::PrintLayout layout;
        const char* title;
    } forms[] = {{"order", PrintMass(), "ИСКАНЕ ЗА МАСОВО ПЛАЩАНЕ"},
                 {"declaration", PrintDekl(), "ДЕКЛАРАЦИЯ по НАРЕЖДАНЕ ЗА МАСОВО ПЛАЩАНЕ"}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.file);
        const PrintPage page = filledPage(form.layout);
        const QString pdf = dir.filePath(QString::fromUtf8(form.file) + ".pdf");
        ASSERT_TRUE(print::renderPdf(page, pdf));
        const QString text = pdfText(pdf);
        for (const char* shown :
             {"ЛУМБРАТ ЕООД", "1234567,50", "DLT IV", "A1B2C3D4E5", "Касета", form.title}) {
            EXPECT_EQ(text.count(QString::fromUtf8(shown)), 2) << shown;
        }
        const QImage png = print::renderImage(page, 150);
        EXPECT_EQ(png.width(), qRound(form.layout.width * 150 / 1440.0));
        EXPECT_TRUE(png.save(dir.filePath(QString::fromUtf8(form.file) + ".png")));
    }
}

} // namespace
} // namespace tandril::documents
