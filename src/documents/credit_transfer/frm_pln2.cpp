/*
 * Describes the part-two window of the credit-transfer order as data and leaves its running to the
 * shared part-two code. formSpec places the captions and the frame; frmPln2Spec adds the boxes and
 * the option groups and ties the whole to PlnRecord through PartTwoSpec. Captions and boxes are
 * set in separate functions but stand on one grid in twips, so moving a row means changing both.
 */
#include "documents/credit_transfer/frm_pln2.h"

#include "documents/common/gui/part_two.h"
#include "documents/credit_transfer/pln_record.h"

namespace tandril::documents {

namespace {

const QColor kLightBlue(136, 238, 255);

CaptionSpec caption(const QString& text, QRect twips, double points = 8.25, bool bold = false) {
    return {.text = text,
            .twips = twips,
            .pointSize = points,
            .bold = bold,
            .family = QStringLiteral("Microsoft Sans Serif")};
}

// Takes the caption by value, so the caller's own is left as it was. It serves the two side
// headings, which get a place only 1500 twips wide but 420 high and carry no line break of their
// own.
CaptionSpec wrapped(CaptionSpec c) {
    c.wrap = true;
    return c;
}

FormSpec formSpec() {
    // caption() fills in Microsoft Sans Serif, so the serif face has to be set after the call. The
    // text brings its own line break and is therefore not passed through wrapped().
    CaptionSpec heading = caption(
        QStringLiteral("Попълва се при преводи към чужбина и между местни и чуждестранни лица в "
                       "страната, на стойност равна или\nнадвишаваща сумата по чл.2, ал.1, т.1 "
                       "от Наредба No: 27 на БНБ за статистиката на платежния баланс"),
        tw(60, 30, 8000, 380), 6.75, true);
    heading.family = QStringLiteral("Times New Roman");
    return {
        .objectName = QStringLiteral("frmPln2"),
        .caption = QStringLiteral("Данни за преводи между местни и чуждестранни лица"),
        .widthTwips = 8175,
        // Tall enough for the last line under the frame in the fonts used here.
        .heightTwips = 3930,
        .background = kLightBlue,
        .shade = QColor(255, 255, 255),
        .captions =
            {
                heading,
                wrapped(caption(QStringLiteral("Данни за наредителя"), tw(60, 480, 1500, 420), 8.25,
                                true)),
                wrapped(caption(QStringLiteral("Данни за получателя"), tw(4080, 480, 1500, 420),
                                8.25, true)),
                caption(QStringLiteral("Държава на наредителя"), tw(60, 960, 3900, 200)),
                caption(QStringLiteral("Държава на получателя"), tw(4080, 960, 3900, 200)),
                caption(QStringLiteral("Адрес на наредителя"), tw(60, 1470, 3900, 200)),
                caption(QStringLiteral("Адрес на получателя"), tw(4080, 1470, 3900, 200)),
                caption(QStringLiteral("Описание на икономическата същност на превода"),
                        tw(60, 1980, 7900, 200)),
                caption(QStringLiteral("При превод на средства във връзка с вече представени "
                                       "от или на чуждестранно\nлице финансов кредит"),
                        tw(60, 2860, 5200, 380), 6.75),
                caption(QStringLiteral("Номер на БНБ"), tw(5300, 2780, 2700, 200)),
                caption(QStringLiteral("Известно ми е, че за посочването на неверни данни нося "
                                       "отговорност по чл. 313 от Наказателния кодекс."),
                        tw(60, 3300, 8000, 190), 6.75),
            },
        .shapes = {{.twips = tw(30, 450, 8060, 3050), .frame = true}},
    };
}

} // namespace

CompanionSpec frmPln2Spec() {
    // A box starts where its caption ends: the country captions lie at 960 and are 200 high, hence
    // 1160.
    const QRect country(60, 1160, 3900, 285);
    // 510 is the distance between the caption rows, 960 to 1470, so the address boxes begin at
    // 1160 + 510 = 1670.
    const QRect address = country.translated(0, 510);
    // Shift from the orderer's column to the payee's: 60 + 4020 = 4080, the left edge of the
    // payee's captions. The option groups keep the same distance, 1600 + 4020 = 5620.
    const int otherSide = 4020;
    // The boxes carry no names here, so their order matters: both countries, both addresses, the
    // note, the bank's number, with the orderer before the payee. The option step equals the
    // option height, so a second option starts at 480 + 220 = 700, right under the first.
    return PartTwoSpec(PlnRecord, {.form = formSpec(),
                                   .placeTwips = {2955, 4245},
                                   .boxes = {country, country.translated(otherSide, 0), address,
                                             address.translated(otherSide, 0),
                                             tw(60, 2180, 7980, 580), tw(5300, 2980, 2700, 285)},
                                   .ordererOptions = {1600, 480},
                                   .otherOptions = {5620, 480},
                                   .optionSize = {2300, 220},
                                   .optionStep = 220});
}

} // namespace tandril::documents
