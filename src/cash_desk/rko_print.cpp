/*
 * Builds the printed expense order from a list of drawing elements at fixed places and a table of
 * fill rows that take their values from the entry boxes. Labels and fill rows find each other by
 * name, and here a label has the same name as the box that feeds it, so one name serves for both.
 * Unlike the receipt order, the form has a single part, so no value is printed twice. The centred
 * heading in the accounting block borrows CentredText from the receipt order's print.
 */
#include "cash_desk/rko_print.h"

#include "cash_desk/pko_print.h"

namespace tandril::cash_desk {

using namespace print;
using documents::Fill;
using documents::fromBox;

// Positions are absolute and neighbouring boxes are meant to touch, so a changed width moves
// everything to its right. The five signature boxes show it: they start at 1590, 3120, 4620, 6090
// and 7560, where each start is the previous one plus its width (1590 + 1530 = 3120), and the last
// ends at 9045, level with the main frame (1590 + 7455).
print::PrintLayout PrintRKOLayout() {
    const FontSpec bold = sans(8.25, true);
    const FontSpec regular = sans(8.25);
    const FontSpec small = sans(6.75);
    // Smaller than the receipt order's title font, as the title is set here in two lines, at 1650
    // and 1890, inside a box that ends at 2175 (1620 + 555).
    const FontSpec title = sans(9.75, true);
    // The accounting block runs from 6180 to 7965. Column rules that start at 6180 bound the main
    // headings, and those that start at 6450 divide a heading below the cross rule at that height.
    // They end at 7530, above the total line, except the rule at 7770, which goes on to 7950 to
    // give the total its cell. The labels in the last group must keep their names, because the
    // fill table looks for exactly those.
    std::vector<Element> rows{
        frameBox({}, 1590, 840, 7455, 4755),
        frameBox({}, 1590, 1620, 1650, 555),
        frameBox(QStringLiteral("Shape12"), 3240, 1620, 3420, 555, true),
        frameBox({}, 6660, 1620, 1095, 555),
        frameBox({}, 7750, 1620, 1290, 555),
        hRule(1260, 1590, 9030),
        hRule(2610, 1590, 9030),
        hRule(3090, 1590, 9030),
        hRule(3570, 1590, 9030),
        hRule(4050, 1590, 9030),
        hRule(4380, 1590, 9030),
        hRule(4830, 1590, 9030),
        frameBox({}, 1590, 5640, 1530, 495),
        frameBox({}, 3120, 5640, 1500, 495),
        frameBox({}, 4620, 5640, 1470, 495),
        frameBox({}, 6090, 5640, 1470, 495),
        frameBox({}, 7560, 5640, 1485, 495),
        // the accounting block
        frameBox({}, 1590, 6180, 7455, 1785),
        hRule(6720, 1590, 9030),
        hRule(6990, 1590, 9030),
        hRule(7260, 1590, 9030),
        hRule(7530, 1590, 9030),
        hRule(6450, 2010, 7770),
        vRule(2010, 6180, 7530),
        vRule(3600, 6180, 7530),
        vRule(6900, 6180, 7530),
        vRule(2670, 6450, 7530),
        vRule(4440, 6450, 7530),
        vRule(5250, 6450, 7530),
        vRule(6060, 6450, 7530),
        vRule(7770, 6180, 7950),
        // fixed texts
        fixedText(QStringLiteral("организация"), 4830, 1230, small),
        fixedText(QStringLiteral("No:"), 7110, 1620, regular),
        fixedText(QStringLiteral("Дата"), 8190, 1620, regular),
        fixedText(QStringLiteral("ИД Номер"), 1710, 1650, small),
        fixedText(QStringLiteral("РАЗХОДЕН "), 4380, 1650, title),
        fixedText(QStringLiteral("КАСОВ ОРДЕР"), 4200, 1890, title),
        fixedText(QStringLiteral("Да се брои на:"), 1710, 2160, small),
        fixedText(QStringLiteral("Адрес:"), 1710, 2610, small),
        fixedText(QStringLiteral("Лична карта/издадена на:/ от:"), 1650, 3090, small),
        fixedText(QStringLiteral("ЕГН"), 7560, 3090, small),
        fixedText(QStringLiteral("Представител на:"), 1650, 3570, small),
        fixedText(QStringLiteral("Пълномощно N:/дата"), 6210, 3570, small),
        fixedText(QStringLiteral("За:"), 1680, 4080, small),
        fixedText(QStringLiteral("Сумата:"), 1680, 4530, small),
        fixedText(QStringLiteral("Словом:"), 1680, 4830, small),
        fixedText(QStringLiteral("Съставил:"), 1680, 5640, small),
        fixedText(QStringLiteral("Гл.счетоводител:"), 3210, 5640, small),
        fixedText(QStringLiteral("Ръководител:"), 4740, 5640, small),
        fixedText(QStringLiteral("Броил сумата:"), 6150, 5640, small),
        fixedText(QStringLiteral("Получил сумата:"), 7590, 5640, small),
        fixedText(QStringLiteral("No:"), 1680, 6180, regular),
        fixedText(QStringLiteral("по"), 1710, 6330, regular),
        fixedText(QStringLiteral("ред"), 1680, 6510, regular),
        fixedText(QStringLiteral("Приложение"), 2280, 6210, regular),
        fixedText(QStringLiteral("No:"), 2220, 6510, regular),
        fixedText(QStringLiteral("Дата"), 2910, 6510, regular),
        fixedText(QStringLiteral("Дебит"), 5010, 6210, regular),
        fixedText(QStringLiteral("с/ка"), 3780, 6480, regular),
        fixedText(QStringLiteral("подс/ка"), 4530, 6480, regular),
        fixedText(QStringLiteral("статия"), 5400, 6480, regular),
        fixedText(QStringLiteral("партида"), 6150, 6480, regular),
        CentredText(QStringLiteral("К-т"), 7200, 6210, 255, 255, regular),
        fixedText(QStringLiteral("с/ка"), 7140, 6480, regular),
        fixedText(QStringLiteral("Сума"), 8190, 6360, regular),
        fixedText(QStringLiteral("Счетоводител:"), 1650, 7680, small),
        fixedText(QStringLiteral("Всичко:"), 7080, 7680, regular),
        // the labels the print fills
        label(QStringLiteral("FirmaRKO"), 1680, 930, 7275, 315, bold, Align::Centre),
        label(QStringLiteral("Bulstat"), 1650, 1860, 1575, 285, bold, Align::Centre),
        label(QStringLiteral("RKOno"), 6720, 1890, 1005, 255, bold),
        label(QStringLiteral("pDate"), 7800, 1860, 1215, 285, bold, Align::Centre),
        label(QStringLiteral("Poluchatel"), 1680, 2340, 7275, 255, bold),
        label(QStringLiteral("Adress"), 1680, 2820, 7305, 255, bold),
        label(QStringLiteral("Karta"), 1650, 3300, 5835, 255, bold),
        label(QStringLiteral("EGN"), 7560, 3300, 1455, 255, bold, Align::Centre),
        label(QStringLiteral("Predstavitel"), 1680, 3780, 4485, 255, bold),
        label(QStringLiteral("Palnomostno"), 6240, 3780, 2745, 255, bold),
        label(QStringLiteral("Osnovanie"), 1950, 4140, 7035, 225, bold),
        label(QStringLiteral("suma"), 2340, 4470, 3375, 345, sans(12, true)),
        label(QStringLiteral("slovom"), 1740, 5040, 7245, 525, bold),
    };
    // The width leaves 330 to the right of the frames (9375 - 9045). `rows` is moved from here and
    // must not be used afterwards.
    return {.width = 9375,
            .upper = std::move(rows),
            .orientation = QPageLayout::Portrait,
            .oneCopy = true,
            .shade = QColor(0x80, 0xFF, 0x80)};
}

const documents::DocumentPrint& RKOPrint() {
    // Serves the rows whose label and box share a name and whose text is trimmed; rows with
    // another fill, or with none given, are written out in the table. The name is read as Latin-1,
    // so it must stay in plain Latin letters: a Cyrillic one would be garbled and match no label.
    const auto trimmed = [](const char* box) {
        return documents::FillRow{QString::fromLatin1(box), fromBox(QString::fromLatin1(box)),
                                  Fill::Trimmed};
    };
    // Built once, on the first call, which is also the one time `trimmed` is run; the characters
    // are copied into the rows, so nothing in the table refers back to the lambda. The layout
    // function ignores its argument and makes a new element list at each call.
    static const documents::DocumentPrint print{
        .layout = [](int) { return PrintRKOLayout(); },
        .copies = documents::CopyLayout::TwoOnAPage,
        .fill =
            {
                {QStringLiteral("FirmaRKO"), fromBox(QStringLiteral("FirmaRKO"))},
                {QStringLiteral("Bulstat"), fromBox(QStringLiteral("Bulstat"))},
                {QStringLiteral("RKOno"), fromBox(QStringLiteral("RKOno"))},
                {QStringLiteral("pDate"), fromBox(QStringLiteral("pDate")), Fill::Date},
                trimmed("Poluchatel"),
                trimmed("Adress"),
                trimmed("Karta"),
                trimmed("EGN"),
                trimmed("Predstavitel"),
                trimmed("Palnomostno"),
                trimmed("Osnovanie"),
                {QStringLiteral("suma"), fromBox(QStringLiteral("suma")), Fill::AmountTrailing, 3},
                trimmed("slovom"),
            },
    };
    return print;
}

} // namespace tandril::cash_desk
