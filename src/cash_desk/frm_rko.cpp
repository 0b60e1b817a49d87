/*
 * Describes the expense order's window, with the recipient's papers and representative among its
 * boxes, and lets CashOrderScreen run it. boxTable ties the boxes to the shared RKORecord,
 * screenSpec places them among captions and frames, and traits sends the sum to the expense side
 * of the cash book. The base takes both descriptions in the constructor, fills a blank order on
 * opening and posts the order after Save. Styling is set partly by box name and partly by
 * position, so a change to the table touches both.
 */
#include "cash_desk/frm_rko.h"

#include "cash_desk/rko_print.h"
#include "core/launcher_registry.h"

namespace tandril::cash_desk {

using documents::BoxSpec;
using documents::CaptionSpec;
using documents::tw;

namespace {

using R = RKODocument;

// Takes no font family, so a caption keeps the default of CaptionSpec unless it is set afterwards,
// as the title does.
CaptionSpec caption(const QString& text, QRect twips, double points = 8.25) {
    return {.text = text, .twips = twips, .pointSize = points};
}

std::vector<BoxSpec> boxTable() {
    R& r = RKORecord;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    // trimmedTextRule deduces its length limit from the FixedText field it is given, so the limit
    // of such a box follows the field's size with no number to keep in step here. The boxes "suma"
    // and "slovom" both read the field suma; the words box writes nothing back, so words typed
    // over it are not stored.
    std::vector<BoxSpec> boxes{
        // Named as its field is named in the transfer file.
        documents::labelled(
            QStringLiteral("Организация"),
            cashBox("FirmaRKO", documents::textRule(r, &R::Firma), tw(330, 300, 7275, 255))),
        cashBox("Bulstat", documents::textRule(r, &R::Bulstat), tw(330, 1230, 1485, 255)),
        cashBox("RKOno", orderNumberRule(r, &R::RKOno), tw(5340, 1230, 990, 255)),
        cashBox("pDate", orderDateRule(r, &R::pDate), tw(6480, 1230, 1140, 255)),
        cashBox("Poluchatel", trimmedTextRule(r, &R::Poluchatel), tw(330, 1710, 7305, 250)),
        cashBox("Adress", trimmedTextRule(r, &R::Adress), tw(330, 2160, 7305, 250)),
        cashBox("Karta", trimmedTextRule(r, &R::Karta), tw(330, 2640, 5745, 250)),
        cashBox("EGN", trimmedTextRule(r, &R::egn), tw(6180, 2640, 1455, 255)),
        cashBox("Predstavitel", trimmedTextRule(r, &R::Predstavitel), tw(330, 3120, 4425, 250)),
        cashBox("Palnomostno", trimmedTextRule(r, &R::Palnomostno), tw(4860, 3120, 2775, 250)),
        cashBox("Osnovanie", trimmedTextRule(r, &R::osnovanie), tw(600, 3450, 7035, 250)),
        cashBox("suma", orderAmountRule(r, &R::suma), tw(1050, 3810, 2745, 315)),
        cashBox("slovom", orderWordsRule(r, &R::suma), tw(330, 4350, 7305, 525)),
    };
    // Found by name, so these four may move in the table. A name that matches no box is passed
    // over silently and the box keeps its default alignment, so a renamed box must be renamed here
    // as well.
    for (const char* name : {"FirmaRKO", "Bulstat", "RKOno", "pDate"}) {
        for (auto& b : boxes) {
            if (b.name == QString::fromLatin1(name)) {
                b.align = centre;
            }
        }
    }
    // From here on boxes are picked by position, counted from 0: 7 is EGN, 11 is suma and 12 is
    // slovom. A box inserted before them shifts the styling onto the wrong ones unless these
    // numbers move too.
    boxes[7].pointSize = 10;
    boxes[11].align = Qt::AlignRight | Qt::AlignVCenter;
    boxes[11].pointSize = 12;
    boxes[12].multiLine = true;
    return boxes;
}

documents::EntryScreenSpec screenSpec() {
    // The title's lines stand higher than designed (two pixels, one pixel), with a clear pixel
    // between them: the descenders of "Д" stay off the line below and off the title box's line.
    CaptionSpec title1 = caption(QStringLiteral("РАЗХОДЕН "), tw(2500, 990, 2600, 270), 12);
    title1.bold = true;
    title1.family = QStringLiteral("Microsoft Sans Serif");
    title1.align = Qt::AlignHCenter | Qt::AlignTop;
    // Copied only after the weight, family and alignment are set, so both lines of the title look
    // alike; a style set on title1 below this point would not reach title2.
    CaptionSpec title2 = title1;
    title2.text = QStringLiteral("КАСОВ ОРДЕР");
    // The second line starts 240 twips below the first although each is 270 high, so the two areas
    // overlap by 30 (990 + 270 = 1260 against 1230). Aligning both to the top keeps that step
    // between their texts.
    title2.twips = tw(2500, 1230, 2600, 270);
    // The print is kept as an address, so the object RKOPrint() refers to must last as long as the
    // screen. withKeys completes this description in the base: it names the number box, labels the
    // date box and adds the keys.
    return {
        .form =
            {
                .objectName = QStringLiteral("frmRKO"),
                .caption = QStringLiteral("РАЗХОДЕН КАСОВ ОРДЕР"),
                .widthTwips = 7935,
                .heightTwips = 5460,
                .background = Qt::white,
                .shade = cashBoxGreen(),
                .captions =
                    {
                        caption(QStringLiteral("организация"), tw(3500, 565, 1500, 210)),
                        caption(QStringLiteral("БУЛСТАТ"), tw(330, 1040, 1485, 180), 6.75),
                        title1,
                        title2,
                        // A line of 8.25 pt with its descenders needs all the room between
                        // the line above and the box below: the captions over the boxes stand
                        // a pixel higher than designed, the first one a pixel lower with its
                        // box two pixels lower, off the title box's line.
                        caption(QStringLiteral("Да се брои на:"), tw(330, 1515, 2500, 180)),
                        caption(QStringLiteral("Адрес:"), tw(330, 1965, 2500, 180)),
                        caption(QStringLiteral("Лична карта/издадена на:/ от:"),
                                tw(330, 2445, 4000, 180)),
                        caption(QStringLiteral("ЕГН"), tw(6180, 2445, 1000, 180)),
                        caption(QStringLiteral("Представител на:"), tw(330, 2925, 2500, 180)),
                        caption(QStringLiteral("Пълномощно N:/дата"), tw(4860, 2925, 2500, 180)),
                        caption(QStringLiteral("За:"), tw(330, 3480, 260, 210)),
                        caption(QStringLiteral("Сумата:"), tw(330, 3860, 700, 210)),
                        caption(QStringLiteral("Словом:"), tw(330, 4150, 2500, 180)),
                    },
                .shapes =
                    {
                        {.twips = tw(240, 180, 7470, 4800), .frame = true},
                        {.twips = tw(300, 990, 1545, 540), .frame = true},
                        {.twips = tw(1845, 990, 3435, 540),
                         .fill = cashTitleShade(),
                         .frame = true},
                        {.twips = tw(5280, 990, 1140, 540), .frame = true},
                        {.twips = tw(6420, 990, 1260, 540), .frame = true},
                    },
            },
        .boxes = boxTable(),
        .commandRow = {4110, 3780},
        .print = &RKOPrint(),
    };
}

// With openOnToday true, a blank order without a date gets the machine's today at the first
// opening; an order started with New still gets the work date. The party is read from the stored
// record after Save, so it is the recipient as saved, trimmed of blanks. The keys end at the top
// of their boxes: 1010 + 220 = 1230.
CashOrderTraits<R> traits() {
    return {
        .kind = &RKOKind,
        .record = &RKORecord,
        .number = &R::RKOno,
        .numberName = QStringLiteral("RKOno"),
        .deleteTitle = QStringLiteral("РКО"),
        .postingQuestion = QStringLiteral("Отразява разхода в касовата книга"),
        .party = [](const R& r) { return r.Poluchatel.trimmed(); },
        .income = false,
        .openOnToday = true,
        .numberKey = tw(5340, 1010, 990, 220),
        .dateKey = tw(6480, 1010, 1140, 220),
    };
}

} // namespace

// Neither argument depends on the other, so the order in which the two are built does not matter.
frmRKO::frmRKO(QWidget* parent) : CashOrderScreen(traits(), screenSpec(), parent) {}

void RegisterRKOWindow() {
    // The window is not modal, so other windows stay usable while an order is open.
    core::RegisterWindow(
        QStringLiteral("mnuRKO"),
        {.create = [] { return new frmRKO(); }, .modal = false, .offsetTwips = {}});
}

} // namespace tandril::cash_desk
