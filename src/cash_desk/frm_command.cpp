/*
 * Builds the travel order's window from tables of captions, boxes and keys, and sends one side of
 * the sheet to the printer. Each box has a rule that writes its text into m_order under the box's
 * name and reads it back from there; the date and person keys write to the same entries. Printing
 * takes the data through order(), which first copies the boxes into m_order. The constructor fills
 * m_order before showRecord(), and the rules point into it, so it has to live as long as they are
 * used.
 */
#include "cash_desk/frm_command.h"

#include "cash_desk/command_print.h"
#include "core/dialogs/frm_help.h"
#include "core/dialogs/frm_save.h"
#include "core/firma.h"
#include "core/launcher_registry.h"
#include "core/text_services.h"
#include "core/text_trim.h"
#include "documents/common/gui/screen_dialogs.h"
#include "platform/print/printer_choice.h"

#include <QStyle>
#include <QToolButton>

namespace tandril::cash_desk {

using documents::BoxSpec;
using documents::CaptionSpec;
using documents::tw;

namespace {

// Nine points is the normal size; only the two spaced-out headings pass a larger one and bold.
CaptionSpec caption(const char* text, QRect twips, double points = 9, bool bold = false) {
    return {.text = QString::fromUtf8(text),
            .twips = twips,
            .pointSize = points,
            .bold = bold,
            .family = QStringLiteral("Microsoft Sans Serif")};
}

// Positions are in twips and leave gaps that the constructor's boxes fill, so a caption and its
// box must move together. On the destination line the first caption ends at 150 + 1000 = 1150,
// txtTo runs from 1170 to 5730, and the next caption starts at 5790.
std::vector<CaptionSpec> captions() {
    return {
        caption("Предприятие, организация, учреждение", tw(150, 90, 5000, 255)),
        caption("З А П О В Е Д", tw(1200, 900, 2600, 330), 12, true),
        caption("№", tw(4260, 690, 1100, 255)),
        caption("Дата", tw(5520, 690, 1300, 255)),
        caption("На основание чл,215 във връзка с чл.121 от Кодекса на труда",
                tw(150, 1380, 5850, 255)),
        caption("и Наредбата за командировките в страната", tw(150, 1620, 5700, 255)),
        caption("К О М А Н Д И Р О В А М", tw(1200, 1875, 4200, 330), 11.25, true),
        caption("Трите имена, длъжност", tw(150, 2250, 4000, 255)),
        caption("До гр.(с.)", tw(150, 2925, 1000, 255)),
        caption("и обратно", tw(5790, 2925, 1500, 255)),
        caption("в", tw(150, 3315, 240, 255)),
        caption("за срок от", tw(150, 3705, 1000, 255)),
        caption("дни. от", tw(1800, 3705, 700, 255)),
        caption("год.", tw(4080, 3705, 450, 255)),
        caption("до", tw(4560, 3705, 300, 255)),
        caption("год.", tw(6420, 3705, 450, 255)),
        caption("със задача:", tw(150, 4095, 1140, 255)),
        caption("Командировката е с право на:", tw(150, 4470, 4000, 255)),
        caption("1. Дневни пари по", tw(300, 4800, 2000, 255)),
        caption("лева на ден", tw(3780, 4800, 1500, 255)),
        caption("2. Квартирни пари по", tw(300, 5160, 2000, 255)),
        caption("лева на ден", tw(3780, 5160, 1500, 255)),
        caption("3. Пътуването да се извърши със", tw(150, 5565, 3000, 255)),
        caption("<u>При пътуване с ЛМПС:</u>", tw(150, 5925, 3000, 255)),
        caption("Вид на ЛМПС", tw(150, 6285, 1215, 255)),
        caption("марка", tw(3030, 6285, 600, 255)),
        caption("рег.No:", tw(5280, 6285, 750, 255)),
        caption("Вид гориво", tw(150, 6675, 1050, 255)),
        caption("Мин.радход на 100 км.", tw(2130, 6675, 2100, 255)),
        caption("Ед.цена за 1 л.", tw(5010, 6675, 1500, 255)),
        caption("лв.", tw(7320, 6675, 400, 255)),
        caption("В тридневен срок от завръщането да се докладва за извършената работа",
                tw(150, 7050, 7500, 255)),
        caption("Разходите за командировката са за сметка на:", tw(150, 7725, 4200, 255)),
    };
}

// Handed to the base class before m_order exists, so it holds only fixed things; the boxes, whose
// rules need m_order, follow in the constructor's body.
documents::FormSpec formSpec() {
    return {.objectName = QStringLiteral("frmCommand"),
            .caption = QStringLiteral("Заповед за командировка"),
            .widthTwips = 7815,
            .heightTwips = 8475,
            .background = QColor(224, 224, 224),
            .pointSize = 9,
            .captions = captions()};
}

// A box of the order: its text is kept under its name, as typed.
BoxSpec orderBox(TravelOrder& order, const char* name, QRect twips,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    // The key is copied into both rules, while the order is held by reference. The rules run after
    // this call has returned, so the order must outlive them and stay at the same address.
    const QString key = QString::fromLatin1(name);
    return {.name = key,
            .rule = {[&order, key](const QString& text) { order.insert(key, text); },
                     [&order, key] { return order.value(key); }},
            .twips = twips,
            .align = align};
}

} // namespace

frmCommand::frmCommand(QWidget* parent) : documents::BoxForm(formSpec(), 0, parent) {
    // A new order: the firm's name and a written report; every other box empty.
    m_order.insert(QStringLiteral("txtFirma"), core::trimBlanks(core::FirmaRecord.ime.stored()));
    // The choice is kept as text, like the other entries; "0" is the first option in the table
    // below, the written report.
    m_order.insert(QStringLiteral("Option1"), QStringLiteral("0"));

    // Lambdas that capture o by reference refer to m_order itself, not to this local name, so they
    // stay valid after the constructor returns.
    TravelOrder& o = m_order;
    // Money goes to the right; dates, the order's number, the days and the fuel use go to the
    // centre; the other boxes keep orderBox's default, the left.
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    // Written out in full because two buttons share the one entry Option1, which orderBox has no
    // arguments for.
    BoxSpec report{
        .name = QStringLiteral("Option1"),
        .rule = {[&o](const QString& text) { o.insert(QStringLiteral("Option1"), text); },
                 [&o] { return o.value(QStringLiteral("Option1")); }},
        .type = documents::BoxType::Options,
        .options = {
            {QStringLiteral("Option1_0"), QStringLiteral("Писмено"), tw(1500, 7320, 1500, 285)},
            {QStringLiteral("Option1_1"), QStringLiteral("Устно"), tw(3600, 7320, 1500, 285)}}};
    // The table's order is the Enter order.
    setBoxes({
        orderBox(o, "txtTo", tw(1170, 2895, 4560, 300)),
        orderBox(o, "txtIn", tw(420, 3285, 7230, 300)),
        orderBox(o, "txtSrok", tw(1170, 3675, 600, 300), centre),
        orderBox(o, "txtDateOt", tw(2520, 3675, 1200, 300), centre),
        orderBox(o, "txtDateDo", tw(4860, 3675, 1200, 300), centre),
        orderBox(o, "txtWork", tw(1320, 4065, 6330, 300)),
        orderBox(o, "txtDayMoney", tw(2340, 4770, 1380, 300), right),
        orderBox(o, "txtNightMoney", tw(2340, 5130, 1380, 300), right),
        orderBox(o, "txtTransport", tw(3210, 5535, 4440, 300)),
        orderBox(o, "txtAuto", tw(1380, 6255, 1590, 300)),
        orderBox(o, "txtMarka", tw(3660, 6255, 1560, 300)),
        orderBox(o, "txtRegNo", tw(6030, 6255, 1620, 300)),
        orderBox(o, "txtGorivo", tw(1230, 6645, 840, 300)),
        orderBox(o, "txtRazhod", tw(4260, 6645, 690, 300), centre),
        orderBox(o, "txtCena", tw(6480, 6645, 810, 300), right),
        orderBox(o, "txtSmetka", tw(4380, 7695, 3270, 300)),
        std::move(report),
        orderBox(o, "txtIme", tw(150, 2490, 4170, 300)),
        orderBox(o, "txtData", tw(5520, 930, 1080, 300), centre),
        orderBox(o, "txtFirma", tw(150, 345, 5850, 300)),
        orderBox(o, "txtNo", tw(4260, 930, 1080, 300), centre),
        orderBox(o, "txtDlj", tw(4680, 2490, 2970, 300)),
    });

    // Each date key stands 30 twips right of its box: txtData ends at 5520 + 1080 = 6600 and its
    // key starts at 6630. The pair after the box's name has the key's lower edge as its second
    // number, here 930 + 300 = 1230.
    addDateKey(QStringLiteral("cmdDate"), tw(6630, 930, 285, 300), QStringLiteral("txtData"),
               {6580, 1230},
               [&o](const QDate& d) { o.insert(QStringLiteral("txtData"), core::FormatDate(d)); });
    addDateKey(QStringLiteral("cmdDateOt"), tw(3750, 3675, 285, 300), QStringLiteral("txtDateOt"),
               {3750, 3975}, [&o](const QDate& d) {
                   o.insert(QStringLiteral("txtDateOt"), core::FormatDate(d));
               });
    // This pair starts at 5000, well left of the key at 6090, while the one for the first day uses
    // its key's own left edge, 3750.
    addDateKey(QStringLiteral("cmdDateDo"), tw(6090, 3675, 285, 300), QStringLiteral("txtDateDo"),
               {5000, 3975}, [&o](const QDate& d) {
                   o.insert(QStringLiteral("txtDateDo"), core::FormatDate(d));
               });
    // The person's name alone; the position stays as typed.
    addPartyKey(QStringLiteral("cmdPerson"), tw(4350, 2490, 285, 300),
                {[&o](const reference::KlientRow& k) {
                    o.insert(QStringLiteral("txtIme"), core::trimBlanks(k.KlIme.stored()));
                    return documents::PickedField{};
                }});

    // One row for each small key. A null run stands for closing the window: QWidget::close()
    // returns bool, so it does not fit this pointer type.
    struct Key {
        const char* name;
        QStyle::StandardPixmap picture;
        int left;
        const char* tip;
        void (frmCommand::*run)();
    };
    // The left edges go up by 540, a key's width of 480 and a gap of 60; the last key ends at
    // 7680, inside the form's 7815.
    const Key keys[] = {
        {"cmdPrint", QStyle::SP_FileDialogDetailedView, 6120, "Печата документ",
         &frmCommand::cmdPrint},
        {"cmdHelp", QStyle::SP_DialogHelpButton, 6660, "Помощ", &frmCommand::cmdHelp},
        {"cmdExit", QStyle::SP_DialogCloseButton, 7200, "Изход", nullptr},
    };
    for (const Key& k : keys) {
        // run is copied out of the row because keys is a local array, gone by the time a key is
        // clicked.
        QToolButton* b = addSmallKey(QString::fromLatin1(k.name), tw(k.left, 1410, 480, 420), {},
                                     [this, run = k.run] {
                                         if (run != nullptr) {
                                             (this->*run)();
                                         } else {
                                             close();
                                         }
                                     });
        b->setIcon(style()->standardIcon(k.picture));
        b->setToolTip(QString::fromUtf8(k.tip));
    }
    // Has to follow setBoxes(): it brings the firm's name and the report choice, set at the top,
    // into the boxes.
    showRecord();
    // The table's first box is txtTo, so typing begins at the destination, although the number,
    // date and name stand higher on the form.
    if (QWidget* first = box(0)) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

// The copy takes in what was typed since the last one, so code that needs the current order comes
// here instead of reading m_order. The result refers to the member: it changes with later edits
// and ends with the window.
const TravelOrder& frmCommand::order() {
    copyToRecord(true);
    return m_order;
}

void frmCommand::cmdPrint() {
    core::frmSave dialog(this);
    dialog.prepareTravelOrderPrint();
    dialog.placeBeside(*this, 3550, 1650);
    // 0 leaves without printing, 2 means the front, and any other number the back. A full sheet
    // therefore takes two runs of this method.
    const std::int16_t side = documents::screenDialogs().choose(dialog);
    if (side == 0) {
        return;
    }
    const print::PrinterTarget target =
        print::printerChoiceFor(windowTitle(), order().value(QStringLiteral("txtNo")));
    // The result is dropped because the call itself tells the user when nothing went out.
    PrintTravelOrder(side == 2 ? TravelSide::Front : TravelSide::Back, order(), target);
    // The dialogs on the way may have left another window in front, so this one takes back the
    // front and the keyboard.
    raise();
    activateWindow();
}

void frmCommand::cmdHelp() {
    core::ShowHelp(TravelOrderHelp(), QStringLiteral("Помощна информация"));
}

// Nothing is built here: the window is made when the registry calls create, and each call gives a
// new one with a fresh order.
void RegisterCommandWindow() {
    core::RegisterWindow(
        QStringLiteral("mnuCommand"),
        {.create = [] { return new frmCommand(); }, .modal = false, .offsetTwips = {}});
}

} // namespace tandril::cash_desk
