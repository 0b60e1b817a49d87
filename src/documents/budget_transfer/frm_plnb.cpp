/*
 * Describes the entry screen of a transfer order or paying-in slip for payments to and from the
 * budget, and leaves the running of it to DocumentScreen. The boxes read and write the global
 * PlnBRecord, and the keys fill fields of the same record. The amount in words has no typed value
 * of its own but is worked out from that record. screenSpec joins form, boxes and keys,
 * commandSpec adds the commands, and the constructor passes both on. Box names are plain text
 * shared by the tables, so a change of name must be made in all of them.
 */
#include "documents/budget_transfer/frm_plnb.h"

#include "core/launcher_registry.h"
#include "core/startup.h"
#include "core/text_services.h"
#include "documents/budget_transfer/plnb_print.h"
#include "documents/common/box_rules.h"
#include "platform/gui/units.h"
#include "platform/regional.h"

namespace tandril::documents {

namespace {

using R = PlnBDocument;

const QColor kShade(226, 255, 226); // the account, currency and amount boxes at rest
const QColor kGreen(192, 255, 192); // the shaded areas of the paper form
const QString kSans = QStringLiteral("Microsoft Sans Serif");

// Captions start in kSans at 6.75 points; a caller that wants another face changes the returned
// value, as the title does.
CaptionSpec caption(const QString& text, QRect twips, double points = 6.75) {
    return {.text = text, .twips = twips, .pointSize = points, .family = kSans};
}

CaptionSpec wrapped(CaptionSpec c) {
    c.wrap = true;
    return c;
}

// Right-aligned to the right edge of its box.
CaptionSpec toRight(CaptionSpec c) {
    // Both BIC captions use this: 4700 + 2875 = 7575, which is also where their boxes end (5880 +
    // 1695 and 5910 + 1665). The top alignment is named as well because the assignment replaces
    // the whole value.
    c.align = Qt::AlignRight | Qt::AlignTop;
    return c;
}

// The kind of the document paid under shows as the program always showed it: after one
// blank, and nothing for none.
BoxRule vidDocRule(R& r) {
    // Takes the ready rule for whole numbers and replaces only its way to the screen, so typing is
    // still read by that rule. A stored 6 shows as " 6", a stored 0 as an empty box.
    BoxRule rule = wholeNumberRule(r, &R::VidDoc, QStringLiteral("Вид на документа"));
    rule.toScreen = [&r] {
        return r.VidDoc > 0 ? QStringLiteral(" ") + QString::number(r.VidDoc) : QString();
    };
    return rule;
}

// The words follow the amount and the currency whenever either changes or the screen is
// repainted.
QString amountWords() {
    // Reads the record and not the boxes, so the words follow a change only once it has been
    // copied there. If suma or valuta were made to copy only on leaving, the words would lag
    // behind the typing.
    const R& r = PlnBRecord;
    return BoxAmountWords(r.suma, r.Valuta.trimmed());
}

// The kinds of document a budget payment is made under, as this screen words them.
const QStringList& BudgetDocumentKind() {
    // Built at the first call and then kept, so the reference handed out stays valid. The codes
    // skip 7 and 8: "9 други" is the seventh entry, so the place in the list cannot serve as the
    // code.
    static const QStringList kinds{
        QStringLiteral("1 декларация"),
        QStringLiteral("2 ревизионен акт"),
        QStringLiteral("3 наказателно постановление"),
        QStringLiteral("4 авансова вноска"),
        QStringLiteral("5 партиден номер на имот"),
        QStringLiteral("6 постановление за принудително събиране"),
        QStringLiteral("9 други"),
    };
    return kinds;
}

// The boxes in field order (Enter walks it; the amount in words, last, takes no focus).
std::vector<BoxSpec> boxTable() {
    R& r = PlnBRecord;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Takes a finished rule, since the boxes here differ in how they store and show their text.
    const auto text = [](const char* name, BoxRule rule, QRect twips) {
        return BoxSpec{.name = QString::fromLatin1(name), .rule = std::move(rule), .twips = twips};
    };
    // Typing in these boxes reaches the record only when the box is left.
    const auto onLeave = [](BoxSpec box) {
        box.copyOnlyOnLeave = true;
        return box;
    };
    const auto sized = [](BoxSpec box, int points) {
        box.pointSize = points;
        return box;
    };
    // The account, currency and amount boxes rest in the form's shade.
    const auto shaded = [](BoxSpec box) {
        box.shaded = true;
        return box;
    };
    // The record holds pDate as text and not as a QDate. The box goes in with an empty rule, {},
    // and relies on filingDate to link it to the field.
    BoxSpec pDate = filingDate(text("pDate", {}, tw(4440, 450, 3105, 240)),
                               QStringLiteral("Дата на подаване"), r, &R::pDate);
    pDate.align = centre;
    // The twenty-two characters of an account fit their box at 11 points.
    BoxSpec ibanp =
        sized(shaded(text("IBANp", textRule(r, &R::IBANp), tw(630, 1830, 3735, 285))), 11);
    // Runs once the user leaves the box, so it does not meet an account that is still being typed;
    // IBANn is treated the same way.
    ibanp.onLeave = AccountLeft;
    BoxSpec suma = sized(shaded(text("suma", pointAmountRule(r, &R::suma, QStringLiteral("Сума")),
                                     tw(5130, 2820, 2505, 255))),
                         12);
    suma.align = right;
    // The text of the chosen entry belongs to DocNum, while codeOfEntryInto is given VidDoc for
    // its code, so one pick serves this box and the small one to its left.
    BoxSpec docNum = text("DocNum", textRule(r, &R::DocNum, Stored::AsTyped, Shown::TrimmedRight),
                          tw(600, 4470, 5355, 315));
    docNum.type = BoxType::Combo;
    docNum.items = BudgetDocumentKind();
    docNum.onPick = codeOfEntryInto(r, &R::VidDoc);
    BoxSpec tax =
        text("tax", wholeNumberRule(r, &R::tax, QStringLiteral("Такси")), tw(2970, 7290, 675, 255));
    tax.align = centre;
    BoxSpec ibann =
        sized(shaded(text("IBANn", textRule(r, &R::IBANn), tw(660, 6780, 3825, 300))), 11);
    ibann.onLeave = AccountLeft;
    // The function itself is passed, not its result, so the words can be worked out anew. wordsOf
    // ties the box to the amount by the name of its box, and several lines are allowed because a
    // long sum may not fit on one.
    BoxSpec dumi = text("dumi", computedRule(amountWords), tw(1050, 3120, 6675, 390));
    dumi.type = BoxType::Computed;
    dumi.wordsOf = QStringLiteral("suma");
    dumi.multiLine = true;
    // The order is that of the fields and not of their places: dumi lies at 3120, above osnovanie
    // at 3690, yet comes last. Both BIC boxes and the currency are stored in capitals, so "bgl" is
    // kept as "BGL".
    return {
        text("DoBanka", textRule(r, &R::DoBanka), tw(720, 60, 3585, 240)),
        text("Clon", textRule(r, &R::Clon), tw(720, 450, 3585, 240)),
        text("Adress", textRule(r, &R::Adress), tw(720, 840, 3585, 240)),
        onLeave(text("RegNo", textRule(r, &R::RegNo), tw(4440, 60, 3375, 240))),
        pDate,
        text("Poluchatel", textRule(r, &R::Poluchatel, Stored::AsTyped, Shown::TrimmedRight),
             tw(210, 1410, 5985, 255)),
        ibanp,
        sized(shaded(text("BICp", textRule(r, &R::BICp, Stored::Upper), tw(5880, 1860, 1695, 270))),
              12),
        text("Bankap", textRule(r, &R::Bankap), tw(240, 2340, 6015, 255)),
        sized(text("PayTypep", textRule(r, &R::PayTypep, Stored::AsTyped, Shown::TrimmedRight),
                   tw(6420, 2340, 1005, 270)),
              10),
        shaded(text("valuta", textRule(r, &R::Valuta, Stored::Upper, Shown::Whole),
                    tw(4260, 2820, 495, 255))),
        suma,
        text("osnovanie", textRule(r, &R::osnovanie, Stored::AsTyped, Shown::TrimmedRight),
             tw(240, 3690, 7455, 240)),
        text("poiasnenia", textRule(r, &R::poiasnenia, Stored::AsTyped, Shown::TrimmedRight),
             tw(240, 4080, 7455, 240)),
        text("VidDoc", vidDocRule(r), tw(240, 4500, 300, 285)),
        docNum,
        labelled(QStringLiteral("Дата на документа"),
                 text("DocDate", dateRule(r, &R::DocDate), tw(6210, 4560, 1095, 240))),
        labelled(QStringLiteral("От дата (ддммгггг)"),
                 onLeave(text("period1", dateRule(r, &R::period1), tw(1920, 4920, 1095, 240)))),
        labelled(QStringLiteral("До дата (ддммгггг)"),
                 onLeave(text("period2", dateRule(r, &R::period2), tw(6210, 4920, 1095, 240)))),
        onLeave(text("uridic", textRule(r, &R::uridic), tw(240, 5430, 6255, 240))),
        sized(text("Bulstat", textRule(r, &R::Bulstat), tw(240, 5880, 2475, 240)), 12),
        sized(text("egn", textRule(r, &R::egn), tw(3540, 5880, 1935, 240)), 12),
        sized(text("LNC", textRule(r, &R::LNC), tw(5670, 5880, 2025, 240)), 12),
        text("Nareditel", textRule(r, &R::nareditel), tw(240, 6330, 7185, 255)),
        ibann,
        sized(shaded(text("BICn", textRule(r, &R::BICn, Stored::Upper), tw(5910, 6810, 1665, 255))),
              12),
        text("PaySystem", textRule(r, &R::PaySystem), tw(240, 7290, 2595, 255)),
        tax,
        labelled(QStringLiteral("Дата на изпълнение"),
                 text("WorkDate", dateRule(r, &R::WorkDate), tw(3810, 7290, 1095, 255))),
        sized(text("PayTypen", textRule(r, &R::PayTypen), tw(6420, 7290, 1005, 270)), 10),
        dumi,
    };
}

FormSpec formSpec() {
    CaptionSpec title =
        caption(QStringLiteral("ПРЕВОДНО НАРЕЖДАНЕ / ВНОСНА БЕЛЕЖКА"), tw(240, 2700, 3900, 195));
    // Face and weight are set before the copy below is taken, so that the second line of the title
    // inherits them; set later, they would reach the first line only.
    title.family = QStringLiteral("Arial Black");
    title.bold = true;
    CaptionSpec subtitle = title;
    subtitle.text = QStringLiteral("ЗА ПЛАЩАНЕ ОТ / КЪМ БЮДЖЕТА");
    subtitle.twips = tw(240, 2880, 3900, 195);
    // The paper form's note beside the payee and the obligated person (its tick boxes have no
    // control on the screen).
    const auto foreignNote = [](int top) {
        // Each line starts 135 below the one before, so a top of 1230 gives 1230, 1365 and 1500.
        // The left edge of 6560 clears the payee's key, which ends at 6270 + 245 = 6515.
        return std::vector<CaptionSpec>{
            caption(QStringLiteral("Чуждестранно лице"), tw(6560, top, 1340, 150), 6),
            caption(QStringLiteral("по смисъла на"), tw(6560, top + 135, 1340, 150), 6),
            caption(QStringLiteral("Валутния закон"), tw(6560, top + 270, 1340, 150), 6),
        };
    };
    // Kept as a separate list because the two notes are still to be added before the form is
    // returned.
    std::vector<CaptionSpec> captions{
        caption(QStringLiteral("До"), tw(120, 60, 560, 240), 8.25),
        caption(QStringLiteral("Клон"), tw(120, 450, 560, 240), 8.25),
        caption(QStringLiteral("Адрес"), tw(120, 840, 560, 240), 8.25),
        caption(QStringLiteral("Уникален регистрационен номер"), tw(4440, 300, 3375, 150), 6),
        caption(QStringLiteral("Дата на подаване"), tw(4440, 690, 3105, 150), 6),
        caption(QStringLiteral("Платете на - име на получателя"), tw(210, 1230, 5985, 165)),
        caption(QStringLiteral("IBAN на получателя:"), tw(630, 1675, 3500, 150), 6),
        toRight(caption(QStringLiteral("BIC на банката на получателя"), tw(4700, 1680, 2875, 150))),
        caption(QStringLiteral("При банка - име на банката на получателя"),
                tw(240, 2170, 6015, 165)),
        caption(QStringLiteral("Вид плащане"), tw(6420, 2170, 1005, 165)),
        title,
        subtitle,
        caption(QStringLiteral("Вид валута"), tw(4260, 2655, 800, 150)),
        caption(QStringLiteral("Сума"), tw(5130, 2655, 800, 150)),
        wrapped(caption(QStringLiteral("Сума с думи"), tw(240, 3135, 780, 330))),
        caption(QStringLiteral("Основание за плащане"), tw(240, 3525, 7455, 165)),
        caption(QStringLiteral("Още пояснения"), tw(240, 3930, 7455, 150), 6),
        caption(QStringLiteral("Вид"), tw(240, 4320, 360, 150), 6),
        caption(QStringLiteral("и номер на документа,  по който се плаща"),
                tw(600, 4320, 5355, 150), 6),
        caption(QStringLiteral("Дата  на документа"), tw(6210, 4390, 1500, 150)),
        wrapped(caption(QStringLiteral("Период, за който се  плаща"), tw(240, 4785, 1650, 330))),
        caption(QStringLiteral("От дата (ддммгггг)"), tw(240, 5115, 1650, 150), 6),
        caption(QStringLiteral("До дата (ддммгггг)"), tw(4700, 4960, 1450, 165)),
        caption(QStringLiteral("Задължено лице - наименование на юридическото лице или трите "
                               "имена на физическото лице"),
                tw(240, 5265, 6300, 150), 6),
        caption(QStringLiteral("БУЛСТАТ на задълженото лице"), tw(240, 5715, 2475, 150)),
        caption(QStringLiteral("ЕГН на задълженото лице"), tw(3540, 5715, 1935, 150)),
        caption(QStringLiteral("ЛНЧна задълженото лице"), tw(5670, 5715, 2025, 150)),
        caption(QStringLiteral("Наредител - наименование на юридическото лице или трите "
                               "имена на физическото лице"),
                tw(240, 6160, 7185, 150)),
        caption(QStringLiteral("IBAN на наредителя"), tw(660, 6620, 3500, 150)),
        toRight(
            caption(QStringLiteral("BIC на банката на наредителя "), tw(4700, 6620, 2875, 150))),
        caption(QStringLiteral("Платежна система"), tw(240, 7120, 2595, 150)),
        caption(QStringLiteral("Такси"), tw(2970, 7120, 675, 150)),
        caption(QStringLiteral("Дата на изпълнение"), tw(3810, 7120, 1800, 150)),
        caption(QStringLiteral("Вид плащане"), tw(6420, 7120, 1005, 150)),
        caption(QStringLiteral("Счетоводител"), tw(240, 7700, 1500, 150)),
        caption(QStringLiteral("Касиер"), tw(3810, 7700, 1500, 150)),
    };
    // The two notes are temporary lists that live until the loop ends, so their captions are
    // copied out here.
    for (const auto& note : {foreignNote(1230), foreignNote(5250)}) {
        captions.insert(captions.end(), note.begin(), note.end());
    }
    // The frame can stand first because no fill reaches its line: it spans 150 to 7785 across and
    // 1200 to 8040 down, while the largest green area, the bottom row, ends at 180 + 7575 = 7755
    // and 7105 + 900 = 8005. A fill made larger than that could cover the frame.
    return {
        .objectName = QStringLiteral("frmPlnB"),
        .caption = QStringLiteral("Преводно нареждане за плащане от/към бюджета"),
        // The client area, with the window's border and caption round it.
        .widthTwips = 7935 + ui::toTwips(ui::kFramePixelsWide),
        .heightTwips = 8130 + ui::toTwips(ui::kFramePixelsHigh),
        .background = QColor(224, 224, 224),
        .shade = kShade,
        .captions = captions,
        // The green of the paper form behind the account, BIC, currency and amount boxes,
        // the title and the bottom row.
        .shapes =
            {
                {.twips = tw(150, 1200, 7635, 6840), .frame = true},
                {.twips = tw(570, 1665, 3855, 480), .fill = kGreen},
                {.twips = tw(4650, 1665, 3045, 480), .fill = kGreen},
                {.twips = tw(180, 2680, 3990, 400), .fill = kGreen},
                {.twips = tw(4200, 2640, 3495, 450), .fill = kGreen},
                {.twips = tw(600, 6605, 3945, 490), .fill = kGreen},
                {.twips = tw(4650, 6605, 3045, 490), .fill = kGreen},
                {.twips = tw(180, 7105, 7575, 900), .fill = kGreen},
            },
    };
}

// Passed by name in screenSpec and run with the form that is to get the keys. Each date key names
// its box and is given a field; the two must belong together, which the compiler cannot check.
void keys(BoxForm& form) {
    using reference::KlientRow;
    R& r = PlnBRecord;
    const auto small = [](int left, int top) { return tw(left, top, 245, 265); };
    // Uses longDateInto because pDate holds its date as text; the other single dates here go
    // through dateInto.
    form.addDateKey(QStringLiteral("cmdtDat"), small(7590, 420), QStringLiteral("pDate"),
                    {5200, 1050}, longDateInto(r.pDate));
    // Name, account, BIC and bank are taken from one row, so that a new account is not left beside
    // the BIC of another bank.
    form.addPartyKey(QStringLiteral("cmdFindP"), small(6270, 1410),
                     {partyField(r, &R::Poluchatel, &KlientRow::KlIme),
                      partyField(r, &R::IBANp, &KlientRow::IBAN),
                      partyField(r, &R::BICp, &KlientRow::BIC),
                      partyField(r, &R::Bankap, &KlientRow::BankIme)});
    form.addParagraphKey(QStringLiteral("cmdPayp"), small(7470, 2330), pickInto(r, &R::PayTypep));
    form.addDateKey(QStringLiteral("cmdDat"), small(7470, 4530), QStringLiteral("DocDate"),
                    {5150, 2400}, dateInto(r.DocDate));
    // Is given both ends of the period, so a pick here can also replace period2; cmdM2 has the end
    // alone and is best used afterwards.
    form.addDateKey(QStringLiteral("cmdM1"), small(3060, 4920), QStringLiteral("period1"),
                    {950, 2820}, monthPeriodInto(r.period1, r.period2));
    form.addDateKey(QStringLiteral("cmdM2"), small(7470, 4920), QStringLiteral("period2"),
                    {5150, 2820}, dateInto(r.period2));
    // The orderer's bank is the bank the order goes to; the orderer's BULSTAT is the
    // obligated person's.
    form.addPartyKey(
        QStringLiteral("cmdFindN"), small(7500, 6330),
        {partyField(r, &R::nareditel, &KlientRow::KlIme),
         partyField(r, &R::DoBanka, &KlientRow::BankIme),
         partyField(r, &R::Clon, &KlientRow::bgrad), partyField(r, &R::Adress, &KlientRow::bstreet),
         partyField(r, &R::IBANn, &KlientRow::IBAN), partyField(r, &R::BICn, &KlientRow::BIC),
         partyField(r, &R::Bulstat, &KlientRow::Bulstat)});
    form.addDateKey(QStringLiteral("cmdM3"), small(4950, 7290), QStringLiteral("WorkDate"),
                    {2820, 5130}, dateInto(r.WorkDate));
    // Offers the same kind of choice as cmdPayp but for the orderer's side; with the two fields
    // swapped it would still compile and fill the wrong box.
    form.addParagraphKey(QStringLiteral("cmdPayn"), small(7470, 7290), pickInto(r, &R::PayTypen));
}

EntryScreenSpec screenSpec() {
    // Box names are matched as text, so one that is not in boxTable compiles all the same. Each
    // box in replaceBoxes has a number of its own, 1 to 6, and these do not follow the order of
    // the screen. The address of the print is taken, so the object that PlnBPrint() refers to has
    // to outlive the screen.
    return {
        .form = formSpec(),
        .boxes = boxTable(),
        // The keys lie 30 twips below the paper form's place, clear of the caption of pDate.
        .commandRow = {4410, 840},
        .commandKeyTwips = 360,
        .focusAfterRead = QStringLiteral("suma"),
        .saveChoiceOffset = {3500, 1550},
        .reportsCopyOffset = {3750, 1550},
        .openingDefaults = {{QStringLiteral("valuta"), QStringLiteral("BGL")}},
        .replaceBoxes = {{QStringLiteral("pDate"), QStringLiteral("6")},
                         {QStringLiteral("Poluchatel"), QStringLiteral("3")},
                         {QStringLiteral("IBANp"), QStringLiteral("1")},
                         {QStringLiteral("BICp"), QStringLiteral("4")},
                         {QStringLiteral("Bankap"), QStringLiteral("5")},
                         {QStringLiteral("IBANn"), QStringLiteral("2")}},
        .keys = keys,
        .print = &PlnBPrint(),
    };
}

DocumentCommandSpec<R> commandSpec() {
    return {
        .title = QStringLiteral("Преводно Нареждане от/към Бюджета"),
        .newQuestion = QStringLiteral("Изчиства текущя документ?"),
        // An undated order's copy for reports carries the work date.
        .settleReportsCopy =
            [](R& copy) {
                // An undated order is one whose text is empty or holds only blanks; without the
                // trimming, "   " would pass for a date.
                if (copy.pDate.trimmed().isEmpty()) {
                    // Written in the long regional form because the field is text. The work date
                    // is read when the copy is settled, so a date changed while the screen is open
                    // counts.
                    copy.pDate = regional::longDate(core::CalendarDate).trimmed();
                }
            },
    };
}

} // namespace

// The descriptions are built anew for each window, while PlnBRecord is one for all, so a second
// window of this kind would change the same order.
frmPlnB::frmPlnB(QWidget* parent)
    : DocumentScreen(PlnBKind(), screenSpec(), commandSpec(), parent) {}

// Has to run before mnuNarBudjet can open the screen. No window exists until the stored function
// is called; each call makes a new one without a parent and hands over the bare pointer.
void RegisterPlnBWindow() {
    core::RegisterWindow(QStringLiteral("mnuNarBudjet"), {.create = [] { return new frmPlnB(); },
                                                          .offsetTwips = QPoint(1545, 1530)});
}

} // namespace tandril::documents
