/*
 * Describes and builds the deposit slip window over the global VnosRecord. The constructor passes
 * DocumentScreen a screen description, made from the shared counter screen with this form's
 * places, captions and two own boxes, and a command description whose after-save step calls back
 * into the window. That step moves the focus by sending an Enter key to the box last used.
 */
#include "documents/counter_documents/frm_vnos.h"

#include "core/launcher_registry.h"
#include "documents/counter_documents/frm_counter.h"
#include "documents/counter_documents/vnos_print.h"
#include "platform/gui/colors.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tandril::documents {

namespace {

using R = VnosDocument;
using counter::Caption;

const QColor kBoxShade = ui::bgrColor(0x00E2FFE2);
const QColor kFormShade = ui::bgrColor(0x00C0FFC0);

// The captions above the boxes are placed separately in form(): `account` starts at 1890, where
// its caption ends (1710 + 180). A box moved here needs its caption moved by the same amount.
const counter::Places kPlaces{
    .DoBanka = tw(930, 120, 3495, 240),
    .Clon = tw(930, 450, 3495, 240),
    .Adress = tw(930, 780, 3495, 240),
    .Grad = tw(4620, 120, 2355, 240),
    .pDate = tw(7020, 120, 1035, 240),
    .nareditel = tw(450, 1440, 7245, 255),
    .account = tw(810, 1890, 5955, 285),
    .bank = tw(450, 2430, 7485, 240),
    .Valuta = tw(3870, 2895, 495, 255),
    .suma = tw(5130, 2850, 2745, 285),
    .dumi = tw(1050, 3270, 6975, 495),
    .dateKey = tw(8100, 90, 245, 275),
    .pickerOffset = {5650, 750},
    .partyKey = tw(7740, 1440, 245, 275),
};

// Screen() puts these after `suma` and before the words box, so their order here decides where
// they stand in the list of boxes.
std::vector<BoxSpec> ownBoxes() {
    R& r = VnosRecord;
    return {
        {.name = QStringLiteral("vnositel"),
         .rule = textRule(r, &R::vnositel, Stored::AsTyped, Shown::TrimmedRight),
         .twips = tw(450, 4110, 7485, 240)},
        {.name = QStringLiteral("osnovanie"),
         .rule = textRule(r, &R::osnovanie, Stored::AsTyped, Shown::TrimmedRight),
         .twips = tw(450, 4590, 7485, 240)},
    };
}

FormSpec form() {
    std::vector<CaptionSpec> captions{
        Caption(QStringLiteral("До"), tw(90, 150, 800, 210), 8.25),
        Caption(QStringLiteral("Клон"), tw(90, 480, 800, 210), 8.25),
        Caption(QStringLiteral("Адрес"), tw(90, 810, 800, 210), 8.25),
        Caption(QStringLiteral("Място и дата на подаване"), tw(4620, 385, 3400, 180)),
        Caption(QStringLiteral("В полза на- име"), tw(450, 1255, 3000, 180)),
        Caption(QStringLiteral("IBAN на получателя"), tw(810, 1710, 3000, 180)),
        Caption(QStringLiteral("При банка - банка, име"), tw(450, 2220, 3000, 180)),
        Caption(QStringLiteral("Вид валута"), tw(3870, 2715, 1200, 180)),
        Caption(QStringLiteral("Сума"), tw(5130, 2690, 1200, 160)),
        Caption(QStringLiteral("С думи"), tw(450, 3300, 600, 180)),
        Caption(QStringLiteral("Вносител - име"), tw(450, 3925, 3000, 180)),
        Caption(QStringLiteral("Основание за внасяне"), tw(450, 4405, 3000, 180)),
        Caption(QStringLiteral("Счетоводител"), tw(450, 4905, 2000, 180)),
        Caption(QStringLiteral("Касиер"), tw(4400, 4905, 2000, 180)),
    };
    // The two areas of the amount row leave a gap of 60 between them (300 + 3450 = 3750, then
    // 3810), and the last area ends with the body at 5430 (4880 + 550 and 1200 + 4230).
    return counter::Form({.objectName = QStringLiteral("frmVnos"),
                          .caption = QStringLiteral("Вносна бележка"),
                          .twips = {8490, 5970},
                          .boxShade = kBoxShade,
                          .formShade = kFormShade,
                          .body = tw(300, 1200, 7890, 4230),
                          .shaded = {tw(300, 1700, 7890, 525), tw(300, 2700, 3450, 480),
                                     tw(3810, 2700, 4380, 480), tw(300, 4880, 7890, 550)},
                          .titleAt = {360, 2715},
                          .title = {QStringLiteral("ВНОСНА"), QStringLiteral("БЕЛЕЖКА")},
                          .order = {QStringLiteral("Внесохме"), QStringLiteral("в брой")}},
                         std::move(captions));
}

EntryScreenSpec screenSpec() {
    EntryScreenSpec window =
        counter::Screen(VnosRecord, form(), kPlaces,
                        counter::Fields<R>{QStringLiteral("IBANp"), &R::IBANp,
                                           QStringLiteral("Bankap"), &R::Bankap},
                        ownBoxes(), {4590, 630}, {3850, 1400});
    window.print = &VnosPrint();
    return window;
}

// After a Save the focus goes on to the box after the one last used, as Enter takes it.
DocumentCommandSpec<R> commandSpec(frmVnos* screen) {
    DocumentCommandSpec<R> commands = counter::Commands<R>();
    commands.afterSave = [screen](const R&) {
        // Read when the save is done, not when the description is built. An index below 0 or past
        // the last box sends nothing: of thirteen boxes, 12 passes and 13 does not.
        const int current = screen->CurrentField;
        if (current >= 0 && current < screen->boxCount()) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // sendEvent() delivers at once and does not take the event over, so `enter` can live
            // on the stack; postEvent() would need one made with new.
            QCoreApplication::sendEvent(screen->box(current), &enter);
        }
    };
    return commands;
}

} // namespace

// `this` is handed over before the base is built, so commandSpec() may only store the pointer; it
// is first used in the after-save step.
frmVnos::frmVnos(QWidget* parent)
    : DocumentScreen(VnosKind(), screenSpec(), commandSpec(this), parent) {}

// `create` makes a new window at each call; registering builds none.
void RegisterVnosWindow() {
    core::RegisterWindow(QStringLiteral("mnuVnos"), {.create = [] { return new frmVnos(); },
                                                     .offsetTwips = QPoint(2130, 1980)});
}

} // namespace tandril::documents
