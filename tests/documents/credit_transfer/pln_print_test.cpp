// The printed credit-transfer order: the filled element list of both layouts, the copies and
// their cut, the colour rule, and the page drawn to PDF and PNG.
#include "documents/credit_transfer/pln_print.h"
#include "documents/credit_transfer/pln_print_layout.h"
#include "documents/credit_transfer/pln_record.h"
#include "platform/print/page_painter.h"
#include "support/pdf_text.h"
#include "support/print_layout_checks.h"
#include "support/scripted_door.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using print::Copies;
using print::Element;
using print::PrintPage;
using test::elementOf;
using test::pdfText;

// What the screen hands the print: the order's boxes as typed, part two from the record.
struct PlnPrintInput {
    // These fields hold plain text as it would stand in the boxes, the amount, the tax and the
    // work date included; parsing and formatting are left to the print code under test.
    QString DoBanka, Clon, Adress, Grad, pDate, Poluchatel, IBANp, BICp, Bankap, valuta, suma,
        osnovanie, poiasnenia, Nareditel, IBANn, BICn, paySystem, tax, workDate;
    // For both modes zero ticks the first check box of the pair and a non-zero value the second;
    // -1, 1 and 5 are tried below.
    std::int16_t narMode = 0;
    std::int16_t polMode = 0;
    QString countryN, countryP, adressN, adressP, note, BNBno;
};

// The keys are the box names the print looks its texts up by. The part-two values are not here:
// they reach the print through PlnRecord, which withRecord fills.
BoxTexts boxesOf(const PlnPrintInput& in) {
    return {{"DoBanka", in.DoBanka},
            {"Clon", in.Clon},
            {"Adress", in.Adress},
            {"Grad", in.Grad},
            {"pDate", in.pDate},
            {"Poluchatel", in.Poluchatel},
            {"IBANp", in.IBANp},
            {"BICp", in.BICp},
            {"Bankap", in.Bankap},
            {"valuta", in.valuta},
            {"suma", in.suma},
            {"osnovanie", in.osnovanie},
            {"poiasnenia", in.poiasnenia},
            {"Nareditel", in.Nareditel},
            {"IBANn", in.IBANn},
            {"BICn", in.BICn},
            {"paySystem", in.paySystem},
            {"tax", in.tax},
            {"workDate", in.workDate}};
}

// Copies the part-two values into the global PlnRecord and hands back the same boxes, so that
// setting the record fits inside the argument list and is done before the print function starts.
// The result is a reference to the argument: with a temporary from boxesOf it is valid only to the
// end of that full expression, so don't store it.
const BoxTexts& withRecord(const PlnPrintInput& in, const BoxTexts& boxes) {
    PlnRecord.narMode = in.narMode;
    PlnRecord.polMode = in.polMode;
    PlnRecord.countryN = in.countryN;
    PlnRecord.countryP = in.countryP;
    PlnRecord.adressN = in.adressN;
    PlnRecord.adressP = in.adressP;
    PlnRecord.note = in.note;
    PlnRecord.BNBno = in.BNBno;
    return boxes;
}

// The whole print command, with the number of copies asked through askCopies. Layout 1 is the
// order with part two, layout 0 the order block alone.
void PrintPlnOrder(const PlnPrintInput& in, bool partTwo, bool colorPrint,
                   const print::PrinterTarget& target, const AskCopies& askCopies) {
    PrintDocument(PlnPrint(), withRecord(in, boxesOf(in)), partTwo ? 1 : 0, colorPrint, target,
                  askCopies);
}

// The same print with the copies already chosen, so nothing is asked; the result tells whether the
// pages were printed.
bool PrintPlnPage(const PlnPrintInput& in, bool partTwo, Copies copies, bool colorPrint,
                  const print::PrinterTarget& target) {
    return PrintDocumentPages(PlnPrint(), withRecord(in, boxesOf(in)), partTwo ? 1 : 0, copies,
                              colorPrint, target);
}

// An order with a value in every box, chosen so that the formatting shows: the currency is in
// lower case and prints as "B G N ", the two modes differ so that the pairs tick different boxes,
// and the work date feeds the six digit cells. Many tests below expect these exact texts, so a
// change here must be carried into them.
PlnPrintInput sampleOrder() {
    PlnPrintInput in;
    in.DoBanka = "Българска народна банка";
    in.Clon = "Централно управление";
    in.Adress = "пл. Княз Александър I 1";
    in.Grad = "0000123";
    in.pDate = "05 март 2008 г.";
    in.Poluchatel = "Тандрил ООД";
    in.IBANp = "BG80BNBG96611020345678";
    in.BICp = "BNBGBGSF";
    in.Bankap = "БНБ - Централно управление";
    in.valuta = "bgn";
    in.suma = "1234,50";
    in.osnovanie = "Фактура 15";
    in.poiasnenia = "по договор 7";
    in.Nareditel = "Лумбрат ЕООД";
    in.IBANn = "BG18RZBB91550123456789";
    in.BICn = "RZBBBGSF";
    in.paySystem = "БИСЕРА";
    in.tax = "2";
    in.workDate = "05.03.2008";
    in.narMode = -1;
    in.polMode = 0;
    // The trailing blanks here and the leading ones in countryP must be gone on paper: the print
    // test expects the bare country names.
    in.countryN = "Германия                           ";
    in.countryP = "  България";
    in.adressN = "Берлин";
    in.adressP = "София";
    in.note = "Плащане на стоки";
    in.BNBno = "12345";
    return in;
}

// Fills the page without drawing it, so that the tests can read its elements. There are 1440 twips
// to the inch, so the default of 1440 / 600 = 2.4 twips per pixel stands for a 600 dpi printer,
// fine enough for shading to be kept. The page is returned by value and outlives the local list.
PrintPage filled(const PlnPrintInput& in, bool partTwo = true, Copies copies = Copies::Two,
                 bool colorPrint = true, double twipsPerPixel = 1440.0 / 600) {
    const auto pages =
        FillDocument(PlnPrint(), withRecord(in, boxesOf(in)),
                     PrintOptions{partTwo ? 1 : 0, copies, colorPrint, twipsPerPixel});
    EXPECT_EQ(pages.size(), 1u) << "two copies go on one sheet";
    return pages.front();
}

// One expected element: its name in the layout, its text in UTF-8, its top left corner in twips
// and its font size in points.
struct FieldRow {
    const char* name;
    const char* text;
    int left;
    int top;
    double points;
};

// Checks the part-two layout against fixed numbers, which the tests of the lower copy and of the
// other layout then build on by offsets. Only the corner of an element is compared here, not its
// width or height.
TEST(PlnPrintFill, UpperCopyOfPrintPlnShowsTheScreenTextsAtTheirPlaceAndFont) {
    const PrintPage page = filled(sampleOrder());
    // A space follows each character of an IBAN and two more part the groups of four, so
    // BG80BNBG... becomes "B G 8 0   B N B G   ...". A BIC is spaced the same way but has no
    // groups. Element names may differ from box names in case: the box Nareditel fills nareditel,
    // and paySystem fills paysystem.
    const FieldRow rows[] = {
        {"DoBanka", "Българска народна банка", 2580, 90, 8.25},
        {"Clon", "Централно управление", 2580, 420, 8.25},
        {"Adress", "пл. Княз Александър I 1", 2580, 720, 8.25},
        {"Grad", "0000123", 6300, 90, 8.25},
        {"pDate", "05 март 2008 г.", 7875, 420, 8.25},
        {"Poluchatel", "Тандрил ООД", 1980, 1200, 9},
        {"IBANp", "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 ", 2190, 1605, 9.75},
        {"BICp", "B N B G B G S F ", 7350, 1605, 9.75},
        {"Bankap", "БНБ - Централно управление", 2010, 2010, 9},
        {"valuta", "B G N ", 5310, 2400, 9},
        {"suma", "   1234,50", 6450, 2340, 12},
        {"osnovanie", "Фактура 15", 2040, 2820, 9},
        {"poiasnenia", "по договор 7", 2010, 3210, 9},
        {"nareditel", "Лумбрат ЕООД", 2040, 3630, 9},
        {"IBANn", "B G 1 8   R Z B B   9 1 5 5   0 1 2 3   4 5 6 7   8 9 ", 2160, 4050, 9.75},
        {"BICn", "R Z B B B G S F ", 7950, 4050, 9.75},
        {"paysystem", "БИСЕРА", 2040, 4440, 9},
        {"tax", "2", 6075, 4470, 9},
        {"di1", "0", 8310, 4470, 9},
        {"di2", "5", 8550, 4470, 9},
        {"mi1", "0", 8790, 4470, 9},
        {"mi2", "3", 9030, 4470, 9},
        {"gi3", "0", 9270, 4470, 9},
        {"gi4", "8", 9450, 4470, 9},
        {"countryN", "Германия", 2040, 5850, 9},
        {"countryP", "България", 5910, 5850, 9},
        {"adressN", "Берлин", 2070, 6240, 9},
        {"adressP", "София", 5910, 6240, 9},
        {"note", "Плащане на стоки", 2040, 6660, 8.25},
        {"BNBno", "1 2 3 4 5 ", 7860, 7500, 9},
    };
    // The checks don't stop the loop, so one run reports every wrong row, and the trace names the
    // row that failed.
    for (const FieldRow& r : rows) {
        SCOPED_TRACE(r.name);
        const Element& e = elementOf(page, r.name);
        EXPECT_EQ(e.text, QString::fromUtf8(r.text));
        EXPECT_EQ(e.rect.topLeft(), QPoint(r.left, r.top));
        EXPECT_EQ(e.font.family, "Microsoft Sans Serif");
        EXPECT_DOUBLE_EQ(e.font.points, r.points);
        EXPECT_TRUE(e.font.bold);
        EXPECT_TRUE(e.visible);
    }
}

// The amount and the empty cells of SumNul exclude each other: a positive amount hides the cells,
// and an amount with nothing to print leaves its text empty and shows them.
TEST(PlnPrintFill, AmountIsRightAlignedInItsBoxAndTheEmptyCellsOnlyShowWithoutOne) {
    const PrintPage page = filled(sampleOrder());
    const Element& suma = elementOf(page, "suma");
    EXPECT_EQ(suma.align, print::Align::Right);
    EXPECT_EQ(suma.autoSize, print::AutoSize::Off);
    EXPECT_EQ(suma.rect, QRect(6450, 2340, 3045, 255));
    EXPECT_FALSE(elementOf(page, "SumNul").visible);
    EXPECT_FALSE(elementOf(page, "SumNul", 1).visible);

    // Blanks are dropped and a point counts as the decimal sign, so " 1 234.5 " prints as 1234,50
    // behind three spaces. Nine digits before the comma still fit, while ten give the overflow
    // word. Zero, a negative amount, an empty box and a text that is no number all print nothing.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"1234,50", "   1234,50"},
        {" 1 234.5 ", "   1234,50"},
        {"123456789,5", "   123456789,50"},
        {"1234567890", "   Препълва"},
        {"0", ""},
        {"", ""},
        {"-5", ""},
        {"abc", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        PlnPrintInput in = sampleOrder();
        in.suma = c.typed;
        const PrintPage p = filled(in);
        // Whether the cells must show follows from the expected text. The overflow word is a text
        // too, so they stay hidden in that case.
        const bool none = QString(c.shown).isEmpty();
        for (int copy : {0, 1}) {
            EXPECT_EQ(elementOf(p, "suma", copy).text, QString::fromUtf8(c.shown));
            EXPECT_EQ(elementOf(p, "SumNul", copy).visible, none);
        }
    }
    // An order with nothing typed shows the cells, so their geometry is checked on it.
    const PrintPage empty = filled(PlnPrintInput{});
    const Element& cells = elementOf(empty, "SumNul");
    EXPECT_EQ(cells.rect, QRect(6060, 2370, 3525, 255));
    EXPECT_EQ(cells.ticks.size(), 12u);
    EXPECT_EQ(cells.heavyAt, 3080);
}

TEST(PlnPrintFill, DateCellsTakeDayMonthAndYearDigits) {
    const struct {
        const char* workDate;
        const char* cells; // di1 di2 mi1 mi2 gi3 gi4, "_" for empty
    } cases[] = {
        {"05.03.2008", "050308"}, {"31.12.1999", "311299"}, {"05.0", "050___"}, {"", "______"}};
    const char* names[] = {"di1", "di2", "mi1", "mi2", "gi3", "gi4"};
    for (const auto& c : cases) {
        PlnPrintInput in = sampleOrder();
        in.workDate = c.workDate;
        const PrintPage page = filled(in);
        for (int i = 0; i < 6; ++i) {
            // The underscore only marks an empty cell in the table above; a null QString compares
            // equal to an empty one.
            const QString want = c.cells[i] == '_' ? QString() : QString(QChar(c.cells[i]));
            EXPECT_EQ(elementOf(page, names[i]).text, want) << c.workDate << " " << names[i];
        }
    }
}

// The pairs are independent, and exactly one box of each is ticked. The row with 1 and 5 shows
// that the rule is "not zero" rather than "equal to -1".
TEST(PlnPrintFill, PartTwoTicksOneCheckBoxOfEachPair) {
    const struct {
        int narMode;
        int polMode;
        bool n1, n2, p1, p2;
    } cases[] = {{0, 0, true, false, true, false},
                 {-1, 0, false, true, true, false},
                 {0, -1, true, false, false, true},
                 {1, 5, false, true, false, true}};
    for (const auto& c : cases) {
        PlnPrintInput in = sampleOrder();
        in.narMode = c.narMode;
        in.polMode = c.polMode;
        const PrintPage page = filled(in);
        for (int copy : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << c.narMode << "/" << c.polMode << " copy " << copy);
            EXPECT_EQ(elementOf(page, "Checkn1", copy).checked, c.n1);
            EXPECT_EQ(elementOf(page, "Checkn2", copy).checked, c.n2);
            EXPECT_EQ(elementOf(page, "Checkp1", copy).checked, c.p1);
            EXPECT_EQ(elementOf(page, "Checkp2", copy).checked, c.p2);
        }
    }
    const PrintPage page = filled(sampleOrder());
    EXPECT_EQ(elementOf(page, "Checkn1").text, "местно лице");
    EXPECT_EQ(elementOf(page, "Checkn2").text, "чуждестранно лице");
    EXPECT_EQ(elementOf(page, "Checkp2").rect, QRect(7650, 5470, 1845, 195));
}

// Pairs each element of the upper copy with its twin in the lower one and compares the lower place
// with the upper one moved by 30 twips right and 8280 down, or by that element's own exception. A
// new exception in the layout needs a branch here.
TEST(PlnPrintFill, LowerCopyOfPrintPlnIsOffsetSaveTheListedExceptions) {
    const PrintPage page = filled(sampleOrder());
    // Copy 1 holds the same rows in the same order as copy 0, then comes the cut line.
    const std::size_t perCopy = (page.elements.size() - 1) / 2;
    // The integer division above would hide an element without a twin, and this check brings it
    // out: 200 elements would give 99 per copy, and 2 * 99 + 1 is 199, not 200. It stops the test,
    // since pairing by index makes no sense after that.
    ASSERT_EQ(page.elements.size(), 2 * perCopy + 1);
    int checked = 0;
    for (std::size_t i = 0; i < perCopy; ++i) {
        const Element& up = page.elements[i];
        const Element& low = page.elements[i + perCopy];
        // A wrong copy number means the pairing has slipped, so the test stops here instead of
        // reporting each later pair.
        ASSERT_EQ(up.copy, 0);
        ASSERT_EQ(low.copy, 1);
        EXPECT_EQ(low.text, up.text) << up.name.toStdString();
        QPoint move(30, 8280);
        if (up.name == "Checkn2" || up.name == "Checkp2") {
            // These two boxes lie five twips lower than the common offset would put them.
            move = {30, 8285};
        } else if (up.name == "linePartTwoTop") {
            move = {30, 8275};
        } else if (up.name == "lblForeignCredit") {
            move = {60, 8280};
        } else if (up.name == "lblBNBno") {
            move = {0, 8280};
        }
        if (up.kind == print::ElementKind::Rule) {
            // In the lower copy this line is held to fixed ends instead of the upper line moved:
            // its height is 2220 + 8280 = 10500, from 1950 to 5190.
            const QLine want = up.name == "lineTitleTop"
                                   ? QLine(1950, 2220 + 8280, 5190, 2220 + 8280)
                                   : up.line.translated(move);
            EXPECT_EQ(low.line, want) << i;
        } else {
            EXPECT_EQ(low.rect, up.rect.translated(move)) << up.name.toStdString() << " " << i;
        }
        ++checked;
    }
    // Keeps the test from passing on a page that came out nearly empty, where the loop would have
    // little to compare.
    EXPECT_GT(checked, 100);
    EXPECT_EQ(elementOf(page, "lblForeignCredit", 1).text,
              "При превод на средства във връзка с вече представени от или на чуждестранно");
    EXPECT_EQ(elementOf(page, "lblBNBno", 1).rect.topLeft(), QPoint(7920, 7290 + 8280));

    // The cut line comes last in the element list. It lies at 8200 twips, the height the page is
    // given when one copy is printed. Dash and gap are 720 twips each, half an inch.
    const Element& cut = page.elements.back();
    EXPECT_EQ(cut.kind, print::ElementKind::DashedLine);
    EXPECT_EQ(cut.line, QLine(120, 8200, 10920, 8200));
    EXPECT_EQ(cut.dash, 720);
    EXPECT_EQ(cut.gap, 720);
}

// The order block moves 90 twips right and 1560 down against the part-two layout: IBANp goes from
// (2190, 1605) to (2280, 3165). Sizes don't all carry over, as the amount box is 285 high here and
// 255 there.
TEST(PlnPrintFill, PrintPln2IsTheOrderBlockMovedDownWithoutPartTwo) {
    const PrintPage page = filled(sampleOrder(), false);
    EXPECT_EQ(page.width, 10470);
    for (const char* name : {"Checkn1", "Checkp2", "countryN", "adressP", "note", "BNBno",
                             "Shape10", "lblBNBno", "linePartTwoTop"}) {
        // find gives a null pointer for a name that is not on the page, which makes it the call
        // for proving absence.
        EXPECT_EQ(page.find(name, 0), nullptr) << name;
        EXPECT_EQ(page.find(name, 1), nullptr) << name;
    }
    for (const Element& e : page.elements) {
        // Looks for the part-two heading by how its text begins, across both copies, so it is
        // caught under whatever name it has.
        EXPECT_FALSE(e.text.startsWith("Попълва се")) << "part-two heading printed";
    }
    EXPECT_EQ(elementOf(page, "IBANp").rect.topLeft(), QPoint(2190 + 90, 1605 + 1560));
    EXPECT_EQ(elementOf(page, "IBANp").text,
              "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 ");
    EXPECT_EQ(elementOf(page, "suma").rect, QRect(6450 + 90, 2340 + 1560, 3045, 285));
    EXPECT_EQ(elementOf(page, "lineTitleTop").line, QLine(2010, 3780, 5220, 3780));
    EXPECT_EQ(elementOf(page, "Shape2").rect, QRect(2010, 2640, 7725, 3645));
    // The lower copy lies 8100 below at the same Left, exceptions included.
    EXPECT_EQ(elementOf(page, "suma", 1).rect, QRect(6540, 3900 + 8100, 3045, 285));
    // The upper line lies at 3780, and 3780 + 8100 = 11880.
    EXPECT_EQ(elementOf(page, "lineTitleTop", 1).line, QLine(2010, 11880, 5220, 11880));
    EXPECT_EQ(elementOf(page, "gi4", 1).text, "8");
    // This layout has a cut line of its own, at 8110 from 0 to 10800, where the part-two layout
    // has it at 8200 from 120 to 10920.
    EXPECT_EQ(page.elements.back().line, QLine(0, 8110, 10800, 8110));
}

// The choice of copies changes the page height and not the elements: 16500 twips for two copies
// and 8200 for one, in both layouts.
TEST(PlnPrintFill, PageIsCutForTwoCopiesOrOne) {
    for (bool partTwo : {true, false}) {
        EXPECT_EQ(filled(sampleOrder(), partTwo, Copies::Two).height, 16500);
        const PrintPage one = filled(sampleOrder(), partTwo, Copies::One);
        EXPECT_EQ(one.height, 8200);
        // Filled all the same; the cut keeps it off the page.
        EXPECT_EQ(elementOf(one, "Poluchatel", 1).text, "Тандрил ООД");
        // In the part-two layout the payee of the lower copy starts at 1200 + 8280 = 9480, well
        // below the cut at 8200.
        EXPECT_GE(elementOf(one, "Poluchatel", 1).rect.top(), 8200);
    }
}

// Shading needs both the colour choice and a fine enough printer. At 288 dpi a pixel is 1440 / 288
// = 5 twips and the shade stays; at 200 dpi it is 7.2 twips and the listed elements turn white, as
// they do at 600 dpi with colour off. The test leaves open where between 5 and 7.2 the limit lies.
TEST(PlnPrintFill, ColourRuleWhitensTheShadingListOfBothCopies) {
    const char* shadingList[] = {"Shape3", "Shape4", "Shape7", "Shape8", "Shape9", "IBANp",
                                 "BICp",   "valuta", "suma",   "IBANn",  "BICn",   "SumNul"};
    const struct {
        bool colorPrint;
        double dpi;
        bool shaded;
    } cases[] = {{true, 600, true}, {true, 288, true}, {true, 200, false}, {false, 600, false}};
    for (const auto& c : cases) {
        for (bool partTwo : {true, false}) {
            const PrintPage page =
                filled(sampleOrder(), partTwo, Copies::Two, c.colorPrint, 1440.0 / c.dpi);
            for (const char* name : shadingList) {
                for (int copy : {0, 1}) {
                    EXPECT_EQ(elementOf(page, name, copy).backColor,
                              c.shaded ? print::shadeColor() : QColor(Qt::white))
                        << name << " at " << c.dpi << " dpi";
                }
            }
            // Shape2 is not on the shading list and stays transparent in every one of these cases.
            EXPECT_FALSE(elementOf(page, "Shape2").opaque);
        }
    }
}

TEST(PlnPrintFill, AnElevenCharacterBicStaysInsideItsBox) {
    PlnPrintInput in = sampleOrder();
    in.BICp = "UNCRBGSFXXX";
    in.BICn = "UNCRBGSFXXX";
    for (bool partTwo : {true, false}) {
        const PrintPage page = filled(in, partTwo);
        for (int copy : {0, 1}) {
            const QRect payeeBox = elementOf(page, "Shape4", copy).rect;
            const QRect ordererBox = elementOf(page, "Shape9", copy).rect;
            const print::TextPlacement payee = print::placeText(elementOf(page, "BICp", copy));
            const print::TextPlacement orderer = print::placeText(elementOf(page, "BICn", copy));
            // QRect::right() is left + width - 1, so the box edge is worked out from left and
            // width instead.
            EXPECT_LE(payee.rect.right(), payeeBox.left() + payeeBox.width());
            EXPECT_LE(orderer.rect.right(), ordererBox.left() + ordererBox.width());
            EXPECT_GE(payee.rect.left(), payeeBox.left());
            EXPECT_LT(payee.points, 9.75);
        }
    }
    // An eight-character BIC keeps the layout's size.
    EXPECT_DOUBLE_EQ(print::placeText(elementOf(filled(sampleOrder()), "BICp")).points, 9.75);
}

// Draws the filled page for real. Each text must be found exactly twice in the PDF, once per copy,
// which covers both typed values and fixed captions.
TEST(PlnPrintRender, FilledOrderGoesToPdfWithItsTextsAndToPng) {
    QTemporaryDir dir;
    const PrintPage page = filled(sampleOrder());
    const QString pdf = dir.filePath("order.pdf");
    ASSERT_TRUE(print::renderPdf(page, pdf));
    const QString text = pdfText(pdf);
    for (const char* shown : {"Тандрил ООД", "Лумбрат ЕООД", "1234,50", "БИСЕРА", "Германия",
                              "Плащане на стоки", "ПРЕВОДНО НАРЕЖДАНЕ", "Данни за наредителя"}) {
        EXPECT_EQ(text.count(QString::fromUtf8(shown)), 2) << shown;
    }
    const QImage png = print::renderImage(page, 150);
    // 10470 * 150 / 1440 is 1090.6, so the image is 1091 pixels wide.
    EXPECT_EQ(png.width(), qRound(10470 * 150 / 1440.0));
    EXPECT_TRUE(png.save(dir.filePath("order.png")));
}

// A bad IBAN is told but does not stop the print: the question about copies still comes after both
// warnings.
TEST(PlnPrintOrder, WarnsOfBadIbansPayeeFirstAndCancelPrintsNothing) {
    test::ScriptedDoor door;
    PlnPrintInput in = sampleOrder();
    // Differs from the sample's IBAN in one check digit only, 81 for 80, so length and form are
    // right and the checksum has to catch it.
    in.IBANp = "BG81BNBG96611020345678";
    in.IBANn = "BG00";
    bool asked = false;
    PrintPlnOrder(in, true, true, print::PrinterTarget{"никакъв", QPageLayout::Portrait, {}},
                  [&]() -> std::optional<Copies> {
                      asked = true;
                      // No answer means cancel. The printer named in the target does not exist,
                      // yet the list below holds no message about it, so the print ended before
                      // the printer was looked for.
                      return std::nullopt;
                  });
    EXPECT_TRUE(asked);
    EXPECT_EQ(door.texts(), (QStringList{"Невалиден IBAN номер: BG81BNBG96611020345678",
                                         "Невалиден IBAN номер: BG00"}));
}

// With a file in the target the order is printed to that PDF, so the test can read back what the
// printer road drew. One copy is chosen, and the payee is found once although the lower copy is
// filled too.
TEST(PlnPrintOrder, PrintsTheChosenCopiesThroughThePrinterRoad) {
    QTemporaryDir dir;
    test::ScriptedDoor door;
    const QString file = dir.filePath("printed.pdf");
    PrintPlnOrder(sampleOrder(), false, true,
                  print::PrinterTarget{{}, QPageLayout::Landscape, file},
                  [] { return std::optional<Copies>(Copies::One); });
    EXPECT_TRUE(door.messages().empty());
    EXPECT_EQ(pdfText(file).count("Тандрил ООД"), 1) << "one copy on the page";

    // A printer that is not there is reported, not skipped in silence.
    EXPECT_FALSE(PrintPlnPage(sampleOrder(), true, Copies::Two, true,
                              print::PrinterTarget{"никакъв", QPageLayout::Portrait, {}}));
    // The door was still empty a few lines above, so this single message comes from the missing
    // printer.
    EXPECT_EQ(door.messages().size(), 1u);
}

} // namespace
} // namespace tandril::documents
