// The printed foreign-currency transfer order: the filled values land inside the boxes and
// bands of the bank's form, and the page goes to PDF and PNG.
#include "support/pdf_text.h"

#include "core/print_text.h"
#include "documents/foreign_currency/plnm_print_layout.h"
#include "platform/print/page_output.h"
#include "platform/print/page_painter.h"
#include "support/print_layout_checks.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using print::Element;
using print::PrintPage;
using test::elementOf;

// The forms print some values with their characters set apart. The tests get that spacing from the
// core function, so the width measured follows any change made there.
QString spaced(QString text) {
    return core::SpaceOut(text);
}
QString spacedInFours(QString text) {
    return core::SpaceOutInFours(text);
}

// A page filled with values as long as the boxes are meant to take.
PrintPage plnmPage() {
    PrintPage page = print::makePage(PrintPlnM(), PrintPlnMHeight);
    // The values agree with one another: the words in slovom spell out 123456789 and 50, and the
    // six single digits from di1 to gi4 are the day, month and year of pDate, 05 09 08.
    const std::pair<const char*, QString> values[] = {
        {"Centre", "Централно управление"},
        {"Adress", "София, пл. Света Неделя 7"},
        {"pDate", "05 септември 2008 г."},
        {"Poluchatel", "Müller GmbH"},
        {"Addressp", "Berlin, Friedrichstraße 43"},
        {"IBANp", spacedInFours("BG80BNBG96611020345678")},
        {"BICp", spaced("COBADEFFXXX")},
        {"Bankap", "Commerzbank AG"},
        {"BankAdr", "Frankfurt am Main"},
        {"CorespBank", "Deutsche Bank AG"},
        {"valuta", spaced("EUR")},
        {"suma", "   123456789,50"},
        {"slovom", "Сто двадесет и три милиона четиристотин петдесет и шест хиляди седемстотин "
                   "осемдесет и девет EUR и 50 ст."},
        {"osnovanie", "Invoice 15/2008"},
        {"nareditel", "Лумбрат ЕООД"},
        {"NarAddress", "София, ул. Раковски 120"},
        {"Bulstat", "121234567"},
        {"IBANn", spacedInFours("BG18RZBB91550123456789")},
        {"BICn", spaced("RZBBBGSFXXX")},
        {"di1", "0"},
        {"di2", "5"},
        {"mi1", "0"},
        {"mi2", "9"},
        {"gi3", "0"},
        {"gi4", "8"},
        {"countryN1", "B"},
        {"countryN2", "G"},
        {"countryP1", "D"},
        {"countryP2", "E"},
        {"adressN", "София"},
        {"adressP", "Берлин"},
        {"note", "Внос на стоки по договор 17/2008"},
        {"BNBno", spaced("200803051234")},
    };
    for (const auto& [name, text] : values) {
        // A name the layout does not have is reported here. The check is not fatal, so the loop
        // goes on to the remaining names and one run can list several missing ones.
        EXPECT_NE(page.find(QString::fromLatin1(name), 0), nullptr) << name;
        page.setText(QString::fromLatin1(name), 0, text);
    }
    // SumNul shares its band with suma, so with an amount filled in it has to be hidden or the two
    // would print over each other. Its position is still checked below.
    page.setVisible(QStringLiteral("SumNul"), 0, false);
    // One of the n pair and one of the p pair is ticked. Both members of a pair lie in the same
    // band of the form.
    for (const char* ticked : {"SHA", "Express", "Checkn1", "Checkp2"}) {
        page.setChecked(QString::fromLatin1(ticked), 0, true);
    }
    return page;
}

// Where the text of an element is drawn: its box, or the size of its text.
QRectF inked(const Element& e) {
    // An element that sizes itself to its text may cover a different area than the rectangle it
    // was laid out with, so the text is placed first and the resulting rectangle is measured.
    return e.autoSize == print::AutoSize::Off ? QRectF(e.rect) : print::placeText(e).rect;
}

// Looks up each named element on the filled page, works out the area it covers with inked, and
// requires that area to lie in the region listed for it. Elements that plnmPage leaves unfilled,
// such as OUR or countryN3, are held to their regions too.
TEST(PlnMPrintLayout, FilledValuesLieInsideTheirBoxesAndBandsOfTheForm) {
    const PrintPage page = plnmPage();
    // Takes edges, while QRectF wants a corner and a size. With the default sides, which span the
    // form's full width, band(1890, 2460) starts at 960, 1890 and is 10035 wide and 570 high.
    const auto band = [](int top, int bottom, int left = 960, int right = 10995) {
        return QRectF(left, top, right - left, bottom - top);
    };
    // For the IBAN and BIC values the region is the frame element on the same page, so moving the
    // frame moves the expectation with it. The bands are fixed numbers and must be edited when the
    // form changes.
    const auto box = [&](const char* name) { return QRectF(elementOf(page, name).rect); };
    // Coordinates are in twips, 1440 to the inch. Neighbouring bands share an edge, as with 2460
    // between Poluchatel and Addressp, so a value that slips into the next row fails by more than
    // the one pixel allowed.
    const struct {
        const char* name;
        QRectF region;
    } cases[] = {
        {"Centre", band(870, 1320, 930, 7080)},
        {"Adress", band(1320, 1740, 930, 7080)},
        {"pDate", band(870, 1320, 7350, 10710)},
        {"Poluchatel", band(1890, 2460)},
        {"Addressp", band(2460, 2970)},
        {"IBANp", box("IBANpBox")},
        {"BICp", box("BICpBox")},
        {"Bankap", band(3630, 4260)},
        {"BankAdr", band(4260, 4860)},
        {"CorespBank", band(4860, 5430)},
        {"valuta", band(5430, 6180, 6450, 7290)},
        {"suma", band(5430, 6180, 7290, 10995)},
        {"SumNul", band(5430, 6180, 7290, 10995)},
        {"slovom", band(6180, 6900)},
        {"osnovanie", band(6900, 7500)},
        {"nareditel", band(7500, 8100)},
        {"NarAddress", band(8100, 8670)},
        {"Bulstat", band(8670, 9240)},
        {"IBANn", box("IBANnBox")},
        {"BICn", box("BICnBox")},
        {"OUR", band(9900, 10770, 960, 3510)},
        {"SHA", band(9900, 10770, 3510, 4800)},
        {"BEN", band(9900, 10770, 4800, 7260)},
        {"Express", band(9900, 10770, 7260, 8760)},
        {"di1", band(9900, 10770, 9570, 9810)},
        {"di2", band(9900, 10770, 9810, 10050)},
        {"mi1", band(9900, 10770, 10050, 10290)},
        {"mi2", band(9900, 10770, 10290, 10530)},
        {"gi3", band(9900, 10770, 10530, 10740)},
        {"gi4", band(9900, 10770, 10740, 10995)},
        {"Checkn1", band(11310, 11925, 960, 6180)},
        {"Checkn2", band(11310, 11925, 960, 6180)},
        {"Checkp1", band(11310, 11925, 6180, 10995)},
        {"Checkp2", band(11310, 11925, 6180, 10995)},
        {"countryN3", band(11925, 12630, 960, 6180)},
        {"countryP3", band(11925, 12630, 6180, 10995)},
        {"adressN", band(12630, 13260, 960, 6180)},
        {"adressP", band(12630, 13260, 6180, 10995)},
        {"note", band(13260, 14160, 960, 8520)},
        {"BNBno", band(14160, 14655, 8520, 10995)},
    };
    // A box of the form may lie over the line that bounds it by one pixel of the form.
    constexpr int onePixel = print::twipsPerFormPixel;
    for (const auto& c : cases) {
        const QRectF drawn = inked(elementOf(page, c.name));
        EXPECT_TRUE(c.region.adjusted(-onePixel, -onePixel, onePixel, onePixel).contains(drawn))
            << c.name << " drawn at " << drawn.left() << "," << drawn.top() << " " << drawn.width()
            << "x" << drawn.height();
    }
}

TEST(PlnMPrintLayout, TheOneCopyFillsThePortraitSheetAndNothingLiesOffIt) {
    const print::PrintLayout layout = PrintPlnM();
    EXPECT_EQ(layout.orientation, QPageLayout::Portrait);
    EXPECT_TRUE(layout.pageElements.empty()); // no cut line: one copy to a sheet
    // QRect works in whole units and its last column is left + width - 1, so the rightmost
    // coordinate accepted is 11204.
    const QRect sheet(0, 0, 11205, PrintPlnMHeight);
    for (const Element& e : layout.upper) {
        // A rule keeps its geometry in line and not in rect. Building the rectangle from its end
        // points expects p1 to be the upper or left end. Since the sheet is itself a rectangle,
        // testing two opposite corners is enough.
        const QRect r =
            e.kind == print::ElementKind::Rule ? QRect(e.line.p1(), e.line.p2()) : e.rect;
        EXPECT_TRUE(sheet.contains(r.topLeft()) && sheet.contains(r.bottomRight()))
            << e.name.toStdString() << " " << e.text.toStdString();
    }
    EXPECT_TRUE(layout.oneCopy);
    // The elements are checked again after makePage, because the copy number the page lookups use
    // is a property of the finished page: each must be copy 0.
    for (const Element& e : print::makePage(layout, PrintPlnMHeight).elements) {
        EXPECT_EQ(e.copy, 0) << e.name.toStdString();
    }
    // The form has no shading: the colour rule has nothing to whiten.
    for (const Element& e : layout.upper) {
        EXPECT_FALSE(e.shadeable) << e.name.toStdString();
    }
}

TEST(PlnMPrintRender, FilledOrderGoesToPdfWithItsTextsAndToPng) {
    QTemporaryDir dir;
    const PrintPage page = plnmPage();
    const QString pdf = dir.filePath("plnm.pdf");
    // Fatal, since the text extraction that follows needs the file.
    ASSERT_TRUE(print::renderPdf(page, pdf));
    const QString text = test::pdfFlowText(pdf);
    // Filled values are mixed with wording of the form itself, such as PAYMENT ORDER, which
    // plnmPage never sets. The amount is looked for without its leading blanks, and the values
    // that were spaced out are left aside.
    for (const char* shown : {"Müller GmbH", "Лумбрат ЕООД", "123456789,50", "Commerzbank AG",
                              "PAYMENT ORDER", "Данни за получателя"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
    }
    const QImage png = print::renderImage(page, 150);
    // Twips to pixels at 150 dots per inch: 11205 * 150 / 1440 = 1167.19, rounded to 1167. The
    // divisor is a floating-point number so that the rounding is done by qRound and not by integer
    // division.
    EXPECT_EQ(png.width(), qRound(11205 * 150 / 1440.0));
    EXPECT_EQ(png.height(), qRound(PrintPlnMHeight * 150 / 1440.0));
    EXPECT_TRUE(png.save(dir.filePath("plnm.png")));
}

} // namespace
} // namespace tandril::documents
