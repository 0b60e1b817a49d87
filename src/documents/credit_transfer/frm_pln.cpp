/*
 * Sets up the entry screen of the credit transfer order entirely as data for the generic document
 * screen. boxTable ties each box to a field of PlnRecord through a rule, and screenSpec adds
 * captions, shapes, lookup and date keys, printing and the second part's window. The constructor
 * passes both this and the command settings to the base class. Boxes are referred to by name
 * across these tables, so their names are the links that hold the screen together.
 */
#include "documents/credit_transfer/frm_pln.h"

#include "core/launcher_registry.h"
#include "core/startup.h"
#include "core/text_services.h"
#include "documents/common/box_rules.h"
#include "documents/credit_transfer/frm_pln2.h"
#include "documents/credit_transfer/pln_print.h"
#include "platform/regional.h"

namespace tandril::documents {

namespace {

using R = PlnDocument;

// The form's shade, meant for the boxes marked as shaded; the bands behind them take the next
// colour.
const QColor kShade(153, 255, 255);
const QColor kLightBlue(136, 238, 255);

// The defaults suit most of the form's labels, so calls name a size or family just where a label
// departs from them.
CaptionSpec caption(const QString& text, QRect twips, double points = 8.25,
                    const QString& family = QStringLiteral("Times New Roman")) {
    return {.text = text, .twips = twips, .pointSize = points, .family = family};
}

// Each entry gives a box its name, its place as left, top, width and height in twips, and the rule
// that moves text between the box and its field.
std::vector<BoxSpec> boxTable() {
    // The rules are bound to the shared PlnRecord itself, so what is typed goes to the record that
    // the keys below also fill.
    R& r = PlnRecord;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Stored::Upper on the BIC and currency boxes turns an entry such as bgn into BGN. Both IBAN
    // boxes run AccountLeft when the focus leaves them. The last row depends on its height of 255:
    // it ends at 6150 + 255 = 6405, above the frame's bottom at 1590 + 4840 = 6430, while the 285
    // of other boxes would end at 6435 and cross that line.
    return {
        {.name = QStringLiteral("DoBanka"),
         .rule = textRule(r, &R::DoBanka),
         .twips = tw(560, 60, 3420, 285)},
        {.name = QStringLiteral("Clon"),
         .rule = textRule(r, &R::Clon),
         .twips = tw(560, 375, 3420, 285)},
        {.name = QStringLiteral("Adress"),
         .rule = textRule(r, &R::Adress),
         .twips = tw(560, 690, 3420, 285)},
        {.name = QStringLiteral("Grad"),
         .rule = textRule(r, &R::Grad),
         .twips = tw(4200, 60, 3900, 285)},
        filingDate(
            {.name = QStringLiteral("pDate"), .twips = tw(4200, 560, 3500, 285), .align = centre},
            QStringLiteral("Дата на подаване"), r, &R::pDate),
        {.name = QStringLiteral("Poluchatel"),
         .rule = textRule(r, &R::Poluchatel, Stored::AsTyped, Shown::TrimmedRight),
         .twips = tw(60, 1830, 7600, 285)},
        {.name = QStringLiteral("IBANp"),
         .rule = textRule(r, &R::IBANp),
         .twips = tw(120, 2350, 4200, 330),
         .shaded = true,
         .onLeave = AccountLeft,
         .pointSize = 12},
        {.name = QStringLiteral("BICp"),
         .rule = textRule(r, &R::BICp, Stored::Upper),
         .twips = tw(4500, 2350, 2000, 330),
         .shaded = true,
         .maxLength = 15},
        {.name = QStringLiteral("Bankap"),
         .rule = textRule(r, &R::Bankap, Stored::AsTyped, Shown::TrimmedRight),
         .twips = tw(60, 2950, 7600, 285)},
        {.name = QStringLiteral("valuta"),
         .rule = textRule(r, &R::Valuta, Stored::Upper, Shown::Whole),
         .twips = tw(3300, 3480, 900, 300),
         .shaded = true},
        {.name = QStringLiteral("suma"),
         .rule = amountRule(r, &R::suma, QStringLiteral("Сума")),
         .twips = tw(4400, 3480, 3600, 300),
         .shaded = true,
         .align = right,
         .pointSize = 12},
        {.name = QStringLiteral("osnovanie"),
         .rule = textRule(r, &R::osnovanie, Stored::AsTyped, Shown::TrimmedRight),
         .twips = tw(60, 4040, 8040, 285)},
        {.name = QStringLiteral("poiasnenia"),
         .rule = textRule(r, &R::poiasnenia, Stored::AsTyped, Shown::TrimmedRight),
         .twips = tw(60, 4540, 8040, 285)},
        {.name = QStringLiteral("Nareditel"),
         .rule = textRule(r, &R::nareditel, Stored::AsTyped, Shown::TrimmedRight),
         .twips = tw(60, 5040, 7600, 285)},
        {.name = QStringLiteral("IBANn"),
         .rule = textRule(r, &R::IBANn),
         .twips = tw(120, 5550, 4200, 330),
         .shaded = true,
         .onLeave = AccountLeft,
         .pointSize = 12},
        {.name = QStringLiteral("BICn"),
         .rule = textRule(r, &R::BICn, Stored::Upper),
         .twips = tw(4500, 5550, 2000, 330),
         .shaded = true},
        // The last row's boxes and key are two pixels shorter than the others: they end above
        // the frame's bottom line.
        {.name = QStringLiteral("paySystem"),
         .rule = textRule(r, &R::PaySystem),
         .twips = tw(60, 6150, 3400, 255)},
        {.name = QStringLiteral("tax"),
         .rule = wholeNumberRule(r, &R::tax, QStringLiteral("Такси")),
         .twips = tw(3600, 6150, 800, 255),
         .align = centre},
        {.name = QStringLiteral("workDate"),
         .rule = dateRule(r, &R::workDate),
         .label = QStringLiteral("Дата на изпълнение"),
         .twips = tw(4600, 6150, 1600, 255)},
    };
}

// Gathers all that the generic screen needs to know. The title captions and the key builder are
// prepared first, because the returned value takes them in.
EntryScreenSpec screenSpec() {
    const QString sans = QStringLiteral("Microsoft Sans Serif");
    CaptionSpec title = caption(QStringLiteral("ПРЕВОДНО  НАРЕЖДАНЕ"), tw(120, 3300, 2900, 240), 9,
                                QStringLiteral("Arial Black"));
    // Has to come before the copy below, which is how the subtitle gets its bold face too.
    title.bold = true;
    // Takes over the size, family and weight of the title; just the text and the place are
    // replaced.
    CaptionSpec subtitle = title;
    subtitle.text = QStringLiteral("за кредитен превод");
    subtitle.twips = tw(120, 3530, 2900, 240);
    // Kept as a function because the keys need a finished BoxForm to be added to; nothing is added
    // while the spec is being built.
    const auto keys = [](BoxForm& form) {
        using reference::KlientRow;
        // The lambda captures nothing, so it binds the record anew instead of using a local that
        // would be gone by the time it runs.
        R& r = PlnRecord;
        // Copies the chosen client's name, IBAN, BIC and bank name into the beneficiary's fields.
        // The key stands 40 twips right of its box: 60 + 7600 + 40 = 7700.
        form.addPartyKey(QStringLiteral("cmdFindP"), tw(7700, 1830, 360, 285),
                         {partyField(r, &R::Poluchatel, &KlientRow::KlIme),
                          partyField(r, &R::IBANp, &KlientRow::IBAN),
                          partyField(r, &R::BICp, &KlientRow::BIC),
                          partyField(r, &R::Bankap, &KlientRow::BankIme)});
        // The payer's key fills more than the payer's own fields: the client's bank, with its town
        // and street, also goes into DoBanka, Clon and Adress at the head of the form, since the
        // order is addressed to that bank. Grad is left as it was. Choosing a payer therefore
        // replaces a head typed earlier.
        form.addPartyKey(QStringLiteral("cmdFindN"), tw(7700, 5040, 360, 285),
                         {partyField(r, &R::nareditel, &KlientRow::KlIme),
                          partyField(r, &R::DoBanka, &KlientRow::BankIme),
                          partyField(r, &R::Clon, &KlientRow::bgrad),
                          partyField(r, &R::Adress, &KlientRow::bstreet),
                          partyField(r, &R::IBANn, &KlientRow::IBAN),
                          partyField(r, &R::BICn, &KlientRow::BIC)});
        // The box name passed here must match the one in boxTable. The filing date is written
        // through longDateInto and the execution date below through dateInto, so the two keys are
        // not interchangeable.
        form.addDateKey(QStringLiteral("cmdDat"), tw(7740, 560, 360, 285), QStringLiteral("pDate"),
                        {5250, 1050}, longDateInto(r.pDate));
        form.addDateKey(QStringLiteral("cmdM"), tw(6240, 6150, 360, 255),
                        QStringLiteral("workDate"), {5180, 2850}, dateInto(r.workDate));
    };
    // Several members point at boxes by name: suma for the focus after a read, valuta for the
    // opening value, and the two IBAN boxes in replaceBoxes. Renaming a box means changing it here
    // as well. The light blue shapes are sized to lie behind whole rows: the first covers 2130 to
    // 2710, around the IBAN and BIC boxes at 2350 to 2680. The address of PlnPrint() is stored, so
    // that object has to outlive the screen. frmPln2Spec is passed as a function and is not called
    // here.
    return {
        .form =
            {
                .objectName = QStringLiteral("frmPln"),
                .caption = QStringLiteral("Нареждане за Кредитен Превод"),
                .widthTwips = 8310,
                .heightTwips = 7650,
                .background = QColor(224, 224, 224),
                .shade = kShade,
                .captions =
                    {
                        caption(QStringLiteral("До"), tw(60, 90, 400, 240), 8.25, sans),
                        caption(QStringLiteral("Клон"), tw(60, 405, 400, 240), 8.25, sans),
                        caption(QStringLiteral("Адрес"), tw(60, 720, 500, 240), 8.25, sans),
                        caption(QStringLiteral("Уникален регистрационен номер"),
                                tw(4200, 345, 3900, 210)),
                        caption(QStringLiteral("Дата на подаване"), tw(4200, 845, 3500, 210)),
                        caption(QStringLiteral("Платете на - име на получателя"),
                                tw(60, 1620, 6000, 210)),
                        caption(QStringLiteral("IBAN на получателя:"), tw(120, 2150, 3000, 210)),
                        caption(QStringLiteral("BICна банката на получателя"),
                                tw(4500, 2150, 2600, 210), 6.75),
                        caption(QStringLiteral("При банка - име на банката на получателя"),
                                tw(60, 2740, 6000, 210)),
                        title,
                        subtitle,
                        caption(QStringLiteral("Вид валута"), tw(3300, 3290, 1000, 190), 6.75),
                        caption(QStringLiteral("Сума"), tw(4400, 3290, 1200, 190), 6.75, sans),
                        caption(QStringLiteral("Основание за плащане - информация за получателя"),
                                tw(60, 3830, 6000, 210)),
                        caption(QStringLiteral("Още пояснения"), tw(60, 4330, 6000, 210)),
                        caption(QStringLiteral("Наредител - име"), tw(60, 4830, 6000, 210)),
                        // These two rows of captions stand a pixel higher than designed: at
                        // a fractional scale their descenders reach the boxes otherwise.
                        caption(QStringLiteral("IBAN на наредителя"), tw(120, 5335, 3000, 210)),
                        caption(QStringLiteral("BIC на банката на наредителя"),
                                tw(4500, 5335, 2600, 210), 6.75),
                        caption(QStringLiteral("Платежна система"), tw(60, 5935, 3400, 210)),
                        caption(QStringLiteral("Такси*"), tw(3600, 5935, 800, 210)),
                        caption(QStringLiteral("Дата на изпълнение"), tw(4600, 5935, 2000, 210)),
                        caption(QStringLiteral("*Такси:"), tw(60, 6470, 540, 190), 6.75),
                        caption(QStringLiteral("1 - за сметка на наредителя; 2 - "
                                               "споделена(стандарт за местни преводи); 3 - за "
                                               "сметка на получателя"),
                                tw(600, 6470, 7600, 190), 6.75),
                    },
                .shapes =
                    {
                        {.twips = tw(30, 1590, 8130, 4840), .frame = true},
                        {.twips = tw(60, 2130, 8070, 580), .fill = kLightBlue},
                        {.twips = tw(60, 3260, 8070, 550), .fill = kLightBlue},
                        {.twips = tw(60, 5330, 8070, 580), .fill = kLightBlue},
                    },
            },
        .boxes = boxTable(),
        .commandRow = {3780, 1090},
        .focusAfterRead = QStringLiteral("suma"),
        .openingDefaults = {{QStringLiteral("valuta"), QStringLiteral("BGL")}},
        .replaceBoxes = {{QStringLiteral("IBANp"), QStringLiteral("1")},
                         {QStringLiteral("IBANn"), QStringLiteral("2")}},
        .keys = keys,
        .print = &PlnPrint(),
        .printVariant = {{QStringLiteral("Check1"), QStringLiteral("Печата част втора"),
                          tw(60, 6760, 3000, 285)}},
        .companions = {{QStringLiteral("Command1"), QStringLiteral("Част втора -->>>"),
                        tw(5200, 6720, 2900, 360), frmPln2Spec}},
    };
}

// Names the date by a pointer to member, not through PlnRecord, so the rule is tied to no
// particular record and can be applied to the copy it is given.
DocumentCommandSpec<R> commandSpec() {
    return {.settleReportsCopy = workDateWhenUndated(&R::pDate)};
}

} // namespace

// The kind, the screen and the commands are all handed to the base class, which does the work; the
// body has nothing to add.
frmPln::frmPln(QWidget* parent) : DocumentScreen(PlnKind(), screenSpec(), commandSpec(), parent) {}

// Registering stores a way to make the window, not the window itself. Each call of create returns
// a new frmPln without a parent, so the caller has to take it over. The offset is in twips: at 15
// to the pixel, 2250 by 1755 is 150 by 117 pixels.
void RegisterPlnWindow() {
    core::RegisterWindow(QStringLiteral("mnuPln"), {.create = [] { return new frmPln(); },
                                                    .offsetTwips = QPoint(2250, 1755)});
}

} // namespace tandril::documents
