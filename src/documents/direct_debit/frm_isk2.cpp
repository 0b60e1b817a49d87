/*
 * Builds the data from which the part-two window is drawn: formSpec supplies the fixed captions
 * and frames, and frmIsk2Spec adds the places of the entry boxes and option buttons. PartTwoSpec
 * then joins that look to IskRecord. Captions, frames and boxes share one set of twip coordinates
 * but sit in separate lists, so moving one means moving its neighbours by hand.
 */
#include "documents/direct_debit/frm_isk2.h"

#include "documents/common/gui/part_two.h"
#include "documents/direct_debit/isk_record.h"
#include "platform/gui/colors.h"

namespace tandril::documents {

namespace {

CaptionSpec label(const char* text, int left, int top, int width, double points = 6.75,
                  bool bold = false) {
    // The height follows the font size: 8.25 points gets 210 twips, the default 6.75 gets 165.
    return {.text = QString::fromUtf8(text),
            .twips = tw(left, top, width, points > 7 ? 210 : 165),
            .pointSize = points,
            .bold = bold};
}

// The frames of the two pairs of option buttons carry their captions in the form's font, on
// two lines where the buttons leave too little room for one.
CaptionSpec party(const char* text, int left) {
    // The width of 1350 stops short of the option buttons: 390 + 1350 ends at 1740 before 1860,
    // and 4260 + 1350 at 5610 before 5700.
    CaptionSpec c = label(text, left, 525, 1350, 8.25);
    c.family = QStringLiteral("Microsoft Sans Serif");
    // Two lines of 210 each, in place of the one-line height that label chose.
    c.twips.setHeight(420);
    c.wrap = true;
    return c;
}

FormSpec formSpec() {
    return {
        .objectName = QStringLiteral("frmIsk2"),
        .caption = QStringLiteral("Данни за преводи между местни и чуждестранни лица"),
        .widthTwips = 8205,
        .heightTwips = 4000,
        .background = ui::bgrColor(0x00F0B0D0),
        .shade = QColor(255, 255, 255),
        .captions =
            {
                label("Попълва се при преводи  между местни и чуждестранни лица в страната, на "
                      "стойност равна или",
                      1050, 90, 6500, 6.75, true),
                label("надвишаваща сумата по чл.2, ал.1, т.1 от Наредба No: 27 на БНБ за "
                      "статистиката на платежния баланс",
                      780, 240, 7100, 6.75, true),
                party("Данни за наредителя", 390),
                party("Данни за получателя", 4260),
                label("Държава на наредителя", 390, 1035, 3000),
                label("Държава на платеца", 4230, 1035, 3000),
                label("Адрес на наредителя", 390, 1485, 3000),
                label("Адрес на платеца", 4230, 1485, 3000),
                label("Описание на икономическата същност на превода", 420, 1935, 5000),
                label("При превод на средства във връзка с вече представени от или на "
                      "чуждестранно",
                      390, 2865, 5900, 8.25),
                label("лице финансов кредит", 390, 3030, 3000, 8.25),
                label("Номер на БНБ", 6690, 2865, 1100),
                label("Известно ми е, че за посочването на неверни данни нося отговорност по "
                      "чл. 313 от Наказателния кодекс.",
                      390, 3390, 7500),
            },
        .shapes =
            {
                {.twips = tw(240, 465, 7725, 2910), .frame = true},
                {.twips = tw(300, 495, 3765, 495), .frame = true},
                {.twips = tw(4200, 495, 3645, 495), .frame = true},
            },
    };
}

} // namespace

// The orderer's boxes on the left, the payer's on the right; a pair of option buttons above
// each side, one under the other.
CompanionSpec frmIsk2Spec() {
    PartTwoLook look{.form = formSpec(), .placeTwips = {3690, 4305}};
    // The boxes carry no names, so their order tells them apart: both countries, both addresses,
    // the description, the BNB number, with the orderer before the payer. Each begins 15 below its
    // caption: the one at 1035 is 165 high and ends at 1200, its box starts at 1215.
    look.boxes = {tw(360, 1215, 3675, 240),  tw(4200, 1215, 3645, 240), tw(360, 1665, 3675, 240),
                  tw(4200, 1665, 3645, 240), tw(360, 2115, 7485, 705),  tw(6420, 3045, 1425, 240)};
    look.ordererOptions = {1860, 525};
    look.otherOptions = {5700, 525};
    look.optionSize = {2160, 225};
    // The second button ends at 525 + 240 + 225 = 990, exactly the frame's bottom edge (495 +
    // 495), so a larger step or height would cross it.
    look.optionStep = 240;
    return PartTwoSpec(IskRecord, look);
}

} // namespace tandril::documents
