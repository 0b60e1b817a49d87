/*
 * Describes and builds the order-receipt window. screenSpec() joins this form's places, captions
 * and own boxes to the shared counter screen, commandSpec() adds its texts, and the constructor
 * hands both to DocumentScreen before it adds the salary key. The boxes work on the global
 * RazRecord, except for the salary line, whose text lives in core::ParamRecord. Whether that line
 * is on is read from a hidden check box.
 */
#include "documents/counter_documents/frm_raz.h"

#include "core/launcher_registry.h"
#include "core/params.h"
#include "core/text_trim.h"
#include "documents/counter_documents/frm_counter.h"
#include "documents/counter_documents/raz_print.h"
#include "platform/gui/colors.h"

#include <QCheckBox>
#include <QToolButton>

namespace tandril::documents {

namespace {

using R = RazDocument;
using counter::Caption;

const QColor kBoxShade = ui::bgrColor(0x00FFE2FF);
const QColor kFormShade = ui::bgrColor(0x00FFC0FF);

// A key stands 45 twips after its box: `nareditel` ends at 420 + 7245 = 7665 and `partyKey` starts
// at 7710. The captions and shaded areas in form() are separate numbers, so a box moved here needs
// them moved too.
const counter::Places kPlaces{
    .DoBanka = tw(900, 120, 3495, 240),
    .Clon = tw(900, 450, 3495, 240),
    .Adress = tw(900, 765, 3495, 240),
    .Grad = tw(4575, 120, 2325, 240),
    .pDate = tw(6930, 120, 1035, 240),
    .nareditel = tw(420, 1380, 7245, 255),
    .account = tw(750, 1860, 5985, 270),
    .bank = tw(420, 2400, 7515, 240),
    .Valuta = tw(3660, 2880, 495, 270),
    .suma = tw(4980, 2820, 2865, 330),
    .dumi = tw(1020, 3195, 6975, 442),
    .dateKey = tw(8010, 90, 245, 275),
    .pickerOffset = {5620, 720},
    .partyKey = tw(7710, 1380, 245, 275),
};

// The salary line: its text is the one kept in ParamTable for every order-receipt; leaving
// the box stores what was typed there.
BoxSpec salaryLine() {
    // No field of the order-receipt backs this box: its rule reads ParamRecord, so showing another
    // document leaves the text as it is. Enter passes it by.
    return {.name = QStringLiteral("txtSuma"),
            .rule = computedRule([] { return core::ParamRecord.textraz.trimmed(); }),
            .twips = tw(840, 5460, 7215, 285),
            .onLeave =
                [](QString& text) {
                    // Stored before SaveParams() is called, so that the save sees the new text.
                    // There is no test for a change or for blanks: an emptied line is kept as
                    // empty.
                    core::ParamRecord.textraz = core::trimBlanks(text);
                    core::SaveParams();
                },
            .enterStop = false};
}

std::vector<BoxSpec> ownBoxes() {
    R& r = RazRecord;
    return {
        {.name = QStringLiteral("Poluchatel"),
         .rule = textRule(r, &R::Poluchatel, Stored::AsTyped, Shown::TrimmedRight),
         .twips = tw(420, 3900, 7515, 240)},
        {.name = QStringLiteral("pasport"),
         .rule = textRule(r, &R::pasport),
         .twips = tw(420, 4350, 2655, 240),
         .shaded = true,
         .pointSize = 12},
        {.name = QStringLiteral("egn"),
         .rule = textRule(r, &R::egn),
         .twips = tw(3240, 4350, 2505, 240),
         .shaded = true,
         .pointSize = 12},
        salaryLine(),
    };
}

FormSpec form() {
    std::vector<CaptionSpec> captions{
        Caption(QStringLiteral("До"), tw(90, 150, 700, 210), 8.25),
        Caption(QStringLiteral("Клон"), tw(90, 480, 700, 210), 8.25),
        Caption(QStringLiteral("Адрес"), tw(90, 795, 700, 210), 8.25),
        Caption(QStringLiteral("Място и дата на подаване"), tw(4575, 385, 3400, 180)),
        Caption(QStringLiteral("Наредител - име"), tw(420, 1195, 3000, 180)),
        Caption(QStringLiteral("IBAN на наредителя"), tw(750, 1680, 3000, 180)),
        Caption(QStringLiteral("При банка - банка, име"), tw(420, 2215, 3000, 180)),
        Caption(QStringLiteral("Вид валута"), tw(3660, 2700, 1200, 180)),
        Caption(QStringLiteral("Сума"), tw(4980, 2660, 1200, 160)),
        Caption(QStringLiteral("С думи"), tw(420, 3240, 600, 180)),
        Caption(QStringLiteral("Упълномощавам - трите имена на лицето, упълномощено да получи "
                               "сумата"),
                tw(420, 3710, 7500, 180)),
        Caption(QStringLiteral("Паспорт, серия N:"), tw(420, 4170, 2500, 180)),
        Caption(QStringLiteral("ЕГН"), tw(3240, 4170, 1000, 180)),
        Caption(QStringLiteral("Получател авт. подпис"), tw(5820, 4170, 2200, 180)),
        Caption(QStringLiteral("Контролен подпис"), tw(3240, 4680, 1700, 180)),
        Caption(QStringLiteral(" Счетоводител"), tw(4980, 4680, 1500, 180)),
        Caption(QStringLiteral("Касиер"), tw(6600, 4680, 1200, 180)),
        Caption(QStringLiteral("Получих сумата"), tw(420, 4950, 2000, 210), 8.25, true),
    };
    // The body ends at 300 + 7755 = 8055, and the shaded areas that reach its right side end there
    // too (3600 + 4455 and 3180 + 4875). The title and the order words have to stay within the
    // second area, 300 to 3000.
    return counter::Form(
        {.objectName = QStringLiteral("frmRaz"),
         .caption = QStringLiteral("НАРЕЖДАНЕ РАЗПИСКА"),
         .twips = {8355, 6300},
         .boxShade = kBoxShade,
         .formShade = kFormShade,
         .body = tw(300, 1140, 7755, 4110),
         .shaded = {tw(300, 1650, 7755, 540), tw(300, 2670, 2700, 500), tw(3600, 2670, 4455, 500),
                    tw(300, 4150, 2880, 500), tw(3180, 4150, 4875, 1000)},
         .titleAt = {360, 2700},
         .title = {QStringLiteral("НАРЕЖДАНЕ"), QStringLiteral("РАЗПИСКА")},
         .order = {QStringLiteral("Платете"), QStringLiteral("в брой")}},
        std::move(captions));
}

EntryScreenSpec screenSpec() {
    // Fields gives the shared code this kind's account and bank members; `IBANn` also names the
    // box that F2 works in.
    EntryScreenSpec window =
        counter::Screen(RazRecord, form(), kPlaces,
                        counter::Fields<R>{QStringLiteral("IBANn"), &R::IBANn,
                                           QStringLiteral("BankaN"), &R::BankaN},
                        ownBoxes(), {4560, 600}, {3750, 1450});
    window.numberCaption = QStringLiteral("Нареждане разпискаNo:");
    // Only the address is kept, so the object RazPrint() returns has to outlive the window.
    window.print = &RazPrint();
    // The salary line's check box is never shown: the key beside the line sets it.
    window.printVariant = {{QStringLiteral("Check1"), {}, tw(8070, 4920, 255, 255)}};
    return window;
}

DocumentCommandSpec<R> commandSpec() {
    // The shared deletion message ends in the feminine `изтрита`, so the name given here has to be
    // feminine, as `Разписка` is.
    DocumentCommandSpec<R> commands = counter::Commands<R>();
    commands.readCaption = QStringLiteral("Нареждане-Разписка");
    commands.deleteCaption = QStringLiteral("Нареждане разписка");
    commands.deleteName = QStringLiteral("Разписка");
    return commands;
}

} // namespace

frmRaz::frmRaz(QWidget* parent) : DocumentScreen(RazKind(), screenSpec(), commandSpec(), parent) {
    variantCheck()->hide();
    box(QStringLiteral("txtSuma"))->hide();
    QToolButton* salaryKey = addSmallKey(
        QStringLiteral("cmdSuma"), tw(300, 5430, 435, 375), QStringLiteral("✓"), [this] {
            setBoxText(QStringLiteral("txtSuma"), core::ParamRecord.textraz.trimmed());
            // Read once, before the check box changes: with the line off, `on` is true and both
            // calls below switch it on; the next press gives false and switches it off.
            const bool on = !salaryLineOn();
            variantCheck()->setChecked(on);
            box(QStringLiteral("txtSuma"))->setVisible(on);
        });
    salaryKey->setToolTip(QStringLiteral("Показва или скрива реда за декларацията за заплата"));
}

// A hidden check box still keeps its checked state, so this holds although Check1 is not shown.
bool frmRaz::salaryLineOn() const {
    return variantCheck()->isChecked();
}

// Only the factory is registered here; a window is built when `create` is called, without a
// parent, so its ownership is left to the caller.
void RegisterRazWindow() {
    core::RegisterWindow(QStringLiteral("mnuRaz"), {.create = [] { return new frmRaz(); },
                                                    .offsetTwips = QPoint(2685, 1980)});
}

} // namespace tandril::documents
