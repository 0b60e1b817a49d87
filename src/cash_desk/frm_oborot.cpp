/*
 * Asks for a first and a last day and runs the cash report that the mode selects. Start leads to
 * one of three methods, and each of them checks both date boxes before it reads any records. The
 * turnover is written into a text box that covers the period until it is clicked; the journal and
 * the list are built as reports, and the dialog closes before the viewer shows them. A filter must
 * be set before Start and touches the journal alone. For the turnover and the journal, the open
 * cash book is asked first whether it can let go.
 */
#include "cash_desk/frm_oborot.h"

#include "cash_desk/cash_journal.h"
#include "cash_desk/cash_list.h"
#include "cash_desk/cash_period.h"
#include "cash_desk/kasa_book.h"
#include "core/date_text.h"
#include "core/firma.h"
#include "core/gui/dialog_style.h"
#include "core/launcher_registry.h"
#include "core/params.h"
#include "core/startup.h"
#include "core/storage_calls.h"
#include "core/text_trim.h"
#include "documents/common/gui/screen_dialogs.h"
#include "platform/clock.h"
#include "platform/gui/colors.h"
#include "platform/gui/units.h"
#include "platform/storage/storage_error.h"
#include "platform/ui/message_door.h"
#include "reports/gui/report_metrics.h"
#include "reports/gui/report_print.h"
#include "reports/gui/report_viewer.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace tandril::cash_desk {

namespace {

// Colours are written in blue, green, red order: 0x00C00000 has its C0 in the blue byte, so it is
// a blue and not a red. The grey reads the same either way.
constexpr std::uint32_t kGrey = 0x00C0C0C0;
constexpr std::uint32_t kFrameBlue = 0x00C00000;

// The mode is compared exactly, capitals included. An unknown one still gets a general title, but
// start() runs nothing for it.
QString captionOf(const QString& mode) {
    if (mode == QStringLiteral("K")) {
        return QStringLiteral("Касов оборот");
    }
    if (mode == QStringLiteral("DK")) {
        return QStringLiteral("Дневник на касата");
    }
    if (mode == QStringLiteral("SKD")) {
        return QStringLiteral("Списък на касовите документи");
    }
    return QStringLiteral("Обороти");
}

QLabel* label(QWidget& parent, const char* name, const char* text, int left, int top) {
    auto* l = new QLabel(QString::fromUtf8(text), &parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(ui::twipsRect(left, top, 1300, 240));
    return l;
}

// Both boxes begin with today's date, so Start on an untouched dialog reports on the current day.
QLineEdit* dateBox(QWidget& parent, const char* name, int left) {
    auto* box = new QLineEdit(&parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(ui::twipsRect(left, 600, 1245, 345));
    box->setText(core::FormatDate(clock::today()));
    return box;
}

// The turnover and the journal read the cash book: while its screen holds a row back, they
// would leave that row out; the book is asked first, and the user sent to that row.
bool bookLetsGo(const QString& mode) {
    // KasaLetsGo() is reached only for "K" and "DK"; "SKD" passes without the book being asked,
    // since the list is read from the receipt and expense orders.
    return (mode != QStringLiteral("K") && mode != QStringLiteral("DK")) || KasaLetsGo();
}

} // namespace

// Blanks round the mode are cut because it is later compared exactly. It has no setter, so a
// dialog serves one report for its whole life.
frmOborot::frmOborot(const QString& mode, QWidget* parent)
    : QDialog(parent), m_mode(mode.trimmed()) {
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setPointSizeF(9);
    font.setBold(true);
    core::styleFixedDialog(*this, QStringLiteral("frmOborot"), captionOf(m_mode), kGrey, font);
    // Tall enough for the two keys below the boxes under a title bar of today's height.
    ui::setDesignSize(*this, 4320, 3270);

    m_frame = new QGroupBox(QStringLiteral("Период"), this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setGeometry(ui::twipsRect(300, 330, 3735, 1215));
    // The frame's colour passes down to its children, which is why the loop below sets them back
    // to black. That loop reaches only children that already exist, so a label added after it
    // would come out blue.
    QPalette blue = m_frame->palette();
    blue.setColor(QPalette::WindowText, ui::bgrColor(kFrameBlue));
    m_frame->setPalette(blue);
    label(*m_frame, "Label1", "От дата:", 180, 360);
    label(*m_frame, "Label2", "До дата:", 2070, 360);
    m_otDate = dateBox(*m_frame, "otDate", 150);
    m_doDate = dateBox(*m_frame, "doDate", 2040);
    // The labels and boxes keep the dialog's black; only the frame's title is blue.
    for (QWidget* w : m_frame->findChildren<QWidget*>()) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        w->setPalette(p);
    }
    const auto dateKey = [this](const char* name, int left, QLineEdit* box, int offsetX) {
        auto* key = new QToolButton(m_frame);
        key->setObjectName(QString::fromLatin1(name));
        key->setText(QStringLiteral("▦"));
        key->setToolTip(QStringLiteral("Избор на дата от календар"));
        // Without focus of its own, the key leaves the keyboard where it was when it is clicked.
        key->setFocusPolicy(Qt::NoFocus);
        key->setGeometry(ui::twipsRect(left, 630, 245, 285));
        // The box and the offset are captured by value because the helper's arguments are gone
        // when the click comes.
        connect(key, &QToolButton::clicked, this, [this, box, offsetX] { pickDate(box, offsetX); });
    };
    // Each key follows its box by 45 twips: the first box ends at 150 + 1245 = 1395 and its key
    // starts at 1440; the second ends at 3285 and its key starts at 3330.
    dateKey("cmdD1", 1440, m_otDate, 50);
    dateKey("cmdD2", 3330, m_doDate, 2000);

    m_start = core::makeKey(*this, QStringLiteral("cmdStart"), QStringLiteral("Старт"), 660, 2310,
                            1425, 465);
    connect(m_start, &QPushButton::clicked, this, [this] { start(); });
    QPushButton* exit = core::makeKey(*this, QStringLiteral("cmdExit"), QStringLiteral("Изход"),
                                      2220, 2310, 1425, 465);
    connect(exit, &QPushButton::clicked, this, [this] { close(); });

    // The result box reaches from 30 to 2175 twips down, over the whole period frame, which ends
    // at 1545, but stops above the keys at 2310. Start and exit thus stay in reach while totals
    // are shown.
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    ui::keepLinesShowing(*m_text, ui::twipsRect(150, 30, 3975, 2145), ui::BoxLines::Frame);
    // Courier New gives every character the same width, so columns lined up with blanks stay lined
    // up.
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(9.75);
    courier.setBold(true);
    m_text->setFont(courier);
    m_text->setReadOnly(true);
    // A line that is too long runs past the edge instead of folding, which would break the layout
    // of the totals.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->hide();
    // A click on the result uncovers the period boxes again.
    m_text->viewport()->installEventFilter(this);
}

bool frmOborot::eventFilter(QObject* watched, QEvent* event) {
    // The viewport is watched, not the text box, because a scroll area's mouse clicks arrive
    // there. Returning true ends the click here, so it does not also start a text selection.
    if (watched == m_text->viewport() && event->type() == QEvent::MouseButtonPress) {
        m_text->hide();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The calendar opens at core::CalendarDate, not at the date in the box. The day is a local copy,
// and the box changes only when the dialog reports a choice.
void frmOborot::pickDate(QLineEdit* box, int offsetX) {
    QDate day = core::CalendarDate;
    if (documents::screenDialogs().date(this, {offsetX, 1700}, day)) {
        box->setText(core::FormatDate(day));
    }
}

// The book is asked again, although the ways of opening below ask before the dialog is made, so
// Start does not depend on how the dialog was opened.
void frmOborot::start() {
    if (!bookLetsGo(m_mode)) {
        return;
    }
    if (m_mode == QStringLiteral("K")) {
        ShowCashTurnover();
    } else if (m_mode == QStringLiteral("DK")) {
        BuildCashJournal();
    } else if (m_mode == QStringLiteral("SKD")) {
        CashReport();
    }
}

namespace {

// The period of the boxes; a box without a date is named to the user, takes the keys, and
// nothing is run. A box is named as every date message names one: its caption without the
// label's colon.
std::optional<CashPeriod> periodOrTell(QLineEdit& first, QLineEdit& last) {
    const std::pair<QLineEdit*, QString> boxes[] = {{&first, QStringLiteral("От дата")},
                                                    {&last, QStringLiteral("До дата")}};
    // The check stops at the first box that fails: with both empty, only the first day is
    // reported, and the last one on the next try.
    for (const auto& [box, name] : boxes) {
        if (!CashBoxDay(box->text())) {
            // It has a name so that it lives until the message has been shown; an unnamed object
            // would be gone before that.
            const ui::MessagesAbout about(box);
            ui::message(QStringLiteral("Полето „") + name +
                        QStringLiteral("“ не съдържа дата (дд.мм.гггг)."));
            return std::nullopt;
        }
    }
    return CashPeriodOf(first.text(), last.text());
}

} // namespace

void frmOborot::ShowCashTurnover() {
    const auto period = periodOrTell(*m_otDate, *m_doDate);
    if (!period) {
        return;
    }
    // The text is replaced only after the book has been read and totalled. Every Start reads the
    // book anew.
    try {
        const CashTurnover turnover = CashTurnoverOf(ReadKasaBook(), *period);
        m_text->setPlainText(CashTurnoverText(turnover, *period));
    } catch (const storage::StorageError& e) {
        // No totals are shown for a cash book that could not be read.
        ui::showError(e);
        return;
    }
    // Raised because it shares its place with the period frame and must cover it.
    m_text->show();
    m_text->raise();
}

void frmOborot::BuildCashJournal() {
    const auto period = periodOrTell(*m_otDate, *m_doDate);
    if (!period) {
        return;
    }
    // The filter is the one left by setFilter(); without such a call it is empty and the journal
    // is not narrowed.
    const CashJournalRequest request{.period = *period,
                                     .filter = m_filter,
                                     .firmName = core::FirmaRecord.ime.stored(),
                                     .firmTown = core::FirmaRecord.Grad.stored()};
    // The cash_desk:: prefix is needed: inside the class the bare name finds this method, which
    // takes no arguments. Capturing the request by reference is enough because showBuilt() runs
    // the function before it returns.
    showBuilt([&request] {
        return cash_desk::BuildCashJournal(ReadKasaBook(), request,
                                           CashReportMetrics(kCashJournalPoints));
    });
}

void frmOborot::CashReport() {
    const auto period = periodOrTell(*m_otDate, *m_doDate);
    if (!period) {
        return;
    }
    const CashListRequest request{
        .period = *period, .closing = core::trimBlanksRight(core::ParamRecord.podpis7.stored())};
    // Both sets of orders are read inside the function, not before it, so that a storage error
    // falls within showBuilt()'s error box.
    showBuilt([&request] {
        return cash_desk::CashReport(ReadReceiptOrders(), ReadExpenseOrders(), request,
                                     CashReportMetrics(kCashListPoints));
    });
}

void frmOborot::showBuilt(const std::function<reports::Report()>& build) {
    // Filled only when build succeeds; the early return below keeps the empty value from being
    // used.
    std::optional<reports::Report> report;
    // What cannot be read gives no report, not an empty one: the error alone is shown.
    if (!core::WithErrorBox([&] { report = build(); })) {
        return;
    }
    // The dialog goes before the viewer comes.
    close();
    // The report is a local of this method, so the viewer needs nothing from the dialog, which may
    // already be marked for deletion by its closing.
    reports::ShowReport(*report);
}

// The line height follows the point size while the page limit does not, so a report must pass the
// size it is printed in, or its pages would break in the wrong place.
reports::PageMetrics CashReportMetrics(int points) {
    return {.pageLimit = reports::ReportSheetHeight(QPageLayout::Portrait),
            .lineHeight = reports::ReportLineHeight(points)};
}

// Returns null when the cash book does not let go. Otherwise show() returns at once with the
// dialog still open; it has no parent and deletes itself on closing, so the pointer must not be
// kept beyond that.
frmOborot* ShowCashPeriod(const QString& mode, QWidget* opener, const QString& filter) {
    if (!bookLetsGo(mode)) {
        return nullptr;
    }
    auto* dialog = new frmOborot(mode);
    dialog->setFilter(filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    // Without an opener the dialog is left at its default place.
    if (opener != nullptr) {
        ui::placeFromCaller(*dialog, *opener, 2700, 3000);
    }
    dialog->show();
    return dialog;
}

void FindInCashJournal(QWidget* opener) {
    // Asked before the search text, which would be typed for nothing.
    if (!bookLetsGo(QStringLiteral("DK"))) {
        return;
    }
    const QString answer = ui::inputBox(QStringLiteral("\r\n\r\nПосочете текст за търсене."),
                                        QStringLiteral("Създава списък по зададен текст"))
                               .value_or(QString());
    // Only this exact spelling stops the search; any other answer, "False" included, is passed on
    // as the filter.
    if (answer == QStringLiteral("false")) {
        return;
    }
    ShowCashPeriod(QStringLiteral("DK"), opener, answer);
}

void RegisterCashReportWindows() {
    // The turnover has no row here; its mode comes in through ShowCashPeriod().
    for (const auto& [item, mode] :
         {std::pair{"mnuDnevnik", "DK"}, std::pair{"mnuCashReport", "SKD"}}) {
        // The mode is copied into a QString that the factory keeps, since it runs after this loop
        // has ended. A null result means that no window is opened.
        core::RegisterWindow(QString::fromLatin1(item),
                             {.create = [mode = QString::fromLatin1(mode)]() -> QWidget* {
                                  // The journal reads the cash book: an open book keeping a row
                                  // back is asked first, and the user is sent to that row instead
                                  // of to an empty period.
                                  if (!bookLetsGo(mode)) {
                                      return nullptr;
                                  }
                                  return new frmOborot(mode);
                              },
                              .modal = true,
                              .offsetTwips = QPoint(2700, 3000),
                              .fromMainWindow = true});
    }
}

} // namespace tandril::cash_desk
