#include "cash_desk/gui/frm_kasa.h"

#include "cash_desk/frm_oborot.h"

#include "core/date_text.h"
#include "core/dialogs/frm_help.h"
#include "core/gui/dialog_style.h"
#include "core/launcher_registry.h"
#include "core/startup.h"
#include "core/storage_calls.h"
#include "documents/common/gui/screen_dialogs.h"
#include "platform/gui/focus_loss.h"
#include "platform/gui/fonts.h"
#include "platform/gui/long_run.h"
#include "platform/gui/start_in_sight.h"
#include "platform/gui/units.h"
#include "platform/storage/storage_error.h"
#include "platform/ui/message_door.h"
#include "reference/gui/box_look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace tandril::cash_desk {

using reference::kRed;
using reference::kWhite;
using reference::kYellow;
using reference::makeBox;
using reference::makeLabel;
using reference::paintBox;
using reference::pictureKey;

namespace {

constexpr std::uint32_t kBackground = 0x00B0B0B0;
constexpr std::uint32_t kHeaderBack = 0x0080F0D0;
constexpr std::uint32_t kRowGrey = 0x00D3D3D3;
constexpr std::uint32_t kDateKeyMark = 0x00AA55FF;

constexpr int kLefts[kKasaColumns] = {180, 1770, 3000, 7140, 8430};
constexpr int kWidths[kKasaColumns] = {1605, 1245, 4155, 1305, 1305};
// The widths of the number and the note in the cash book (0: no limit of the cell's own).
constexpr int kMaxLengths[kKasaColumns] = {12, 0, 30, 0, 0};
constexpr int kTop = 1110;
constexpr int kRowStep = 300;
constexpr int kRowHeight = 315;

QString helpText() {
    const QStringList paragraphs{
        QStringLiteral("     В този дневник се описва движението на паричните"
                       " средства в касата. Описват се всички приходни и разходни ордери."
                       " След това в края на деня може да се направи разпечатка и касовия дневник"
                       " да се постави в папка."),
        QStringLiteral("     Информацията се запомня автоматично при напускане на полето, в което"
                       " се въвежда."),
        QStringLiteral("     При записване на съответните атрибути може да се изполва"
                       " бързо въвеждане, ако предходният ред се повтаря."
                       " При всяко от полетата се копира от предходното: това са"
                       " дати, коментари и суми."),
        QStringLiteral("     От бутона [Принтер] може да се напечата дневника на касата."
                       " Може да се разпечата списък по търсен текст. Например, ако се посочи"
                       " част от текст ще се отпечата списък на всички документи, в които се среща"
                       " тази част от думата. Това е удобно, когато трябва да се намери"
                       " някакъв документ, особено в случаите когато документите са твърде много."),
    };
    QString text;
    for (const QString& p : paragraphs) {
        text += p + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace

frmKasa::frmKasa(QWidget* parent) : QWidget(parent) {
    reference::styleFixedWindow(*this, QStringLiteral("frmKasa"),
                                QStringLiteral("Дневник на касата"), kBackground,
                                ui::formFont(QStringLiteral("Microsoft Sans Serif"), 9, true));
    setAttribute(Qt::WA_DeleteOnClose);
    buildHeader();
    const QFont note = ui::formFont(QStringLiteral("Courier New"), 11.25, true);
    for (int r = 0; r < kKasaGridRows; ++r) {
        for (int c = 0; c < kKasaColumns; ++c) {
            static const char* names[] = {"DocNo", "DocDate", "Note", "Prihod", "Razhod"};
            // Named in a message as their column's header names them.
            static const char* captions[] = {"Номер", "Дата", "Обяснителен текст", "Приход",
                                             "Разход"};
            // The number and the note take no more than their columns hold, as the entry
            // screens' boxes do: what is typed is what is stored.
            QLineEdit* box =
                makeBox(*this, QStringLiteral("%1%2").arg(QLatin1String(names[c])).arg(r),
                        kLefts[c], kTop + kRowStep * r, kWidths[c], kRowHeight, kMaxLengths[c],
                        QString::fromUtf8(captions[c]));
            if (c == 0 || c >= 3) {
                box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            if (c == 2) {
                box->setFont(note);
            }
            box->installEventFilter(this);
            connect(box, &QLineEdit::textEdited, this, [this, r, c](const QString& text) {
                // A new text: the row write reads it and tells of it afresh.
                held(r, KasaColumn(c)).release();
                KasaBook::typed(r, KasaColumn(c), text);
            });
            m_cells[std::size_t(r)][std::size_t(c)] = box;
        }
    }
    QWidget* previous = nullptr;
    for (const auto& row : m_cells) {
        for (QLineEdit* box : row) {
            if (previous != nullptr) {
                setTabOrder(previous, box);
            }
            previous = box;
        }
    }
    buildKeys();
    ui::setDesignSize(*this, 9900, 6675);

    core::WithErrorBox([&] { m_book.load(); });
    m_count->setText(m_book.countText());
    SetKasaScreen({.writePending =
                       [this] {
                           writeCurrent();
                           return heldNumber();
                       },
                   .refresh = [this] { refresh(); },
                   // As when the program is left: what was typed reaches the book, or the
                   // row held back is told and the user sent to it.
                   .letGo = [this] { return core::MayLetGo(*this); }});
    MakeScreen();
    m_cells[0][0]->setFocus();
}

frmKasa::~frmKasa() {
    ClearKasaScreen();
}

void frmKasa::buildHeader() {
    auto header = [this](const char* name, const QString& caption, int left, int top, int width,
                         int height) {
        QLabel* l = makeLabel(*this, QString::fromLatin1(name), caption, left, top, width, height);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        core::setBackground(*l, kHeaderBack);
        return l;
    };
    header("Label1", QStringLiteral("Документ"), 180, 540, 2835, 270);
    header("Label2", QStringLiteral("Номер"), 180, 810, 1590, 270);
    header("Label3", QStringLiteral("Дата"), 1770, 810, 1245, 270);
    header("Label4", QStringLiteral("Обяснителен текст"), 3000, 540, 4155, 540);
    header("Label5", QStringLiteral("Приход"), 7140, 540, 1305, 540);
    header("Label6", QStringLiteral("Разход"), 8430, 540, 1305, 540);
    makeLabel(*this, QStringLiteral("Label7"), QStringLiteral("Записи:"), 180, 120, 750, 255);
    m_count = makeLabel(*this, QStringLiteral("lblCount"), QString(), 930, 120, 825, 255);
    m_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_count->setAutoFillBackground(true);
    core::setBackground(*m_count, kWhite);
}

void frmKasa::buildKeys() {
    QPushButton* date = core::makeKey(*this, QStringLiteral("cmdDate"), QStringLiteral("Дата"),
                                      1800, 840, 1200, 270);
    date->setToolTip(QStringLiteral("Избор на дата от календар"));
    date->setFocusPolicy(Qt::NoFocus);
    connect(date, &QPushButton::clicked, this, [this] { cmdDate(); });

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame4"));
    frame->setGeometry(ui::twipsRect(1770, 0, 3060, 450));
    frame->setFrameShape(QFrame::StyledPanel);
    struct Move {
        const char* name;
        QStyle::StandardPixmap picture;
        int left;
        const char* tip;
        KasaMove move;
    };
    const Move moves[] = {
        {"cmdFirst", QStyle::SP_MediaSkipBackward, 40, "Първи запис", KasaMove::First},
        {"cmdFPrevious", QStyle::SP_MediaSeekBackward, 420, "Предходна страница",
         KasaMove::PagePrevious},
        {"cmdPrevious", QStyle::SP_ArrowLeft, 810, "Предходен запис", KasaMove::Previous},
        {"cmdNext", QStyle::SP_ArrowRight, 1950, "Следващ запис", KasaMove::Next},
        {"cmdFNext", QStyle::SP_MediaSeekForward, 2310, "Следваща страница", KasaMove::PageNext},
        {"cmdLast", QStyle::SP_MediaSkipForward, 2670, "Последен запис", KasaMove::Last},
    };
    for (const Move& m : moves) {
        QPushButton* b = pictureKey(*frame, QString::fromLatin1(m.name), m.picture, m.left, 150,
                                    375, 270, QString::fromUtf8(m.tip));
        connect(b, &QPushButton::clicked, this, [this, move = m.move] {
            if (leaveRow()) {
                MoveKasaPage(move);
            }
        });
    }
    QLabel* title =
        makeLabel(*frame, QStringLiteral("lblTitle"), QStringLiteral("Каса"), 1140, 150, 810, 270);
    title->setAlignment(Qt::AlignCenter);

    // How a key treats the row being typed: it leaves the row (a held row stops it), only
    // writes it, or is Delete, which asks about the row as it stands.
    enum class Row { Leaves, Written, Asked };
    struct Command {
        const char* name;
        QStyle::StandardPixmap picture;
        int left;
        const char* tip;
        void (frmKasa::*run)();
        Row row;
    };
    const Command commands[] = {
        {"cmdNew", QStyle::SP_FileIcon, 5040, "Добавя нов запис", &frmKasa::cmdNew, Row::Leaves},
        {"cmdDel", QStyle::SP_TrashIcon, 5550, "Изтрива запис", &frmKasa::cmdDel, Row::Asked},
        {"cmdFind", QStyle::SP_FileDialogContentsView, 6060, "Търси по зададен текст",
         &frmKasa::cmdFind, Row::Leaves},
        {"cmdSort", QStyle::SP_ArrowDown, 6570, "Подрежда по дати", &frmKasa::cmdSort, Row::Leaves},
        {"cmdOborot", QStyle::SP_FileDialogInfoView, 7080, "Касов оборот", &frmKasa::cmdOborot,
         Row::Leaves},
        {"cmdHelp", QStyle::SP_DialogHelpButton, 7590, "Помощ", &frmKasa::cmdHelp, Row::Written},
        {"cmdEndPeriod", QStyle::SP_DialogApplyButton, 8100, "Приключва период",
         &frmKasa::cmdEndPeriod, Row::Leaves},
        {"cmdPrint", QStyle::SP_FileDialogDetailedView, 8610, "Печата дневник", &frmKasa::cmdPrint,
         Row::Leaves},
        {"cmdExit", QStyle::SP_DialogCloseButton, 9240, "Изход", &frmKasa::cmdExit, Row::Leaves},
    };
    for (const Command& c : commands) {
        QPushButton* b = pictureKey(*this, QString::fromLatin1(c.name), c.picture, c.left, 90, 500,
                                    360, QString::fromUtf8(c.tip));
        connect(b, &QPushButton::clicked, this, [this, run = c.run, row = c.row] {
            switch (row) {
            case Row::Leaves:
                if (!leaveRow()) {
                    return;
                }
                break;
            case Row::Written:
                writeCurrent();
                break;
            case Row::Asked:
                // A held row is not told here: the question names it, painted red.
                if (!isHeld(CurrentRow)) {
                    writeCurrent(Tell::Not);
                }
                break;
            }
            (this->*run)();
        });
    }
}

QLineEdit* frmKasa::cell(int row, KasaColumn column) const {
    return m_cells.at(std::size_t(row)).at(std::size_t(column));
}

QPushButton* frmKasa::key(const QString& name) const {
    return findChild<QPushButton*>(name);
}

void frmKasa::MakeScreen() {
    KasaBook::makeNumbers();
    for (int r = 0; r < kKasaGridRows; ++r) {
        for (int c = 0; c < kKasaColumns; ++c) {
            QLineEdit* box = m_cells[std::size_t(r)][std::size_t(c)];
            // Showing is no typing: the page keeps what it holds (four decimals, an amount too
            // wide for its cell).
            box->setText(shownText(r, KasaColumn(c)));
            box->setCursorPosition(0);
            paintBox(*box, kWhite);
        }
    }
}

QString frmKasa::shownText(int row, KasaColumn column) {
    ui::HeldText<>& h = held(row, column);
    if (const QString* kept = h.keptOver(heldOver(row, column))) {
        return *kept;
    }
    h.release();
    return KasaBook::shownText(row, column);
}

ui::HeldText<>& frmKasa::held(int row, KasaColumn column) {
    return m_held.at(std::size_t(row)).at(std::size_t(column));
}

// The row's number and what the element shows in the cell: typing over the cell, or a new
// page under it, lets the held text go.
QString frmKasa::heldOver(int row, KasaColumn column) const {
    return QString::number(KasaGridRow(row).Kod) + u'|' + KasaBook::shownText(row, column);
}

bool frmKasa::isHeld(int row, KasaColumn column) {
    ui::HeldText<>& h = held(row, column);
    return h.isHeld() && h.over() == heldOver(row, column);
}

bool frmKasa::isHeld(int row) {
    for (int c = 0; c < kKasaColumns; ++c) {
        if (isHeld(row, KasaColumn(c))) {
            return true;
        }
    }
    return false;
}

void frmKasa::paintRow(int row, std::uint32_t colour) {
    for (QLineEdit* box : m_cells[std::size_t(row)]) {
        paintBox(*box, colour);
    }
}

bool frmKasa::writeCurrent(Tell tell) {
    if (m_busy || m_closing) {
        return true;
    }
    if (holdCurrent(tell)) {
        return false;
    }
    const QString date = cell(CurrentRow, KasaColumn::DocDate)->text();
    // A store that failed was told; the row stays typed on the screen, not left behind.
    return core::WithErrorBox([&] {
        if (m_book.writeRow(CurrentRow, date)) {
            m_count->setText(m_book.countText());
        }
    });
}

std::optional<KasaColumn> frmKasa::holdCurrent(Tell tell) {
    std::optional<KasaColumn> first;
    for (int c = 0; c < kKasaColumns; ++c) {
        const auto column = KasaColumn(c);
        const QString text = cell(CurrentRow, column)->text();
        ui::HeldText<>& h = held(CurrentRow, column);
        if (KasaBook::reads(CurrentRow, column, text)) {
            h.release();
            continue;
        }
        h.hold(text, heldOver(CurrentRow, column));
        if (!first) {
            first = column;
        }
    }
    if (!first) {
        return holdUndated(tell);
    }
    ui::HeldText<>& h = held(CurrentRow, *first);
    const QString message = KasaBook::heldMessage(CurrentRow, *first, h.text());
    // Whatever took the focus away, the keys typed after the message go to the cell told of.
    const ui::MessagesAbout about(cell(CurrentRow, *first));
    if (tell == Tell::Again) {
        h.told(h.text());
        ui::message(message, ui::Buttons::Ok, ui::Icon::Warning);
    } else if (tell == Tell::Once) {
        h.tellOnce(h.text(), message);
    }
    return first;
}

std::optional<KasaColumn> frmKasa::holdUndated(Tell tell) {
    const QString date = cell(CurrentRow, KasaColumn::DocDate)->text();
    if (!KasaBook::wantsDate(CurrentRow, date)) {
        return std::nullopt;
    }
    // Held as a date that is no date is, but told only on a path that leaves the row: a row
    // is typed cell by cell, and its date may come after its number.
    ui::HeldText<>& h = held(CurrentRow, KasaColumn::DocDate);
    h.hold(date, heldOver(CurrentRow, KasaColumn::DocDate));
    if (tell == Tell::Again) {
        h.told(date);
        const ui::MessagesAbout about(cell(CurrentRow, KasaColumn::DocDate));
        ui::message(KasaBook::heldMessage(CurrentRow, KasaColumn::DocDate, date), ui::Buttons::Ok,
                    ui::Icon::Warning);
    }
    return KasaColumn::DocDate;
}

bool frmKasa::leaveRow() {
    if (m_busy || m_closing) {
        return true;
    }
    const auto told = holdCurrent(Tell::Again);
    if (!told) {
        return writeCurrent(Tell::Not);
    }
    CurrentColumn = int(*told);
    FocusKasaCell();
    return false;
}

std::int32_t frmKasa::heldNumber() {
    std::int32_t greatest = 0;
    for (int r = 0; r < kKasaGridRows; ++r) {
        if (isHeld(r)) {
            greatest = std::max(greatest, KasaGridRow(r).Kod);
        }
    }
    return greatest;
}

void frmKasa::returnFocusLater(KasaColumn column) {
    m_returning = true;
    ui::putOff(*this, [this, column] {
        m_returning = false;
        if (!m_closing) {
            CurrentColumn = int(column);
            FocusKasaCell();
        }
    });
}

void frmKasa::focusIn(int row, int column) {
    CurrentRow = row;
    CurrentColumn = column;
    MakeScreen();
    paintFocus();
}

void frmKasa::paintFocus() {
    paintRow(CurrentRow, kRowGrey);
    paintBox(*cell(CurrentRow, KasaColumn(CurrentColumn)), kYellow);
}

void frmKasa::FocusKasaCell() {
    QLineEdit* box = cell(CurrentRow, KasaColumn(CurrentColumn));
    m_busy = true;
    box->setFocus();
    m_busy = false;
    focusIn(CurrentRow, CurrentColumn);
    // Whatever key brought the focus here, what is typed next replaces the cell's text.
    ui::selectWholeFromStart(*box);
}

void frmKasa::MoveKasaPage(KasaMove move) {
    core::WithErrorBox([&] { m_book.move(move); });
    if (move != KasaMove::Previous && move != KasaMove::Next) {
        CurrentRow = 0;
    }
    MakeScreen();
    FocusKasaCell();
}

void frmKasa::refresh() {
    // A row held back stays on the screen with everything typed into it, under its own
    // number: the posting that reads the page again took the next one.
    using HeldCells = std::array<ui::HeldText<>, kKasaColumns>;
    std::vector<KasaRow> kept;
    std::vector<HeldCells> cells;
    const bool currentHeld = isHeld(CurrentRow);
    const std::int32_t current = KasaGridRow(CurrentRow).Kod;
    for (int r = 0; r < kKasaGridRows; ++r) {
        if (isHeld(r)) {
            kept.push_back(KasaGridRow(r));
            cells.push_back(m_held[std::size_t(r)]);
        }
        m_held[std::size_t(r)] = HeldCells{};
    }
    core::WithErrorBox([&] {
        ReadKasaPage(KasaPage[1].Kod != 0 ? KasaPage[1].Kod : 1);
        m_book.recount();
    });
    KasaBook::keepRows(kept);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        for (int r = 0; r < kKasaGridRows; ++r) {
            if (KasaGridRow(r).Kod == kept[k].Kod) {
                m_held[std::size_t(r)] = cells[k];
                if (currentHeld && kept[k].Kod == current) {
                    CurrentRow = r;
                }
            }
        }
    }
    m_count->setText(m_book.countText());
    MakeScreen();
    if (currentHeld) {
        FocusKasaCell();
    }
}

void frmKasa::down() {
    if (CurrentRow < kKasaGridRows - 1) {
        ++CurrentRow;
        MakeScreen();
        FocusKasaCell();
    } else {
        MoveKasaPage(KasaMove::Next);
    }
}

void frmKasa::enter() {
    if (CurrentColumn < kKasaColumns - 1) {
        // The next cell of the row: a held row's texts go on with it.
        writeCurrent();
        ++CurrentColumn;
        MakeScreen();
        FocusKasaCell();
        return;
    }
    if (!leaveRow()) {
        return;
    }
    CurrentColumn = 0;
    down();
}

bool frmKasa::handleKey(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enter();
        return true;
    case Qt::Key_Down:
        if (leaveRow()) {
            down();
        }
        return true;
    case Qt::Key_Up:
        if (!leaveRow()) {
            return true;
        }
        if (CurrentRow > 0) {
            --CurrentRow;
            MakeScreen();
            FocusKasaCell();
        } else {
            MoveKasaPage(KasaMove::Previous);
        }
        return true;
    case Qt::Key_PageUp:
        if (leaveRow()) {
            MoveKasaPage(KasaMove::PagePrevious);
        }
        return true;
    case Qt::Key_PageDown:
        if (leaveRow()) {
            MoveKasaPage(KasaMove::PageNext);
        }
        return true;
    case Qt::Key_Escape:
        // What was typed into a row not yet written is dropped; a row held back by a cell's
        // text is not: the window stays open with it, and the user is told.
        if (const auto told = holdCurrent(Tell::Again)) {
            CurrentColumn = int(*told);
            FocusKasaCell();
            return true;
        }
        m_closing = true;
        close();
        return true;
    default:
        return false;
    }
}

int frmKasa::rowOf(QObject* box, int* column) const {
    for (int r = 0; r < kKasaGridRows; ++r) {
        for (int c = 0; c < kKasaColumns; ++c) {
            if (m_cells[std::size_t(r)][std::size_t(c)] == box) {
                *column = c;
                return r;
            }
        }
    }
    return -1;
}

bool frmKasa::eventFilter(QObject* watched, QEvent* event) {
    int column = 0;
    const int row = rowOf(watched, &column);
    if (row < 0) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (handleKey(k->key())) {
            return true;
        }
        break;
    }
    case QEvent::FocusIn: {
        // While the focus is on its way back to a held row, arriving elsewhere is no move.
        if (m_busy || m_returning) {
            break;
        }
        // Coming back from another window, a message or a menu is no move either: the cell
        // keeps what was typed into it, with its cursor and selection, and nothing is repainted.
        if (ui::focusComesBack(*static_cast<QFocusEvent*>(event)) && row == CurrentRow &&
            column == CurrentColumn) {
            paintFocus();
            break;
        }
        focusIn(row, column);
        break;
    }
    case QEvent::FocusOut: {
        paintBox(*static_cast<QLineEdit*>(watched), kWhite);
        // A dialog taking the focus for a while is not the user leaving the cell.
        if (ui::focusLossOf(*static_cast<QFocusEvent*>(event)) != ui::FocusLoss::Left ||
            m_returning || m_busy || m_closing) {
            break;
        }
        int to = 0;
        const int toRow = rowOf(QApplication::focusWidget(), &to);
        if (toRow >= 0 && toRow != CurrentRow) {
            // A click into another row: a held row keeps the focus. Set before the message,
            // so that the focus arriving in the other row meanwhile is not taken as a move.
            m_returning = true;
            if (const auto told = holdCurrent(Tell::Again)) {
                returnFocusLater(*told);
                break;
            }
            m_returning = false;
        }
        writeCurrent();
        break;
    }
    case QEvent::MouseButtonDblClick:
        // A double click into another row than a held one copies nothing: the focus went back.
        if (!m_returning && (row == CurrentRow || !isHeld(CurrentRow))) {
            doubleClick(row, column);
        }
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmKasa::keyPressEvent(QKeyEvent* event) {
    if (!handleKey(event->key())) {
        QWidget::keyPressEvent(event);
    }
}

void frmKasa::closeEvent(QCloseEvent* event) {
    // The close box and leaving the program close as Exit does: the typed row is written, and
    // a row held back by a cell's text keeps the window open.
    if (!m_closing && !leaveRow()) {
        event->ignore();
        return;
    }
    m_closing = true;
    ClearKasaScreen();
    QWidget::closeEvent(event);
}

void frmKasa::cmdExit() {
    m_closing = true;
    close();
}

void frmKasa::cmdNew() {
    core::WithErrorBox([&] { m_book.newRow(); });
    MakeScreen();
    CurrentRow = m_book.count() > 0 ? 1 : 0;
    CurrentColumn = 0;
    FocusKasaCell();
}

void frmKasa::cmdDel() {
    paintRow(CurrentRow, kRed);
    if (ui::message(QStringLiteral("Изтрива маркирания ред."), ui::Buttons::OkCancel) ==
        ui::Answer::Ok) {
        // A held row goes as asked, with what was typed into it.
        m_held[std::size_t(CurrentRow)] = {};
        core::WithErrorBox([&] { m_book.deleteRow(CurrentRow); });
        m_count->setText(m_book.countText());
    }
    MakeScreen();
    FocusKasaCell();
}

void frmKasa::cmdDate() {
    const int row = CurrentRow;
    paintBox(*cell(row, KasaColumn::DocDate), kDateKeyMark);
    QDate date = core::CalendarDate;
    if (!documents::screenDialogs().date(this, {3100, 2300}, date)) {
        // The repaint of the focus would show the row's date over a text typed in its cell.
        writeCurrent();
        FocusKasaCell();
        return;
    }
    KasaGridRow(row).DocDate = storage::DateTime(date, QTime(0, 0));
    cell(row, KasaColumn::DocDate)->setText(core::FormatDate(date));
    writeCurrent();
    CurrentColumn = int(KasaColumn::Note);
    FocusKasaCell();
}

void frmKasa::doubleClick(int row, int column) {
    if (row < 1) {
        return;
    }
    KasaBook::copyFromAbove(row, KasaColumn(column));
    CurrentRow = row;
    if (column <= int(KasaColumn::Note)) {
        MakeScreen();
        // Leaving the double-clicked cell writes the row.
        CurrentColumn = column + 1;
        QLineEdit* next = cell(row, KasaColumn(CurrentColumn));
        next->setFocus();
        focusIn(row, CurrentColumn);
        ui::selectWholeFromStart(*next);
        return;
    }
    CurrentColumn = int(KasaColumn::Razhod);
    enter();
}

void frmKasa::cmdSort() {
    if (ui::message(QStringLiteral("Сортира записите по дати?"), ui::Buttons::OkCancel) !=
        ui::Answer::Ok) {
        FocusKasaCell();
        return;
    }
    if (core::WithErrorBox([&] { m_book.sortRows(); }, storage::nothingChanged())) {
        core::WithErrorBox([&] { m_book.readFirstPage(); });
    }
    CurrentRow = 0;
    MakeScreen();
    FocusKasaCell();
}

void frmKasa::cmdEndPeriod() {
    if (ui::message(QStringLiteral("Ще се извърши приключване на касовата книга.\r\n"
                                   "Всички записи ще се изтрият, резултатът ще\r\n"
                                   "се запише като Салдо за новия период.\r\n"),
                    ui::Buttons::OkCancel, ui::Icon::None,
                    QStringLiteral("Приключване")) != ui::Answer::Ok) {
        return;
    }
    core::WithErrorBox([&] { m_book.closePeriod(); });
    m_count->setText(m_book.countText());
    CurrentRow = 0;
    CurrentColumn = 0;
    MakeScreen();
    FocusKasaCell();
}

void frmKasa::cmdHelp() {
    core::ShowHelp(helpText(), QStringLiteral("Помощна информация - КАСА"));
}

// The cash reports: the period dialog opens over this screen.
void frmKasa::cmdOborot() {
    ShowCashPeriod(QStringLiteral("K"), this);
}

void frmKasa::cmdPrint() {
    ShowCashPeriod(QStringLiteral("DK"), this);
}

void frmKasa::cmdFind() {
    FindInCashJournal(this);
}

void RegisterKasaWindow() {
    core::RegisterWindow(
        QStringLiteral("mnuKasaTable"),
        {.create = [] { return new frmKasa(); }, .modal = false, .offsetTwips = {}});
}

} // namespace tandril::cash_desk
