#include "documents/budget_transfer4/frm_plnb234.h"

#include "documents/budget_transfer4/plnb4_record.h"
#include "documents/common/box_rules.h"

#include <array>

namespace tandril::documents {

namespace {

using R = PlnB4Document;

const QColor kGrey(192, 192, 192);
const QColor kPale(226, 255, 226); // the amount boxes at rest

// The entry screen's window stands this far left of and above this one; the date pickers of
// this window open where they open for the entry screen.
constexpr int screenDx = 5280 - 2805;
constexpr int screenDy = 3105 - 1530;

// Where the rows of a band lie: the first row (payment type and amount), the reason, the
// explanations, and the document row (kind, number, dates), each box's own top.
struct Band {
    int first;
    int typeHeight;
    int typeKeyTop;
    int reason;
    int explain;
    int kindLeft;
    int kindTop;
    int numberTop;
    int dateTop;
    int pickerTop; // the date pickers' top, from the entry screen's
};

// The document row ends a pixel above the line under its band: its kind and number boxes and
// its date keys are a pixel shorter than the paper form's.
constexpr int kDateKeyHeight = 240;

constexpr std::array<Band, 3> bands{{
    {360, 270, 360, 825, 1230, 180, 1680, 1650, 1710, 3920},
    {2160, 300, 2160, 2625, 3030, 160, 3480, 3450, 3480, 2900},
    {3960, 270, 3930, 4425, 4830, 160, 5310, 5280, 5310, 4700},
}};

CaptionSpec caption(const QString& text, QRect twips, double points = 6.75, bool bold = false) {
    return {.text = text, .twips = twips, .pointSize = points, .bold = bold};
}

FormSpec formSpec() {
    std::vector<CaptionSpec> captions;
    std::vector<ShapeSpec> shapes;
    const int frameTops[] = {100, 1965, 3765, 5700};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Band& b = bands[i];
        shapes.push_back(
            {.twips = tw(30, frameTops[i], 7860, frameTops[i + 1] - frameTops[i]), .frame = true});
        CaptionSpec number = caption(QString::number(i + 2), tw(60, b.first, 300, 375), 12, true);
        number.family = QStringLiteral("Microsoft Sans Serif");
        number.align = Qt::AlignCenter;
        captions.push_back(number);
        const int row = b.explain + 240; // the captions of the document row
        for (CaptionSpec c : {
                 caption(QStringLiteral("Вид плащане"), tw(3510, b.first - 215, 1100, 200), 8.25),
                 caption(QStringLiteral("Сума"), tw(5100, b.first - 215, 1000, 200), 8.25),
                 caption(QStringLiteral("Основание за плащане"),
                         tw(240, b.reason - 185, 3000, 185)),
                 caption(QStringLiteral("Още пояснения"), tw(240, b.explain - 165, 3000, 150)),
                 caption(QStringLiteral("Вид"), tw(b.kindLeft, row, 300, 185), 6.75, true),
                 caption(QStringLiteral("Номер на документа"), tw(520, row, 2500, 185)),
                 caption(QStringLiteral("Дата  на документа"), tw(3510, row, 1200, 185)),
                 caption(QStringLiteral("От"), tw(4900, row + 30, 200, 155)),
                 caption(QStringLiteral("Период, за който се отнася плащането"),
                         tw(5100, row, 2340, 185)),
                 caption(QStringLiteral("До"), tw(7440, row + 30, 250, 155)),
             }) {
            captions.push_back(c);
        }
    }
    return {
        .objectName = QStringLiteral("frmPlnb234"),
        .caption = QStringLiteral("Преводно нареждане от/към бюджета - части 2, 3, 4"),
        // The client area is 7920 x 5730; these count the border and the caption too.
        .widthTwips = 7920 + 90,
        .heightTwips = 5730 + 375,
        .background = kGrey,
        .shade = kPale,
        .captions = std::move(captions),
        .shapes = std::move(shapes),
    };
}

// The nine boxes of payment k (2 to 4), in Enter order. Each is copied into the record only
// when it is left or Enter is pressed.
std::vector<BoxSpec> bandBoxes(int payment, const PaymentsWindowHooks& hooks) {
    R& r = PlnB4Record;
    const PlnB4Payment& p = PlnB4Payments()[std::size_t(payment - 1)];
    const Band& b = bands[std::size_t(payment - 2)];
    auto name = [payment](const char* member) { return PaymentBoxName(member, payment); };
    // Three bands show the same captions: a message names the payment too.
    auto label = [payment](const QString& caption) { return PaymentCaption(caption, payment); };
    std::vector<BoxSpec> boxes{
        {.name = name("PayTypep"),
         .rule = textRule(r, p.PayType),
         .twips = tw(3510, b.first, 1005, b.typeHeight),
         .maxLength = 15,
         .pointSize = 10},
        {.name = name("suma"),
         .rule = amountRule(r, p.suma, label(QStringLiteral("Сума"))),
         .twips = tw(5100, b.first, 2505, 285),
         .shaded = true,
         .align = Qt::AlignRight | Qt::AlignVCenter,
         .pointSize = 12,
         .onChange = hooks.amountTyped},
        {.name = name("osnovanie"),
         .rule = textRule(r, p.osnovanie),
         .twips = tw(240, b.reason, 7455, 240)},
        {.name = name("poiasnenia"),
         .rule = textRule(r, p.poiasnenia),
         .twips = tw(240, b.explain, 7455, 240)},
        {.name = name("VidDoc"),
         .rule = kindCodeRule(r, p.VidDoc, label(QStringLiteral("Вид на документа"))),
         .twips = tw(b.kindLeft, b.kindTop, 270, 270)},
        {.name = name("DocNum"),
         .rule = textRule(r, p.DocNum),
         .twips = tw(460, b.numberTop, 3015, 300),
         .type = BoxType::Combo,
         .items = BudgetDocumentKinds(),
         .onPick = codeOfEntryInto(r, p.VidDoc)},
        {.name = name("DocDate"),
         .rule = dateRule(r, p.DocDate),
         .label = label(QStringLiteral("Дата на документа")),
         .twips = tw(3510, b.dateTop, 1005, 240)},
        {.name = name("period1"),
         .rule = dateRule(r, p.periodFrom),
         .label = label(QStringLiteral("Период, за който се отнася плащането, от")),
         .twips = tw(4920, b.dateTop, 1095, 240)},
        {.name = name("period2"),
         .rule = dateRule(r, p.periodTo),
         .label = label(QStringLiteral("Период, за който се отнася плащането, до")),
         .twips = tw(6360, b.dateTop, 1095, 240)},
    };
    for (BoxSpec& box : boxes) {
        box.copyOnlyOnLeave = true;
    }
    return boxes;
}

void addKeys(BoxForm& window) {
    R& r = PlnB4Record;
    window.addSmallKey(QStringLiteral("cmdExit"), tw(1410, 240, 1035, 375), QStringLiteral("Изход"),
                       [&window] { window.close(); });
    for (int payment = 2; payment <= 4; ++payment) {
        const PlnB4Payment& p = PlnB4Payments()[std::size_t(payment - 1)];
        const Band& b = bands[std::size_t(payment - 2)];
        const QString digit = QString::number(payment);
        auto box = [payment](const char* member) { return PaymentBoxName(member, payment); };
        auto picker = [&b](int screenLeft) {
            return QPoint(screenLeft - screenDx, b.pickerTop - screenDy);
        };
        window.addParagraphKey(QStringLiteral("cmdPayp") + digit, tw(4590, b.typeKeyTop, 255, 280),
                               pickInto(r, p.PayType));
        window.addDateKey(QStringLiteral("cmdDat") + digit,
                          tw(4590, b.dateTop, 245, kDateKeyHeight), box("DocDate"), picker(4930),
                          dateInto(r.*(p.DocDate)));
        window.addDateKey(QStringLiteral("cmdM1") + digit, tw(6060, b.dateTop, 245, kDateKeyHeight),
                          box("period1"), picker(6420),
                          monthPeriodInto(r.*(p.periodFrom), r.*(p.periodTo)));
        window.addDateKey(QStringLiteral("cmdM2") + digit, tw(7500, b.dateTop, 245, kDateKeyHeight),
                          box("period2"), picker(7850), dateInto(r.*(p.periodTo)));
    }
}

} // namespace

QString PaymentBoxName(const char* member, int payment) {
    return QString::fromLatin1(member) + QString::number(payment);
}

CompanionSpec frmPlnb234Spec(const PaymentsWindowHooks& hooks) {
    std::vector<BoxSpec> boxes;
    for (int payment = 2; payment <= 4; ++payment) {
        for (BoxSpec& box : bandBoxes(payment, hooks)) {
            boxes.push_back(std::move(box));
        }
    }
    return {
        .form = formSpec(),
        .placeTwips = {5280, 3105},
        .boxes = std::move(boxes),
        .keys = addKeys,
        // Its end hands the total back to the record.
        .closed = hooks.closed,
    };
}

} // namespace tandril::documents
