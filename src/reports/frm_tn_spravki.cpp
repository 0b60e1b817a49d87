#include "reports/frm_tn_spravki.h"

#include "core/gui/dialog_style.h"
#include "core/launcher_registry.h"
#include "core/startup.h"
#include "documents/common/box_rules.h"
#include "documents/common/gui/screen_dialogs.h"
#include "platform/clock.h"
#include "platform/gui/fonts.h"
#include "platform/gui/long_run.h"
#include "platform/gui/start_in_sight.h"
#include "platform/gui/units.h"
#include "platform/regional.h"
#include "platform/ui/message_door.h"
#include "reports/gui/report_metrics.h"
#include "reports/gui/report_print.h"
#include "reports/gui/report_viewer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace tandril::reports {

namespace {

// The kinds' frame is wider than designed, and everything right of it further right, so that
// the longest kind's caption shows whole in the program's fonts.
constexpr int kWider = 330;

QFont boldFont(double points) {
    return ui::formFont(QStringLiteral("Microsoft Sans Serif"), points, true);
}

// A line of a party list as the list draws it: the account, a tab and the name, whose stored
// blanks are left out, so that a line is cut only where its name does not fit.
class PartyLineDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        qsizetype end = option->text.size();
        while (end > 0 && option->text.at(end - 1).isSpace()) {
            --end;
        }
        option->text.truncate(end);
    }
};

// A party list: every opening of its drop-down builds it afresh from the kind's copies.
class PartyList final : public QComboBox {
public:
    PartyList(QWidget* parent, std::function<void()> beforeDrop)
        : QComboBox(parent), m_beforeDrop(std::move(beforeDrop)) {
        setItemDelegate(new PartyLineDelegate(this));
    }

    void showPopup() override {
        m_beforeDrop();
        QComboBox::showPopup();
        widenPopup();
    }

private:
    // The opened list is as wide as its widest line as its delegate lays it out, so that no
    // name is cut, but never wider than the screen.
    void widenPopup() {
        QAbstractItemView* list = view();
        QWidget* popup = list->parentWidget();
        if (popup == nullptr || count() == 0) {
            return;
        }
        const QScreen* screen = popup->screen() != nullptr ? popup->screen() : this->screen();
        if (screen == nullptr) {
            return;
        }
        int widest = 0;
        for (int i = 0; i < count(); ++i) {
            widest =
                std::max(widest, list->sizeHintForIndex(model()->index(i, modelColumn())).width());
        }
        // The list's frame and its scroll bar.
        const int scrollBar = list->verticalScrollBar()->isVisible()
                                  ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                                  : 0;
        const int frame = popup->width() - list->viewport()->width() - scrollBar;
        const QRect available = screen->availableGeometry();
        const int wanted = widest + scrollBar + std::max(frame, 0);
        // The window's own frame, where the system draws one, stays on the screen too.
        const int frameExtra = popup->frameGeometry().width() - popup->width();
        const int width =
            std::min(std::max(wanted, popup->width()), available.width() - frameExtra);
        QRect place(popup->frameGeometry().topLeft(), QSize(width + frameExtra, 1));
        if (place.right() > available.right()) {
            place.moveRight(available.right());
        }
        if (place.left() < available.left()) {
            place.moveLeft(available.left());
        }
        popup->resize(width, popup->height());
        popup->move(place.topLeft());
    }

    std::function<void()> m_beforeDrop;
};

struct OptionSpec {
    ReportKind kind;
    const char* name;
    const char* caption;
    int top;
};

// In the order of ReportKind.
const OptionSpec kOptions[] = {
    {ReportKind::PlnB, "Option1", "Преводно Нареждане от/към Бюджета", 400},
    {ReportKind::PlnB4, "Option9", "Преводно Нареждане4 от/към Бюджета", 800},
    {ReportKind::BPln, "Option2", "Бюджетно Платежно Нареждане", 1200},
    {ReportKind::Pln, "Option3", "Преводно Нареждане за Кредитен Превод", 1600},
    {ReportKind::Isk, "Option4", "Преводно Нареждане за Директен Дебит", 2000},
    {ReportKind::Vnos, "Option5", "Вносна Бележка", 2400},
    {ReportKind::Raz, "Option6", "Нареждане-Разписка", 2800},
};

QLabel* caption(QWidget& parent, const QString& text, const QRect& twips) {
    auto* label = new QLabel(text, &parent);
    label->setGeometry(ui::twipsRect(twips));
    return label;
}

// The white boxed label that shows a picked party's key.
QLabel* keyLabel(QWidget& parent, const QString& name, const QRect& twips) {
    auto* label = new QLabel(&parent);
    label->setObjectName(name);
    label->setGeometry(ui::twipsRect(twips));
    label->setFrameShape(QFrame::Box);
    core::setBackground(*label, 0x00FFFFFF);
    return label;
}

QLineEdit* dateBox(QWidget& parent, const QString& name, const QRect& twips) {
    auto* box = new QLineEdit(&parent);
    box->setObjectName(name);
    box->setGeometry(ui::twipsRect(twips));
    return box;
}

QToolButton* calendarKey(QWidget& parent, const QString& name, const QRect& twips) {
    auto* key = new QToolButton(&parent);
    key->setObjectName(name);
    key->setText(QStringLiteral("…"));
    key->setToolTip(QStringLiteral("Избор на дата от календар"));
    key->setGeometry(ui::twipsRect(twips));
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

// The lines every report of the kind holds whatever copies it lists: its heading, a row of
// blank values and its closing lines.
QString KindReportLines(ReportKind kind, const ReportChoice& choice) {
    const KindReport& report = KindReportOf(kind);
    QStringList lines = HeadingLines(report, choice);
    lines << RowLine(report, choice, 1, ReportRow{}) << ClosingLines(choice, {});
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

frmTnSpravki::frmTnSpravki(ReportHandOver handOver, QWidget* parent)
    : QDialog(parent), m_handOver(handOver ? std::move(handOver) : ReportHandOver(ShowReport)) {
    core::styleFixedDialog(*this, QStringLiteral("frmTnSpravki"), QStringLiteral("Справки"),
                           0x00C0C0C0, boldFont(8.25));

    auto* kinds = new QGroupBox(QStringLiteral("Справка за:"), this);
    kinds->setObjectName(QStringLiteral("Frame1"));
    kinds->setFont(boldFont(9.75));
    kinds->setGeometry(ui::twipsRect(150, 120, 4515 + kWider, 3255));
    for (const auto& entry : kOptions) {
        auto* option = new QRadioButton(QString::fromUtf8(entry.caption), kinds);
        option->setObjectName(QString::fromLatin1(entry.name));
        option->setGeometry(ui::twipsRect(210, entry.top, 4515 + kWider - 270, 250));
        connect(option, &QRadioButton::clicked, this,
                [this, kind = entry.kind] { chooseKind(kind); });
        m_options.push_back(option);
    }

    auto* period = new QGroupBox(QStringLiteral("Период"), this);
    period->setObjectName(QStringLiteral("Frame2"));
    period->setFont(boldFont(9.75));
    period->setGeometry(ui::twipsRect(4800 + kWider, 120, 2955, 1425));
    auto* from = caption(*period, QStringLiteral("От дата:"), {210, 420, 750, 195});
    auto* to = caption(*period, QStringLiteral("До дата:"), {180, 930, 780, 195});
    for (auto* label : {from, to}) {
        label->setFont(boldFont(8.25));
        label->adjustSize();
    }
    m_date1 = dateBox(*period, QStringLiteral("Date1"), {1140, 270, 1305, 345});
    m_date2 = dateBox(*period, QStringLiteral("Date2"), {1110, 780, 1305, 345});
    m_calendar1 = calendarKey(*period, QStringLiteral("cmdDat1"), {2490, 300, 245, 275});
    m_calendar2 = calendarKey(*period, QStringLiteral("cmdDat2"), {2490, 840, 245, 275});
    connect(m_date1, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_from = PeriodBound(text); });
    connect(m_date2, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_to = PeriodBound(text); });
    connect(m_calendar1, &QToolButton::clicked, this, [this] { pickDate(m_date1, 1150); });
    connect(m_calendar2, &QToolButton::clicked, this, [this] { pickDate(m_date2, 1650); });

    auto* scope = new QGroupBox(QStringLiteral("Обхват"), this);
    scope->setObjectName(QStringLiteral("Frame3"));
    scope->setFont(boldFont(9.75));
    scope->setGeometry(ui::twipsRect(4800 + kWider, 1710, 2955, 1665));
    const char* modeCaptions[] = {"Получател-Наредител", "Обща за получателя",
                                  "Обща за наредителя"};
    const int modeWidths[] = {2475, 2625, 2355};
    for (int i = 0; i < 3; ++i) {
        m_modes[i] = new QRadioButton(QString::fromUtf8(modeCaptions[i]), scope);
        m_modes[i]->setObjectName(QStringLiteral("mode%1").arg(i + 1));
        m_modes[i]->setGeometry(ui::twipsRect(180, 400 + 400 * i, modeWidths[i], 250));
    }

    m_payeeCaption = caption(*this, QStringLiteral("Получател"), {150, 3570, 930, 195});
    m_payeeCaption->adjustSize();
    m_ibanP = keyLabel(*this, QStringLiteral("IBANp"), {1920, 3510, 2745, 270});
    m_payeeList = new PartyList(this, [this] { fillList(PartySide::Payee); });
    m_payeeList->setObjectName(QStringLiteral("Poluchatel"));
    m_ordererCaption = caption(*this, QStringLiteral("Наредител/Платец"), {150, 4170, 1695, 195});
    m_ordererCaption->adjustSize();
    m_ibanN = keyLabel(*this, QStringLiteral("IBANn"), {1890, 4140, 2775, 270});
    m_ordererList = new PartyList(this, [this] { fillList(PartySide::Orderer); });
    m_ordererList->setObjectName(QStringLiteral("nareditel"));
    const QRect listPlaces[] = {{150, 3780, 4515, 315}, {150, 4410, 4515, 315}};
    int at = 0;
    for (auto* list : {m_payeeList, m_ordererList}) {
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        ui::keepStartInSight(*list);
        list->setGeometry(ui::twipsRect(listPlaces[at++]));
    }
    connect(m_payeeList, &QComboBox::activated, this,
            [this](int index) { pick(PartySide::Payee, index); });
    connect(m_ordererList, &QComboBox::activated, this,
            [this](int index) { pick(PartySide::Orderer, index); });

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setGeometry(ui::twipsRect(4800 + kWider, 3690, 2955, 285));
    m_progress->setTextVisible(false);
    m_start = core::makeKey(*this, QStringLiteral("cmdStart"), QStringLiteral("Старт"),
                            5040 + kWider, 4170, 1200, 435);
    m_exit = core::makeKey(*this, QStringLiteral("cmdExit"), QStringLiteral("Изход"), 6300 + kWider,
                           4170, 1200, 435);
    for (auto* key : {m_start, m_exit}) {
        key->setAutoDefault(false);
    }
    connect(m_start, &QPushButton::clicked, this, [this] { start(); });
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    core::closeOnEscape(*this);

    // A fresh screen: today to today, the first kind with every filter, the pair scope.
    const QString today = regional::shortDate(clock::today());
    m_date1->setText(today);
    m_date2->setText(today);
    m_options.front()->setChecked(true);
    chooseKind(ReportKind::PlnB);
    m_modes[0]->setChecked(true);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    // The lists stand lower than the designed height leaves room for: the window grows to hold
    // them.
    ui::setDesignSize(*this, 7905 + kWider, 4935);
}

ReportChoice frmTnSpravki::choice() const {
    ReportChoice choice;
    choice.from = m_from;
    choice.to = m_to;
    choice.scope = m_modes[2]->isChecked()   ? Scope::Orderer
                   : m_modes[1]->isChecked() ? Scope::Payee
                                             : Scope::PayeeAndOrderer;
    choice.payee = m_payee;
    choice.orderer = m_orderer;
    choice.signature = ReportSignature(m_kind);
    return choice;
}

void frmTnSpravki::chooseKind(ReportKind kind) {
    m_kind = kind;
    const KindFilters filters = FiltersOf(kind);
    for (QWidget* w : std::initializer_list<QWidget*>{m_payeeCaption, m_ibanP, m_payeeList}) {
        w->setVisible(filters.payee);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_ordererCaption, m_ibanN, m_ordererList}) {
        w->setVisible(filters.orderer);
    }
    m_modes[0]->setVisible(filters.mode1);
    m_modes[1]->setVisible(filters.mode2);
    m_modes[2]->setVisible(filters.mode3);
    if (filters.selects) {
        m_modes[int(*filters.selects)]->setChecked(true);
    }
}

void frmTnSpravki::fillList(PartySide side) {
    QComboBox* list = side == PartySide::Payee ? m_payeeList : m_ordererList;
    // The box keeps what it shows while its lines are replaced.
    const QString shown = list->currentText();
    list->clear();
    list->addItems(PartyListLines(m_kind, side));
    list->setCurrentIndex(-1);
    list->setEditText(shown);
}

void frmTnSpravki::pick(PartySide side, int index) {
    QComboBox* list = side == PartySide::Payee ? m_payeeList : m_ordererList;
    if (index < 0) {
        return;
    }
    const Party party = PickParty(list->itemText(index), side);
    if (side == PartySide::Payee) {
        m_payee = party;
        m_ibanP->setText(party.key);
    } else {
        m_orderer = party;
        m_ibanN->setText(party.key);
    }
    list->setEditText(party.name);
    // A picked name is read from its start, whether or not the box keeps the focus.
    list->lineEdit()->setCursorPosition(0);
}

void frmTnSpravki::pickDate(QLineEdit* box, int topTwips) {
    QDate date = core::CalendarDate;
    if (documents::screenDialogs().date(this, {4850, topTwips}, date)) {
        box->setText(regional::shortDate(date));
    }
    box->setFocus();
}

void frmTnSpravki::start() {
    // A bound that is no date stops the report; an emptied box leaves that end open.
    for (QLineEdit* box : {m_date1, m_date2}) {
        const QString caption =
            box == m_date1 ? QStringLiteral("От дата") : QStringLiteral("До дата");
        const ui::MessagesAbout about(box);
        if (!documents::PassesGate(documents::TypedDateStop(caption, box->text()))) {
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    m_progress->setValue(0);
    const ReportChoice asked = choice();
    const auto build = [this, &asked](int size) {
        std::optional<Report> report =
            RunReport(m_kind, asked, ReportPageMetrics(size), [this](int percent) {
                m_progress->setValue(percent);
                ui::paintNow(*m_progress);
            });
        if (report) {
            report->fontSize = size;
        }
        return report;
    };
    // The report opens at the largest size at which its widest line fits an upright sheet, and
    // its pages are measured at that size, so that printed as it opens it keeps every column.
    // Its heading, a row and its closing lines tell that size before the copies are read; an
    // amount wider than its column makes a row wider, and then the report is laid out again.
    std::optional<Report> report;
    {
        // What the program put off before the click waits until the report is built.
        const ui::LongRun run;
        const int size = FittingReportSize({KindReportLines(m_kind, asked)});
        report = build(size);
        if (report) {
            const int fits = FittingReportSize(report->pages, size);
            if (fits < size) {
                report = build(fits);
            }
        }
    }
    if (!report) {
        // The screen stays for another try, its bar back at the start.
        m_progress->setValue(0);
        return;
    }
    const ReportHandOver handOver = m_handOver;
    close();
    handOver(*report);
}

void RegisterTnSpravkiWindow() {
    core::RegisterWindow(
        QStringLiteral("mnuSpravki"),
        {.create = [] { return new frmTnSpravki; }, .modal = true, .offsetTwips = {}});
}

} // namespace tandril::reports
