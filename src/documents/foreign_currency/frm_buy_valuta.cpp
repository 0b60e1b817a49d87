/*
 * Builds the entry window for a currency buy or sell order and binds its boxes straight to the
 * global BuyValutaRecord. The base DocumentScreen receives one flat box table: the header's boxes,
 * then the buy page's, then the sell page's. The constructor then moves each page's boxes into a
 * frame of its own. BuyPageFlag says which frame is shown, and applyPage brings the window in line
 * with it after a record is shown, a box is brought into view or the page key is clicked. Finding
 * a page's box from its index rests on that table order and on both pages having equally many
 * boxes.
 */
#include "documents/foreign_currency/frm_buy_valuta.h"

#include "core/amount_in_words.h"
#include "core/launcher_registry.h"
#include "core/text_services.h"
#include "documents/common/box_rules.h"
#include "documents/foreign_currency/buy_print.h"
#include "documents/foreign_currency/buy_print_layout.h"
#include "documents/foreign_currency/gui/bank_emblem.h"
#include "platform/gui/colors.h"
#include "platform/gui/units.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace tandril::documents {

// Holds kBuyPage or kSellPage and is multiplied into box indices, so no other value may be stored.
// It lives outside the window and the constructor does not reset it: a window opened again starts
// on the page last shown.
std::int16_t BuyPageFlag = kBuyPage;

namespace {

using R = BuyValutaDocument;

const QString kSans = QStringLiteral("Microsoft Sans Serif");
const QString kTimes = QStringLiteral("Times New Roman");
const QString kCaption =
    QStringLiteral("Нареждане за покупка / продажба на валута  BUY / SELL ORDER");
// The boxes of the header, before the pages' boxes in the box table.
constexpr int kHeaderBoxes = 5;
// Where the pages lie on the window, and the outline inside a page.
const QRect kPageTwips = tw(150, 2400, 7995, 4515);

// The page's name, as the band over it shows it.
QString pageName(int page) {
    // Any value other than kSellPage reads as the buy page.
    return page == kSellPage ? QStringLiteral("ПРОДАЖБА / SELL") : QStringLiteral("ПОКУПКА / BUY");
}

// The rules of a page's boxes: each is bound to its page's element of the field.
template <int N> BoxRule pageText(FixedText<N>& field, Shown shown) {
    // Both functions keep a reference to the field, so the field must outlive the rule. That holds
    // here because the callers pass elements of the global BuyValutaRecord. The field's width N
    // goes into the rule too, taken from the type so that the two cannot drift apart.
    return {[&field](const QString& text) { field = text; },
            [&field, shown] { return shownText(field.stored(), field.isAssigned(), shown); }, N};
}
BoxRule pageCheck(std::int16_t& flag) {
    // A tick travels as text: empty is unticked and any other text is ticked, so even "0" would
    // store 1. Back from the record, a nonzero flag gives "1" and zero gives an empty text.
    return {[&flag](const QString& text) { flag = text.isEmpty() ? 0 : 1; },
            [&flag] { return flag != 0 ? QStringLiteral("1") : QString(); }};
}
BoxRule pageDate(QDate& date) {
    // The field receives a QDate from the typed-date rule, never the raw text, and is shown
    // through core::FormatDate, the same format the opening dates use.
    return keeping(typedDateRule([&date](const QDate& typed) { date = typed; },
                                 [&date] { return core::FormatDate(date); }),
                   date);
}

// The amount in words names the currency of the amount (Valuta2), as the form prints it
// beside the amount.
QString wordsOf(const R& r, int page) {
    // Amount and currency are taken from the same page. The currency is trimmed first, so that
    // padding typed around it does not get into the words.
    return BoxAmountWords(r.suma[std::size_t(page)], r.Valuta2[std::size_t(page)].trimmed());
}

// The stored words follow the amount and its currency whenever either reaches the record.
BoxRule withWords(BoxRule rule, int page) {
    R& r = BuyValutaRecord;
    // The old toRecord is moved into the lambda before the new one replaces it; calling
    // rule.toRecord from inside would call itself. The order inside matters: `to` must store the
    // text first, because wordsOf reads the amount and currency back from the record. An edit of
    // "suma(1)" thus rewrites slovom[1] and leaves slovom[0] alone.
    rule.toRecord = [to = std::move(rule.toRecord), &r, page](const QString& text) {
        to(text);
        r.slovom[std::size_t(page)] = wordsOf(r, page);
    };
    return rule;
}

// The number of boxes listed here must equal kHeaderBoxes. A sixth box without that change would
// shift every page index by one, and the constructor would move the wrong boxes into the frames.
std::vector<BoxSpec> headerBoxes() {
    R& r = BuyValutaRecord;
    return {
        {.name = QStringLiteral("Centre"),
         .rule = textRule(r, &R::Centre),
         .label = QStringLiteral("Финансов център"),
         .twips = tw(1680, 510, 2685, 240)},
        {.name = QStringLiteral("Address"),
         .rule = textRule(r, &R::Address),
         .label = QStringLiteral("Адрес"),
         .twips = tw(870, 930, 3495, 240)},
        {.name = QStringLiteral("Titul"),
         .rule = textRule(r, &R::Titul),
         .label = QStringLiteral("Име на титуляра / Account Holder"),
         .twips = tw(4500, 75, 3645, 240)},
        {.name = QStringLiteral("IDnomer"),
         .rule = textRule(r, &R::IDnomer),
         .label = QStringLiteral("ЕГН / ЛНЧ / БУЛСТАТ"),
         .twips = tw(4500, 555, 3645, 240)},
        // The registration number reaches the record only when it is left.
        {.name = QStringLiteral("RegNo"),
         .rule = textRule(r, &R::RegNo),
         .label = QStringLiteral("Регистрационен номер / Regl No"),
         .twips = tw(4500, 990, 3645, 240),
         .copyOnlyOnLeave = true},
    };
}

// A page's boxes, placed in the page's frame.
std::vector<BoxSpec> pageBoxes(int page) {
    // The positions below count from the corner of the page's frame, not of the window, so they
    // are right only once the constructor has moved the boxes there. The list must have the same
    // fields in the same order for both pages, since switchPage finds a field's twin by its offset
    // in it.
    R& r = BuyValutaRecord;
    const auto p = std::size_t(page);
    // Adds the page's index to each name, which also ties "slovom(1)" to "suma(1)" and not to the
    // buy page's amount.
    const auto name = [page](const char* n) { return PageControl(QString::fromLatin1(n), page); };
    return {
        {.name = name("Valuta"),
         .rule = pageText(r.Valuta[p], Shown::TrimmedRight),
         .label = QStringLiteral("вид валута (%1)").arg(pageName(page)),
         .twips = tw(270, 570, 2355, 240),
         .pointSize = 9},
        {.name = name("IBAN1"),
         .rule = pageText(r.IBAN1[p], Shown::Trimmed),
         .label = QStringLiteral("IBAN за задължаване (%1)").arg(pageName(page)),
         .twips = tw(3630, 540, 4245, 270),
         .onLeave = AccountLeft,
         .pointSize = 12},
        {.name = name("suma"),
         .rule = withWords(
             amountRule(r.suma[p],
                        QStringLiteral("да бъде закупена сумата (%1)").arg(pageName(page))),
             page),
         .twips = tw(2160, 1050, 2355, 300),
         .pointSize = 12},
        {.name = name("Valuta2"),
         .rule = withWords(pageText(r.Valuta2[p], Shown::TrimmedRight), page),
         .label = QStringLiteral("Вид валута / Currency (%1)").arg(pageName(page)),
         .twips = tw(6360, 1080, 1515, 270),
         .pointSize = 9},
        {.name = name("slovom"),
         .rule = computedRule([&r, page] { return wordsOf(r, page); }),
         .twips = tw(120, 1380, 7755, 405),
         .multiLine = true,
         .type = BoxType::Computed,
         .wordsOf = name("suma")},
        {.name = name("kurs"),
         .rule = pageText(r.kurs[p], Shown::TrimmedRight),
         .label = QStringLiteral("по курс на Тарвен банка АД (%1)").arg(pageName(page)),
         .twips = tw(2610, 1980, 5265, 240)},
        {.name = name("VidValuta"),
         .rule = pageText(r.VidValuta[p], Shown::TrimmedRight),
         .label = QStringLiteral("Равностойността в (%1)").arg(pageName(page)),
         .twips = tw(1650, 2480, 2505, 240)},
        {.name = name("Check1"),
         .rule = pageCheck(r.Check1[p]),
         .twips = tw(150, 2860, 285, 285),
         .type = BoxType::Check,
         .enterStop = false},
        {.name = name("Check2"),
         .rule = pageCheck(r.Check2[p]),
         .twips = tw(150, 3270, 255, 255),
         .type = BoxType::Check,
         .enterStop = false},
        {.name = name("IBAN2"),
         .rule = pageText(r.IBAN2[p], Shown::Trimmed),
         .label = QStringLiteral("да бъде заверена сметка IBAN (%1)").arg(pageName(page)),
         .twips = tw(3660, 3150, 4215, 270),
         .onLeave = AccountLeft,
         .pointSize = 12},
        {.name = name("Mesto"),
         .rule = pageText(r.Mesto[p], Shown::TrimmedRight),
         .label =
             QStringLiteral("Място на подаване / Place of Presentation (%1)").arg(pageName(page)),
         .twips = tw(120, 3870, 3795, 270)},
        {.name = name("workDate"),
         .rule = pageDate(r.workDate[p]),
         // Both pages have a box so captioned: a message names the page too.
         .label = QStringLiteral("Дата /Date (%1)").arg(pageName(page)),
         .twips = tw(2490, 4200, 1155, 240),
         .align = Qt::AlignHCenter | Qt::AlignVCenter},
    };
}

// The order here is what the index arithmetic counts on: a field stands at kHeaderBoxes + page *
// pageBoxCount() + its offset. With 5 header boxes and 12 on a page, the buy page takes 5 to 16
// and the sell page 17 to 28; "suma(1)", at offset 2, is 5 + 12 + 2 = 19.
std::vector<BoxSpec> boxTable() {
    std::vector<BoxSpec> boxes = headerBoxes();
    for (int page : {kBuyPage, kSellPage}) {
        auto more = pageBoxes(page);
        // The specs carry strings and function objects, so they are moved out of `more`, which is
        // not used again.
        boxes.insert(boxes.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
    }
    return boxes;
}

// Counted from the real list, so a field added to pageBoxes needs no constant changed. The list is
// built once for this, on the first call; the buy page's count serves both pages because pageBoxes
// leaves no field out for either.
int pageBoxCount() {
    static const int count = int(pageBoxes(kBuyPage).size());
    return count;
}

// The form's captions were measured in a narrower sans serif than the one that stands in for
// it here: 7.5 points take the room 8.25 took.
constexpr double kCaptionPoints = 7.5;

// `bold` is the last parameter, so a bold caption has to spell out its size and family even when
// the family is the default.
CaptionSpec caption(const QString& text, QRect twips, double points = kCaptionPoints,
                    const QString& family = kSans, bool bold = false) {
    return {.text = text, .twips = twips, .pointSize = points, .bold = bold, .family = family};
}

// A rule is a filled box 15 twips high, which is one pixel at 96 dots per inch. Its ends are given
// as left and right edges: 1620 to 4380 makes a width of 2760.
ShapeSpec hLine(int left, int right, int y) {
    return {.twips = tw(left, y, right - left, 15), .fill = Qt::black};
}

// Only the header's captions and rules belong here. What is drawn within a page goes into
// pageCaptions and PageFrame instead, so that it disappears together with the hidden page.
FormSpec formSpec() {
    return {
        .objectName = QStringLiteral("frmBuyValuta"),
        .caption = kCaption,
        .widthTwips = 8295,
        // The designed height leaves the foot of a page under the window's edge: the window
        // is as tall as its pages need.
        .heightTwips = 7380,
        .background = ui::bgrColor(0x00E0E0E0),
        .shade = Qt::white,
        .captions =
            {
                caption(QStringLiteral("До ТАРВЕН БАНКА АД"), tw(1140, 0, 2775, 240), 9.75, kSans,
                        true),
                caption(QStringLiteral("To TARVEN BANK PLC"), tw(1140, 210, 2685, 240), 9.75, kSans,
                        true),
                caption(QStringLiteral("Финансов зентър"), tw(165, 450, 1515, 195)),
                caption(QStringLiteral("Finansial Centre"), tw(180, 630, 1500, 195)),
                caption(QStringLiteral("Адрес"), tw(210, 870, 640, 195)),
                caption(QStringLiteral("Address"), tw(210, 1050, 640, 195)),
                caption(QStringLiteral("Име на титуляра / Account Holder"),
                        tw(5130, 345, 3000, 195), 8.25, kTimes),
                caption(QStringLiteral("ЕГН / ЛНЧ / БУЛСТАТ  Personal No / BULSTAT"),
                        tw(4890, 810, 3250, 180), 6.75, kTimes),
                caption(QStringLiteral("Регистрационен номер / Regl No"), tw(5340, 1245, 2800, 180),
                        6.75, kTimes),
            },
        .shapes =
            {
                hLine(1620, 4380, 750),
                hLine(840, 4380, 1170),
                hLine(4470, 8160, 330),
                hLine(4470, 8160, 795),
                hLine(4470, 8160, 1230),
            },
    };
}

// The captions of a page, in the page's frame; the cash-desk line reads by the page.
std::vector<CaptionSpec> pageCaptions(int page) {
    // Just the two cash-desk captions depend on this; the other texts and all positions are the
    // same on both pages.
    const bool buy = page == kBuyPage;
    return {
        caption(QStringLiteral("Моля, чрез задължаване на сметка в"), tw(90, 180, 4000, 195)),
        caption(QStringLiteral("Please debit Account in"), tw(90, 360, 3000, 195)),
        caption(QStringLiteral("вид валута / Currency"), tw(750, 810, 1800, 195), 8.25, kTimes),
        caption(QStringLiteral("No."), tw(3210, 540, 420, 240), 9.75, kSans, true),
        caption(QStringLiteral("IBAN"), tw(5370, 810, 600, 200), 8.25, kTimes),
        caption(QStringLiteral("да бъде закупена сумата"), tw(120, 1005, 2600, 195)),
        caption(QStringLiteral("for buyng folowing amount"), tw(120, 1185, 2600, 195)),
        caption(QStringLiteral("Вид валута / Currency"), tw(4590, 1170, 2200, 195)),
        caption(QStringLiteral("словом / Account in words"), tw(3060, 1785, 2200, 195), 8.25,
                kTimes),
        caption(QStringLiteral("по курс на Тарвен банка АД"), tw(120, 1980, 2450, 195)),
        caption(QStringLiteral("at Tarven Bank PLC`s rate"), tw(120, 2160, 2450, 195)),
        caption(QStringLiteral("Равностойността в"), tw(120, 2430, 1500, 195)),
        caption(QStringLiteral("The equivalent in"), tw(90, 2580, 1530, 195)),
        caption(QStringLiteral("вид валута / Currency"), tw(2430, 2720, 1800, 195), 8.25, kTimes),
        caption(QStringLiteral(", моля /shall be"), tw(4200, 2520, 1500, 195)),
        caption(buy ? QStringLiteral("да бъде изплатена на каса")
                    : QStringLiteral("да бъде изкупена на каса"),
                tw(510, 2850, 2500, 195)),
        caption(buy ? QStringLiteral("cased") : QStringLiteral("selling"),
                tw(510, 3030, 2500, 195)),
        caption(QStringLiteral("да бъде заверена сметка"), tw(510, 3240, 2500, 195)),
        caption(QStringLiteral("used to credit Account"), tw(510, 3420, 2500, 195)),
        caption(QStringLiteral("No."), tw(3240, 3180, 420, 240), 9.75, kSans, true),
        caption(QStringLiteral("IBAN"), tw(5580, 3420, 600, 200), 8.25, kTimes),
        caption(QStringLiteral("Място на подаване / Place of Presentation"),
                tw(120, 3660, 3850, 195)),
        caption(QStringLiteral("Дата /Date"), tw(1590, 4230, 880, 195)),
        caption(QStringLiteral("Подписи на лицата, имащи право да се разпореждат "),
                tw(4260, 3690, 3735, 180), 6),
        caption(QStringLiteral("със средствата по сметката / Signatures of then persons"),
                tw(4260, 3870, 3735, 180), 6),
        caption(QStringLiteral("autorised to dispose of the funds at the account"),
                tw(4260, 4050, 3735, 180), 6),
    };
}

// A page's frame: transparent, with the outline and the rules of the page.
class PageFrame final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and
        // height, so both are cut by one to keep the right and bottom edges within the given area.
        p.drawRect(ui::twipsRect(0, 105, 7995, 4380).adjusted(0, 0, -1, -1));
        // The two lines divide the foot of the page: place and date to the left of 4020, the
        // signatures to the right.
        p.drawLine(ui::twips(0, 3630), ui::twips(7980, 3630));
        p.drawLine(ui::twips(4020, 3630), ui::twips(4020, 4470));
    }
};

QLabel* bandLabel(QWidget* parent, const QString& text, const QRect& twips, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(align);
    label->setGeometry(ui::twipsRect(twips));
    label->setFrameShape(QFrame::Box);
    // Without this a child label lets its parent show through, and the colour given by setBack
    // would not be seen.
    label->setAutoFillBackground(true);
    return label;
}

// Changes the Window role alone in a copy of the widget's palette, so the text colour stays. It
// shows only on a widget that fills its own background, as those from bandLabel do.
void setBack(QWidget* w, const QColor& colour) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour);
    w->setPalette(palette);
}

EntryScreenSpec screenSpec() {
    R& r = BuyValutaRecord;
    // Opening dates the pages with today, where the order has no date of its own.
    const QString today = core::FormatDate(QDate::currentDate());
    // `today` is worked out once, when the window is made, so a window left open past midnight
    // keeps offering the day it was opened.
    return {
        .form = formSpec(),
        .boxes = boxTable(),
        // The keys stand in the title band's second line, beside its English words, so that
        // they leave the heading whole.
        .commandRow = {4920, 1665},
        // The last key ends inside the form's right line.
        .commandKeyTwips = 345,
        .openingDefaults = {{PageControl(QStringLiteral("workDate"), kBuyPage), today},
                            {PageControl(QStringLiteral("workDate"), kSellPage), today}},
        .keys =
            [&r](BoxForm& form) {
                // This function may run after screenSpec has returned. Its captured `r` stays
                // valid because it refers to the global record, not to a local.
                addBankEmblem(form, tw(360, 0, 450, 450));
                for (int page : {kBuyPage, kSellPage}) {
                    // Like the boxes, the key is placed in page coordinates: the date box ends at
                    // 2490 + 1155 = 3645 and the key starts at 3690. The constructor finds it
                    // again by this same name to move it into the frame.
                    form.addDateKey(PageControl(QStringLiteral("cmdM"), page),
                                    tw(3690, 4200, 245, 255),
                                    PageControl(QStringLiteral("workDate"), page), {1400, 4910},
                                    dateInto(r.workDate[std::size_t(page)]));
                }
            },
        .print = &BuyValutaPrint(),
    };
}

DocumentCommandSpec<R> commandSpec() {
    return {
        .title = QStringLiteral("Преводно нареждане за кредитен превод"),
        // No box fills the bank's texts: the order keeps the ones a read brought.
        .keepOnNew =
            [](R& fresh, const R& current) {
                // Each bank name is a pair of page elements, and the assignment carries over both,
                // although only the buy page's is stored in the table.
                fresh.DoBanka = current.DoBanka;
                fresh.BankName = current.BankName;
                fresh.BankNameL = current.BankNameL;
            },
        .noReportsMessage =
            QStringLiteral("Нарежданията за покупка / продажба на валута нямат база за справки."),
    };
}

} // namespace

// The base class makes the boxes and keys from the three specs first; the body then adds the
// bands, the page frames and the page key. The closing showRecord must stay last, since applyPage
// uses both frames, the page label and the page key.
frmBuyValuta::frmBuyValuta(QWidget* parent)
    : DocumentScreen(BuyValutaKind(), screenSpec(), commandSpec(), parent) {
    auto* title = bandLabel(this, QStringLiteral(" НАРЕЖДАНЕ ЗА ПОКУПКА / ПРОДАЖБА НА ВАЛУТА"),
                            tw(150, 1410, 7995, 645), Qt::AlignLeft | Qt::AlignTop);
    title->setObjectName(QStringLiteral("Label24"));
    setBack(title, ui::bgrColor(0x00C0C0C0));
    // The command keys stand in front of the band.
    title->lower();
    // Made after the title band was lowered, so this second line of the heading lies in front of
    // the band.
    auto* order = new QLabel(QStringLiteral("BUY / SELL ORDER"), this);
    order->setFont(title->font());
    order->setGeometry(ui::twipsRect(1650, 1725, 1900, 225));
    for (int page : {kBuyPage, kSellPage}) {
        auto* frame = new PageFrame(this);
        frame->setObjectName(PageControl(QStringLiteral("Pokupka"), page));
        frame->setGeometry(ui::twipsRect(kPageTwips));
        for (const CaptionSpec& c : pageCaptions(page)) {
            QWidget* label = makeCaption(c);
            // The frame takes ownership here. Changing a widget's parent hides it in Qt, so the
            // show() after it is needed, as it is for the boxes and the date key below.
            label->setParent(frame);
            label->show();
        }
        // The page's boxes and its date key move into its frame, keeping their places.
        const int first = kHeaderBoxes + page * pageBoxCount();
        // For the buy page this runs over 5 to 16, for the sell page over 17 to 28.
        for (int i = first; i < first + pageBoxCount(); ++i) {
            box(i)->setParent(frame);
            box(i)->show();
        }
        QToolButton* dateKey = key(PageControl(QStringLiteral("cmdM"), page));
        dateKey->setParent(frame);
        dateKey->show();
        m_pages[std::size_t(page)] = frame;
    }
    m_pageLabel = bandLabel(this, {}, tw(150, 2100, 7995, 285), Qt::AlignCenter);
    m_pageLabel->setObjectName(QStringLiteral("Label26"));
    m_pageKey = new QPushButton(this);
    m_pageKey->setObjectName(QStringLiteral("cmdBUY"));
    m_pageKey->setGeometry(ui::twipsRect(6720, 2550, 1305, 315));
    QFont keyFont = font();
    keyFont.setPointSizeF(9);
    m_pageKey->setFont(keyFont);
    // A click must not take the focus from the box being edited: switchPage looks at the focused
    // widget to decide whether the other page's box should get the focus.
    m_pageKey->setFocusPolicy(Qt::NoFocus);
    // The key lies over the top of the page frames, which start at 2400, so it has to stay in
    // front of them.
    m_pageKey->raise();
    connect(m_pageKey, &QPushButton::clicked, this, [this] { switchPage(); });
    showRecord();
}

// Needs everything the constructor makes, and changes neither the record nor CurrentField. Callers
// set BuyPageFlag first.
void frmBuyValuta::applyPage() {
    const bool sell = BuyPageFlag == kSellPage;
    // The key names the page it leads to, while the band's label names the page now shown.
    m_pageKey->setText(sell ? QStringLiteral("Покупка") : QStringLiteral("Продажба"));
    m_pageLabel->setText(pageName(BuyPageFlag));
    setBack(m_pageLabel, ui::bgrColor(sell ? 0x00FFFF80 : 0x00B0B0B0));
    // The page shown first, so that a box losing its page has somewhere to hand the focus.
    m_pages[sell ? 1 : 0]->show();
    m_pages[sell ? 0 : 1]->hide();
}

void frmBuyValuta::showRecord() {
    // The key is made after the frames and the page label, so once it exists applyPage has all it
    // needs. Before that there is no page to apply, and the record is shown by the base alone.
    if (m_pageKey != nullptr) {
        applyPage();
    }
    DocumentScreen::showRecord();
}

// The title stays the form's fixed heading, whichever order is on screen.
void frmBuyValuta::showNumber() {
    setWindowTitle(kCaption);
}

void frmBuyValuta::focusAfterRead() {
    // Takes the amount box of the page now shown, since the other page's box is hidden and could
    // not usefully take the focus. If no box has that name, the focus stays where it is.
    if (QWidget* w = box(PageControl(QStringLiteral("suma"), BuyPageFlag))) {
        w->setFocus(Qt::OtherFocusReason);
    }
}

void frmBuyValuta::bringIntoView(int index) {
    if (index >= kHeaderBoxes) {
        // Whole-number division gives the page: index 16 is (16 - 5) / 12 = 0, the buy page, and
        // 17 is 12 / 12 = 1, the sell page. Header boxes are visible beside either page and never
        // cause a change.
        const auto page = std::int16_t((index - kHeaderBoxes) / pageBoxCount());
        if (page != BuyPageFlag) {
            BuyPageFlag = page;
            applyPage();
        }
    }
    // Comes after the page change, so that the base class deals with a box whose frame is already
    // shown.
    DocumentScreen::bringIntoView(index);
}

void frmBuyValuta::switchPage() {
    // Edits are committed while the old page is still shown and BuyPageFlag still names it.
    commitEdits();
    // The user goes on in the same field of the other page.
    const int n = pageBoxCount();
    // Read before applyPage, because hiding a page can move the focus and with it the current
    // field.
    const int last = CurrentField;
    // True only if the current field is on the page being left and its box really has the focus.
    // The range is tested first, against the old BuyPageFlag, so this must stand before the flag
    // is turned over.
    const bool wasOnPage = last >= kHeaderBoxes + BuyPageFlag * n &&
                           last < kHeaderBoxes + (BuyPageFlag + 1) * n &&
                           QApplication::focusWidget() == box(last);
    BuyPageFlag = BuyPageFlag == kSellPage ? kBuyPage : kSellPage;
    applyPage();
    if (last >= kHeaderBoxes) {
        // The remainder drops the old page and keeps the field's offset. From "suma(0)" at 7 it
        // gives 5 + 12 + 2 % 12 = 19; back from 19 it gives 5 + 0 + 14 % 12 = 7.
        const int twin = kHeaderBoxes + BuyPageFlag * n + (last - kHeaderBoxes) % n;
        if (wasOnPage) {
            box(twin)->setFocus(Qt::OtherFocusReason);
        }
        // Set even when the focus was elsewhere, so that the current field never stays on the
        // hidden page. A header field is the same for both pages and is left as it was.
        CurrentField = std::int16_t(twin);
    }
}

void RegisterBuyValutaWindow() {
    // The launcher gets a function, not a window: each call makes a new one. The order and the
    // page shown carry over between windows, because both are kept outside the class.
    core::RegisterWindow(QStringLiteral("mnuCurrency"),
                         {.create = [] { return new frmBuyValuta(); }, .offsetTwips = {}});
}

} // namespace tandril::documents
