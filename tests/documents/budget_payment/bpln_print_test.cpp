// The printed budget payment order: the fill of PrintBpln from the screen's boxes (the date
// and period digits, the codes spaced out one character to a cell, the amount or its empty
// cells), the payee's account from the record, both copies and the colour rule.
#include "documents/budget_payment/bpln_print.h"
#include "documents/budget_payment/bpln_record.h"
#include "platform/gui/colors.h"
#include "support/scripted_door.h"

#include <gtest/gtest.h>

namespace tandril::documents {
namespace {

using print::Copies;
using print::PrintPage;

// The boxes of a filled order as the screen shows them after its show step.
BoxTexts sampleBoxes() {
    // Keys are the names of the screen's boxes, which differ from the printed labels in places:
    // suma prints as lv, Nareditel as nareditel, and DocDate is split over DD1 to DG2. Several
    // values are left as raw as a user may leave them ("bgn", "1234,5", " 3", "BU 000 123"), so
    // that the fill has something to tidy.
    return {{"DoBanka", "Българска народна банка"},
            {"Clon", "Централно управление"},
            {"Adress", "пл. Княз Александър I 1"},
            {"Grad", "0000123"},
            {"pDate", "01.02.2008"},
            {"Poluchatel", "ТД на НАП София"},
            {"IBANp", "BG80 BNBG 9661 1020 3456 78"},
            {"Bankap", "БНБ - Централно управление"},
            {"PayType", "4410"},
            {"valuta", "bgn"},
            {"suma", "1234,5"},
            {"osnovanie", "121212121"},
            {"paragraf", "10 - 00"},
            {"period1", "01.01.2008"},
            {"period2", "31.12.2008"},
            {"VidDoc", " 3"},
            {"DocNum", "НП 44/2008"},
            {"DocDate", "31.12.2007"},
            {"Nareditel", "Община Русе"},
            {"WorkKod", "1234"},
            {"WorkDate", "04.02.2008"},
            {"budjetKod", "BU 000 123"},
            {"SEBRA", "01"}};
}

// Runs the real fill without a printer. The default of 1440 / 600 = 2.4 twips per pixel is a
// device of 600 dots per inch, fine enough for the shade to be printed. BPlnRecord is global and
// its account is set on each call, so a test that changes the IBANp box does not change the
// account printed here.
PrintPage filled(const BoxTexts& boxes, Copies copies = Copies::Two, bool colorPrint = true,
                 double twipsPerPixel = 1440.0 / 600) {
    // The account comes from the record, whose blanks at both ends do not print.
    BPlnRecord.IBANp = QStringLiteral("BG80BNBG96611020345678");
    const auto pages =
        FillDocument(BPlnPrint(), boxes, PrintOptions{0, copies, colorPrint, twipsPerPixel});
    EXPECT_EQ(pages.size(), 1u) << "both copies go on one sheet";
    return pages.front();
}

QString textOf(const PrintPage& page, const char* name, int copy = 0) {
    const print::Element* e = page.find(QString::fromLatin1(name), copy);
    if (e == nullptr) {
        // A helper that returns a value cannot use FAIL() or ASSERT_*, which return nothing; the
        // failure is recorded and an empty text goes back to the caller.
        ADD_FAILURE() << "no element " << name;
        return {};
    }
    return e->text;
}

TEST(BPlnPrintFill, EveryLabelTakesItsBoxInBothCopies) {
    const PrintPage page = filled(sampleBoxes());
    // Codes lose their own blanks and get one after each character: "10 - 00" becomes "1 0 - 0 0
    // ". The account also gets two more blanks between its groups of four. Of the period only
    // month and year print, so 31.12.2008 gives 1, 2, 0, 8 in doM1 to doG2.
    const std::vector<std::pair<const char*, QString>> want{
        {"DoBanka", "Българска народна банка"},
        {"Grad", "0000123"},
        {"pDate", "01.02.2008"},
        {"IBANp", "B G 8 0   B N B G   9 6 6 1   1 0 2 0   3 4 5 6   7 8 "},
        {"PayType", "4 4 1 0 "},
        {"valuta", "B G N "},
        {"lv", "   1234,50"},
        {"paragraf", "1 0 - 0 0 "},
        {"VidDoc", "3"},
        {"DocNum", "НП 44/2008"},
        {"nareditel", "Община Русе"},
        {"budjetKod", "B U 0 0 0 1 2 3 "},
        {"SEBRA", "01"},
        // ddmmyy of the document and execution dates, mmyy of each end of the period
        {"DD1", "3"},
        {"DD2", "1"},
        {"DM1", "1"},
        {"DM2", "2"},
        {"DG1", "0"},
        {"DG2", "7"},
        {"di1", "0"},
        {"di2", "4"},
        {"mi1", "0"},
        {"mi2", "2"},
        {"gi3", "0"},
        {"gi4", "8"},
        {"otM1", "0"},
        {"otM2", "1"},
        {"otG1", "0"},
        {"otG2", "8"},
        {"doM1", "1"},
        {"doM2", "2"},
        {"doG1", "0"},
        {"doG2", "8"},
        {"kd1", "1"},
        {"kd2", "2"},
        {"kd3", "3"},
        {"kd4", "4"},
    };
    for (int copy : {0, 1}) {
        for (const auto& [name, text] : want) {
            EXPECT_EQ(textOf(page, name, copy).toStdString(), text.toStdString())
                << name << " copy " << copy;
        }
        // With an amount printed, the empty cells must be hidden in both copies, or their ticks
        // would run through the figures.
        EXPECT_FALSE(page.find(QStringLiteral("SumNul"), copy)->visible);
    }
}

TEST(BPlnPrintFill, NoAmountShowsTheEmptyCellsAndEmptyDatesLeaveTheirCellsBlank) {
    struct Case {
        QString suma;
        QString lv;
    };
    // Zero and negative amounts count as no amount, just like an empty box. A point is taken as
    // well as a comma, and 1000000000, too large for the form, prints a word in place of the
    // figures, so the empty cells stay hidden there too.
    const std::vector<Case> cases{{"", ""},
                                  {"0", ""},
                                  {"-5,00", ""},
                                  {"1234.5", "   1234,50"},
                                  {"1000000000", "   Препълва"}};
    for (const auto& c : cases) {
        // A fresh set of boxes for each case. The single blank put in the dates is what the screen
        // shows for no date, and the code "12" fills only the first two of its four cells.
        BoxTexts boxes = sampleBoxes();
        boxes["suma"] = c.suma;
        boxes["DocDate"] = " ";
        boxes["WorkDate"] = " ";
        boxes["WorkKod"] = "12";
        const PrintPage page = filled(boxes);
        EXPECT_EQ(textOf(page, "lv"), c.lv) << c.suma.toStdString();
        // The amount is read from the upper copy and the empty cells from the lower, so one pass
        // touches both.
        EXPECT_EQ(page.find(QStringLiteral("SumNul"), 1)->visible, c.lv.isEmpty());
        EXPECT_EQ(textOf(page, "DD1"), QString());
        EXPECT_EQ(textOf(page, "di1"), QStringLiteral(" ")); // the execution date is untrimmed
        EXPECT_EQ(textOf(page, "DG2"), QString());
        EXPECT_EQ(textOf(page, "kd3"), QString());
    }
}

TEST(BPlnPrintFill, OneCopyCutsTheLowerAndTheColourRuleWhitensTheShade) {
    const PrintPage one = filled(sampleBoxes(), Copies::One);
    EXPECT_EQ(one.height, 8200);
    EXPECT_EQ(filled(sampleBoxes()).height, 16500);

    const QColor shade = ui::bgrColor(0x00DEC0DE);
    const PrintPage colour = filled(sampleBoxes(), Copies::Two, true, 1440.0 / 600);
    // The shade needs colour printing and a fine enough device together. At 1440 / 200 = 7.2 twips
    // per pixel it turns white even with colour on, and with colour off it turns white even at
    // 2.4.
    const PrintPage coarse = filled(sampleBoxes(), Copies::Two, true, 1440.0 / 200);
    const PrintPage off = filled(sampleBoxes(), Copies::Two, false, 1440.0 / 600);
    for (const char* name : {"Shape3", "Shape5", "Shape8", "Shape9", "SumNul"}) {
        for (int copy : {0, 1}) {
            const QString n = QString::fromLatin1(name);
            EXPECT_EQ(colour.find(n, copy)->backColor, shade) << name;
            EXPECT_EQ(coarse.find(n, copy)->backColor, QColor(Qt::white)) << name;
            EXPECT_EQ(off.find(n, copy)->backColor, QColor(Qt::white)) << name;
        }
    }
}

TEST(BPlnPrintOrder, WarnsOfABadAccountOnceAndCancelPrintsNothing) {
    test::ScriptedDoor door;
    BoxTexts boxes = sampleBoxes();
    boxes["IBANp"] = "BG00";
    bool asked = false;
    // The warning comes from the IBANp box, the only place that holds "BG00". The question about
    // copies is still asked after it, so a bad account does not stop printing; the empty answer
    // does, and the printer named here is never needed.
    PrintDocument(BPlnPrint(), boxes, 0, true,
                  print::PrinterTarget{"никакъв", QPageLayout::Portrait, {}},
                  [&]() -> std::optional<Copies> {
                      asked = true;
                      return std::nullopt;
                  });
    EXPECT_TRUE(asked);
    // Comparing the whole list proves that the warning came once and that cancelling added no
    // message of its own.
    EXPECT_EQ(door.texts(), QStringList{"Невалиден IBAN номер: BG00"});
}

} // namespace
} // namespace tandril::documents
