#include "reports/frm_end_period.h"

#include "core/date_text.h"
#include "core/gui/dialog_style.h"
#include "core/launcher_registry.h"
#include "core/startup.h"
#include "documents/common/box_rules.h"
#include "documents/common/document_kind.h"
#include "documents/common/gui/screen_dialogs.h"
#include "platform/gui/colors.h"
#include "platform/gui/long_run.h"
#include "platform/gui/units.h"
#include "platform/ui/message_door.h"
#include "reports/period_closing.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tandril::reports {

frmEndPeriod::frmEndPeriod(QWidget* parent) : QWidget(parent) {
    core::styleFixedWindow(*this, QStringLiteral("frmEndPeriod"),
                           QStringLiteral("Приключва  период"), 0x00C0C0C0,
                           core::boldSansFont(8.25));

    m_date = new QLineEdit(this);
    m_date->setObjectName(QStringLiteral("Date1"));
    m_date->setFont(core::boldSansFont(9.75));
    m_date->setGeometry(ui::twipsRect(3390, 780, 1305, 375));

    const auto key = [this](const char* name, const char* text, int left, const char* tip) {
        QPushButton* k = core::makeKey(*this, QString::fromLatin1(name), QString::fromUtf8(text),
                                       left, 270, 1100, 375);
        // Enter in the date box must not press a key of its own accord.
        k->setAutoDefault(false);
        if (tip != nullptr) {
            k->setToolTip(QString::fromUtf8(tip));
        }
        return k;
    };
    m_total = key("cmdTotal", "Всички", 480, "Маркира всички документи");
    m_clear = key("cmdClear", "Отменя", 1620, "Отменя всички маркировки");
    m_start = key("cmdStart", "Старт", 2760, nullptr);
    m_exit = key("cmdExit", "Изход", 3900, nullptr);

    auto* label = new QLabel(QStringLiteral("Изчиства документи до дата:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(ui::twipsRect(630, 840, 2700, 255));

    m_calendar = new QToolButton(this);
    m_calendar->setObjectName(QStringLiteral("cmdDat1"));
    m_calendar->setText(QStringLiteral("▦"));
    m_calendar->setToolTip(QStringLiteral("Избор на дата от календар"));
    m_calendar->setFocusPolicy(Qt::NoFocus);
    m_calendar->setGeometry(ui::twipsRect(4770, 780, 375, 375));

    auto* frame = new QGroupBox(QStringLiteral("Изчиства документ"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(ui::twipsRect(480, 1290, 4515, 3555));
    frame->setFont(core::boldSansFont(9.75));
    QPalette blue = frame->palette();
    blue.setColor(QPalette::WindowText, ui::bgrColor(0x00C00000));
    frame->setPalette(blue);
    int top = 300;
    for (documents::DocumentKind* kind : UpkeepKinds()) {
        auto* tick = new QCheckBox(kind->info().upkeep.caption, frame);
        tick->setObjectName(QStringLiteral("Check") + kind->info().tag);
        // The frame's caption is blue and larger; the ticks keep the window's own.
        tick->setFont(core::boldSansFont(8.25));
        QPalette black = tick->palette();
        black.setColor(QPalette::WindowText, Qt::black);
        tick->setPalette(black);
        tick->setGeometry(ui::twipsRect(240, top, 4155, 300));
        m_checks.emplace_back(kind, tick);
        top += 350;
    }

    connect(m_total, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(m_clear, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(m_start, &QPushButton::clicked, this, [this] { start(); });
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_calendar, &QToolButton::clicked, this, [this] { pickDate(); });

    // The date box comes first: it has the focus when the window opens.
    setTabOrder(m_date, m_total);
    setTabOrder(m_total, m_clear);
    setTabOrder(m_clear, m_start);
    setTabOrder(m_start, m_exit);
    ui::setDesignSize(*this, 5505, 5355);
    m_date->setFocus();
}

QCheckBox* frmEndPeriod::check(const QString& tag) const {
    return documents::ControlOfKind(m_checks, tag);
}

void frmEndPeriod::pickDate() {
    QDate date = core::CalendarDate;
    if (documents::screenDialogs().date(this, {2320, 1380}, date)) {
        QString text = core::FormatDate(date);
        m_date->setText(core::NormalizeDate(text));
    }
    m_date->setFocus();
}

void frmEndPeriod::tickAll(bool on) {
    for (const auto& entry : m_checks) {
        entry.second->setChecked(on);
    }
}

void frmEndPeriod::start() {
    std::vector<documents::DocumentKind*> ticked;
    for (const auto& [kind, tick] : m_checks) {
        if (tick->isChecked()) {
            ticked.push_back(kind);
        }
    }
    // A cutoff that is no date closes nothing; an emptied box asks for the undated alone. Only
    // that message is about the date box: the closing's question and counts leave the keys
    // where the user left them.
    {
        const ui::MessagesAbout about(m_date);
        if (!documents::PassesGate(documents::TypedDateStop(
                QStringLiteral("Изчиства документи до дата"), m_date->text()))) {
            m_date->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // The closing keeps the program's one thread for as long as its backups and compactions
    // take: what the program put off waits for its end, and the window answers between steps.
    const ui::LongRun run;
    ClosePeriod(CutoffOf(m_date->text()), ticked, [this] { ui::paintNow(*this); });
}

void RegisterEndPeriodWindow() {
    core::RegisterWindow(
        QStringLiteral("mnuEndPeriod"),
        {.create = [] { return new frmEndPeriod(); }, .modal = true, .offsetTwips = {}});
}

} // namespace tandril::reports
