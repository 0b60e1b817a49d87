// The printed currency buy or sell order: the sell block as the buy block moved down with its
// exceptions, the values of both pages inside their blocks, the colour rule of the bands, and
// the page drawn to PDF and PNG.
#include "support/pdf_text.h"

#include "core/print_text.h"
#include "documents/foreign_currency/buy_print_layout.h"
#include "documents/foreign_currency/buy_record.h"
#include "platform/print/page_output.h"
#include "platform/print/page_painter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using print::Element;
using print::PrintPage;

// Base names of the boxes each block has once for itself; control() adds the page to them, as in
// "suma(1)". The header boxes, such as Titul, stand once on the sheet and so are left out here.
const char* const pageFields[] = {"IBAN1",     "Valuta", "suma",   "Valuta2", "slovom", "kurs",
                                  "VidValuta", "Check1", "Check2", "IBAN2",   "Mesto",  "workDate"};

QString control(const char* name, int page) {
    return PageControl(QString::fromLatin1(name), page);
}

// Fills the empty layout as a finished order, always in copy 0. The two blocks get different
// amounts, currencies, dates and first accounts, so that a value landing in the wrong block shows
// up in the tests that read the page.
PrintPage buyPage() {
    PrintPage page = print::makePage(PrintBuyValuta(), PrintBuyValutaHeight);
    const std::pair<const char*, QString> header[] = {
        {"Titul", "Иван Петров Иванов"}, {"Centre", "Централно управление"},
        {"IDnomer", "7501010010"},       {"Address", "София, ул. Раковски 120"},
        {"RegNo", "R-15/2008"},
    };
    for (const auto& [name, text] : header) {
        page.setText(QString::fromLatin1(name), 0, text);
    }
    for (int p : {kBuyPage, kSellPage}) {
        QString iban = p == kBuyPage ? "BG80BNBG96611020345678" : "BG18RZBB91550123456789";
        QString credited = "BG66UNCR70001519562303";
        const std::pair<const char*, QString> values[] = {
            {"IBAN1", core::SpaceOutInFours(iban)},
            {"Valuta", p == kBuyPage ? "BGN" : "USD"},
            {"suma", p == kBuyPage ? "100.00" : "1234,56"},
            {"Valuta2", p == kBuyPage ? "USD" : "EUR"},
            {"slovom", "Хиляда двеста тридесет и четири USD и 56 ст."},
            {"kurs", "1,95583"},
            {"VidValuta", "BGN"},
            {"IBAN2", core::SpaceOutInFours(credited)},
            {"Mesto", "София"},
            {"workDate", p == kBuyPage ? "05.03.2008" : "06.03.2008"},
        };
        for (const auto& [name, text] : values) {
            page.setText(control(name, p), 0, text);
        }
        // Both boxes are set on both pages, so neither state is left to the layout: Check1 is on
        // only in the buy block, Check2 only in the sell block.
        page.setChecked(control("Check1", p), 0, p == kBuyPage);
        page.setChecked(control("Check2", p), 0, p == kSellPage);
    }
    return page;
}

TEST(BuyPrintLayout, SellBlockIsTheBuyBlockMovedDownSaveItsExceptions) {
    const std::vector<Element>& rows = PrintBuyValuta().upper;
    // Each block runs from its outline to the next heading or the end.
    const auto block = [&](const QString& first, const QString& end) {
        // Relies on the order of the layout's rows. Collecting starts with the row named first,
        // that row included, and stops before the row named end; an empty end runs to the last
        // row.
        std::vector<const Element*> out;
        bool in = false;
        for (const Element& e : rows) {
            if (e.name == first) {
                in = true;
            } else if (!end.isEmpty() && e.name == end) {
                in = false;
            }
            if (in) {
                out.push_back(&e);
            }
        }
        return out;
    };
    const std::vector<const Element*> buy = block("Shape2(0)", "Shape5");
    const std::vector<const Element*> sell = block("Shape2(1)", {});
    // The loop below indexes both blocks by the same i, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(buy.size(), sell.size());
    // Guards against a renamed outline: both blocks would then be empty, their sizes would match
    // and the loop would check nothing.
    ASSERT_GT(buy.size(), 40u);
    for (std::size_t i = 0; i < buy.size(); ++i) {
        const Element& b = *buy[i];
        const Element& s = *sell[i];
        SCOPED_TRACE(b.name.toStdString() + " " + b.text.toStdString());
        EXPECT_EQ(s.name, QString(b.name).replace("(0)", "(1)"));
        EXPECT_EQ(s.text, b.text);
        if (b.name == "lineKurs(0)") {
            // The sell line starts 30 twips further left than the buy line, at 3600 instead of
            // 3630, and ends at the same x, so it is no pure shift and both lines are written out.
            EXPECT_EQ(b.line, QLine(3630, 5940, 10890, 5940));
            EXPECT_EQ(s.line, QLine(3600, 5940 + 6450, 10890, 5940 + 6450));
        } else if (b.name == "Valuta2(0)" || b.name == "lineValuta2(0)") {
            // These two rows move down 30 twips less than the rest of the block, 6420 instead of
            // 6450.
            EXPECT_EQ(s.rect, b.rect.translated(0, 6420));
            EXPECT_EQ(s.line, b.line.translated(0, 6420));
        } else {
            EXPECT_EQ(s.rect, b.rect.translated(0, 6450));
            EXPECT_EQ(s.line, b.line.translated(0, 6450));
        }
    }
    const PrintPage page = print::makePage(PrintBuyValuta(), PrintBuyValutaHeight);
    // The comparison above is relative and would still pass if both blocks moved together, so
    // three sell boxes are pinned to absolute places. The outline, for one, has its top at 9660,
    // which is the buy outline's 3210 plus 6450.
    EXPECT_EQ(page.find("Valuta2(1)", 0)->rect, QRect(9060, 10860, 1785, 240));
    EXPECT_EQ(page.find("Check2(1)", 0)->rect, QRect(1110, 13890, 255, 255));
    EXPECT_EQ(page.find("Shape2(1)", 0)->rect, QRect(990, 9660, 9915, 5910));
    // One copy a sheet: the page holds no second copy.
    for (const Element& e : page.elements) {
        EXPECT_EQ(e.copy, 0) << e.name.toStdString();
    }
}

TEST(BuyPrintLayout, EachPagesValuesLieInsideItsOwnBlockAndTheHeaderAboveTheTitle) {
    const PrintPage page = buyPage();
    // With AutoSize off the box's own rectangle is the limit; otherwise the rectangle comes from
    // placing the text, since its size then depends on the value filled in.
    const auto inked = [](const Element& e) {
        return e.autoSize == print::AutoSize::Off ? QRectF(e.rect) : print::placeText(e).rect;
    };
    for (int p : {kBuyPage, kSellPage}) {
        const QRectF block(page.find(control("Shape2", p), 0)->rect);
        for (const char* name : pageFields) {
            const Element* e = page.find(control(name, p), 0);
            ASSERT_NE(e, nullptr) << name << " of page " << p;
            EXPECT_TRUE(block.contains(inked(*e))) << name << " of page " << p;
        }
        // A 22-character account spaced in fours stays on its line inside the block.
        Element measured = *page.find(control("IBAN1", p), 0);
        // A box with AutoSize off would pass the check above however long its text is. Switching a
        // copy to KeepLeft measures the text itself, and the page stays as it was filled.
        measured.autoSize = print::AutoSize::KeepLeft;
        EXPECT_LE(print::placeText(measured).rect.right(), block.right()) << p;
    }
    const QRectF title(page.find("Shape3", 0)->rect);
    for (const char* name : {"Titul", "Centre", "IDnomer", "Address", "RegNo"}) {
        // The title band gives the limits: a header value has to end at or above its top edge and
        // stay between its left and right sides.
        const QRectF r = inked(*page.find(QString::fromLatin1(name), 0));
        EXPECT_LE(r.bottom(), title.top()) << name;
        EXPECT_GE(r.left(), title.left()) << name;
        EXPECT_LE(r.right(), title.right()) << name;
    }
}

TEST(BuyPrintLayout, ColourRuleWhitensTheThreeBandsOnly) {
    // Grey needs both colour printing and a fine enough resolution. At 288 dpi a pixel is 5 twips
    // and the bands stay grey; at 200 dpi it is 7.2 twips and they turn white, as they do at 600
    // dpi without colour.
    const struct {
        bool colorPrint;
        double dpi;
        bool grey;
    } cases[] = {{true, 600, true}, {true, 288, true}, {true, 200, false}, {false, 600, false}};
    for (const auto& c : cases) {
        // The rule changes the page it is given, so each case starts from a newly made one.
        PrintPage page = print::makePage(PrintBuyValuta(), PrintBuyValutaHeight);
        print::applyColourRule(page, c.colorPrint, print::twipsPerPixelAt(c.dpi));
        for (const char* band : {"Shape3", "Shape4", "Shape5"}) {
            const Element& e = *page.find(QString::fromLatin1(band), 0);
            EXPECT_TRUE(e.opaque);
            EXPECT_EQ(e.backColor, c.grey ? QColor(0xE0, 0xE0, 0xE0) : QColor(Qt::white))
                << band << " at " << c.dpi << " dpi";
        }
        for (const Element& e : page.elements) {
            // Looks at the flag and not at the colour, so a further element marked shadeable fails
            // here even in the cases where the bands keep their grey.
            if (e.name != "Shape3" && e.name != "Shape4" && e.name != "Shape5") {
                EXPECT_FALSE(e.shadeable) << e.name.toStdString();
            }
        }
    }
}

TEST(BuyPrintRender, BothPagesGoToOneSheetAsPdfAndPng) {
    QTemporaryDir dir;
    const PrintPage page = buyPage();
    const QString pdf = dir.filePath("buy.pdf");
    // The text below is read back from this file, so nothing after a failed rendering would mean
    // anything.
    ASSERT_TRUE(print::renderPdf(page, pdf));
    const QString text = test::pdfFlowText(pdf);
    for (const char* shown : {"Иван Петров Иванов", "100.00", "1234,56", "06.03.2008",
                              "ПОКУПКА / BUY", "ПРОДАЖБА / SELL"}) {
        // Exactly one: a lost value counts 0, and one drawn in both blocks or on a repeated sheet
        // counts 2. Only texts that buyPage() or the layout puts in a single place can be listed,
        // which rules out the amount in words, the same in both blocks.
        EXPECT_EQ(text.count(QString::fromUtf8(shown)), 1) << shown;
    }
    // A fixed text of the form, not a value, printed once in each block.
    EXPECT_EQ(text.count("Моля, чрез задължаване на сметка в"), 2);
    const QImage png = print::renderImage(page, 150);
    // The layout's height is in twips, 1440 to the inch, so at 150 dpi every 1440 twips become 150
    // pixels.
    EXPECT_EQ(png.height(), qRound(PrintBuyValutaHeight * 150 / 1440.0));
    EXPECT_TRUE(png.save(dir.filePath("buy.png")));
}

} // namespace
} // namespace tandril::documents
