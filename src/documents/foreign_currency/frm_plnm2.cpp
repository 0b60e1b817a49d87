/*
 * Describes part two of the transfer order as plain data: formSpec() gives the texts and lines,
 * and frmPlnm2Spec() adds the boxes and their rules. The first screen names frmPlnm2Spec as its
 * companion and opens it by a key of its own. The rules write to the same PlnMRecord that the
 * first screen edits, so nothing has to be carried over between the two windows. Boxes and
 * captions are placed separately, and their twips have to be kept in step by hand.
 */
#include "documents/foreign_currency/frm_plnm2.h"

#include "documents/common/box_rules.h"
#include "documents/foreign_currency/plnm_record.h"
#include "platform/gui/colors.h"

namespace tandril::documents {

namespace {

using R = PlnMDocument;

const QString kSans = QStringLiteral("Microsoft Sans Serif");
const QString kTimes = QStringLiteral("Times New Roman");

// The family and the size have no defaults here, as the form mixes two typefaces and two sizes;
// only bold may be left out.
CaptionSpec caption(const QString& text, QRect twips, const QString& family, double points,
                    bool bold = false) {
    return {.text = text, .twips = twips, .pointSize = points, .bold = bold, .family = family};
}

// The second number is the right end and not a width: hLine(180, 8850, 1170) is 8670 twips wide.
ShapeSpec hLine(int left, int right, int y) {
    return {.twips = tw(left, y, right - left, 15), .fill = Qt::black};
}
// Likewise takes top and bottom: vLine(4500, 390, 2460) is 2070 twips high.
ShapeSpec vLine(int x, int top, int bottom) {
    return {.twips = tw(x, top, 15, bottom - top), .fill = Qt::black};
}

// The caption of a non-resident option: two lines, as the form wraps it.
CaptionSpec nonResident(int left) {
    // Stands for the text that the second option in frmPlnm2Spec() leaves empty, so left must be
    // where that button ends: 2130 + 270 = 2400 for the orderer and 6450 + 270 = 6720 for the
    // payee. Both have the same top, 735; move one and the other has to follow.
    CaptionSpec c = caption(QStringLiteral("чуждестранно лице  Non-Resident"),
                            tw(left, 735, 1800, 400), kSans, 8.25, true);
    // Needed for the two lines: the 400 twips of height are there for the wrapped text.
    c.wrap = true;
    return c;
}

// The upright at 4500 parts the orderer on the left from the payee on the right down to 2460, and
// the one at 6390 sets off the loan number. The lowest notes end at 5010 + 210 = 5220, which
// leaves 540 of the 5760 twips below them. A line added at the foot has to fit in that rest or the
// height must grow.
FormSpec formSpec() {
    return {
        .objectName = QStringLiteral("frmPlnm2"),
        .caption = QStringLiteral("Данни за международен превод"),
        .widthTwips = 9015,
        // Tall enough for the notes at its foot, under the window's caption.
        .heightTwips = 5760,
        .background = ui::bgrColor(0x00FFFFC0),
        .shade = Qt::white,
        .captions =
            {
                caption(QStringLiteral("Попълва се при преводи между местни и чуждестранни лица "
                                       "на стойност равна или"),
                        tw(1080, 0, 6540, 195), kTimes, 8.25, true),
                caption(QStringLiteral("надвишаваща сумата по чл.2, ал.1, т.1 от Наредба No:27 "
                                       "на БНБ за статистиката на платежния баланс"),
                        tw(420, 180, 8100, 195), kTimes, 8.25, true),
                caption(QStringLiteral("Данни за наредителя"), tw(330, 570, 1650, 195), kSans,
                        8.25),
                caption(QStringLiteral("Ordering Customer"), tw(330, 780, 1500, 195), kSans, 8.25),
                caption(QStringLiteral("Данни за получателя"), tw(4680, 570, 1620, 195), kSans,
                        8.25),
                caption(QStringLiteral("Ordering Customer"), tw(4680, 780, 1500, 195), kSans, 8.25),
                nonResident(2400),
                nonResident(6720),
                caption(QStringLiteral("Държава на наредителя"), tw(330, 1200, 1395, 180), kTimes,
                        6.75),
                caption(QStringLiteral("Ordering Customer Country"), tw(330, 1380, 2030, 195),
                        kSans, 8.25),
                caption(QStringLiteral("Код на държавата*"), tw(330, 1560, 1530, 195), kSans, 8.25),
                caption(QStringLiteral("Държава на получателя"), tw(4650, 1200, 1410, 180), kTimes,
                        6.75),
                caption(QStringLiteral("Beneficiary Country"), tw(4650, 1380, 1760, 195), kSans,
                        8.25),
                caption(QStringLiteral("Код на държавата*"), tw(4650, 1560, 1530, 195), kSans,
                        8.25),
                caption(QStringLiteral("Адрес на наредителя"), tw(330, 1800, 1245, 180), kTimes,
                        6.75),
                caption(QStringLiteral("Ordering Customer Addres"), tw(330, 1980, 2400, 195), kSans,
                        8.25),
                caption(QStringLiteral("Адрес на получателя"), tw(4650, 1800, 1260, 180), kTimes,
                        6.75),
                caption(QStringLiteral("Beneficiary Address"), tw(4650, 1980, 2400, 195), kSans,
                        8.25),
                caption(QStringLiteral("Описание на икономическата същност на превода / "
                                       "Description of the real bisiness transaction"),
                        tw(360, 2475, 5520, 180), kTimes, 6.75),
                caption(QStringLiteral("Код на операцията*"), tw(6240, 3420, 1185, 180), kTimes,
                        6.75),
                caption(QStringLiteral("При превод на средства във връзка с вече представени от "
                                       "или на чуждестранно"),
                        tw(360, 3780, 5700, 210), kTimes, 8.25),
                caption(QStringLiteral("лице финансови кредити / Registration No of the "
                                       "Finansial Loans"),
                        tw(360, 3960, 4590, 210), kTimes, 8.25),
                caption(QStringLiteral("Номер на регистрация в БНБ"), tw(6660, 3750, 1710, 180),
                        kTimes, 6.75),
                caption(QStringLiteral("Известно ми е, че за посочването на неверни данни нося "
                                       "отговорност по чл. 313 от Наказателния кодекс."),
                        tw(270, 4350, 6750, 180), kSans, 6.75),
                caption(QStringLiteral("I am aware of the liability under Art.313 of the Penal "
                                       "Code for disclosure of misleading data and facts."),
                        tw(270, 4530, 6135, 180), kSans, 6.75),
                caption(QStringLiteral("Забележка:"), tw(240, 4830, 915, 195), kTimes, 8.25, true),
                caption(QStringLiteral("Полетата, означени с (*) се попълват от служител на "
                                       "банката."),
                        tw(1290, 4830, 4455, 210), kTimes, 8.25),
                caption(QStringLiteral("Note:"), tw(240, 5010, 420, 195), kTimes, 8.25, true),
                caption(QStringLiteral("The fields marked with (*) have ro be completed by the "
                                       "Bank Officer."),
                        tw(1290, 5010, 4845, 210), kTimes, 8.25),
            },
        .shapes =
            {
                {.twips = tw(180, 420, 8685, 3870), .frame = true},
                hLine(180, 8850, 1170),
                hLine(180, 8850, 1800),
                hLine(180, 8850, 2460),
                hLine(180, 8850, 3750),
                vLine(4500, 390, 2460),
                vLine(6390, 3750, 4260),
            },
    };
}

} // namespace

// Returns a new description at each call, but its rules all refer to the one record. Since they
// write there directly, closing the window has nothing to hand back.
CompanionSpec frmPlnm2Spec() {
    // The rules go on using this after the return, so it must be the shared record and not a copy.
    R& r = PlnMRecord;
    // Whether a party is a resident (0) or not (-1); a click writes the field at once. Enter
    // passes them by.
    auto person = [&r](const QString& names, int left, std::int16_t R::*field) {
        // The values stand in the order of the options: the first button is 0, the second -1.
        // Swapping the options without the values would turn residents into non-residents. The
        // buttons take their names from the group, so Checkn gives Checkn1 and Checkn2.
        return BoxSpec{
            .name = names,
            .rule = optionRule(r, field, {0, -1}),
            .type = BoxType::Options,
            // The non-resident's caption takes two lines beside its button (see formSpec).
            .options = {{names + QStringLiteral("1"), QStringLiteral("местно лице / Resident"),
                         tw(left, 510, 2175, 225)},
                        {names + QStringLiteral("2"), {}, tw(left, 735, 270, 225)}},
            .enterStop = false,
        };
    };
    // Serves the countries and the addresses, whose fields are 35 long; the member pointer admits
    // no other length. Blanks at the ends are not kept, unlike the lines of the first screen that
    // are stored as typed.
    const auto trimmed = [&r](const char* name, FixedText<35> R::*member, QRect twips) {
        return BoxSpec{.name = QString::fromLatin1(name),
                       .rule = textRule(r, member, Stored::Trimmed),
                       .twips = twips};
    };
    // The boxes keep clear of the lines drawn by formSpec(): adressN ends at 300 + 4125 = 4425,
    // before the upright at 4500, and adressP starts after it at 4590. The description ends at
    // 2640 + 705 = 3345, above the operation code at 3420. The loan number starts at 6660, right
    // of its upright at 6390. The rule of Text1 gives an empty text each time, so the box has
    // nothing to show.
    return {
        .form = formSpec(),
        .placeTwips = {2900, 4200},
        .boxes =
            {
                // Clear of the end of "Ordering Customer Country" before it.
                trimmed("countryN", &R::countryN, tw(2490, 1380, 855, 330)),
                trimmed("countryP", &R::countryP, tw(6420, 1380, 855, 330)),
                trimmed("adressN", &R::adressN, tw(300, 2190, 4125, 240)),
                trimmed("adressP", &R::adressP, tw(4590, 2190, 4125, 240)),
                // A line break pasted into the description is a blank in the record.
                {.name = QStringLiteral("note"),
                 .rule = textRule(r, &R::Note, Stored::OneLine),
                 .twips = tw(300, 2640, 8415, 705),
                 .multiLine = true},
                // The bank officer's operation code: no field stores it and the paper leaves
                // its cells to the bank, so the box takes no typing (a click puts the keys
                // there, and they go nowhere else).
                {.name = QStringLiteral("Text1"),
                 .rule = computedRule([] { return QString(); }),
                 .twips = tw(7500, 3420, 855, 300),
                 .type = BoxType::Computed,
                 .enterStop = false,
                 .takesFocus = true},
                {.name = QStringLiteral("BNBno"),
                 .rule = textRule(r, &R::BNBno, Stored::Trimmed),
                 .twips = tw(6660, 3960, 1725, 240)},
                person(QStringLiteral("Checkn"), 2130, &R::narMode),
                person(QStringLiteral("Checkp"), 6450, &R::polMode),
            },
    };
}

} // namespace tandril::documents
