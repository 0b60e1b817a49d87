// The printed budget transfer order: what the fill table writes from the screen's boxes (the
// date cells, the kind of document, the coded boxes, the amount and its empty cells), both
// copies alike.
#include "core/amount_in_words.h"
#include "documents/budget_transfer/plnb_print.h"
#include "documents/budget_transfer/plnb_record.h"
#include "support/pdf_text.h"
#include "support/print_layout_checks.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using print::Copies;
using print::PrintPage;
using storage::Currency;
using test::elementOf;

// The boxes of a filled order as the screen shows them.
BoxTexts plnbBoxes() {
    // The keys are the names of the boxes on screen, which need not match the printed labels:
    // Bulstat prints as bulstat, and DocDate is spread over eight cells. Some texts are left
    // untidy on purpose, with stray blanks and small letters, so that the tests can see what the
    // fill makes of them.
    return {{"DoBanka", "УниКредит Булбанк АД"},
            {"Clon", "София - Център"},
            {"Adress", "пл. Света Неделя 7"},
            {"RegNo", "0012-2008"},
            {"pDate", "05 март 2008 г."},
            {"Poluchatel", "ТД на НАП София"},
            {"IBANp", "BG80BNBG96611020345678"},
            {"BICp", "BNBGBGSF"},
            {"Bankap", "Българска народна банка"},
            {"PayTypep", "44 10"},
            {"valuta", "bgn"},
            {"suma", "1234.50"},
            {"dumi", "Хиляда Двеста Тридесет и Четири лв. 50 ст.  "},
            {"osnovanie", "Данък върху доходите"},
            {"poiasnenia", "за 2008 г."},
            {"VidDoc", " 1"},
            {"DocNum", "12345/2008"},
            {"DocDate", "05.03.2008"},
            {"period1", "01.02.2008"},
            {"period2", "29.02.2008"},
            {"uridic", "Лумбрат ЕООД"},
            {"Bulstat", "121 212 121"},
            {"egn", "7501011234"},
            {"LNC", ""},
            {"Nareditel", "Тандрил ООД"},
            {"IBANn", "BG18RZBB91550123456789"},
            {"BICn", "RZBBBGSF"},
            {"PaySystem", "БИСЕРА"},
            {"tax", "2"},
            {"WorkDate", "06.03.2008"},
            {"PayTypen", "441100"}};
}

// The default scale is 1440 / 600 = 2.4 twips a pixel, that is, 600 pixels to the inch.
PrintPage filled(const BoxTexts& boxes, Currency amount, Copies copies = Copies::Two,
                 double twipsPerPixel = 1440.0 / 600) {
    // The printed figure comes from the global record and not from the suma box, so the amount has
    // to be set before the fill.
    PlnBRecord.suma = amount;
    const auto pages =
        FillDocument(PlnBPrint(), boxes, PrintOptions{0, copies, true, twipsPerPixel});
    EXPECT_EQ(pages.size(), 1u) << "both copies go on one sheet";
    return pages.front();
}

QString plnbText(const PrintPage& page, const char* name, int copy = 0) {
    // Copy 0 is the upper one, copy 1 the lower.
    return elementOf(page, name, copy).text;
}

// The second number counts ten-thousandths, so 5000 is fifty hundredths and the amount is 1234.50.
const Currency kAmount = Currency::fromUnits(1234, 5000);

TEST(PlnBPrintFill, TheBoxesGoIntoTheirLabelsInBothCopies) {
    // Coded boxes lose their own blanks and get one after each character: "44 10" prints as "4 4 1
    // 0 ", and "bgn" also turns to capitals. The kind of document loses its leading blank and the
    // words their trailing ones, while an empty LNC stays empty.
    const PrintPage page = filled(plnbBoxes(), kAmount);
    // Each label as "name=text".
    const QStringList expected{
        "DoBanka=УниКредит Булбанк АД",
        "RegNo=0012-2008",
        "pDate=05 март 2008 г.",
        "IBANp=B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 ",
        "BICp=B N B G B G S F ",
        "PayTypep=4 4 1 0 ",
        "valuta=B G N ",
        "dumi=Хиляда Двеста Тридесет и Четири лв. 50 ст.",
        "VidDoc=1",
        "DocNum=12345/2008",
        "uridic=Лумбрат ЕООД",
        "bulstat=1 2 1 2 1 2 1 2 1 ",
        "egn=7 5 0 1 0 1 1 2 3 4 ",
        "LNC=",
        "Nareditel=Тандрил ООД",
        "IBANn=B G 1 8   R Z B B   9 1 5 5   0 1 2 3   4 5 6 7   8 9 ",
        "tax=2",
        "PayTypen=4 4 1 1 0 0 ",
    };
    // The texts of a copy are gathered and compared as one list, so a failure shows all the labels
    // of that copy together.
    for (int copy : {0, 1}) {
        QStringList printed;
        for (const QString& line : expected) {
            // The label is the part before the first "=", so the expected list serves both as the
            // names to look up and as the texts to find.
            const QString label = line.section(QChar(u'='), 0, 0);
            printed << label + QChar(u'=') + plnbText(page, label.toLatin1().constData(), copy);
        }
        EXPECT_EQ(printed, expected) << "copy " << copy;
    }
}

TEST(PlnBPrintFill, DateCellsTakeTheirDigitsAndAnEmptyDateLeavesThemEmpty) {
    // The cells and the digits run in parallel, so a case needs a character in digits for each
    // cell it names.
    struct Case {
        const char* box;
        QString shown;
        std::vector<const char*> cells;
        QString digits; // one character a cell; '_' an empty cell
    };
    // Digits are taken by their place in the shown text: places 1, 2, 4, 5 and 7 to 10 for a full
    // date. The execution date skips the century, so "06.03.2008" gives 060308. In "5.3.24" places
    // 1, 2, 4 and 5 hold "5", ".", "." and "2", and places 7 and 8 do not exist.
    const std::vector<Case> cases{
        {"DocDate",
         "05.03.2008",
         {"DD1", "DD2", "DM1", "DM2", "DG1", "DG2", "DG3", "DG4"},
         "05032008"},
        {"period1",
         "01.02.2008",
         {"otD1", "otD2", "otM1", "otM2", "otG1", "otG2", "otG3", "otG4"},
         "01022008"},
        {"period2",
         "29.02.2008",
         {"doD1", "doD2", "doM1", "doM2", "doG1", "doG2", "doG3", "doG4"},
         "29022008"},
        {"WorkDate", "06.03.2008", {"di1", "di2", "mi1", "mi2", "gi3", "gi4"}, "060308"},
        // No date: the box shows one blank; only the execution date keeps it in its first cell.
        {"DocDate", " ", {"DD1", "DD2", "DG4"}, "___"},
        {"period2", " ", {"doD1", "doG4"}, "__"},
        {"WorkDate", " ", {"di1", "di2", "gi4"}, " __"},
        // A date not yet redrawn prints what stands at each place: "5.3.24" has no seventh.
        {"period1", "5.3.24", {"otD1", "otD2", "otM1", "otM2", "otG1", "otG2"}, "5..2__"},
    };
    for (const auto& c : cases) {
        BoxTexts boxes = plnbBoxes();
        // Only the box under test changes; the others stay filled.
        boxes.insert(QString::fromLatin1(c.box), c.shown);
        const PrintPage page = filled(boxes, kAmount);
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            // The underscore stands for an empty text because a blank is a result of its own, the
            // one the execution date leaves in its first cell.
            const QString want = c.digits.at(qsizetype(i)) == QChar(u'_')
                                     ? QString()
                                     : QString(c.digits.at(qsizetype(i)));
            EXPECT_EQ(plnbText(page, c.cells[i]), want) << c.box << " " << c.cells[i];
            EXPECT_EQ(plnbText(page, c.cells[i], 1), want) << c.box << " " << c.cells[i];
        }
    }
}

TEST(PlnBPrintFill, TheKindOfDocumentIsOneBlankWithoutAPositiveCode) {
    // A positive code loses its leading blank. An empty box, zero and a negative number all come
    // out as one blank, not as an empty text.
    const std::vector<std::pair<QString, QString>> cases{
        {" 3", "3"}, {" 9", "9"}, {"", " "}, {"0", " "}, {"-2", " "}};
    for (const auto& [shown, printed] : cases) {
        BoxTexts boxes = plnbBoxes();
        boxes.insert("VidDoc", shown);
        EXPECT_EQ(plnbText(filled(boxes, kAmount), "VidDoc"), printed) << shown.toStdString();
    }
}

TEST(PlnBPrintFill, TheAmountOrItsEmptyCellsFollowTheRecord) {
    struct Case {
        Currency amount;
        QString lv;
        bool cellsShown;
    };
    // The figure is written with a decimal comma after three blanks. 999999999,99 has twelve
    // characters and still fits; 1000000000,00 has thirteen and does not. Zero and negative
    // amounts print no figure and show the empty cells instead.
    const std::vector<Case> cases{
        {kAmount, "   1234,50", false},
        {Currency::fromUnits(999999999, 9900), "   999999999,99", false},
        // Too wide for the box: the overflow word, not a cut figure.
        {Currency::fromUnits(1000000000), "   Препълва", false},
        {Currency(), "", true},
        {Currency::fromUnits(-5), "", true},
    };
    for (const auto& c : cases) {
        // The suma box keeps "1234.50" in all the cases, so a figure that changes can only have
        // come from the record.
        const PrintPage page = filled(plnbBoxes(), c.amount);
        for (int copy : {0, 1}) {
            EXPECT_EQ(plnbText(page, "lv", copy), c.lv) << c.amount.toString().toStdString();
            // The cells show only when lv is empty. The overflow word counts as a figure, so it
            // keeps them hidden.
            EXPECT_EQ(elementOf(page, "SumNul", copy).visible, c.cellsShown)
                << c.amount.toString().toStdString();
        }
        // The words print as the screen shows them, with or without a figure.
        EXPECT_EQ(plnbText(page, "dumi"),
                  QStringLiteral("Хиляда Двеста Тридесет и Четири лв. 50 ст."));
    }
}

TEST(PlnBPrintFill, OneCopyIsTheUpperCopyAlone) {
    // The page height alone would not prove that the lower copy is gone, so the orderer's name is
    // counted in the text of the PDF: once here, twice for two copies.
    const PrintPage one = filled(plnbBoxes(), kAmount, Copies::One);
    EXPECT_EQ(one.height, 8200);
    // The folder removes itself and both PDF files when the test ends.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("one.pdf");
    ASSERT_TRUE(print::renderPdf(one, pdf));
    EXPECT_EQ(test::pdfText(pdf).count(QStringLiteral("Тандрил ООД")), 1);
    const QString two = dir.filePath("two.pdf");
    ASSERT_TRUE(print::renderPdf(filled(plnbBoxes(), kAmount), two));
    EXPECT_EQ(test::pdfText(two).count(QStringLiteral("Тандрил ООД")), 2);
}

} // namespace
} // namespace tandril::documents
