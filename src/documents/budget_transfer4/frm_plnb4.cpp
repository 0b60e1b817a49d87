/*
 * Builds the entry window of the four-payment budget order from tables: captions and shapes, boxes
 * bound to fields of the shared record PlnB4Record, picker keys, and the texts and checks of the
 * commands, all handed to the DocumentScreen base at construction. Typed text goes through the
 * rule of its box into the record. The total takes another path: a change of an amount, here or in
 * the companion window of payments 2 to 4, calls renewTotal, which adds the four amounts, stores
 * the sum in the record and rewrites the total and words boxes. A repaint from the record ends
 * with the same call.
 */
#include "documents/budget_transfer4/frm_plnb4.h"

#include "core/launcher_registry.h"
#include "core/startup.h"
#include "core/text_services.h"
#include "core/text_trim.h"
#include "documents/budget_transfer4/frm_plnb234.h"
#include "documents/budget_transfer4/plnb4_print.h"
#include "documents/common/box_rules.h"
#include "platform/regional.h"
#include "platform/ui/message_door.h"

namespace tandril::documents {

namespace {

using R = PlnB4Document;

const QColor kGrey(192, 192, 192);
const QColor kPale(226, 255, 226);  // the code and amount boxes
const QColor kGreen(192, 255, 192); // the panels behind them
const QColor kBand(128, 128, 255);  // the band between the payment and the obligated person

const QString kSans = QStringLiteral("Microsoft Sans Serif");

// The defaults suit the small labels of the form; a caller names a size or family only where a
// label differs. Bold, wrapping and alignment are not parameters: formSpec sets them afterwards on
// the copy it gets back.
CaptionSpec caption(const QString& text, QRect twips, double points = 6.75,
                    const QString& family = QStringLiteral("Times New Roman")) {
    return {.text = text, .twips = twips, .pointSize = points, .family = family};
}

// The three lines beside a person's name.
std::vector<CaptionSpec> foreignPersonNote(int left, int top) {
    // Each line starts 150 twips below the one before but is 160 high, so neighbours overlap by
    // 10. With a top of 1215 the lines start at 1215, 1365 and 1515.
    return {caption(QStringLiteral("Чуждестранно лице"), tw(left, top, 1300, 160)),
            caption(QStringLiteral("по смисъла на"), tw(left, top + 150, 1300, 160)),
            caption(QStringLiteral("Валутния закон"), tw(left, top + 300, 1300, 160))};
}

// The total and its words: never typed, renewed from the amounts (frmPlnB4::renewTotal). The
// total has a decimal point whatever the regional separator.
QString totalText() {
    // The number is formatted to a width of 12 with two decimals and then loses its padding, since
    // the box aligns the text to the right by itself: 1250.5 shows as 1250.50.
    return core::trimBlanks(core::FormatRight(PlnB4Record.suma, 12, 2));
}

// Works from the total and currency stored in the record, not from the texts in the boxes. It does
// not check the amount boxes; totalWords does that first, so the words box must go through
// totalWords.
QString totalInWords() {
    return BoxAmountWords(PlnB4Record.suma, PlnB4Record.Valuta.trimmed());
}

// Each entry ties a box name to a record member. The names are used again as plain text by the
// keys in addKeys, by focusAfterRead and replaceBoxes in screenSpec and by the print table, so a
// box can be renamed only together with those. The table is made while the base of the screen is
// not yet constructed: the callbacks may keep the reference to the screen, but nothing in this
// function may call it.
std::vector<BoxSpec> boxTable(frmPlnB4& screen) {
    R& r = PlnB4Record;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // For the fields of type FixedText<85>: the text is stored as typed and only its trailing
    // blanks are left out when shown. The payment-type fields have another type, so their entries
    // spell out the same rule in full.
    const auto trimmedRight = [&r](FixedText<85> R::*member) {
        return textRule(r, member, Stored::AsTyped, Shown::TrimmedRight);
    };
    // Two entries are computed and take no typing: suma shows totalText and dumi the words. suma
    // can still take the focus, which focusAfterRead in screenSpec relies on. suma1 is the one box
    // here whose change renews the total; payments 2 to 4 do so through the hooks in screenSpec. A
    // pick from the DocNum list also puts the code of the entry into VidDoc, so that the kind and
    // the number are filled together.
    return {
        {.name = QStringLiteral("DoBanka"),
         .rule = textRule(r, &R::DoBanka),
         .twips = tw(720, 90, 3585, 240)},
        {.name = QStringLiteral("Clon"),
         .rule = textRule(r, &R::Clon),
         .twips = tw(720, 480, 3585, 240)},
        {.name = QStringLiteral("Adress"),
         .rule = textRule(r, &R::Adress),
         .twips = tw(720, 870, 3585, 240)},
        {.name = QStringLiteral("RegNo"),
         .rule = textRule(r, &R::RegNo),
         .twips = tw(4440, 60, 3375, 240),
         .copyOnlyOnLeave = true},
        filingDate(
            {.name = QStringLiteral("pDate"), .twips = tw(4440, 465, 3105, 240), .align = centre},
            QStringLiteral("Дата на подаване"), r, &R::pDate),
        {.name = QStringLiteral("Poluchatel"),
         .rule = trimmedRight(&R::Poluchatel),
         .twips = tw(210, 1440, 5985, 255)},
        {.name = QStringLiteral("IBANp"),
         .rule = textRule(r, &R::IBANp),
         .twips = tw(630, 1860, 3735, 285),
         .shaded = true,
         .onLeave = AccountLeft,
         .pointSize = 11},
        {.name = QStringLiteral("BICp"),
         .rule = textRule(r, &R::BICp, Stored::Upper),
         .twips = tw(5880, 1890, 1695, 270),
         .shaded = true,
         .pointSize = 10},
        {.name = QStringLiteral("Bankap"),
         .rule = textRule(r, &R::Bankap),
         .twips = tw(240, 2370, 6105, 255)},
        {.name = QStringLiteral("PayTypep"),
         .rule = textRule(r, &R::PayTypep, Stored::AsTyped, Shown::TrimmedRight),
         .twips = tw(6450, 2370, 1005, 270),
         .pointSize = 10},
        {.name = QStringLiteral("Valuta"),
         .rule = textRule(r, &R::Valuta, Stored::Upper, Shown::Whole),
         .twips = tw(4260, 2850, 495, 255),
         .shaded = true},
        {.name = QStringLiteral("suma"),
         .rule = computedRule(totalText),
         .twips = tw(5100, 2820, 2505, 285),
         .shaded = true,
         .align = right,
         .pointSize = 12,
         .type = BoxType::Computed,
         .takesFocus = true},
        {.name = QStringLiteral("PayTypep1"),
         .rule = textRule(r, &R::PayTypep1, Stored::AsTyped, Shown::TrimmedRight),
         .twips = tw(3570, 3750, 1005, 270),
         .maxLength = 15,
         .pointSize = 10},
        {.name = QStringLiteral("suma1"),
         .rule = amountRule(r, &R::suma1, QStringLiteral("Сума")),
         .twips = tw(5130, 3720, 2505, 285),
         .shaded = true,
         .align = right,
         .pointSize = 12,
         .onChange = [&screen] { screen.renewTotal(); }},
        {.name = QStringLiteral("osnovanie"),
         .rule = trimmedRight(&R::osnovanie),
         .twips = tw(240, 4215, 7515, 240)},
        {.name = QStringLiteral("poiasnenia"),
         .rule = trimmedRight(&R::poiasnenia),
         .twips = tw(240, 4620, 7515, 240)},
        {.name = QStringLiteral("VidDoc"),
         .rule = kindCodeRule(r, &R::VidDoc, QStringLiteral("Вид на документа")),
         .twips = tw(210, 5070, 270, 285),
         .pointSize = 10},
        // The number keeps what is typed after it: it shows without its trailing blanks.
        {.name = QStringLiteral("DocNum"),
         .rule = textRule(r, &R::DocNum, Stored::AsTyped, Shown::TrimmedRight),
         .twips = tw(480, 5040, 2895, 315),
         .copyOnlyOnLeave = true,
         .type = BoxType::Combo,
         .items = BudgetDocumentKinds(),
         .onPick = codeOfEntryInto(r, &R::VidDoc)},
        {.name = QStringLiteral("DocDate"),
         .rule = dateRule(r, &R::DocDate),
         .label = QStringLiteral("Дата на документа"),
         .twips = tw(3450, 5100, 1095, 240),
         .copyOnlyOnLeave = true},
        {.name = QStringLiteral("period1"),
         .rule = dateRule(r, &R::period1),
         .label = QStringLiteral("Период, за който се отнася плащането, от"),
         .twips = tw(4920, 5100, 1095, 240),
         .copyOnlyOnLeave = true},
        {.name = QStringLiteral("period2"),
         .rule = dateRule(r, &R::period2),
         .label = QStringLiteral("Период, за който се отнася плащането, до"),
         .twips = tw(6360, 5100, 1095, 240)},
        {.name = QStringLiteral("uridic"),
         .rule = textRule(r, &R::uridic),
         .twips = tw(240, 5700, 6255, 240)},
        {.name = QStringLiteral("Bulstat"),
         .rule = textRule(r, &R::Bulstat),
         .twips = tw(240, 6150, 2475, 240),
         .maxLength = 15,
         .pointSize = 12},
        {.name = QStringLiteral("egn"),
         .rule = textRule(r, &R::egn),
         .twips = tw(3540, 6150, 1935, 240),
         .maxLength = 15,
         .pointSize = 12},
        {.name = QStringLiteral("LNC"),
         .rule = textRule(r, &R::LNC),
         .twips = tw(5670, 6150, 2025, 240),
         .maxLength = 15,
         .pointSize = 12},
        {.name = QStringLiteral("nareditel"),
         .rule = textRule(r, &R::nareditel),
         .twips = tw(240, 6600, 7185, 255)},
        {.name = QStringLiteral("IBANn"),
         .rule = textRule(r, &R::IBANn),
         .twips = tw(660, 7050, 3825, 300),
         .shaded = true,
         .onLeave = AccountLeft,
         .pointSize = 11},
        {.name = QStringLiteral("BICn"),
         .rule = textRule(r, &R::BICn, Stored::Upper),
         .twips = tw(5970, 7080, 1605, 270),
         .shaded = true,
         .maxLength = 15,
         .pointSize = 12},
        {.name = QStringLiteral("PaySystem"),
         .rule = textRule(r, &R::PaySystem),
         .twips = tw(240, 7560, 2595, 255)},
        {.name = QStringLiteral("tax"),
         .rule = wholeNumberRule(r, &R::tax, QStringLiteral("Такси")),
         .twips = tw(2970, 7560, 675, 255),
         .align = centre,
         .pointSize = 10},
        {.name = QStringLiteral("WorkDate"),
         .rule = dateRule(r, &R::WorkDate),
         .label = QStringLiteral("Дата на изпълнение"),
         .twips = tw(3810, 7560, 1095, 255)},
        {.name = QStringLiteral("PayTypen"),
         .rule = textRule(r, &R::PayTypen),
         .twips = tw(6450, 7560, 1005, 270),
         .maxLength = 15,
         .pointSize = 10},
        // Not a field of the order: Enter passes it by.
        {.name = QStringLiteral("dumi"),
         .rule = computedRule([&screen] { return screen.totalWords(); }),
         .twips = tw(1020, 3150, 6765, 390),
         .multiLine = true,
         .type = BoxType::Computed},
    };
}

// Holds what is drawn around the boxes, in the same twip coordinates as boxTable, so a box that
// moves needs its caption and panel moved with it. The IBANp box, for example, ends at 4365 across
// and 2145 down, just inside its green panel, which ends at 4605 and 2175.
FormSpec formSpec() {
    CaptionSpec title = caption(QStringLiteral("ПРЕВОДНО НАРЕЖДАНЕ / ВНОСНА БЕЛЕЖКА"),
                                tw(450, 2670, 3600, 210), 6.75, QStringLiteral("Arial Black"));
    title.bold = true;
    // Copied only after bold is set, so the second line of the heading has the font, size and
    // weight of the first; text and place are then replaced.
    CaptionSpec subtitle = title;
    subtitle.text = QStringLiteral("ЗА ПЛАЩАНЕ ОТ / КЪМ БЮДЖЕТА");
    subtitle.twips = tw(810, 2880, 3200, 210);
    // Left of the words box, in two lines.
    CaptionSpec wordsCaption =
        caption(QStringLiteral("Сума с думи"), tw(150, 3165, 840, 360), 6.75, kSans);
    wordsCaption.wrap = true;
    // The number of the payment that this window holds. Its rectangle is the same as that of the
    // small framed shape below, so centring the text puts the digit in the middle of the frame.
    CaptionSpec one = caption(QStringLiteral("1"), tw(120, 3550, 315, 495), 12, kSans);
    one.bold = true;
    one.align = Qt::AlignCenter;
    std::vector<CaptionSpec> captions{
        caption(QStringLiteral("До"), tw(135, 150, 550, 210), 8.25, kSans),
        caption(QStringLiteral("Клон"), tw(150, 510, 550, 210), 8.25, kSans),
        caption(QStringLiteral("Адрес"), tw(150, 900, 550, 210), 8.25, kSans),
        caption(QStringLiteral("Уникален регистрационен номер"), tw(5100, 300, 2700, 160)),
        caption(QStringLiteral("Дата на подаване"), tw(5625, 705, 1700, 148)),
        caption(QStringLiteral("Платете на - име на получателя"), tw(240, 1210, 5000, 200), 8.25),
        caption(QStringLiteral("IBAN на получателя:"), tw(240, 1695, 2500, 170)),
        caption(QStringLiteral("BIC на банката на получателя"), tw(5820, 1710, 2000, 170)),
        caption(QStringLiteral("При банка - име на банката на получателя"),
                tw(240, 2160, 5000, 200), 8.25),
        caption(QStringLiteral("Вид плащане"), tw(6480, 2165, 1300, 200), 8.25),
        title,
        subtitle,
        caption(QStringLiteral("Вид валута"), tw(4185, 2625, 850, 200)),
        caption(QStringLiteral("Обща сума"), tw(5070, 2625, 1500, 200)),
        wordsCaption,
        one,
        caption(QStringLiteral("Вид плащане"), tw(3600, 3555, 1300, 185)),
        caption(QStringLiteral("Сума"), tw(5040, 3555, 800, 185)),
        caption(QStringLiteral("Основание за плащане"), tw(240, 4035, 3000, 190)),
        caption(QStringLiteral("Още пояснения"), tw(240, 4455, 3000, 148)),
        caption(QStringLiteral("Вид"), tw(210, 4862, 350, 170)),
        caption(QStringLiteral("Номер на документа"), tw(570, 4862, 2500, 170)),
        caption(QStringLiteral("Дата  на документа"), tw(3450, 4860, 1400, 200)),
        caption(QStringLiteral("Период, за който се отнася плащането"), tw(5100, 4860, 2340, 200)),
        caption(QStringLiteral("От"), tw(4890, 4920, 210, 170)),
        caption(QStringLiteral("До"), tw(7440, 4920, 300, 170)),
        caption(QStringLiteral("Задължено лице - наименование на юридическото лице или трите "
                               "имена на физическото лице"),
                tw(270, 5490, 6300, 200)),
        caption(QStringLiteral("БУЛСТАТ на задълженото лице"), tw(240, 5970, 3000, 170)),
        caption(QStringLiteral("ЕГН на задълженото лице"), tw(3540, 5970, 2100, 170)),
        caption(QStringLiteral("ЛНЧна задълженото лице"), tw(5700, 5970, 2100, 170)),
        caption(QStringLiteral("Наредител - наименование на юридическото лице или трите имена "
                               "на физическото лице"),
                tw(240, 6390, 7200, 200), 6.75, kSans),
        caption(QStringLiteral("IBAN на наредителя"), tw(240, 6870, 2500, 170)),
        caption(QStringLiteral("BIC на банката на наредителя "), tw(5820, 6885, 2000, 170)),
        caption(QStringLiteral("Платежна система"), tw(240, 7367, 2600, 200), 6.75, kSans),
        caption(QStringLiteral("Такси**"), tw(3030, 7365, 700, 200), 6.75, kSans),
        caption(QStringLiteral("Дата на изпълнение"), tw(3780, 7365, 1600, 200), 6.75, kSans),
        caption(QStringLiteral("Вид плащане"), tw(6450, 7350, 1300, 200)),
    };
    // The same note stands beside the payee, from 1215 down, and beside the obligated person, from
    // 5490 down. Both must be appended before the list is moved into the result below, as the
    // vector is not to be relied on after that.
    for (const auto& notes : {foreignPersonNote(6570, 1215), foreignPersonNote(6570, 5490)}) {
        captions.insert(captions.end(), notes.begin(), notes.end());
    }
    // The outer size comes to 8010 by 8400 twips. The large frame ends at 7860 across and 7965
    // down, which keeps it within the client area.
    return {
        .objectName = QStringLiteral("frmPlnB4"),
        .caption = QStringLiteral("Преводно нареждане от/към бюджета"),
        // The client area is 7920 x 8025; these count the border and the caption too.
        .widthTwips = 7920 + 90,
        .heightTwips = 8025 + 375,
        .background = kGrey,
        .shade = kPale,
        .captions = std::move(captions),
        .shapes =
            {
                {.twips = tw(60, 1170, 7800, 6795), .frame = true},
                {.twips = tw(120, 1710, 4485, 465), .fill = kGreen},
                {.twips = tw(5760, 1710, 2055, 465), .fill = kGreen},
                {.twips = tw(120, 2640, 3945, 495), .fill = kGreen},
                {.twips = tw(4050, 2640, 3765, 495), .fill = kGreen},
                {.twips = tw(120, 3550, 315, 495), .frame = true},
                {.twips = tw(3480, 3555, 4335, 495), .fill = kGreen},
                {.twips = tw(120, 5370, 7680, 120), .fill = kBand},
                {.twips = tw(120, 6885, 4485, 480), .fill = kGreen},
                {.twips = tw(5760, 6885, 2055, 480), .fill = kGreen},
            },
    };
}

// Puts the picker keys beside their boxes. Each picker gets a writer bound to fields of
// PlnB4Record, so a pick lands in the record and not just in the text of a box; a date key also
// names the box it belongs to.
void addKeys(BoxForm& form) {
    using reference::KlientRow;
    R& r = PlnB4Record;
    // The filing date is a text field, so its pick is written as a long date. The other date keys
    // write to date fields.
    form.addDateKey(QStringLiteral("cmdtDat"), tw(7590, 435, 245, 275), QStringLiteral("pDate"),
                    {5200, 1100}, longDateInto(r.pDate));
    // One pick supplies the payee's name, account, BIC and bank from the same client row, so the
    // four cannot come from different clients unless one is edited afterwards.
    form.addPartyKey(QStringLiteral("cmdFindP"), tw(6270, 1440, 245, 275),
                     {partyField(r, &R::Poluchatel, &KlientRow::KlIme),
                      partyField(r, &R::IBANp, &KlientRow::IBAN),
                      partyField(r, &R::BICp, &KlientRow::BIC),
                      partyField(r, &R::Bankap, &KlientRow::BankIme)});
    // Accepts FixedText<10> members, the type of the three payment-type fields of this window: the
    // payee's, that of payment 1 and the orderer's. The lambda refers to locals of addKeys and is
    // called only inside it.
    const auto paragraph = [&form, &r](const char* key, QRect twips, FixedText<10> R::*field) {
        form.addParagraphKey(QString::fromLatin1(key), twips, pickInto(r, field));
    };
    paragraph("cmdPayp", tw(7500, 2340, 255, 280), &R::PayTypep);
    form.addSmallKey(QStringLiteral("cmdHelp"), tw(1650, 3630, 1095, 375), QStringLiteral("Помощ"),
                     [] {
                         ui::message(QStringLiteral("Общата сума се получава автоматично\r\n"
                                                    "след попълване на всяка от сумите."),
                                     ui::Buttons::Ok, ui::Icon::None, QStringLiteral("ПНБ-4"));
                     });
    paragraph("cmdPayp1", tw(4650, 3720, 255, 280), &R::PayTypep1);
    form.addDateKey(QStringLiteral("cmdDat"), tw(4590, 5100, 245, 255), QStringLiteral("DocDate"),
                    {2550, 2950}, dateInto(r.DocDate));
    // This key is given both ends of the period, so one pick of a month sets period1 and period2.
    // The next key writes period2 alone, for a period with another end; using cmdM1 after it
    // replaces that end again.
    form.addDateKey(QStringLiteral("cmdM1"), tw(6060, 5100, 245, 255), QStringLiteral("period1"),
                    {3950, 2950}, monthPeriodInto(r.period1, r.period2));
    form.addDateKey(QStringLiteral("cmdM2"), tw(7500, 5100, 245, 255), QStringLiteral("period2"),
                    {5380, 2950}, dateInto(r.period2));
    // The pick reaches beyond the orderer's own boxes: the bank name, town and street of the
    // client go to the heading of the order (DoBanka, Clon, Adress) and its Bulstat to the box of
    // the obligated person. Texts typed there earlier are replaced, while the obligated person's
    // name in uridic is left alone.
    form.addPartyKey(
        QStringLiteral("cmdFindN"), tw(7500, 6600, 245, 275),
        {partyField(r, &R::nareditel, &KlientRow::KlIme),
         partyField(r, &R::DoBanka, &KlientRow::BankIme),
         partyField(r, &R::Clon, &KlientRow::bgrad), partyField(r, &R::Adress, &KlientRow::bstreet),
         partyField(r, &R::IBANn, &KlientRow::IBAN), partyField(r, &R::BICn, &KlientRow::BIC),
         partyField(r, &R::Bulstat, &KlientRow::Bulstat)});
    form.addDateKey(QStringLiteral("cmdM3"), tw(4950, 7560, 245, 255), QStringLiteral("WorkDate"),
                    {2820, 5130}, dateInto(r.WorkDate));
    paragraph("cmdPayn", tw(7500, 7530, 255, 280), &R::PayTypen);
}

// Joins the tables above into the one description the base is constructed from. The screen is
// passed on only for callbacks that run later.
EntryScreenSpec screenSpec(frmPlnB4& screen) {
    // While the payments window is open its boxes can be ahead of the record, so typing renews the
    // total from the boxes; on closing, the record alone counts, which drops whatever Esc left
    // uncopied. With payment 1 at 100 and payment 2 stored as 50, typing 70 shows 170; Esc brings
    // back 150.
    const PaymentsWindowHooks payments{
        .amountTyped = [&screen] { screen.renewTotal(); },
        .closed = [&screen] { screen.renewTotal(false); },
    };
    // The payments window has to stay the first entry of companions, because renewTotal asks for
    // it as companion(0). Its lambda holds the hooks by value, as the local `payments` is gone by
    // the time the window is opened.
    return {
        .form = formSpec(),
        .boxes = boxTable(screen),
        // A little lower and smaller than the form's keys, so that the caption of the filing
        // date above them can be read.
        .commandRow = {4410, 870},
        // Their row ends on the form's top line.
        .commandKeyTwips = 300,
        .focusAfterRead = QStringLiteral("suma"),
        .saveChoiceOffset = {3500, 1600},
        .reportsCopyOffset = {3750, 1600},
        .openingDefaults = {{QStringLiteral("Valuta"), QStringLiteral("BGL")}},
        .replaceBoxes = {{QStringLiteral("IBANp"), QStringLiteral("1")},
                         {QStringLiteral("IBANn"), QStringLiteral("2")}},
        .keys = addKeys,
        .print = &PlnB4Print(),
        .companions = {{QStringLiteral("cmd2"), QStringLiteral("2, 3, 4"), tw(480, 3630, 1140, 375),
                        [payments] { return frmPlnb234Spec(payments); }}},
    };
}

// The texts of the record commands and two steps around them: one settles the copy for reports,
// the other runs before a save.
DocumentCommandSpec<R> commandSpec() {
    return {
        .title = QStringLiteral("Преводно Нареждане4 от/към Бюджета"),
        .readCaption = QStringLiteral("Преводно Нареждане4 от/към бюджета"),
        .deletedTitle = QStringLiteral("Нареждане за бюджета"),
        .newQuestion = QStringLiteral("Изчиства текущя документ?"),
        // An undated order's copy for reports carries the work date as the date key writes it.
        .settleReportsCopy =
            [](R& copy) {
                // A date of blanks only counts as missing too. A date that was entered is kept as
                // it stands, and only the copy passed in is changed.
                if (copy.pDate.trimmed().isEmpty()) {
                    copy.pDate = regional::longDate(core::CalendarDate).trimmed();
                }
            },
        // A total that is not the sum of the payments is only warned of.
        .checkBeforeSave =
            [](const R& order) {
                // The answer is true in both cases, so saving goes on after the message; the same
                // test before printing stops the print. The two can differ when the sum was out of
                // range and renewTotal kept the older total, or when an amount typed in the
                // payments window has not been copied to the record.
                if (!PlnB4TotalHolds(order)) {
                    ui::message(
                        QStringLiteral("Общата сума не е равна на сбора от останалите суми."));
                }
                return true;
            },
    };
}

} // namespace

// The tables are built from *this before the base exists, so they may only store the reference.
// The total is renewed in the body, where the boxes can be written; a showRecord called by the
// base constructor would not reach the override of this class.
frmPlnB4::frmPlnB4(QWidget* parent)
    : DocumentScreen(PlnB4Kind(), screenSpec(*this), commandSpec(), parent) {
    renewTotal();
}

// The base repaints first, so that totalWords then judges the boxes as they stand for the new
// record and not by a refused text left from the last one. The call also writes to the record: the
// total that was read is replaced by the sum of the payments, if that is in range.
void frmPlnB4::showRecord() {
    DocumentScreen::showRecord();
    renewTotal();
}

// Starts from the four amounts of the record and lays those of the open payments window over them.
// With 100, 20, 30 and 0 in the record, and 25 for payment 2 and "abc" for payment 3 in the
// window, it adds 100, 25, 30 and 0 and stores 155. Payment 1 is taken from the record in both
// modes, so its box must have stored its value before onChange calls this. Only suma is written;
// the amounts in the record stay as they are.
void frmPlnB4::renewTotal(bool fromPaymentBoxes) {
    std::array<storage::Currency, 4> amounts = PlnB4Amounts(PlnB4Record);
    // A null pointer leaves the amounts of the record as they are, the same result as a call with
    // false.
    if (CompanionWindow* payments = companion(0); payments != nullptr && fromPaymentBoxes) {
        // A box holding a text that is no amount counts with what its field holds.
        for (int payment = 2; payment <= 4; ++payment) {
            if (const auto typed =
                    BoxAmountOf(payments->boxText(PaymentBoxName("suma", payment)))) {
                // Payments count from 1 and the array from 0: payment 2 goes to slot 1 and payment
                // 4 to slot 3.
                amounts[std::size_t(payment - 1)] = *typed;
            }
        }
    }
    // Without a value the sum is out of range. The record then keeps its last total, and the box
    // below shows that one again instead of going empty.
    if (const auto total = PlnB4Total(amounts)) {
        PlnB4Record.suma = *total;
    }
    // Both texts are made from PlnB4Record.suma, so they come after it is stored. They are
    // rewritten even when the total is the same, because an amount text that becomes refused or
    // valid again changes whether the words may show.
    setBoxText(QStringLiteral("suma"), totalText());
    setBoxText(QStringLiteral("dumi"), totalWords());
}

// One refused text among the four is enough to empty the words. The total still shows a number
// then, as the refused box counts with what its field holds, and words made from it would spell
// out a sum that the visible boxes do not add up to.
QString frmPlnB4::totalWords() const {
    for (int payment = 1; payment <= 4; ++payment) {
        if (holdsRefused(PaymentBoxName("suma", payment))) {
            return {};
        }
    }
    return totalInWords();
}

// Registers a way to make the window, not a window: each call of `create` returns a new screen. It
// has no parent, so no Qt parent will delete it.
void RegisterPlnB4Window() {
    core::RegisterWindow(QStringLiteral("mnuNarBudjet4"), {.create = [] { return new frmPlnB4(); },
                                                           .offsetTwips = QPoint(2805, 1530)});
}

} // namespace tandril::documents
