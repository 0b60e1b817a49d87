/*
 * Describes the receipt order's window as data and leaves the behaviour to CashOrderScreen.
 * boxTable ties the boxes to the shared PKORecord through rules that read and write it, screenSpec
 * adds the layout and the print, and traits tells the base which number, party and cash book side
 * to use. The constructor hands both descriptions to the base, which adds the two small keys and
 * the save checks. Registration supplies the factory that makes the window.
 */
#include "cash_desk/frm_pko.h"

#include "cash_desk/pko_print.h"
#include "core/launcher_registry.h"

namespace tandril::cash_desk {

using documents::BoxSpec;
using documents::CaptionSpec;
using documents::tw;

namespace {

using R = PKODocument;

CaptionSpec caption(const QString& text, QRect twips, double points = 8.25,
                    const QString& family = QStringLiteral("Microsoft Sans Serif")) {
    return {.text = text, .twips = twips, .pointSize = points, .family = family};
}

std::vector<BoxSpec> boxTable() {
    // The rules keep a reference to the record, not a copy, so it has to outlive the window; the
    // namespace-wide PKORecord does.
    R& r = PKORecord;
    // The order counts, because the loops below pick boxes by position. The names count too:
    // CashOrderScreen looks up "pDate", "PKOno", "suma" and "slovom", for instance to reword the
    // sum while it is typed.
    std::vector<BoxSpec> boxes{
        // Named as its field is named in the transfer file.
        documents::labelled(
            QStringLiteral("Организация"),
            cashBox("FirmaPKO", documents::textRule(r, &R::Firma), tw(330, 480, 5715, 255))),
        cashBox("Bulstat", documents::textRule(r, &R::Bulstat), tw(6120, 480, 1485, 255)),
        cashBox("PKOno", orderNumberRule(r, &R::PKOno), tw(5340, 1320, 990, 240)),
        cashBox("pDate", orderDateRule(r, &R::pDate), tw(6480, 1320, 1140, 240)),
        cashBox("Vnositel", trimmedTextRule(r, &R::vnositel), tw(330, 1860, 7305, 525)),
        cashBox("Osnovanie", trimmedTextRule(r, &R::osnovanie), tw(330, 2640, 7275, 525)),
        cashBox("suma", orderAmountRule(r, &R::suma), tw(1020, 3330, 2745, 315)),
        cashBox("slovom", orderWordsRule(r, &R::suma), tw(330, 3960, 7305, 525)),
    };
    for (int i : {1, 2, 3}) {
        boxes[std::size_t(i)].align = Qt::AlignHCenter | Qt::AlignVCenter;
    }
    // The payer, the reason and the words, each 525 twips high. Line breaks typed into the first
    // two are stored as blanks by trimmedTextRule.
    for (int i : {4, 5, 7}) {
        boxes[std::size_t(i)].multiLine = true;
    }
    boxes[6].align = Qt::AlignRight | Qt::AlignVCenter;
    boxes[6].pointSize = 12;
    return boxes;
}

documents::EntryScreenSpec screenSpec() {
    const QString times = QStringLiteral("Times New Roman");
    CaptionSpec title =
        caption(QStringLiteral("ПРИХОДЕН КАСОВ ОРДЕР"), tw(420, 1200, 4700, 300), 12);
    title.bold = true;
    // The cells of the title row share their edges: 330 + 4950 = 5280 starts the number cell and
    // 5280 + 1140 = 6420 the date cell. Moving one means moving its neighbours.
    return {
        .form =
            {
                .objectName = QStringLiteral("frmPKO"),
                .caption = QStringLiteral("ПРИХОДЕН КАСОВ ОРДЕР"),
                .widthTwips = 7995,
                .heightTwips = 5070,
                .background = Qt::white,
                .shade = cashBoxGreen(),
                .captions =
                    {
                        caption(QStringLiteral("организация"), tw(2700, 745, 1500, 210), 8.25,
                                times),
                        caption(QStringLiteral("БУЛСТАТ"), tw(6480, 745, 900, 210), 8.25, times),
                        title,
                        caption(QStringLiteral("Да се приеме от:"), tw(330, 1650, 2500, 210)),
                        caption(QStringLiteral("За/срещу:"), tw(330, 2430, 2500, 210)),
                        caption(QStringLiteral("Сумата:"), tw(330, 3380, 680, 210)),
                        caption(QStringLiteral("Словом:"), tw(330, 3750, 2500, 210)),
                    },
                .shapes =
                    {
                        {.twips = tw(240, 360, 7500, 4230), .frame = true},
                        {.twips = tw(330, 1080, 4950, 495),
                         .fill = cashTitleShade(),
                         .frame = true},
                        {.twips = tw(5280, 1080, 1140, 495), .frame = true},
                        {.twips = tw(6420, 1080, 1260, 495), .frame = true},
                    },
            },
        .boxes = boxTable(),
        .commandRow = {4260, 3300},
        .print = &PKOPrint(),
    };
}

// numberName must match both the box's name and the stored column, since the next number is sought
// under it. With income true the saved sum is posted as income and the expense stays zero. Each
// small key ends where its box begins: 1100 + 220 = 1320.
CashOrderTraits<R> traits() {
    return {
        .kind = &PKOKind,
        .record = &PKORecord,
        .number = &R::PKOno,
        .numberName = QStringLiteral("PKOno"),
        .deleteTitle = QStringLiteral("ПКО"),
        .postingQuestion = QStringLiteral("Отразява прихода в касовата книга"),
        .party = [](const R& r) { return r.vnositel.trimmed(); },
        .income = true,
        .openOnToday = false,
        .numberKey = tw(5340, 1100, 990, 220),
        .dateKey = tw(6480, 1100, 1140, 220),
    };
}

} // namespace

frmPKO::frmPKO(QWidget* parent) : CashOrderScreen(traits(), screenSpec(), parent) {}

void RegisterPKOWindow() {
    // Each call of the factory makes a new window, but over the same PKORecord.
    core::RegisterWindow(
        QStringLiteral("mnuPKO"),
        {.create = [] { return new frmPKO(); }, .modal = false, .offsetTwips = {}});
}

} // namespace tandril::cash_desk
