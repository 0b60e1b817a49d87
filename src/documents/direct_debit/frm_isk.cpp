/*
 * Describes the direct-debit entry screen as data and registers its window. boxTable ties the
 * boxes to IskRecord, formSpec draws the paper form around them, keys adds the counterparty and
 * date keys, and screenSpec joins these with printing and part two; frmIsk only passes the result
 * to DocumentScreen. Boxes are found by position in boxTable and by name elsewhere, so both order
 * and names matter. In this form the p fields (IBANp, BICp, Bankap) belong to the payer and IBANn
 * and BICn to the recipient, while in the credit transfer IBANp is the payee's.
 */
#include "documents/direct_debit/frm_isk.h"

#include "core/launcher_registry.h"
#include "documents/common/box_rules.h"
#include "documents/direct_debit/frm_isk2.h"
#include "documents/direct_debit/isk_print.h"
#include "platform/gui/colors.h"

namespace tandril::documents {

namespace {

using R = IskDocument;

// The paper form's colours: the lilac of the shaded bands, the boxes on them, and the blue
// behind the captions of the codes.
const QColor kLilac = ui::bgrColor(0x00F0B0D0);
// A lighter shade than kLilac, so that a box still stands out on its band.
const QColor kCodeBox = ui::bgrColor(0x00F1C1E1);
const QColor kCodeCaption = ui::bgrColor(0x00FFEE88);
const QColor kWhite(255, 255, 255);

// A box of the form: name, rule and place; the rest is set where a box differs.
BoxSpec boxAt(const char* name, BoxRule rule, int left, int top, int width, int height) {
    return {.name = QString::fromLatin1(name),
            .rule = std::move(rule),
            .twips = tw(left, top, width, height)};
}

// A box on the lilac bands: its own shade at rest and after leaving, a larger font.
BoxSpec codeBox(BoxSpec box, double points) {
    // Both shades are set: with rest alone the box would lose its colour the first time the user
    // left it.
    box.rest = kCodeBox;
    box.afterLeave = kCodeBox;
    box.pointSize = points;
    return box;
}

// Sets only the colour after leaving, so the box starts in the ordinary shade and turns lilac once
// the user has been in it. Bankap and paySystem behave this way.
BoxSpec turnsLilac(BoxSpec box) {
    box.afterLeave = kLilac;
    return box;
}

// Builds the boxes from the top of the form to the bottom. The lines after the list reach single
// boxes by index, counted from zero, so a box inserted or moved in the list shifts these numbers
// too.
std::vector<BoxSpec> boxTable() {
    R& r = IskRecord;
    const Shown right = Shown::TrimmedRight;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    // pDate is given an empty rule because filingDate receives the record and the member itself.
    // Codes such as BIC and currency are stored in upper case; the IBAN boxes have no such setting
    // and get AccountLeft below instead.
    std::vector<BoxSpec> boxes{
        boxAt("DoBanka", textRule(r, &R::DoBanka), 870, 150, 3495, 240),
        boxAt("Clon", textRule(r, &R::Clon), 870, 510, 3495, 240),
        boxAt("Adress", textRule(r, &R::Adress), 870, 930, 3495, 240),
        boxAt("Grad", textRule(r, &R::Grad), 4530, 180, 3465, 240),
        filingDate(boxAt("pDate", {}, 4530, 600, 3195, 240), QStringLiteral("Дата на подаване"), r,
                   &R::pDate),
        boxAt("Platec", textRule(r, &R::Platec, Stored::AsTyped, right), 360, 1560, 7245, 255),
        codeBox(boxAt("IBANp", textRule(r, &R::IBANp), 690, 1995, 4365, 270), 12),
        codeBox(boxAt("BICp", textRule(r, &R::BICp, Stored::Upper), 6240, 2040, 1695, 240), 9.75),
        turnsLilac(
            boxAt("Bankap", textRule(r, &R::Bankap, Stored::AsTyped, right), 390, 2460, 7515, 240)),
        codeBox(boxAt("valuta", textRule(r, &R::Valuta, Stored::Upper, Shown::Whole), 4830, 2910,
                      495, 255),
                9.75),
        codeBox(
            boxAt("suma", amountRule(r, &R::suma, QStringLiteral("Сума")), 5610, 2880, 2235, 285),
            12),
        boxAt("osnovanie", textRule(r, &R::osnovanie, Stored::AsTyped, right), 390, 3330, 7515,
              240),
        boxAt("poiasnenia", textRule(r, &R::poiasnenia, Stored::AsTyped, right), 390, 3735, 7515,
              240),
        boxAt("Poluchatel", textRule(r, &R::Poluchatel, Stored::AsTyped, right), 390, 4200, 7245,
              255),
        codeBox(boxAt("IBANn", textRule(r, &R::IBANn), 690, 4650, 4335, 270), 12),
        codeBox(boxAt("BICn", textRule(r, &R::BICn, Stored::Upper), 6180, 4680, 1725, 240), 9.75),
        turnsLilac(boxAt("paySystem", textRule(r, &R::PaySystem), 390, 5130, 3495, 255)),
        boxAt("tax", wholeNumberRule(r, &R::tax, QStringLiteral("Такси")), 4110, 5100, 585, 285),
        labelled(QStringLiteral("Дата на изпълнение"),
                 boxAt("workDate", dateRule(r, &R::workDate), 6540, 5130, 1155, 240)),
    };
    // A date being typed reaches the record only when its box is left.
    boxes[4].copyOnlyOnLeave = true;
    // Box 4 is pDate.
    boxes[4].align = centre;
    // Box 6 is IBANp, the payer's account; AccountLeft runs when the user leaves it. Box 14,
    // IBANn, gets the same handler.
    boxes[6].onLeave = AccountLeft;
    boxes[7].maxLength = 15;
    // Box 10 is suma, set to the right as amounts are on the printed order.
    boxes[10].align = Qt::AlignRight | Qt::AlignVCenter;
    boxes[14].onLeave = AccountLeft;
    // Box 17 is tax, a single figure from 1 to 3 according to the legend under the frame, hence
    // centred and larger.
    boxes[17].align = centre;
    boxes[17].pointSize = 9.75;
    return boxes;
}

// The texts are Cyrillic in UTF-8, so fromUtf8 is needed here, where boxAt gets by with fromLatin1
// for its ASCII names. The default of 6.75 points is that of the small print on the form.
CaptionSpec caption(const char* text, int left, int top, int width, int height,
                    double points = 6.75) {
    return {.text = QString::fromUtf8(text),
            .twips = tw(left, top, width, height),
            .pointSize = points};
}

// The captions of the code boxes lie on the form's blue.
CaptionSpec onBlue(CaptionSpec c) {
    c.back = kCodeCaption;
    return c;
}

// Sets only the typeface and keeps size and colour, so it can be wrapped around a finished
// caption.
CaptionSpec sans(CaptionSpec c) {
    c.family = QStringLiteral("Microsoft Sans Serif");
    return c;
}

// The two title lines are placed 210 twips apart, 2715 and 2925, though each place is 240 high.
// The places overlap by 30, so the distance between the lines must be judged by the glyphs and not
// by the rectangles.
CaptionSpec title(const char* text, int left, int top) {
    CaptionSpec c = caption(text, left, top, 3300, 240, 9);
    c.family = QStringLiteral("Arial Black");
    c.bold = true;
    return c;
}

FormSpec formSpec() {
    // These three stand beside the bank boxes at the top, above the frame, and are kept apart
    // because they share a white back.
    CaptionSpec upper[] = {sans(caption("До", 285, 180, 500, 210, 8.25)),
                           sans(caption("Клон", 285, 600, 500, 210, 8.25)),
                           sans(caption("Адрес", 285, 990, 560, 210, 8.25))};
    // Runs by reference so that the colour lands in the array itself, from which the captions are
    // copied below.
    for (CaptionSpec& c : upper) {
        c.back = kWhite;
    }
    // The frame spans 1360 to 1360 + 4070 = 5430, from the payer down to the payment system; the
    // legend of charges at 5445 lies just under it. The lilac shapes are the bands beneath the
    // code boxes: the payer's IBAN band covers 1860 to 2295 and its box 1995 to 2265.
    return {
        .objectName = QStringLiteral("frmIsk"),
        .caption = QStringLiteral("НАРЕЖДАНЕ ЗА ДИРЕКТЕН ДЕБИТ"),
        .widthTwips = 8325,
        .heightTwips = 6450,
        .background = ui::bgrColor(0x00E0E0E0),
        .shade = kLilac,
        .captions =
            {
                upper[0],
                upper[1],
                upper[2],
                caption("Уникален регистрационен номер", 5370, 425, 2600, 165),
                caption("Дата на подаване", 5880, 845, 1800, 165),
                caption("Платец - име на платеца", 390, 1365, 4000, 180),
                onBlue(caption("IBAN на платеца", 390, 1830, 1500, 165)),
                onBlue(caption("BICна банката на платеца", 6330, 1860, 1650, 180)),
                caption("При банка - име на банката на платеца", 390, 2295, 4000, 165),
                // A pixel higher than designed: a clear pixel between the title's two lines.
                title("ПРЕВОДНО  НАРЕЖДАНЕ", 1200, 2715),
                title("за директен дебит", 1560, 2925),
                onBlue(caption("Вид валута", 4740, 2745, 780, 165)),
                sans(caption("Сума", 5610, 2715, 600, 165)),
                caption("Основание за превод - информация за платеца", 390, 3165, 4000, 165),
                caption("Още пояснения", 390, 3570, 4000, 165),
                caption("Получател - име", 390, 3990, 4000, 180),
                onBlue(caption("IBAN на получателя", 390, 4485, 1500, 165)),
                onBlue(caption("BIC на банката на получателя", 6150, 4500, 1850, 165)),
                caption("Платежна система", 390, 4950, 2000, 165),
                caption("Такси*", 4200, 4935, 600, 165),
                caption("Дата на изпълнение", 6540, 4950, 1500, 165),
                caption("*Такси:", 360, 5445, 800, 165),
                caption("1 - за сметка на наредителя; 2 - споделена(стандарт за местни преводи); "
                        "3 - за сметка на получателя",
                        1200, 5445, 6900, 165),
            },
        .shapes =
            {
                {.twips = tw(270, 1860, 4875, 435), .fill = kLilac},
                {.twips = tw(6150, 1860, 1875, 435), .fill = kLilac},
                {.twips = tw(270, 2730, 4395, 450), .fill = kLilac},
                {.twips = tw(4650, 2730, 3375, 450), .fill = kLilac},
                {.twips = tw(270, 4485, 4875, 450), .fill = kLilac},
                {.twips = tw(6090, 4485, 1935, 450), .fill = kLilac},
                {.twips = tw(270, 1360, 7770, 4070), .frame = true},
            },
    };
}

// The payer key leaves the header alone; the recipient key also fills the bank the order
// goes to from the recipient's bank, and the registration number box from its town.
void keys(BoxForm& form) {
    using reference::KlientRow;
    R& r = IskRecord;
    // Each pair names a record member and the column of the chosen counterparty that fills it. The
    // key stands right of the Platec box, which ends at 360 + 7245 = 7605.
    form.addPartyKey(
        QStringLiteral("cmdFindp"), tw(7710, 1560, 245, 275),
        {partyField(r, &R::Platec, &KlientRow::KlIme), partyField(r, &R::IBANp, &KlientRow::IBAN),
         partyField(r, &R::BICp, &KlientRow::BIC), partyField(r, &R::Bankap, &KlientRow::BankIme)});
    // Here BankIme goes to DoBanka, the bank the order is addressed to, since this form has no box
    // for the name of the recipient's bank. Choosing a recipient thus overwrites what was typed in
    // the header.
    form.addPartyKey(
        QStringLiteral("cmdFindN"), tw(7710, 4200, 245, 275),
        {partyField(r, &R::Poluchatel, &KlientRow::KlIme),
         partyField(r, &R::DoBanka, &KlientRow::BankIme),
         partyField(r, &R::Clon, &KlientRow::bgrad), partyField(r, &R::Adress, &KlientRow::bstreet),
         partyField(r, &R::Grad, &KlientRow::Grad), partyField(r, &R::IBANn, &KlientRow::IBAN),
         partyField(r, &R::BICn, &KlientRow::BIC)});
    // The two date keys write differently: pDate is filled as a long date text, workDate as a
    // date. This follows the rules of their boxes, filingDate and dateRule, so the two writers
    // must not be exchanged.
    form.addDateKey(QStringLiteral("cmdDat"), tw(7770, 585, 245, 275), QStringLiteral("pDate"),
                    {5250, 1050}, longDateInto(r.pDate));
    form.addDateKey(QStringLiteral("cmdM"), tw(7740, 5130, 245, 255), QStringLiteral("workDate"),
                    {5180, 2850}, dateInto(r.workDate));
}

// Joins the parts into one description. keys and frmIsk2Spec are passed as functions for the
// screen to call, while the print description is passed by address, so IskPrint must return an
// object that outlives the window. The names in the focus, default and replace entries have to
// match those in boxTable letter for letter.
EntryScreenSpec screenSpec() {
    return {
        .form = formSpec(),
        .boxes = boxTable(),
        .commandRow = {4530, 1020},
        // Their row ends on the form's top line.
        .commandKeyTwips = 330,
        .focusAfterRead = QStringLiteral("suma"),
        .openingDefaults = {{QStringLiteral("valuta"), QStringLiteral("BGL")}},
        .replaceBoxes = {{QStringLiteral("IBANp"), QStringLiteral("1")},
                         {QStringLiteral("IBANn"), QStringLiteral("2")}},
        .keys = keys,
        .print = &IskPrint(),
        .printVariant = {{QStringLiteral("Check1"), QStringLiteral("Печата част втора"),
                          tw(3780, 5700, 2295, 225)}},
        .companions = {{QStringLiteral("Command1"), QStringLiteral("Част втора -->>>"),
                        tw(6210, 5670, 1815, 315), frmIsk2Spec}},
    };
}

DocumentCommandSpec<R> commandSpec() {
    return {
        .newQuestion = QStringLiteral("Изчиства текущя документ?"),
        .settleReportsCopy = workDateWhenUndated(&R::pDate),
    };
}

} // namespace

// The window has no state of its own: its boxes work on the global IskRecord, so a second frmIsk
// would edit the same order.
frmIsk::frmIsk(QWidget* parent) : DocumentScreen(IskKind(), screenSpec(), commandSpec(), parent) {}

void RegisterIskWindow() {
    // The lambda makes a new window without a parent at every call, so whoever calls create takes
    // charge of it. The window is registered under the menu name mnuPli, which does not follow the
    // Isk naming used elsewhere.
    core::RegisterWindow(QStringLiteral("mnuPli"), {.create = [] { return new frmIsk(); },
                                                    .offsetTwips = QPoint(3015, 1650)});
}

} // namespace tandril::documents
