/*
 * Sets up the entry window for mass payment orders almost wholly as data. boxTable ties each box
 * to a field of MassRecord through a rule that says how text is shown and stored, captions
 * supplies the fixed wording, and screenSpec adds shapes, keys and the two prints. The window
 * class hands this to DocumentScreen, which does the work. The boxes are bound to the one global
 * record, so the order is not lost with the window, and the keys and settings refer to boxes by
 * name.
 */
#include "documents/mass_payment/frm_mass.h"

#include "core/launcher_registry.h"
#include "core/text_services.h"
#include "core/text_trim.h"
#include "documents/common/box_rules.h"
#include "documents/mass_payment/mass_print.h"
#include "platform/gui/colors.h"
#include "platform/regional.h"

namespace tandril::documents {

namespace {

using R = MassDocument;

// The colour values are written in blue, green, red order, so the lowest byte is red: 0x00FFFF99
// is a light cyan, not a yellow.
const QColor kShade = ui::bgrColor(0x00FFFF99);
const QColor kShapeBlue = ui::bgrColor(0x00FFEE88);
const QColor kWhite(255, 255, 255);

// The filing date is kept as the short date text: a typed text that reads as a date is stored
// as "dd.mm.yyyy", an emptied box leaves the field blank.
BoxRule shortDateTextRule(R& r) {
    // The first function stores a date that was read, the second gives the text to show. Both hold
    // a reference to the record, which must outlive the rule; the callers pass the global one.
    return keeping(
        typedDateRule(
            [&r](const QDate& date) {
                // The zero date stands for an emptied box and is stored as blank text, so that it
                // is not written out as if it were a real day.
                r.pDate = storage::isZeroDate(date) ? QString() : regional::shortDate(date);
            },
            [&r] { return shownText(r.pDate.stored(), r.pDate.isAssigned(), Shown::Trimmed); }),
        r.pDate);
}

// The number of rows of the carrier: a whole number as every number box reads it, told and kept
// for correction otherwise; an emptied box keeps the number the order had.
BoxRule rowCountRule(R& r) {
    // Takes over the whole-number rule and replaces just the way to the record; the rest of that
    // rule stays as it is.
    BoxRule rule = wholeNumberRule(r, &R::rows, QStringLiteral("Брой редове"));
    rule.toRecord = [&r](const QString& text) {
        // Blanks alone count as empty. With 12 in the record, clearing the box and leaving it
        // keeps 12 and does not store 0.
        if (core::trimBlanks(text).isEmpty()) {
            return;
        }
        // A text that does not read as a whole number leaves the record as it was; typed 15
        // replaces 12, while a word leaves 12 in place.
        if (const auto rows = TypedWholeNumber(text)) {
            r.rows = *rows;
        }
    };
    return rule;
}

// The defaults are the common look of the form, so a call names a size, weight or typeface just
// where it differs.
CaptionSpec caption(const QString& text, QRect twips, double points = 8.25, bool bold = false,
                    const QString& family = QStringLiteral("Microsoft Sans Serif")) {
    return {.text = text, .twips = twips, .pointSize = points, .bold = bold, .family = family};
}

// For the fine print that sits directly above a box, where the usual size would not fit the height
// of about 170 twips.
CaptionSpec small(const QString& text, QRect twips) {
    return caption(text, twips, 6.75, false, QStringLiteral("Times New Roman"));
}

std::vector<BoxSpec> boxTable() {
    // The rules built below live on after this function returns. They may keep r because it names
    // the global record and not a local copy.
    R& r = MassRecord;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const auto text = [&r](const char* name, auto member, QRect twips,
                           Stored stored = Stored::AsTyped, Shown shown = Shown::Trimmed,
                           double points = 0) {
        // A size of 0 means that the box names no type size of its own. The member is passed as
        // auto because the text fields differ in length and so in type.
        return BoxSpec{.name = QString::fromLatin1(name),
                       .rule = textRule(r, member, stored, shown),
                       .twips = twips,
                       .pointSize = points};
    };
    const auto carrier = [&text](const char* name, auto member, QRect twips) {
        // Trimming on the right alone keeps blanks typed at the start of a carrier's description,
        // while the address boxes above drop them at both ends.
        return text(name, member, twips, Stored::AsTyped, Shown::TrimmedRight, 9);
    };
    // Box names are used again in screenSpec: pDate by the date key, suma for the focus after
    // reading and Valuta for the opening value. The date and the row count are copied on leaving
    // the box, since a half-typed value, such as 1 on the way to 15, would be taken for a finished
    // one.
    return {
        text("DoBanka", &R::DoBanka, tw(870, 120, 3495, 240)),
        text("Clon", &R::Clon, tw(870, 510, 3495, 240)),
        text("Adress", &R::Adress, tw(870, 900, 3495, 240)),
        text("Grad", &R::Grad, tw(4530, 120, 2325, 240)),
        {.name = QStringLiteral("pDate"),
         .rule = shortDateTextRule(r),
         .label = QStringLiteral("Място и дата на подаване"),
         .twips = tw(6900, 120, 1035, 240),
         .copyOnlyOnLeave = true,
         .align = centre},
        {.name = QStringLiteral("IBANn"),
         .rule = textRule(r, &R::IBANn),
         .twips = tw(2790, 1980, 3675, 270),
         .shaded = true,
         .onLeave = AccountLeft,
         .pointSize = 12},
        // Smaller than the account's type, so that an eleven-character BIC fits its box.
        {.name = QStringLiteral("BICn"),
         .rule = textRule(r, &R::BICn),
         .twips = tw(6570, 1980, 1365, 255),
         .shaded = true,
         .pointSize = 9},
        text("nareditel", &R::nareditel, tw(390, 2460, 7245, 255), Stored::Upper,
             Shown::TrimmedRight),
        {.name = QStringLiteral("Valuta"),
         .rule = textRule(r, &R::Valuta, Stored::Upper, Shown::Whole),
         .twips = tw(4020, 2940, 495, 255),
         .shaded = true},
        {.name = QStringLiteral("suma"),
         .rule = amountRule(r, &R::suma, QStringLiteral("Сума")),
         .twips = tw(4890, 2940, 2775, 270),
         .shaded = true,
         .align = right,
         .pointSize = 12},
        carrier("paper", &R::paper, tw(420, 4020, 1575, 255)),
        carrier("disk", &R::disk, tw(2610, 4020, 1635, 255)),
        carrier("lenta", &R::lenta, tw(4680, 4020, 1065, 255)),
        // The last three change colour once they are first left.
        {.name = QStringLiteral("kaseta"),
         .rule = textRule(r, &R::kaseta),
         .twips = tw(6150, 4020, 1455, 255),
         .pointSize = 9,
         .rest = kWhite,
         .afterLeave = kShade},
        {.name = QStringLiteral("rows"),
         .rule = rowCountRule(r),
         .twips = tw(4740, 4620, 1275, 285),
         .copyOnlyOnLeave = true,
         .pointSize = 10,
         .rest = kShade,
         .afterLeave = kWhite},
        {.name = QStringLiteral("kontrol"),
         .rule = textRule(r, &R::kontrol),
         .twips = tw(6210, 4620, 1725, 285),
         .pointSize = 10,
         .rest = kShade,
         .afterLeave = kWhite},
    };
}

std::vector<CaptionSpec> captions() {
    // Positions are in the same twips as the boxes, and a caption is tied to its box by place
    // alone. The amount's caption, for one, starts at 2770 and is 170 high, so it ends at 2940,
    // where the box begins; a box that moves must take its caption along.
    return {
        caption(QStringLiteral("До"), tw(90, 150, 700, 210)),
        caption(QStringLiteral("Клон"), tw(90, 540, 700, 210)),
        caption(QStringLiteral("Адрес"), tw(90, 930, 700, 210)),
        small(QStringLiteral("Място и дата на подаване"), tw(4530, 390, 3400, 180)),
        caption(QStringLiteral("НАРЕЖДАНЕ ЗА МАСОВО ПЛАЩАНЕ"), tw(390, 1230, 3600, 225), 9, true),
        caption(QStringLiteral("ИСКАНЕ ЗА МАСОВО ПЛАЩАНЕ"), tw(390, 1455, 3600, 225), 9, true),
        caption(QStringLiteral("Платете от наше име"), tw(390, 1830, 2300, 210), 7.5),
        caption(QStringLiteral("Съберете в наша полза"), tw(390, 2040, 2300, 210), 7.5),
        small(QStringLiteral("IBAN при Вас"), tw(2790, 1800, 2000, 170)),
        caption(QStringLiteral("BIC"), tw(6570, 1800, 600, 170), 6.75),
        small(QStringLiteral("Клиент- име"), tw(390, 2290, 2000, 170)),
        caption(QStringLiteral("общо сумата"), tw(390, 2950, 2000, 225), 9),
        small(QStringLiteral("Вид валута"), tw(4020, 2770, 850, 170)),
        caption(QStringLiteral("Сума"), tw(4890, 2770, 800, 170), 6.75),
        caption(QStringLiteral("По отделните операции, както са подробно описани, съгласно "
                               "изискванията на стандарта"),
                tw(390, 3300, 7500, 180), 6.75),
        caption(QStringLiteral("и условията на договора с Вас, върху приложения към настоащото "
                               "носител."),
                tw(390, 3480, 7500, 180), 6.75),
        caption(QStringLiteral("Хартия"), tw(420, 3810, 1500, 195), 7.5),
        caption(QStringLiteral("бр.л."), tw(2010, 4050, 580, 195), 7.5),
        caption(QStringLiteral("Дискета"), tw(2610, 3810, 1500, 195), 7.5),
        caption(QStringLiteral("вид"), tw(4260, 4050, 400, 195), 7.5),
        caption(QStringLiteral("Лента"), tw(4680, 3810, 1000, 195), 7.5),
        caption(QStringLiteral("вид"), tw(5760, 4050, 380, 195), 7.5),
        caption(QStringLiteral("Касета"), tw(6150, 3810, 1400, 195), 7.5),
        caption(QStringLiteral("вид"), tw(7620, 4050, 400, 195), 7.5),
        caption(QStringLiteral("ДЕКЛАРИРАМЕ,"), tw(390, 4410, 3000, 210), 8.25, true),
        caption(QStringLiteral("че носителят включва нареждания, искания за масови"),
                tw(390, 4620, 4300, 195), 7.5),
        caption(QStringLiteral("плащания, съдържа всички стандартни реквизити"),
                tw(390, 4815, 4300, 195), 7.5),
        caption(QStringLiteral("Брой редове"), tw(4740, 4425, 1400, 180), 6.75),
        caption(QStringLiteral("Контролен код"), tw(6210, 4425, 1600, 180), 6.75),
        caption(QStringLiteral("Носителят е запечатан в плик, който носи наш подпис и печат."),
                tw(390, 5055, 7500, 195), 7.5),
    };
}

EntryScreenSpec screenSpec() {
    const auto keys = [](BoxForm& form) {
        using reference::KlientRow;
        // Taken from the global here rather than captured, so the function can run after
        // screenSpec has returned. The date key writes straight to the record and for that reason
        // uses the same short date text as the typed date; otherwise the field would hold two
        // forms.
        R& r = MassRecord;
        // Two pixels in from the window's right edge, which it would touch at its designed place.
        form.addDateKey(QStringLiteral("cmdDat"), tw(7950, 90, 245, 275), QStringLiteral("pDate"),
                        {5250, 1050},
                        [&r](const QDate& date) { r.pDate = regional::shortDate(date); });
        // One pick of a client fills seven fields: the name, the account and BIC, and also the
        // bank, its branch, street and town at the top of the form. Each pair names the target in
        // the record first and its source in the client row second.
        form.addPartyKey(QStringLiteral("cmdFindN"), tw(7710, 2460, 245, 275),
                         {partyField(r, &R::nareditel, &KlientRow::KlIme),
                          partyField(r, &R::DoBanka, &KlientRow::BankIme),
                          partyField(r, &R::Clon, &KlientRow::bgrad),
                          partyField(r, &R::Adress, &KlientRow::bstreet),
                          partyField(r, &R::Grad, &KlientRow::Grad),
                          partyField(r, &R::IBANn, &KlientRow::IBAN),
                          partyField(r, &R::BICn, &KlientRow::BIC)});
    };
    // The first shape is the frame, and the three filled ones are backgrounds for the boxes above
    // them: 2730 to 8010 behind account and BIC, 3960 to 7740 behind currency and amount, 4680 to
    // 8010 behind row count and control code. The prints are handed over by address, so the
    // objects behind MassPrint and DeklPrint must last as long as the window uses them.
    return {
        .form =
            {
                .objectName = QStringLiteral("frmMassPay"),
                .caption = QStringLiteral("НАРЕЖДАНЕ ЗА МАСОВО ПЛАЩАНЕ"),
                .widthTwips = 8310,
                .heightTwips = 5745,
                .background = ui::bgrColor(0x00E0E0E0),
                .shade = kShade,
                .captions = captions(),
                .shapes =
                    {
                        {.twips = tw(300, 1740, 7740, 3540), .frame = true},
                        {.twips = tw(2730, 1770, 5280, 540), .fill = kShapeBlue},
                        {.twips = tw(3960, 2750, 3780, 500), .fill = kShapeBlue},
                        {.twips = tw(4680, 4405, 3330, 540), .fill = kShapeBlue},
                    },
            },
        .boxes = boxTable(),
        .commandRow = {4590, 810},
        .commandKeyTwips = 360,
        .focusAfterRead = QStringLiteral("suma"),
        .saveChoiceOffset = {3550, 1650},
        .reportsKey = false,
        .openingDefaults = {{QStringLiteral("Valuta"), QStringLiteral("BGL")}},
        .keys = keys,
        .print = &MassPrint(),
        .printTooltip = QStringLiteral("Печата НМП"),
        .morePrints = {{QStringLiteral("cmdPrintDekl"), QStringLiteral("Печата Декларация"),
                        &DeklPrint()}},
    };
}

// Wording for the shared commands: the caption used when an order is read, and the question put
// before the current one is cleared.
DocumentCommandSpec<R> commandSpec() {
    return {
        .readCaption = QStringLiteral("Преводно нареждане за за масово плащане"),
        .newQuestion = QStringLiteral("Изчиства текущя документ?"),
    };
}

} // namespace

// The specifications are built anew for each window, but they all lead to the same MassRecord; a
// window opened again works on the order the last one left there.
frmMassPay::frmMassPay(QWidget* parent)
    : DocumentScreen(MassKind(), screenSpec(), commandSpec(), parent) {}

void RegisterMassWindow() {
    // Registering builds no window. The function stored under the menu name makes a new one each
    // time it is called and hands out a bare pointer, so its caller has to see to the window's
    // lifetime.
    core::RegisterWindow(QStringLiteral("mnuMassPay"), {.create = [] { return new frmMassPay(); },
                                                        .offsetTwips = QPoint(1620, 1785)});
}

} // namespace tandril::documents
