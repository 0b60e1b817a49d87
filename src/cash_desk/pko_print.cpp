/*
 * Builds the printed receipt order from two tables: a list of drawing elements at fixed places,
 * and a list of fill rows that say which entry box supplies which label. The two meet through
 * label names alone, so a label renamed in the layout must be renamed in its fill row as well. The
 * receipt on the right repeats values of the order on the left, which is why several boxes feed
 * two labels under different names. The fixed texts and rules have no fill rows.
 */
#include "cash_desk/pko_print.h"

namespace tandril::cash_desk {

using namespace print;
using documents::Fill;
using documents::fromBox;

// fixedText takes a position but no box, and centring needs a box, so this starts from a centred
// label and sets its text by hand. The label's name stays empty because no fill row is meant to
// find it. The expense order's layout uses this function too.
print::Element CentredText(const QString& text, int left, int top, int width, int height,
                           const print::FontSpec& font) {
    print::Element e = label({}, left, top, width, height, font, Align::Centre);
    e.text = text;
    return e;
}

// All positions are absolute. The order's frame runs from 420 to 7155 across (420 + 6735), the
// dividing rule stands at 7230, and the receipt's frame runs from 7320 to 11115 (7320 + 3795).
// Both halves end at the same height, 7635: the accounting block is 5790 + 1845 and the receipt
// 1020 + 6615. Changing the height of one half therefore means changing the other to keep the
// bottoms level.
print::PrintLayout PrintPKOLayout() {
    const FontSpec bold = sans(8.25, true);
    const FontSpec regular = sans(8.25);
    const FontSpec small = sans(6.75);
    // The large size is shared by the two titles and the two sums, so a change here must still fit
    // all four places.
    const FontSpec big = sans(12, true);
    // In the accounting block the column rules that start at 5790 bound the main headings, while
    // those that start at 6060 split a heading into its parts, below the cross rule at that
    // height. Most stop at 7230, above the total line; the one at 5910 goes on to 7620 so that the
    // total has a cell of its own. Moving a column means moving its rule and the fixed texts
    // placed in it, since nothing ties them together.
    std::vector<Element> rows{
        // the order
        frameBox({}, 420, 1020, 6735, 4185),
        frameBox(QStringLiteral("Shape3"), 420, 1710, 4350, 555, true),
        frameBox({}, 4770, 1710, 1080, 555),
        frameBox({}, 5850, 1710, 1305, 555),
        hRule(1410, 420, 7140),
        hRule(3090, 420, 7140),
        hRule(3870, 420, 7140),
        hRule(4380, 420, 7140),
        frameBox({}, 420, 5250, 3390, 495),
        frameBox({}, 3810, 5250, 3345, 495),
        // the accounting block
        frameBox({}, 420, 5790, 6735, 1845),
        hRule(6330, 420, 7140),
        hRule(6630, 420, 7140),
        hRule(6930, 420, 7140),
        hRule(7230, 420, 7140),
        hRule(6060, 840, 5910),
        vRule(840, 5790, 7230),
        vRule(2430, 5790, 7230),
        vRule(3120, 5790, 7230),
        vRule(1500, 6060, 7230),
        vRule(3780, 6060, 7230),
        vRule(4500, 6060, 7230),
        vRule(5190, 6060, 7230),
        vRule(5910, 5790, 7620),
        // between the order and the receipt
        vRule(7230, 990, 7620),
        // the receipt
        frameBox({}, 7320, 1020, 3795, 6615),
        frameBox(QStringLiteral("Shape9"), 7320, 1710, 3795, 585, true),
        hRule(1410, 7320, 11100),
        hRule(3780, 7320, 11100),
        hRule(4920, 7320, 11100),
        hRule(5250, 7320, 11100),
        hRule(6330, 7350, 11100),
        frameBox({}, 7620, 6870, 675, 495),
        hRule(6990, 9660, 11100),
        hRule(7380, 9690, 11100),
        // fixed texts of the order
        // Clear of the rule above it, which its letters touched at 1380.
        fixedText(QStringLiteral("организация"), 2580, 1395, small),
        fixedText(QStringLiteral("БУЛСТАТ"), 6000, 1410, small),
        fixedText(QStringLiteral("No:"), 5190, 1710, regular),
        fixedText(QStringLiteral("Дата"), 6300, 1740, regular),
        fixedText(QStringLiteral("ПРИХОДЕН КАСОВ ОРДЕР"), 870, 1830, big),
        fixedText(QStringLiteral("Да се приеме от:"), 540, 2310, bold),
        fixedText(QStringLiteral("За/срещу:"), 540, 3120, bold),
        fixedText(QStringLiteral("Сумата:"), 570, 4110, bold),
        fixedText(QStringLiteral("Словом:"), 570, 4410, bold),
        fixedText(QStringLiteral("Получил сумата:"), 540, 5280, regular),
        fixedText(QStringLiteral("Касиер:"), 1140, 5490, regular),
        fixedText(QStringLiteral("Гл.счетоводител:"), 3930, 5490, regular),
        fixedText(QStringLiteral("No:"), 510, 5790, regular),
        fixedText(QStringLiteral("по"), 540, 5940, regular),
        fixedText(QStringLiteral("ред"), 510, 6120, regular),
        fixedText(QStringLiteral("Приложение"), 1110, 5820, regular),
        fixedText(QStringLiteral("No:"), 1050, 6120, regular),
        fixedText(QStringLiteral("Дата"), 1740, 6120, regular),
        CentredText(QStringLiteral("Д/т"), 2580, 5820, 315, 255, regular),
        fixedText(QStringLiteral("с/ка"), 2610, 6090, regular),
        fixedText(QStringLiteral("Кредит"), 4260, 5820, regular),
        fixedText(QStringLiteral("с/ка"), 3300, 6090, regular),
        fixedText(QStringLiteral("подс/ка"), 3840, 6090, regular),
        fixedText(QStringLiteral("статия"), 4590, 6090, regular),
        fixedText(QStringLiteral("партида"), 5250, 6090, regular),
        fixedText(QStringLiteral("Сума"), 6360, 5970, regular),
        fixedText(QStringLiteral("Счетоводител:"), 540, 7350, regular),
        fixedText(QStringLiteral("Всичко:"), 5250, 7350, regular),
        // fixed texts of the receipt
        fixedText(QStringLiteral("организация"), 8730, 1410, regular),
        CentredText(QStringLiteral("КВИТАНЦИЯ"), 8400, 1860, 1635, 300, big),
        fixedText(QStringLiteral("Към приходен касов ордер No:"), 7410, 2430, regular),
        fixedText(QStringLiteral("Получена от:"), 7410, 2670, regular),
        fixedText(QStringLiteral("За/срещу:"), 7380, 3840, regular),
        fixedText(QStringLiteral("Сумата:"), 7410, 4980, regular),
        fixedText(QStringLiteral("Словом:"), 7410, 5250, regular),
        fixedText(QStringLiteral("Гл.счетоводител:"), 8430, 6810, small),
        fixedText(QStringLiteral("печат"), 7770, 6990, small),
        fixedText(QStringLiteral("Касиер:"), 9090, 7200, small),
        // the labels the print fills
        label(QStringLiteral("FirmaPKO"), 510, 1110, 5115, 285, bold, Align::Centre),
        label(QStringLiteral("Bulstat"), 5700, 1140, 1425, 255, bold, Align::Centre),
        // Clear of the cell's left side, which a leading "1" touched at 4800.
        label(QStringLiteral("PKOno"), 4830, 1980, 1005, 255, bold),
        label(QStringLiteral("pDate"), 5910, 1980, 1185, 255, bold, Align::Centre),
        label(QStringLiteral("Vnositel"), 510, 2520, 6585, 585, bold),
        label(QStringLiteral("osnovanie"), 540, 3300, 6555, 555, bold),
        label(QStringLiteral("suma"), 1410, 4020, 2865, 375, big),
        label(QStringLiteral("slovom"), 600, 4620, 6495, 585, bold),
        autoLabel(QStringLiteral("lblFirmaPKO"), 7380, 1110, 3705, 195, regular),
        label(QStringLiteral("lblNo"), 9930, 2400, 1230, 195, sans(9.75, true)),
        label(QStringLiteral("txtVnos"), 7410, 2880, 3645, 885, bold),
        label(QStringLiteral("txtOsnovanie"), 7410, 4050, 3645, 855, bold),
        label(QStringLiteral("lblSuma"), 8100, 4950, 2115, 285, big),
        label(QStringLiteral("txtSlovom"), 7380, 5460, 3705, 855, bold),
        label(QStringLiteral("lblDate"), 7410, 6390, 1785, 225, regular),
    };
    // The width leaves 285 to the right of the receipt's frame (11400 - 11115). `rows` is moved
    // from here and must not be used afterwards.
    return {.width = 11400,
            .upper = std::move(rows),
            .orientation = QPageLayout::Portrait,
            .oneCopy = true,
            .shade = QColor(0x80, 0xFF, 0xFF)};
}

// Fill rows are positional. The row for lblDate passes 0 and an empty value just to reach the last
// field, its " г." ending, so a field added in the middle of FillRow would shift these values. Box
// and label names may differ in case alone: the label osnovanie is filled from the box Osnovanie.
const documents::DocumentPrint& PKOPrint() {
    // The table is built once, on the first call, and later calls return the same object. The
    // layout is a function instead, which ignores its argument and builds a new element list
    // whenever it is called.
    static const documents::DocumentPrint print{
        .layout = [](int) { return PrintPKOLayout(); },
        .copies = documents::CopyLayout::TwoOnAPage,
        .fill =
            {
                {QStringLiteral("FirmaPKO"), fromBox(QStringLiteral("FirmaPKO"))},
                {QStringLiteral("Bulstat"), fromBox(QStringLiteral("Bulstat"))},
                {QStringLiteral("PKOno"), fromBox(QStringLiteral("PKOno"))},
                {QStringLiteral("pDate"), fromBox(QStringLiteral("pDate")), Fill::Date},
                {QStringLiteral("Vnositel"), fromBox(QStringLiteral("Vnositel")), Fill::Trimmed},
                {QStringLiteral("osnovanie"), fromBox(QStringLiteral("Osnovanie")), Fill::Trimmed},
                {QStringLiteral("suma"), fromBox(QStringLiteral("suma")), Fill::AmountTrailing, 3},
                {QStringLiteral("slovom"), fromBox(QStringLiteral("slovom")), Fill::Trimmed},
                {QStringLiteral("lblFirmaPKO"), fromBox(QStringLiteral("FirmaPKO")), Fill::Trimmed},
                {QStringLiteral("lblNo"), fromBox(QStringLiteral("PKOno")), Fill::Trimmed},
                {QStringLiteral("txtVnos"), fromBox(QStringLiteral("Vnositel")), Fill::Trimmed},
                {QStringLiteral("txtOsnovanie"), fromBox(QStringLiteral("Osnovanie")),
                 Fill::Trimmed},
                {QStringLiteral("lblSuma"), fromBox(QStringLiteral("suma")), Fill::AmountTrailing,
                 0},
                {QStringLiteral("txtSlovom"), fromBox(QStringLiteral("slovom")), Fill::Trimmed},
                {QStringLiteral("lblDate"),
                 fromBox(QStringLiteral("pDate")),
                 Fill::Date,
                 0,
                 {},
                 QStringLiteral(" г.")},
            },
    };
    return print;
}

} // namespace tandril::cash_desk
