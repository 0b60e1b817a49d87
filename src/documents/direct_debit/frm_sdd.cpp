/*
 * Describes the consent's entry screen and registers it for its menu item. screenSpec gathers the
 * fixed form, the boxes, the keys and the print, and the frmSDD constructor passes them to
 * DocumentScreen, which does the work. Boxes and keys are both set up over the one global
 * SDDRecord, so a party key writes to the same fields that the boxes edit. Boxes are referred to
 * by name from the keys and the focus setting, and by position inside boxTable, so both names and
 * order matter.
 */
#include "documents/direct_debit/frm_sdd.h"

#include "core/launcher_registry.h"
#include "documents/common/box_rules.h"
#include "documents/direct_debit/sdd_amount.h"
#include "documents/direct_debit/sdd_print.h"
#include "platform/gui/colors.h"

namespace tandril::documents {

namespace {

using R = SDDDocument;

struct Place {
    int left, top, width, height;
    double points;
};

// The box name is read as Latin-1, so it must stay plain ASCII; Cyrillic belongs in captions,
// which are read as UTF-8.
BoxSpec boxOf(const char* name, BoxRule rule, Place at) {
    return {.name = QString::fromLatin1(name),
            .rule = std::move(rule),
            .twips = tw(at.left, at.top, at.width, at.height),
            .pointSize = at.points};
}

std::vector<BoxSpec> boxTable() {
    R& r = SDDRecord;
    std::vector<BoxSpec> boxes{
        boxOf("DoBanka", textRule(r, &R::DoBanka), {840, 120, 3525, 240, 8.25}),
        boxOf("clon", textRule(r, &R::Clon), {840, 450, 3525, 240, 8.25}),
        boxOf("Adress", textRule(r, &R::Adress), {840, 780, 3525, 240, 8.25}),
        filingDate(boxOf("pDate", {}, {4500, 120, 3135, 240, 8.25}),
                   QStringLiteral("Дата на представяне"), r, &R::pDate, Stored::Trimmed),
        boxOf("Poluchatel", textRule(r, &R::Poluchatel), {630, 2160, 6915, 255, 8.25}),
        boxOf("Razmer", razmerRule(r), {3930, 2730, 3915, 255, 9.75}),
        boxOf("IBANn", textRule(r, &R::IBANn), {2970, 3180, 4875, 285, 12}),
        boxOf("srok", textRule(r, &R::srok), {2010, 3690, 5835, 285, 9.75}),
        boxOf("uslovia", textRule(r, &R::uslovia, Stored::OneLine), {390, 4140, 7455, 630, 8.25}),
        boxOf("Platec", textRule(r, &R::Platec), {390, 5040, 7155, 255, 8.25}),
    };
    // The settings from here on pick boxes by position in the list above: 3 is pDate, 4
    // Poluchatel, 6 IBANn, 8 uslovia. A box inserted or moved earlier in the list shifts them onto
    // the wrong boxes without any error.
    boxes[3].align = Qt::AlignHCenter | Qt::AlignVCenter;
    // The recipient's name reaches the record only when its box is left.
    boxes[4].copyOnlyOnLeave = true;
    // Twenty-two characters is the length of a Bulgarian IBAN written without blanks.
    boxes[6].maxLength = 22;
    boxes[6].onLeave = AccountLeft;
    boxes[8].multiLine = true;
    return boxes;
}

CaptionSpec text(const char* t, int left, int top, int width, double points = 8.25,
                 const char* family = "Microsoft Sans Serif") {
    // Fonts above 8 points get a height of 210 twips, smaller ones 180; the heading in Arial Black
    // needs more and sets its own 270 below.
    return {.text = QString::fromUtf8(t),
            .twips = tw(left, top, width, points > 8 ? 210 : 180),
            .pointSize = points,
            .family = QString::fromLatin1(family)};
}

FormSpec formSpec() {
    CaptionSpec heading = text("СЪГЛАСИЕ за директен дебит", 390, 1260, 4500, 9.75, "Arial Black");
    heading.bold = true;
    heading.twips.setHeight(270);
    const QColor white(255, 255, 255);
    // These three stand above the tinted panel, which starts at 1185, and get a white background
    // of their own. They are changed here first because the caption list below takes copies of
    // them.
    CaptionSpec onWhite[] = {text("До", 255, 180, 500), text("Клон", 255, 510, 500),
                             text("Адрес", 255, 810, 560)};
    for (CaptionSpec& c : onWhite) {
        c.back = white;
    }
    // Under each of the four top boxes a rule, as on the paper form.
    const auto rule = [](int left, int right, int y) {
        // The arguments are the two ends and the height on the form, not a width: rule(810, 4350,
        // 360) is 3540 wide and lies at 360, where the DoBanka box ends (120 + 240). A box that
        // moves needs its rule moved too.
        return ShapeSpec{.twips = tw(left, y, right - left, 15), .fill = Qt::black};
    };
    return {
        .objectName = QStringLiteral("frmSDD"),
        .caption = QStringLiteral("СЪГЛАСИЕ за директен дебит"),
        .widthTwips = 8325,
        .heightTwips = 6015,
        .background = ui::bgrColor(0x00C0C0C0),
        .shade = white,
        .captions =
            {
                onWhite[0],
                onWhite[1],
                onWhite[2],
                text("Дата на представяне", 5400, 375, 2000, 8.25, "Times New Roman"),
                heading,
                text("С настоящото се съгласяваме да плащаме по искане", 390, 1560, 5000),
                text("на", 390, 2190, 230),
                text("име на получателя по директен дебит", 3060, 2430, 3000, 6.75,
                     "Times New Roman"),
                text("при условие на директен дебит в размер на:", 390, 2790, 3500),
                text("срещу наша сметка при нас N:", 390, 3255, 2550),
                text("Срок на валидност:", 390, 3750, 1600),
                text("Условия:", 390, 3945, 1000),
                text("Платец - име", 360, 4830, 1500),
            },
        .shapes =
            {
                {.twips = tw(240, 1185, 7725, 4200), .fill = ui::bgrColor(0x00EEB0EE)},
                rule(810, 4350, 360),
                rule(810, 4350, 690),
                rule(810, 4350, 1020),
                rule(4500, 7950, 360),
                rule(4500, 7950, 1020),
                rule(240, 7974, 1530),
                rule(255, 7965, 4800),
            },
    };
}

// The key beside the recipient takes only the name; the key beside the payer also fills the
// bank the consent goes to and the account debited.
void keys(BoxForm& form) {
    using reference::KlientRow;
    R& r = SDDRecord;
    // Both party keys start at 7620, just right of their boxes, which end at 7545 (630 + 6915 and
    // 390 + 7155).
    form.addPartyKey(QStringLiteral("cmdFindP"), tw(7620, 2160, 245, 275),
                     {partyField(r, &R::Poluchatel, &KlientRow::KlIme)});
    form.addPartyKey(QStringLiteral("cmdFindN"), tw(7620, 5040, 245, 275),
                     {partyField(r, &R::Platec, &KlientRow::KlIme),
                      partyField(r, &R::DoBanka, &KlientRow::BankIme),
                      partyField(r, &R::Clon, &KlientRow::bgrad),
                      partyField(r, &R::Adress, &KlientRow::bstreet),
                      partyField(r, &R::IBANn, &KlientRow::IBAN)});
    // The date key is tied to its box by the name pDate, which must match the one in boxTable.
    form.addDateKey(QStringLiteral("cmdDat"), tw(7710, 80, 245, 275), QStringLiteral("pDate"),
                    {5650, 750}, longDateInto(r.pDate));
}

// The name in focusAfterRead must be that of a box in boxTable. The print is held as a pointer, so
// the object SDDPrint returns has to outlive every screen built from this spec.
EntryScreenSpec screenSpec() {
    return {
        .form = formSpec(),
        .boxes = boxTable(),
        .commandRow = {4500, 630},
        .commandKeyTwips = 360,
        .focusAfterRead = QStringLiteral("Razmer"),
        .saveChoiceOffset = {3850, 1400},
        .reportsKey = false,
        .keys = keys,
        .print = &SDDPrint(),
    };
}

} // namespace

// After a Save the focus moves on, as Enter moves it.
frmSDD::frmSDD(QWidget* parent)
    : DocumentScreen(SDDKind(), screenSpec(),
                     {.newQuestion = QStringLiteral("Изчиства текущя документ?"),
                      .afterSave = [this](const R&) { moveToNextBox(); }},
                     parent) {}

// Only the recipe is stored here: a window is made when create is called, a new one each time and
// without a parent, so whoever calls it has to take charge of the window.
void RegisterSDDWindow() {
    core::RegisterWindow(QStringLiteral("mnuSDD"), {.create = [] { return new frmSDD(); },
                                                    .offsetTwips = QPoint(1470, 1755)});
}

} // namespace tandril::documents
