/*
 * Describes the entry screen of a budget payment order as data, which DocumentScreen turns into a
 * working window. Boxes and keys are bound to the one global BPlnRecord, so what is typed, picked
 * from a list or chosen by a key ends in the same record. screenSpec gathers the form, the boxes
 * and the keys, and the constructor hands it to the base class together with commandSpec. Boxes
 * are referred to by name as plain text, so a renamed box must be renamed in the keys, defaults
 * and focus settings as well.
 */
#include "documents/budget_payment/frm_bpln.h"

#include "core/launcher_registry.h"
#include "core/startup.h"
#include "documents/budget_payment/bpln_print.h"
#include "documents/common/box_rules.h"
#include "platform/gui/colors.h"
#include "platform/gui/units.h"

namespace tandril::documents {

namespace {

using R = BPlnDocument;

// The violet of the form's shaded bands, and the lighter one of the boxes lying in them.
const QColor kBand = ui::bgrColor(0x00DEC0DE);
const QColor kBoxViolet = ui::bgrColor(0x00EFD2EF);
const QColor kRule(64, 64, 64);

const QString kSans = QStringLiteral("Microsoft Sans Serif");

CaptionSpec caption(const QString& text, QRect twips, double points = 8.25, bool bold = false,
                    const QString& family = QStringLiteral("Times New Roman")) {
    return {.text = text, .twips = twips, .pointSize = points, .bold = bold, .family = family};
}

// The code of the kind of document: an empty box or a 0 keeps the code it names, so that
// only a typed number changes it; shown with a blank before it. A text that is no whole number
// ("1.000" reads as a thousand as well as one) is told and kept for correction, as in every
// number box.
BoxRule documentKindRule(R& r) {
    // Both functions hold the record by reference and are called after this function has returned;
    // that works because r refers to the global BPlnRecord and not to a local copy. Typing 3
    // stores 3 and shows " 3"; typing 0 afterwards leaves the 3 in place.
    BoxRule rule{
        [&r](const QString& text) {
            if (const auto code = TypedWholeNumber(text); code && *code != 0) {
                r.VidDoc = *code;
            }
        },
        [&r] { return r.VidDoc > 0 ? QStringLiteral(" ") + QString::number(r.VidDoc) : QString(); },
        0, WholeNumberStop, QStringLiteral("Вид документ")};
    return keeping(std::move(rule), r.VidDoc);
}

// The helpers below take a box by value, change one setting and hand back the copy, so they nest
// in any order: points(violet(iban), 12) sets colour and size on a copy, while iban itself stays
// as it was.
std::vector<BoxSpec> boxTable() {
    R& r = BPlnRecord;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The field is left generic so that members of different types can pass through to textRule.
    // Text is stored as typed; valuta needs capitals and is therefore written out in full in the
    // list below.
    auto text = [&r](const char* name, auto member, QRect twips, Shown shown) {
        return BoxSpec{.name = QString::fromLatin1(name),
                       .rule = textRule(r, member, Stored::AsTyped, shown),
                       .twips = twips};
    };
    // A date box lies on its ruled line without a frame, so that "dd.mm.yyyy" fits it.
    auto date = [&r](const char* name, QDate R::*member, QRect twips) {
        return BoxSpec{.name = QString::fromLatin1(name),
                       .rule = dateRule(r, member),
                       .twips = twips,
                       .framed = false};
    };
    // The period and the document's date stand on the white body with no line under them.
    auto outlined = [](BoxSpec box) {
        box.outlined = true;
        return box;
    };
    // The record gets the text when the box is left and not at each keystroke, so a half-typed
    // value does not reach it.
    auto onlyOnLeave = [](BoxSpec box) {
        box.copyOnlyOnLeave = true;
        return box;
    };
    auto violet = [](BoxSpec box) {
        box.rest = kBoxViolet;
        return box;
    };
    auto points = [](BoxSpec box, int size) {
        box.pointSize = size;
        return box;
    };
    BoxSpec iban = text("IBANp", &R::IBANp, tw(1560, 1860, 6345, 285), Shown::Trimmed);
    iban.onLeave = AccountLeft;
    BoxSpec bank = text("Bankap", &R::Bankap, tw(450, 2400, 5955, 240), Shown::Trimmed);
    bank.maxLength = 85;
    BoxSpec payType = text("PayType", &R::PayType, tw(6540, 2370, 1095, 270), Shown::TrimmedRight);
    payType.maxLength = 15;
    BoxSpec amount{.name = QStringLiteral("suma"),
                   .rule = amountRule(r, &R::suma, QStringLiteral("Сума")),
                   .twips = tw(5070, 2820, 2745, 285),
                   .align = right};
    BoxSpec kind{.name = QStringLiteral("VidDoc"),
                 .rule = documentKindRule(r),
                 .twips = tw(3165, 4050, 250, 270)};
    // The list serves two fields: the text goes to DocNum through the text rule, and
    // codeOfEntryInto is given VidDoc for the code of the chosen entry.
    BoxSpec number = text("DocNum", &R::DocNum, tw(3420, 4020, 3165, 315), Shown::TrimmedRight);
    number.type = BoxType::Combo;
    // The codes skip 7 and 8, so an entry's place in the list is not its code: "9 други" stands
    // seventh. The leading digits have to stay in step with the legend printed at the foot of the
    // form.
    number.items = {QStringLiteral("1 декларация"),
                    QStringLiteral("2 ревизионен акт"),
                    QStringLiteral("3 наказателно постановление"),
                    QStringLiteral("4 авансова вноска"),
                    QStringLiteral("5 данъчен партиден номер на имот"),
                    QStringLiteral("6 постан.за принудително събиране"),
                    QStringLiteral("9 други")};
    number.onPick = codeOfEntryInto(r, &R::VidDoc);
    // The list runs down the paper form, from the bank at the top to the SEBRA box at the bottom.
    // Of the date boxes only pDate and period2 wait until they are left before they are copied.
    // The currency is stored in capitals, so "bgl" is kept as "BGL". The text given to labelled
    // repeats a caption of the form, so the two should be changed together.
    return {
        text("DoBanka", &R::DoBanka, tw(930, 60, 3495, 240), Shown::TrimmedRight),
        text("Clon", &R::Clon, tw(930, 390, 3495, 240), Shown::TrimmedRight),
        text("Adress", &R::Adress, tw(930, 720, 3495, 240), Shown::TrimmedRight),
        text("Grad", &R::Grad, tw(4590, 60, 2325, 240), Shown::TrimmedRight),
        labelled(QStringLiteral("Номер и дата на подаване"),
                 onlyOnLeave(date("pDate", &R::pDate, tw(6930, 60, 1095, 240)))),
        text("Poluchatel", &R::Poluchatel, tw(420, 1410, 7245, 255), Shown::TrimmedRight),
        points(violet(iban), 12),
        bank,
        points(payType, 12),
        points(violet({.name = QStringLiteral("valuta"),
                       .rule = textRule(r, &R::Valuta, Stored::Upper, Shown::Whole),
                       .twips = tw(3570, 2910, 495, 255)}),
               10),
        points(violet(amount), 12),
        text("osnovanie", &R::osnovanie, tw(450, 3450, 3615, 240), Shown::TrimmedRight),
        text("paragraf", &R::paragraf, tw(4410, 3450, 3255, 240), Shown::Trimmed),
        labelled(QStringLiteral("начало (ддммгг)"),
                 outlined(date("period1", &R::period1, tw(420, 4140, 1125, 240)))),
        labelled(QStringLiteral("край (ддммгг)"),
                 outlined(onlyOnLeave(date("period2", &R::period2, tw(1815, 4140, 1080, 240))))),
        points(onlyOnLeave(kind), 10),
        number,
        labelled(QStringLiteral("Дата на документа"),
                 outlined(date("DocDate", &R::DocDate, tw(6600, 4050, 1095, 240)))),
        onlyOnLeave(
            text("Nareditel", &R::nareditel, tw(420, 4620, 6315, 255), Shown::TrimmedRight)),
        points(text("WorkKod", &R::WorkKod, tw(7140, 4620, 795, 240), Shown::Trimmed), 12),
        labelled(QStringLiteral("Дата на изпълнение"),
                 date("WorkDate", &R::WorkDate, tw(405, 5160, 1140, 240))),
        points(violet(text("budjetKod", &R::budjetKod, tw(3570, 5160, 2835, 270), Shown::Trimmed)),
               12),
        points(text("SEBRA", &R::SEBRA, tw(6750, 5160, 1125, 240), Shown::Trimmed), 12),
    };
}

// A ruled line of the paper form.
ShapeSpec rule(int left, int top, int width) {
    // A line is a filled box 15 twips high, which is one pixel at 96 dots to the inch.
    return {.twips = tw(left, top, width, 15), .fill = kRule};
}

// Captions, shapes and boxes share one measure, twips of which 1440 make an inch, so a box moved
// in boxTable needs its caption and ruled line moved by the same amount here.
FormSpec formSpec() {
    CaptionSpec title =
        caption(QStringLiteral("БЮДЖЕТНО"), tw(420, 2700, 2900, 230), 9, true, "Arial Black");
    // Copied from the title so that both lines keep one font; only the text and the place differ,
    // 225 twips lower (2700 to 2925).
    CaptionSpec subtitle = title;
    subtitle.text = QStringLiteral("ПЛАТЕЖНО НАРЕЖДАНЕ");
    subtitle.twips = tw(420, 2925, 2900, 230);
    // The shapes of the body overlap and are listed from back to front: white ground, bands, ruled
    // lines, frame. Drawn in this order, a band listed before the ground would be covered by it.
    // Their edges are worked out to meet: 330 + 7695 = 8025 across, where the bands at 1440 (+
    // 6585) and 3360 (+ 4665) also end, and 1185 + 4290 = 5475 down, where the lowest bands end
    // (4920 + 555).
    return {
        .objectName = QStringLiteral("frmBPln"),
        .caption = QStringLiteral("Бюджетно платежно нареждане"),
        // The designed client area, with the window's border and caption around it.
        .widthTwips = 8340 + ui::toTwips(ui::kFramePixelsWide),
        .heightTwips = 6285 + ui::toTwips(ui::kFramePixelsHigh),
        .background = QColor(224, 224, 224),
        .shade = kBand,
        .captions =
            {
                caption(QStringLiteral("До"), tw(330, 60, 560, 240), 8.25, false, kSans),
                caption(QStringLiteral("Клон"), tw(330, 390, 560, 240), 8.25, false, kSans),
                caption(QStringLiteral("Адрес"), tw(330, 720, 600, 240), 8.25, false, kSans),
                caption(QStringLiteral("Номер и дата на подаване"), tw(4590, 330, 3405, 210)),
                caption(QStringLiteral("Платете на - име на получателя"), tw(420, 1200, 6000, 195)),
                caption(QStringLiteral("IBAN на"), tw(420, 1730, 1100, 195), 8.25, false, kSans),
                caption(QStringLiteral("получателя:"), tw(420, 1925, 1100, 195)),
                caption(QStringLiteral("При банка - име на банката на получателя"),
                        tw(450, 2190, 5900, 195)),
                caption(QStringLiteral("Вид плащане"), tw(6540, 2180, 1150, 175)),
                title,
                subtitle,
                caption(QStringLiteral("Вид валута"), tw(3420, 2700, 1000, 195)),
                caption(QStringLiteral("Сума"), tw(4380, 2860, 650, 210), 8.25, false, kSans),
                caption(QStringLiteral("Основание за плащане-код (БУЛСТАТ)"),
                        tw(450, 3240, 3615, 195)),
                caption(QStringLiteral("Параграф по ЕБК/Вид данъчно задължение"),
                        tw(4410, 3240, 3500, 195)),
                // The two caption lines of the period fill the row to its ruled line above
                // and the boxes below, which stand a pixel lower than designed with the row's
                // lower line: the letters clear each other and the boxes' date keys.
                caption(QStringLiteral("Период, за който е плащането"), tw(450, 3705, 2700, 195)),
                caption(QStringLiteral("начало (ддммгг)"), tw(450, 3885, 1170, 195)),
                caption(QStringLiteral("край (ддммгг)"), tw(1830, 3885, 1290, 195)),
                caption(QStringLiteral("Вид"), tw(3165, 3805, 300, 185), 8.25, true),
                caption(QStringLiteral("и номер на документа,  по който се плаща"),
                        tw(3480, 3805, 3150, 195)),
                caption(QStringLiteral("Дата на документа"), tw(6630, 3805, 1350, 185)),
                caption(QStringLiteral("Наредител  - име на иницииращия плащането бюджетен "
                                       "разпоредител"),
                        tw(420, 4410, 6300, 195)),
                caption(QStringLiteral("Код дейност"), tw(7020, 4440, 1300, 170), 6.75, false,
                        kSans),
                caption(QStringLiteral("Дата на изпълнение"), tw(420, 4920, 1450, 195)),
                caption(QStringLiteral("Код на бюджетен разпоредител"), tw(3570, 4955, 2900, 195)),
                caption(QStringLiteral("Вид плащане в СЕБРА"), tw(6600, 4990, 1700, 170), 6.75),
                caption(QStringLiteral("Вид документ:"), tw(330, 5520, 1140, 185), 8.25, true),
                caption(QStringLiteral("1-декларация;2-ревизионен акт;3-наказателно "
                                       "постановление;4-авансова вноска;5-партиден"),
                        tw(1470, 5520, 6860, 185)),
                caption(QStringLiteral(" номер на имот;6-постановление за принудително "
                                       "събиране;9-други."),
                        tw(1470, 5700, 6860, 185)),
                caption(QStringLiteral("Забележка:"), tw(330, 5895, 1000, 185), 8.25, true),
                caption(QStringLiteral("За всеки отделен данък, акцизна стока или услуга, такса "
                                       "мито, осигуровка, лихва, имот,"),
                        tw(1470, 5895, 6860, 185)),
                caption(QStringLiteral("ППС и др. или вид документ, се попълва отделен "
                                       "платежен документ."),
                        tw(1470, 6075, 6860, 185)),
            },
        .shapes =
            {
                rule(930, 300, 3495),
                rule(930, 630, 3495),
                rule(930, 960, 3495),
                rule(4590, 300, 3405),
                {.twips = tw(330, 1185, 7695, 4290), .fill = QColor(255, 255, 255)},
                {.twips = tw(1440, 1680, 6585, 510), .fill = kBand},
                {.twips = tw(330, 2670, 3045, 510), .fill = kBand},
                {.twips = tw(3360, 2670, 4665, 510), .fill = kBand},
                {.twips = tw(330, 4920, 1545, 555), .fill = kBand},
                {.twips = tw(3420, 4920, 3165, 555), .fill = kBand},
                rule(330, 1680, 7695),
                rule(330, 2190, 7695),
                rule(330, 2670, 7695),
                rule(330, 3180, 7695),
                rule(330, 3705, 7695),
                rule(330, 4395, 7695),
                rule(330, 4920, 7695),
                {.twips = tw(330, 1185, 7695, 4290), .frame = true},
            },
    };
}

EntryScreenSpec screenSpec() {
    // Captures nothing and takes the record anew when called, so it may be kept and run after
    // screenSpec has returned.
    const auto keys = [](BoxForm& form) {
        using reference::KlientRow;
        R& r = BPlnRecord;
        const auto small = [](int left, int top) { return tw(left, top, 250, 280); };
        // One choice fills the payee's name, account and bank, so that the three come from the
        // same row.
        form.addPartyKey(QStringLiteral("cmdFindP"), tw(7710, 1410, 250, 270),
                         {partyField(r, &R::Poluchatel, &KlientRow::KlIme),
                          partyField(r, &R::IBANp, &KlientRow::IBAN),
                          partyField(r, &R::Bankap, &KlientRow::BankIme)});
        // Here the row's bank goes to DoBanka, the bank the order is addressed to. No account is
        // taken, as this form has no box for the orderer's own.
        form.addPartyKey(QStringLiteral("cmdFindN"), small(6780, 4620),
                         {partyField(r, &R::nareditel, &KlientRow::KlIme),
                          partyField(r, &R::DoBanka, &KlientRow::BankIme),
                          partyField(r, &R::Clon, &KlientRow::bgrad),
                          partyField(r, &R::Adress, &KlientRow::bstreet),
                          partyField(r, &R::Grad, &KlientRow::Grad)});
        form.addParagraphKey(QStringLiteral("cmdPayp"), small(7710, 2370),
                             pickInto(r, &R::PayType));
        form.addParagraphKey(QStringLiteral("cmdParagraf"), small(7710, 3410),
                             pickInto(r, &R::paragraf));
        // The quoted name is that of the box and the last argument is the field. Both must mean
        // the same date, and a mismatch would still compile.
        form.addDateKey(QStringLiteral("cmdDateBpln"), small(8040, 30), QStringLiteral("pDate"),
                        {5650, 680}, dateInto(r.pDate));
        // Is given both ends of the period, where cmdM2 has only the second, so a start picked
        // after the end can replace that end. The key is 240 wide to fit between the boxes:
        // period1 ends at 420 + 1125 = 1545, the key runs from 1560 to 1800, and period2 begins at
        // 1815.
        form.addDateKey(QStringLiteral("cmdM1"), tw(1560, 4080, 240, 280),
                        QStringLiteral("period1"), {260, 1900},
                        monthPeriodInto(r.period1, r.period2));
        form.addDateKey(QStringLiteral("cmdM2"), small(2910, 4080), QStringLiteral("period2"),
                        {580, 1900}, dateInto(r.period2));
        form.addDateKey(QStringLiteral("cmdDat"), small(7710, 4020), QStringLiteral("DocDate"),
                        {5380, 1880}, dateInto(r.DocDate));
        form.addDateKey(QStringLiteral("cmdM3"), small(1560, 5130), QStringLiteral("WorkDate"),
                        {580, 2950}, dateInto(r.WorkDate));
    };
    // The box names suma, valuta, IBANp and budjetKod are matched as text, so the compiler does
    // not notice a wrong one. The print is passed as a pointer, so the object that BPlnPrint()
    // refers to has to outlive the screen.
    return {
        .form = formSpec(),
        .boxes = boxTable(),
        .commandRow = {4560, 570},
        .commandKeyTwips = 360,
        .focusAfterRead = QStringLiteral("suma"),
        .saveChoiceOffset = {3750, 1400},
        .reportsCopyOffset = {3750, 1400},
        .openingDefaults = {{QStringLiteral("valuta"), QStringLiteral("BGL")}},
        .replaceBoxes = {{QStringLiteral("IBANp"), QStringLiteral("1")},
                         {QStringLiteral("budjetKod"), QStringLiteral("2")}},
        .keys = keys,
        .print = &BPlnPrint(),
    };
}

DocumentCommandSpec<R> commandSpec() {
    return {
        .newQuestion = QStringLiteral("Изчиства текущя документ?"),
        // An undated order's copy for reports carries the work date; the order on screen
        // keeps its own date.
        .settleReportsCopy =
            [](R& copy) {
                // Two forms of a missing date are caught: a QDate that is not valid, and the
                // storage's zero date, which is compared by value because isValid alone need not
                // refuse it. The work date is read when this step runs, not when the screen is
                // opened.
                if (!copy.pDate.isValid() || copy.pDate == storage::zeroDate()) {
                    copy.pDate = core::CalendarDate;
                }
            },
    };
}

} // namespace

// Each window builds its tables afresh, but their rules lead to the one BPlnRecord, so two windows
// of this kind would edit the same order.
frmBPln::frmBPln(QWidget* parent)
    : DocumentScreen(BPlnKind(), screenSpec(), commandSpec(), parent) {}

// Registers a function and not a window: the screen is made when that function is called, without
// a parent, and the caller receives the bare pointer.
void RegisterBPlnWindow() {
    core::RegisterWindow(QStringLiteral("mnuBudjetNar"), {.create = [] { return new frmBPln(); },
                                                          .offsetTwips = QPoint(1590, 1860)});
}

} // namespace tandril::documents
