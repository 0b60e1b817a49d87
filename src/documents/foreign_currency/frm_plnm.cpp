/*
 * Builds the data from which the document screen makes the transfer window: the fixed texts and
 * lines of the form, the boxes with their rules, the extra keys and the command texts. The
 * constructor hands screenSpec() and commandSpec() to DocumentScreen and does nothing more, so a
 * change of layout or behaviour is a change of these tables. The box rules and the keys hold
 * references into the single PlnMRecord, which part two edits as well. Places and sizes are in
 * twips, and boxes are tied to keys, defaults and companions by their names as text.
 */
#include "documents/foreign_currency/frm_plnm.h"

#include "core/amount_in_words.h"
#include "core/launcher_registry.h"
#include "core/startup.h"
#include "documents/common/box_rules.h"
#include "documents/foreign_currency/frm_plnm2.h"
#include "documents/foreign_currency/gui/bank_emblem.h"
#include "documents/foreign_currency/plnm_print.h"
#include "platform/gui/colors.h"
#include "platform/gui/units.h"
#include "platform/regional.h"

#include <QRadioButton>

namespace tandril::documents {

namespace {

using R = PlnMDocument;

// The boxes of the bank's shaded fields: a paler cyan until they are first left.
const QColor kShadeFirst = ui::bgrColor(0x00FFFFDD);
// Also given to the form as its general shade, so the boxes and the form have to change together.
const QColor kShade = ui::bgrColor(0x00FFFF99);
// The panels behind the shaded boxes. Its red part, C0, lies between the DD and the 99 of the two
// box shades, so a box stands out from its panel both before and after it is left.
const QColor kGroup = ui::bgrColor(0x00FFFFC0);

// The base of the other caption helpers; what is not named here keeps the default of CaptionSpec.
CaptionSpec caption(const QString& text, QRect twips, double points = 8.25) {
    return {.text = text, .twips = twips, .pointSize = points};
}
CaptionSpec small(const QString& text, QRect twips) {
    return caption(text, twips, 6.75);
}
// The helpers from here on take the caption by value and return the changed copy, so they can be
// nested, as in centred(small(...)).
CaptionSpec centred(CaptionSpec c) {
    c.align = Qt::AlignHCenter | Qt::AlignTop;
    return c;
}
// Replaces the size that caption() or small() gave: a caption made with the default 8.25 and
// passed here with 9.75 ends at 9.75.
CaptionSpec inFont(CaptionSpec c, const QString& family, double points, bool bold) {
    c.family = family;
    c.pointSize = points;
    c.bold = bold;
    return c;
}
// Gives one caption a background of its own.
CaptionSpec onBack(CaptionSpec c, const QColor& back) {
    c.back = back;
    return c;
}

// A thin rule of the form, drawn as a shape one pixel thick.
ShapeSpec hLine(int left, int right, int y) {
    // Takes both ends rather than a width, so right must be greater than left: hLine(210, 4590,
    // 660) is 4380 twips wide. The 15 twips are one pixel at 96 dots per inch (1440 / 96).
    return {.twips = tw(left, y, right - left, 15), .fill = Qt::black};
}
// The upright counterpart of hLine: vLine(6060, 4270, 4840) is 570 twips high.
ShapeSpec vLine(int x, int top, int bottom) {
    return {.twips = tw(x, top, 15, bottom - top), .fill = Qt::black};
}

// The charges: one option of the three is the order's, stored as -1 in its own field and 0 in
// the others; an order may have none chosen.
BoxRule chargesRule(R& r) {
    // Text that is no number, or a number outside 0 to 2, leaves all three fields as they were.
    // Empty text therefore does not clear a choice already made.
    return {[&r](const QString& text) {
                bool ok = false;
                const int chosen = text.toInt(&ok);
                if (!ok || chosen < 0 || chosen > 2) {
                    return;
                }
                // All three fields are written on every accepted choice, so the option chosen
                // before is cleared in the same step. The text "1" gives OUR 0, SHA -1 and BEN 0.
                r.OUR = chosen == 0 ? std::int16_t(-1) : std::int16_t(0);
                r.SHA = chosen == 1 ? std::int16_t(-1) : std::int16_t(0);
                r.BEN = chosen == 2 ? std::int16_t(-1) : std::int16_t(0);
            },
            [&r] {
                // Any value but 0 counts as chosen, not only -1. Should a record carry more than
                // one mark, OUR is shown before SHA and SHA before BEN; with none set the text is
                // empty and no option is named.
                if (r.OUR != 0) {
                    return QStringLiteral("0");
                }
                if (r.SHA != 0) {
                    return QStringLiteral("1");
                }
                return r.BEN != 0 ? QStringLiteral("2") : QString();
            }};
}

// Sets only the two colours and leaves the rest of the box as the caller filled it, so it can wrap
// a finished entry.
BoxSpec shadedBox(BoxSpec b) {
    b.rest = kShadeFirst;
    b.afterLeave = kShade;
    return b;
}

// The names given here are looked up as text in screenSpec(): suma for the focus, valuta and
// charges for the opening defaults, IBANp and IBANn for the replacements, pDate and workDate for
// the date keys, Express for the Tab chain. Slovom also refers to suma by name. The compiler does
// not notice a name changed in one place only, so change them together.
std::vector<BoxSpec> boxTable() {
    // The rules keep using this reference after the function has returned. That holds because it
    // is bound to the shared record and not to a local copy.
    R& r = PlnMRecord;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // For the free text lines of the form. The member pointer fixes the length at 85, so a field
    // of another length does not compile here and needs an entry with its own textRule.
    const auto asTyped = [&r](const char* name, FixedText<85> R::*member, QRect twips) {
        return BoxSpec{.name = QString::fromLatin1(name),
                       .rule = textRule(r, member, Stored::AsTyped, Shown::TrimmedRight),
                       .twips = twips};
    };
    // Addressp and Bulstat are made ahead of the list because each needs one setting that asTyped
    // does not give.
    BoxSpec addressp = asTyped("Addressp", &R::Addressp, tw(360, 1950, 8175, 255));
    // The payee's address reaches the record only when it is left.
    addressp.copyOnlyOnLeave = true;
    BoxSpec bulstat = asTyped("Bulstat", &R::Bulstat, tw(330, 7035, 8235, 255));
    bulstat.pointSize = 12;
    // The entries run down the form, with the bank officer's fields and the charges last. Both
    // IBAN boxes call AccountLeft when they are left; the BIC boxes and the currency are stored in
    // upper case. Slovom stores nothing: its rule makes the words from the amount and the trimmed
    // currency in the record each time it is asked, and wordsOf ties it to the suma box. The
    // charges entry has three options but one rule, and the position of an option in the list, 0
    // to 2, is the number chargesRule reads, so the options must stay in the order OUR, SHA, BEN.
    return {
        {.name = QStringLiteral("Centre"),
         .rule = textRule(r, &R::Centre),
         .twips = tw(240, 420, 4335, 240)},
        {.name = QStringLiteral("Adress"),
         .rule = textRule(r, &R::Adress),
         .twips = tw(240, 840, 4335, 225)},
        // The registration number is the bank's: it belongs to no field, so nothing typed
        // there would be stored or printed. The box shows the form's "3" and takes no typing;
        // a click puts the keys there, so that what is typed next goes nowhere else.
        {.name = QStringLiteral("Grad"),
         .rule = computedRule([] { return QStringLiteral("3"); }),
         .twips = tw(4830, 0, 3825, 240),
         .type = BoxType::Computed,
         .enterStop = false,
         .takesFocus = true},
        filingDate(
            {.name = QStringLiteral("pDate"), .twips = tw(4860, 435, 3525, 225), .align = centre},
            QStringLiteral("Дата на подаване / Date of Presentation"), r, &R::pDate),
        asTyped("Poluchatel", &R::Poluchatel, tw(360, 1470, 7905, 255)),
        addressp,
        shadedBox({.name = QStringLiteral("IBANp"),
                   .rule = textRule(r, &R::IBANp),
                   .twips = tw(660, 2520, 4245, 270),
                   .onLeave = AccountLeft,
                   .pointSize = 12}),
        shadedBox({.name = QStringLiteral("BICp"),
                   .rule = textRule(r, &R::BICp, Stored::Upper),
                   .twips = tw(6330, 2580, 1635, 210),
                   .maxLength = 15}),
        asTyped("Bankap", &R::Bankap, tw(360, 3000, 8205, 255)),
        asTyped("BankAdr", &R::BankAdr, tw(360, 3480, 8205, 255)),
        asTyped("CorespBank", &R::CorespBank, tw(390, 3960, 8175, 255)),
        shadedBox({.name = QStringLiteral("valuta"),
                   .rule = textRule(r, &R::Valuta, Stored::Upper, Shown::Whole),
                   .twips = tw(5400, 4560, 495, 255)}),
        shadedBox({.name = QStringLiteral("suma"),
                   .rule = amountRule(r, &R::suma, QStringLiteral("Сума / Amount")),
                   .twips = tw(6150, 4530, 2445, 270),
                   .align = right,
                   .pointSize = 12}),
        {.name = QStringLiteral("Slovom"),
         .rule = computedRule([&r] { return BoxAmountWords(r.suma, r.Valuta.trimmed()); }),
         .twips = tw(360, 5040, 8235, 405),
         .multiLine = true,
         .type = BoxType::Computed,
         .wordsOf = QStringLiteral("suma")},
        asTyped("Osnovanie", &R::osnovanie, tw(360, 5670, 8235, 255)),
        asTyped("Nareditel", &R::nareditel, tw(360, 6150, 7995, 255)),
        // A pixel short of the rule under it, whose line would swallow its lower edge.
        asTyped("NarAddress", &R::NarAddress, tw(360, 6630, 8235, 200)),
        bulstat,
        shadedBox({.name = QStringLiteral("IBANn"),
                   .rule = textRule(r, &R::IBANn),
                   .twips = tw(630, 7560, 4215, 270),
                   .onLeave = AccountLeft,
                   .pointSize = 12}),
        shadedBox({.name = QStringLiteral("BICn"),
                   .rule = textRule(r, &R::BICn, Stored::Upper),
                   .twips = tw(6750, 7650, 1665, 210)}),
        // The bank officer's currency code, the urgent mark and the charges lie outside the
        // typing order; Tab takes the code, the execution date, the mark, then the charges.
        {.name = QStringLiteral("KodValuta"),
         .rule = textRule(r, &R::KodValuta, Stored::AsTyped, Shown::Whole),
         .twips = tw(6630, 8400, 495, 255),
         .enterStop = false},
        {.name = QStringLiteral("workDate"),
         .rule = dateRule(r, &R::workDate),
         .label = QStringLiteral("Дата на изпълнение"),
         .twips = tw(7230, 8400, 1125, 270)},
        {.name = QStringLiteral("Express"),
         .rule = checkRule(r, &R::Express, 1),
         .twips = tw(5460, 8340, 285, 315),
         .type = BoxType::Check,
         .enterStop = false},
        {.name = QStringLiteral("charges"),
         .rule = chargesRule(r),
         .type = BoxType::Options,
         .options = {{QStringLiteral("OUR"), QStringLiteral("OUR"), tw(360, 8400, 735, 195)},
                     {QStringLiteral("SHA"), QStringLiteral("SHA"), tw(2370, 8400, 735, 195)},
                     {QStringLiteral("BEN"), QStringLiteral("BEN"), tw(3180, 8400, 735, 195)}},
         .enterStop = false},
    };
}

// No caption here is set to wrap, so a label of two lines is two entries, each with its own top.
// The two lines for the payee's BIC stand at 2220 and 2370, which is 150 twips or ten pixels
// apart. Moving such a label means moving both entries.
std::vector<CaptionSpec> captions() {
    const QString sans = QStringLiteral("Microsoft Sans Serif");
    const QString arialBlack = QStringLiteral("Arial Black");
    return {
        inFont(caption(QStringLiteral("До ТАРВЕН БАНКА АД"), tw(1020, 0, 2775, 210)), sans, 9.75,
               true),
        inFont(caption(QStringLiteral("To TARVEN BANK PLC"), tw(1020, 195, 2685, 225)), sans, 9.75,
               true),
        centred(
            small(QStringLiteral(" Финансов център / Financial Centre"), tw(240, 675, 4335, 180))),
        centred(small(QStringLiteral("Адрес / Address"), tw(300, 1080, 4275, 165))),
        caption(QStringLiteral("Уникален регистрационен номер / Reg No"), tw(5130, 240, 3500, 210)),
        caption(QStringLiteral("Дата на подаване / Date of Presentation"),
                tw(5190, 690, 3400, 195)),

        caption(QStringLiteral("Платете на - име на получателя / Beneficiary"),
                tw(360, 1260, 6000, 210)),
        caption(QStringLiteral("Адрес на получателя / Beneficiary Address"),
                tw(360, 1740, 6000, 210)),
        onBack(caption(QStringLiteral("IBAN на получателя / Beneficiary IBAN"),
                       tw(360, 2250, 3000, 210)),
               ui::bgrColor(0x00FFEE88)),
        small(QStringLiteral("BIC на банката на получателя"), tw(6240, 2220, 1800, 180)),
        small(QStringLiteral("BIC of Beneficiary Bank "), tw(6240, 2370, 1800, 180)),
        caption(QStringLiteral("При банка - име на банката на получателя / Beneficiary Bank"),
                tw(360, 2790, 6000, 210)),
        caption(QStringLiteral("Адрес на банката на получателя / Beneficiary Bank Address"),
                tw(360, 3270, 6000, 210)),
        caption(QStringLiteral("Кореспондентска банка / Correspondent Bank"),
                tw(360, 3750, 6000, 210)),

        inFont(caption(QStringLiteral("ПРЕВОДНО  НАРЕЖДАНЕ / PAYMENT ORDER"),
                       tw(510, 4260, 4700, 220)),
               arialBlack, 9, true),
        inFont(caption(QStringLiteral("за кредитен превод"), tw(870, 4455, 2300, 200)), arialBlack,
               8.25, true),
        inFont(caption(QStringLiteral("в чуждестранна валута"), tw(720, 4605, 2500, 200)),
               arialBlack, 8.25, true),
        inFont(caption(QStringLiteral("For Credit Transfer"), tw(3300, 4455, 1950, 200)),
               arialBlack, 8.25, true),
        inFont(caption(QStringLiteral("in Forreign Currency"), tw(3240, 4605, 2000, 200)),
               arialBlack, 8.25, true),
        centred(small(QStringLiteral("Вид валута"), tw(5340, 4260, 660, 150))),
        centred(small(QStringLiteral("Currency"), tw(5340, 4395, 660, 180))),
        inFont(caption(QStringLiteral("Сума / Amount"), tw(6180, 4290, 1500, 180)), sans, 6.75,
               false),
        caption(QStringLiteral("Словом / In words"), tw(330, 4830, 3000, 210)),
        caption(QStringLiteral("Основание за превод - информация за получатела / Remittance "
                               "Information "),
                tw(360, 5460, 7000, 210)),
        onBack(caption(QStringLiteral("Наредител - име / Ordering Customer"),
                       tw(360, 5925, 3000, 210)),
               Qt::white),
        caption(QStringLiteral("Адрес на наредителя / Ordering Customer Address"),
                tw(360, 6420, 6000, 200)),
        caption(QStringLiteral("БУЛСТАТ / ЕГН / ЛНЧ / BULSTAT / Personal No"),
                tw(330, 6840, 6000, 195)),
        caption(QStringLiteral("IBAN на наредителя / Ordering Customer IBAN"),
                tw(390, 7320, 3500, 210)),
        small(QStringLiteral("BIC на банката на наредителя"), tw(6720, 7320, 1950, 160)),
        small(QStringLiteral("BIC of Ordering Customer's Bank"), tw(6720, 7470, 1950, 180)),

        caption(QStringLiteral("Такси / Charges"), tw(300, 7860, 1990, 195)),
        small(QStringLiteral("За сметка на наредителя"), tw(300, 8040, 1990, 160)),
        small(QStringLiteral("At the exspense of Ordering"), tw(300, 8190, 1990, 160)),
        small(QStringLiteral("Customer"), tw(1590, 8340, 700, 160)),
        small(QStringLiteral("Споделени"), tw(2340, 8010, 800, 160)),
        small(QStringLiteral("Shared"), tw(2340, 8160, 800, 160)),
        small(QStringLiteral("За сметка на получателя"), tw(3180, 8010, 2150, 160)),
        small(QStringLiteral("At the exspense of Beneficiary "), tw(3180, 8160, 2150, 160)),
        small(QStringLiteral("Експресен"), tw(5400, 7860, 1150, 160)),
        small(QStringLiteral("превод"), tw(5400, 7980, 1150, 160)),
        small(QStringLiteral("Urgent payment"), tw(5400, 8160, 1150, 160)),
        small(QStringLiteral("Код*"), tw(6600, 7860, 560, 160)),
        small(QStringLiteral("Валута*"), tw(6600, 8040, 560, 160)),
        small(QStringLiteral("Дата на изпълнение"), tw(7200, 7860, 1480, 160)),
        small(QStringLiteral("Date of Execution"), tw(7230, 8040, 1450, 160)),

        inFont(caption(QStringLiteral("Забележка:"), tw(240, 8700, 1000, 190)),
               QStringLiteral("Times New Roman"), 8.25, true),
        caption(QStringLiteral("Полетата, означени с (*) се попълват от служител на банката."),
                tw(1290, 8700, 5500, 190)),
        inFont(caption(QStringLiteral("Note:"), tw(240, 8880, 1000, 190)),
               QStringLiteral("Times New Roman"), 8.25, true),
        caption(QStringLiteral("The fields marked with (*) have ro be completed by the Bank "
                               "Officer."),
                tw(1290, 8880, 5500, 190)),
    };
}

// The coloured panels are listed first, then the frame, then the lines, so that no panel follows a
// line it touches.
std::vector<ShapeSpec> shapes() {
    std::vector<ShapeSpec> out = {
        {.twips = tw(240, 2220, 4785, 585), .fill = kGroup},
        {.twips = tw(6180, 2220, 1875, 585), .fill = kGroup},
        {.twips = tw(8010, 2220, 690, 585), .fill = ui::bgrColor(0x00E0E0E0)},
        {.twips = tw(240, 4245, 5025, 600), .fill = kGroup},
        {.twips = tw(5250, 4270, 3440, 570), .fill = kGroup},
        {.twips = tw(220, 7305, 4785, 570), .fill = kGroup},
        {.twips = tw(6570, 7305, 2130, 570), .fill = kGroup},
        {.twips = tw(240, 1260, 8475, 7455), .frame = true},
        hLine(210, 4590, 660),
        hLine(210, 4590, 1065),
        hLine(4800, 8670, 240),
        hLine(4800, 8640, 660),
        hLine(240, 5250, 4245),
        hLine(4980, 6180, 2220),
        hLine(4980, 6210, 2790),
        hLine(5010, 6780, 7305),
        hLine(5040, 6780, 7860),
        vLine(6060, 4270, 4840),
    };
    // The lines across the whole form, 8460 twips wide. The one at 6840 is close under the
    // NarAddress box, which ends at 6630 + 200 = 6830; with the usual height of 255 the box would
    // end at 6885 and cross it.
    for (int y : {1740, 3270, 3750, 5460, 5940, 6420, 6840}) {
        out.push_back(hLine(240, 8700, y));
    }
    // Five uprights cut the band from 7860 to 8700 into six cells: the three charges, the urgent
    // mark, the currency code and the execution date. The controls are placed to suit, as the BEN
    // option at 3180 stands just right of the line at 3150.
    for (int x : {2310, 3150, 5340, 6570, 7170}) {
        out.push_back(vLine(x, 7860, 8700));
    }
    return out;
}

// Joins the tables above with the keys, the print and part two into the one description that the
// constructor passes on.
EntryScreenSpec screenSpec() {
    // Passed on as a function and not run here. It asks the form for the Express box and the
    // charge options by name, so it may run only when the boxes of boxTable() exist.
    const auto keys = [](BoxForm& form) {
        using reference::KlientRow;
        // The lambda captures nothing, because it outlives this call, and so takes the shared
        // record afresh.
        R& r = PlnMRecord;
        // The emblem ends at 240 + 400 = 640, clear of the bank's name, which starts at 1020.
        addBankEmblem(form, tw(240, 0, 400, 400));
        // The payee's key. Each pair joins a field of the order to the client column that belongs
        // to it: name, IBAN, BIC and bank name. The addresses of the payee and of the payee's bank
        // are not among them and remain matters for typing.
        form.addPartyKey(QStringLiteral("cmdFindP"), tw(8310, 1470, 245, 275),
                         {partyField(r, &R::Poluchatel, &KlientRow::KlIme),
                          partyField(r, &R::IBANp, &KlientRow::IBAN),
                          partyField(r, &R::BICp, &KlientRow::BIC),
                          partyField(r, &R::Bankap, &KlientRow::BankIme)});
        // The orderer's key. It also covers Centre and Adress in the head of the form, while
        // NarAddress and Bulstat are left to the user.
        form.addPartyKey(QStringLiteral("cmdFindN"), tw(8400, 6150, 245, 275),
                         {partyField(r, &R::nareditel, &KlientRow::KlIme),
                          partyField(r, &R::Centre, &KlientRow::bgrad),
                          partyField(r, &R::Adress, &KlientRow::bstreet),
                          partyField(r, &R::IBANn, &KlientRow::IBAN),
                          partyField(r, &R::BICn, &KlientRow::BIC)});
        // The two dates need different writers: pDate is text holding a long date, so it goes
        // through longDateInto, and workDate through dateInto. The key stands just right of its
        // box, which ends at 4860 + 3525 = 8385.
        form.addDateKey(QStringLiteral("cmdDat"), tw(8430, 390, 245, 255), QStringLiteral("pDate"),
                        {5250, 1050}, longDateInto(r.pDate));
        form.addDateKey(QStringLiteral("cmdM"), tw(8400, 8400, 245, 255),
                        QStringLiteral("workDate"), {5180, 2850}, dateInto(r.workDate));
        // The charges are reached from the last to the first.
        QWidget* previous = form.box(QStringLiteral("Express"));
        // setTabOrder places its second widget directly after its first, so the chain must be
        // built pair by pair: Express to BEN, BEN to SHA, SHA to OUR. Without moving previous on,
        // each option would be put straight after Express.
        for (const char* charge : {"BEN", "SHA", "OUR"}) {
            QWidget* option = form.option(QString::fromLatin1(charge));
            QWidget::setTabOrder(previous, option);
            previous = option;
        }
    };
    // A new order opens with the charges default "0", which chargesRule turns into OUR = -1 with
    // SHA and BEN at 0. For the print only an address is kept, so the object behind PlnMPrint()
    // must outlive the screen. Part two is given as the function frmPlnm2Spec and not as a
    // finished description, so it is not built here.
    return {
        .form =
            {
                .objectName = QStringLiteral("frmPLNm"),
                .caption = QStringLiteral("Нареждане за международен превод"),
                // The inner area is 8880 x 9105; the design size counts the frame.
                .widthTwips = 8880 + ui::toTwips(ui::kFramePixelsWide),
                .heightTwips = 9105 + ui::toTwips(ui::kFramePixelsHigh),
                .background = QColor(240, 240, 240),
                .shade = kShade,
                .captions = captions(),
                .shapes = shapes(),
            },
        .boxes = boxTable(),
        .commandRow = {5160, 885},
        .commandKeyTwips = 360,
        .focusAfterRead = QStringLiteral("suma"),
        .openingDefaults = {{QStringLiteral("valuta"), QStringLiteral("BGL")},
                            {QStringLiteral("charges"), QStringLiteral("0")}},
        .replaceBoxes = {{QStringLiteral("IBANp"), QStringLiteral("1")},
                         {QStringLiteral("IBANn"), QStringLiteral("2")}},
        .keys = keys,
        .print = &PlnMPrint(),
        .companions = {{QStringLiteral("Command1"), QStringLiteral("Част втора -->>>"),
                        tw(6900, 8760, 1815, 315), frmPlnm2Spec}},
    };
}

// The two hooks work on records handed to them. keepOnNew changes only the fresh record, and
// settleReportsCopy only the copy, so an undated order on screen stays undated.
DocumentCommandSpec<R> commandSpec() {
    return {
        .newQuestion = QStringLiteral("Изчиства текущя документ?"),
        // No box fills the bank: the order keeps the one a read brought.
        .keepOnNew = [](R& fresh, const R& current) { fresh.DoBanka = current.DoBanka; },
        // An undated order's copy carries the work date as a long date; a dated one its own.
        .settleReportsCopy =
            [](R& copy) {
                // A date of blanks alone counts as no date, because the text is trimmed before the
                // test.
                if (copy.pDate.trimmed().isEmpty()) {
                    copy.pDate = regional::longDate(core::CalendarDate).trimmed();
                }
            },
    };
}

} // namespace

// Both descriptions are built anew for each window, yet their rules point to the same PlnMRecord,
// so the order belongs to the program and not to the window.
frmPLNm::frmPLNm(QWidget* parent)
    : DocumentScreen(PlnMKind(), screenSpec(), commandSpec(), parent) {}

// Must run before the menu item can find its window.
void RegisterPlnMWindow() {
    // Hands over a function that makes the window, so registering alone creates none. The window
    // is made without a parent.
    core::RegisterWindow(QStringLiteral("mnuMNKP"), {.create = [] { return new frmPLNm(); },
                                                     .offsetTwips = QPoint(2745, 1095)});
}

} // namespace tandril::documents
