#include "reference/frm_klients.h"

#include "core/dialogs/search_state.h"
#include "core/gui/dialog_style.h"
#include "core/text_trim.h"
#include "find/cls_find.h"
#include "find/find_kind.h"
#include "find/list_line.h"
#include "platform/gui/colors.h"
#include "platform/gui/focus_loss.h"
#include "platform/gui/fonts.h"
#include "platform/gui/start_in_sight.h"
#include "platform/gui/units.h"
#include "platform/ui/message_door.h"
#include "reference/gui/box_look.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace tandril::reference {

namespace {

constexpr std::uint32_t kBackground = 0x00B0B0B0;
constexpr std::uint32_t kTitleBack = 0x00FFFFC0;
constexpr std::uint32_t kFrameCaption = 0x00FF0000;

constexpr int kNameLeft = 120;
constexpr int kNameWidth = 4095;
constexpr int kNameTop = 870;
constexpr int kNameHeight = 265;
constexpr int kFrameLeft = 4350;
constexpr int kFrameWidth = 6435;
constexpr int kLineHeight = 555; // a label and its box
constexpr int kBoxHeight = 345;
// The first caption of a frame stands below the frame's top line, which runs under the frame's
// larger title.
constexpr int kFirstLine = 315;
constexpr int kFrameGap = 30;

struct DetailSpec {
    KlientField field;
    const char* name;
    int width; // in the frame
    int maxLength;
};

// The detail boxes in the Enter order; Frame1 holds the first four.
const DetailSpec kDetails[] = {
    {kGrad, "grad", 6195, decltype(KlientRow::Grad)::width},
    {kStreet, "street", 6195, decltype(KlientRow::street)::width},
    {kBulstat, "Bulstat", 2400, decltype(KlientRow::Bulstat)::width},
    {kMol, "MOL", 6195, decltype(KlientRow::MOL)::width},
    {kBankIme, "BankIme", 6195, decltype(KlientRow::BankIme)::width},
    {kBgrad, "bgrad", 6195, decltype(KlientRow::bgrad)::width},
    {kBstreet, "bstreet", 6195, decltype(KlientRow::bstreet)::width},
    {kIban, "IBAN", 3900, decltype(KlientRow::IBAN)::width},
    {kBic, "BIC", 2175, decltype(KlientRow::BIC)::width},
    {kPhone, "phone", 6195, decltype(KlientRow::Phone)::width},
};

QLabel* titleLabel(QWidget& parent, const QString& name, const QString& caption, int left, int top,
                   int width, int height, bool bordered) {
    QLabel* l = makeLabel(parent, name, caption, left, top, width, height);
    l->setAlignment(Qt::AlignCenter);
    core::setBackground(*l, kTitleBack);
    if (bordered) {
        l->setFrameShape(QFrame::Box);
    }
    return l;
}

} // namespace

frmKlients::frmKlients(QWidget* parent) : DirectoryWindow(parent) {
    reference::styleFixedWindow(*this, QStringLiteral("frmKlients"), QStringLiteral("Контрагенти"),
                                kBackground,
                                ui::formFont(QStringLiteral("Microsoft Sans Serif"), 8.25, true));
    buildTopStrip();
    titleLabel(*this, QStringLiteral("Label13"), QStringLiteral("Контрагенти"), kNameLeft, 600,
               kNameWidth, 255, true);
    for (int r = 0; r < kKlientRowsShown; ++r) {
        QLineEdit* box = makeBox(*this, QStringLiteral("Ime%1").arg(r), kNameLeft,
                                 kNameTop + r * kNameHeight, kNameWidth, kNameHeight,
                                 decltype(KlientRow::KlIme)::width, QStringLiteral("Контрагенти"));
        box->installEventFilter(this);
        m_names[std::size_t(r)] = box;
    }
    buildDetails();
    for (int r = 0; r + 1 < kKlientRowsShown; ++r) {
        setTabOrder(m_names[std::size_t(r)], m_names[std::size_t(r) + 1]);
    }
    setTabOrder(m_names.back(), m_details[1]);
    for (int f = 1; f + 1 < kKlientFieldCount; ++f) {
        setTabOrder(m_details[std::size_t(f)], m_details[std::size_t(f) + 1]);
    }
    ui::setDesignSize(*this, 10935, 6660);

    Reload();
    CurrentField = 0;
    m_dir.CurrentRow = 0;
    ShowKlientPage();
    m_names[0]->setFocus();
}

void frmKlients::buildTopStrip() {
    m_lblNo = makeLabel(*this, QStringLiteral("lblNo"), QString(), 120, 105, 735, 285);
    m_lblNo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblNo->setFrameShape(QFrame::Box);
    core::setBackground(*m_lblNo, kTitleBack);
    makeLabel(*this, QStringLiteral("Label1"), QStringLiteral("фирми"), 900, 120, 600, 255);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame3"));
    frame->setGeometry(ui::twipsRect(1560, 30, 4560, 450));
    frame->setFrameShape(QFrame::StyledPanel);
    addNavigationKeys(*frame, [this](NavigationKey key) {
        static constexpr KlientMove moves[] = {KlientMove::First,    KlientMove::PagePrevious,
                                               KlientMove::Previous, KlientMove::Next,
                                               KlientMove::PageNext, KlientMove::Last};
        if (commitBoxes()) {
            NavigateKlients(moves[int(key)]);
        }
    });
    titleLabel(*frame, QStringLiteral("lblTitle"), QStringLiteral("Контрагенти"), 1350, 90, 1860,
               270, false);

    struct Command {
        const char* name;
        QStyle::StandardPixmap picture;
        int left;
        const char* tip;
        void (frmKlients::*run)();
    };
    const Command commands[] = {
        {"cmdFind", QStyle::SP_FileDialogContentsView, 6300, "Търси по име",
         &frmKlients::cmdFind_Click},
        {"cmdDel", QStyle::SP_DialogDiscardButton, 6780, "Изтрива запис",
         &frmKlients::cmdDel_Click},
        {"cmdNew", QStyle::SP_FileIcon, 7260, "Добавя нов", &frmKlients::cmdNew_Click},
        {"cmdCopy", QStyle::SP_FileDialogDetailedView, 7740, "Копира от друг запис",
         &frmKlients::cmdCopy_Click},
        {"cmdSort", QStyle::SP_ArrowDown, 8220, "Подрежда по азбучен ред",
         &frmKlients::cmdSort_Click},
    };
    for (const Command& c : commands) {
        QPushButton* b = pictureKey(*this, QString::fromLatin1(c.name), c.picture, c.left, 60, 465,
                                    405, QString::fromUtf8(c.tip));
        connect(b, &QPushButton::clicked, this, [this, run = c.run] { command(run); });
    }
    QPushButton* exit = pictureKey(*this, QStringLiteral("cmdExit"), QStyle::SP_DialogCloseButton,
                                   10260, 60, 465, 405, QStringLiteral("Изход"));
    connect(exit, &QPushButton::clicked, this, &frmKlients::exitWindow);
}

void frmKlients::buildDetails() {
    const QFont frameFont = ui::formFont(QStringLiteral("Microsoft Sans Serif"), 12, true);
    const QFont labelFont = font();
    auto frameHeight = [](int lines) { return kFirstLine + lines * kLineHeight + 45; };
    auto makeFrame = [&](const char* name, const QString& caption, int top, int lines) {
        auto* g = new QGroupBox(caption, this);
        g->setObjectName(QString::fromLatin1(name));
        g->setGeometry(ui::twipsRect(kFrameLeft, top, kFrameWidth, frameHeight(lines)));
        g->setFont(frameFont);
        QPalette p = g->palette();
        p.setColor(QPalette::WindowText, ui::bgrColor(kFrameCaption));
        g->setPalette(p);
        return g;
    };
    constexpr int frame1Top = 540;
    QGroupBox* frame1 = makeFrame("Frame1", QStringLiteral("Фирма "), frame1Top, 4);
    QGroupBox* frame2 =
        makeFrame("Frame2", QStringLiteral("Банка"), frame1Top + frameHeight(4) + kFrameGap, 5);
    int line = 0;
    for (const DetailSpec& d : kDetails) {
        QGroupBox* frame = d.field <= kMol ? frame1 : frame2;
        if (d.field == kBankIme) {
            line = 0;
        }
        const int left = d.field == kBic ? 4140 : 120;
        const int top = kFirstLine + line * kLineHeight;
        QLabel* label = makeLabel(*frame, QStringLiteral("lbl") + QString::fromLatin1(d.name),
                                  KlientFieldLabel(d.field), left, top, d.width, 210);
        label->setFont(labelFont);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(p);
        QLineEdit* box = makeBox(*frame, QString::fromLatin1(d.name), left, top + 210, d.width,
                                 kBoxHeight, d.maxLength, KlientFieldLabel(d.field));
        box->installEventFilter(this);
        m_details[std::size_t(d.field)] = box;
        if (d.field != kIban) {
            ++line;
        }
    }
}

QLineEdit* frmKlients::fieldBox(int field) const {
    if (field <= 0 || field >= kKlientFieldCount) {
        return m_names[std::size_t(m_dir.CurrentRow)];
    }
    return m_details[std::size_t(field)];
}

void frmKlients::Reload() {
    if (m_busy) {
        return;
    }
    whileBusy([&] { m_dir.reload(); });
    ShowKlientPage();
}

void frmKlients::cameBack() {
    // The count follows what other windows stored past the page too.
    m_lblNo->setText(QString::number(m_dir.count()));
}

void frmKlients::ShowKlientPage() {
    for (int r = 0; r < kKlientRowsShown; ++r) {
        showText(*m_names[std::size_t(r)], m_dir.boxesOf(r)[kIme]);
    }
    const KlientBoxes shown = m_dir.boxesOf(m_dir.CurrentRow);
    for (int f = 1; f < kKlientFieldCount; ++f) {
        showText(*m_details[std::size_t(f)], shown[std::size_t(f)]);
    }
    paintColours();
    m_lblNo->setText(QString::number(m_dir.count()));
    setWindowTitle(QStringLiteral("Контрагент No: %1").arg(m_dir.current().Kod));
}

void frmKlients::paintColours() {
    for (QLineEdit* box : m_names) {
        paintBox(*box, kWhite);
    }
    if (CurrentField > 0) {
        paintBox(*m_names[std::size_t(m_dir.CurrentRow)], kGreen);
    }
    for (int f = 1; f < kKlientFieldCount; ++f) {
        paintBox(*m_details[std::size_t(f)], kWhite);
    }
    if (auto* focused = qobject_cast<QLineEdit*>(focusWidget()); focused != nullptr) {
        paintBox(*focused, kYellow);
    }
}

void frmKlients::FocusKlientField() {
    QLineEdit* box = fieldBox(CurrentField);
    if (box->isEnabled()) {
        box->setFocus();
        paintBox(*box, kYellow);
    }
}

KlientBoxes frmKlients::boxes() const {
    KlientBoxes b;
    b[kIme] = m_names[std::size_t(m_dir.CurrentRow)]->text();
    for (int f = 1; f < kKlientFieldCount; ++f) {
        b[std::size_t(f)] = m_details[std::size_t(f)]->text();
    }
    return b;
}

bool frmKlients::holdsUnstoredEdit() const {
    // A row without a name lives in the page only, with what was typed into it.
    return m_dir.changed(boxes()) || m_dir.holdsUnstoredRows();
}

std::vector<UnstoredKlientRow> frmKlients::unstoredRows(int goingAnyway) const {
    std::vector<UnstoredKlientRow> rows = m_dir.unstoredRows(boxes());
    std::erase_if(rows, [goingAnyway](const UnstoredKlientRow& r) { return r.row == goingAnyway; });
    std::stable_partition(rows.begin(), rows.end(),
                          [this](const UnstoredKlientRow& r) { return r.row == m_dir.CurrentRow; });
    return rows;
}

QString frmKlients::unstoredTyping() const {
    return UnstoredKlientText(unstoredRows());
}

namespace {

QString namePlace(const std::vector<UnstoredKlientRow>& rows) {
    return rows.empty() ? QString() : QStringLiteral("името на ред %1").arg(rows.front().row + 1);
}

} // namespace

QString frmKlients::unstoredPlace() const {
    return namePlace(unstoredRows());
}

void frmKlients::backToUnstored() {
    backTo(unstoredRows());
}

void frmKlients::backTo(const std::vector<UnstoredKlientRow>& rows) {
    if (rows.empty()) {
        return;
    }
    const int row = rows.front().row;
    if (row == m_dir.CurrentRow) {
        // The keys go to the row's name box, as the question said, and nothing is judged on
        // the way: what the boxes hold stays in them, and is judged when the row is left.
        m_dir.keep(boxes());
    } else if (!commitBoxes()) {
        // As a click into the row's name box: what the box being edited holds is committed
        // first, and a refusal is told and keeps the focus where the refused text is.
        return;
    }
    whileBusy([&] {
        m_dir.CurrentRow = row;
        CurrentField = kIme;
        ShowKlientPage();
        FocusKlientField();
    });
    // What is typed next replaces the name, as after any message about a box.
    ui::selectWholeFromStart(*fieldBox(kIme));
}

bool frmKlients::mayLetGo(const std::vector<UnstoredKlientRow>& rows, Dropping how) {
    if (mayDrop(UnstoredKlientText(rows), namePlace(rows), how)) {
        return true;
    }
    backTo(rows);
    return false;
}

bool frmKlients::mayReadPage(int goingAnyway) {
    return mayLetGo(unstoredRows(goingAnyway), Dropping::WithPage);
}

void frmKlients::storeCommitted() {
    if (m_busy || !m_dir.storeOwed()) {
        return;
    }
    const ui::MessagesAbout about(fieldBox(CurrentField));
    whileBusy([&] { m_dir.store(); });
    // What is typed and not committed stays in the boxes until the window goes.
    setWindowTitle(QStringLiteral("Контрагент No: %1").arg(m_dir.current().Kod));
}

bool frmKlients::inCurrentRow(const QWidget* w) const {
    return w != nullptr &&
           (w == m_names[std::size_t(m_dir.CurrentRow)] ||
            std::find(m_details.begin() + 1, m_details.end(), w) != m_details.end());
}

bool frmKlients::commitBoxes(bool leavingRow) {
    if (m_busy) {
        return true;
    }
    if (m_returning) {
        // Refused on leaving a box a moment ago, and told: the focus is on its way back.
        return false;
    }
    const KlientBoxes b = boxes();
    // A row the table refused is stored again, changed or not.
    if (!m_dir.changed(b) && !m_dir.storeOwed()) {
        m_dir.forgetRefused();
        return true;
    }
    // The keys typed after a message go to the box it tells of: the code that failed its test,
    // or, when the table refuses the row, the box being left.
    // The box a refused row is told of: the BULSTAT, tested first, else the IBAN.
    m_toldOf = m_dir.bulstatPasses(b, 0) ? kIban : kBulstat;
    bool ok = false;
    {
        const ui::MessagesAbout about(fieldBox(m_toldOf));
        whileBusy([&] { ok = m_dir.passes(b, leavingRow); });
    }
    if (ok) {
        m_toldOf = KlientField(CurrentField);
        const ui::MessagesAbout about(fieldBox(m_toldOf));
        whileBusy([&] { ok = m_dir.take(b); });
    }
    // A refused row keeps what was typed for correction; a stored one shows what was stored
    // (cut, upper case).
    ShowKlientPage();
    return ok;
}

void frmKlients::NavigateKlients(KlientMove move) {
    if (!mayReadPage()) {
        return;
    }
    whileBusy([&] { m_dir.navigate(move); });
    ShowKlientPage();
    FocusKlientField();
}

bool frmKlients::handleKey(int key) {
    switch (key) {
    case Qt::Key_Escape:
        cancel();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter stays in the row: a refused row's texts go on to the next box with it. The move
        // commits nothing more: Enter did, and a store the table refused is tried once a key.
        commitBoxes(false);
        whileBusy([&] {
            CurrentField = (CurrentField + 1) % kKlientFieldCount;
            FocusKlientField();
            ShowKlientPage();
            FocusKlientField();
        });
        return true;
    default:
        return pagingKey<KlientMove>(
            key, m_dir.CurrentRow, kKlientRowsShown, [this] { return commitBoxes(); },
            [this](KlientMove move) { NavigateKlients(move); },
            [this] {
                ShowKlientPage();
                FocusKlientField();
            });
    }
}

bool frmKlients::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr) {
        return DirectoryWindow::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            break;
        }
        return handleKey(k->key());
    }
    case QEvent::FocusIn: {
        // Coming back from another window or a menu is no move: the box keeps what was typed
        // into it, with its cursor, and nothing is shown anew.
        if (ui::focusComesBack(*static_cast<QFocusEvent*>(event)) &&
            box == fieldBox(CurrentField)) {
            // The keys given back after a message about this box may find the box a move was
            // going to painted as the focused one: only this box is.
            paintColours();
            break;
        }
        const auto row = std::find(m_names.begin(), m_names.end(), box);
        if (row != m_names.end()) {
            CurrentField = 0;
            m_dir.CurrentRow = int(row - m_names.begin());
        } else {
            CurrentField =
                int(std::find(m_details.begin(), m_details.end(), box) - m_details.begin());
        }
        ShowKlientPage();
        paintBox(*box, kYellow);
        break;
    }
    case QEvent::FocusOut: {
        paintBox(*box, kWhite);
        if (!leavesBox(*event)) {
            break;
        }
        // The focus going to another box of the row does not leave the row: a refused row's
        // texts stay in its boxes, and the user has been told.
        const bool leavingRow = !inCurrentRow(QApplication::focusWidget());
        if (!commitBoxes(leavingRow) && leavingRow) {
            // The mouse took the focus to another row: the refused row gets it back, in the box
            // told of, its text selected for correction.
            returnFocusLater([this, row = m_dir.CurrentRow, field = m_toldOf] {
                m_dir.CurrentRow = row;
                CurrentField = field;
                ShowKlientPage();
                FocusKlientField();
                ui::selectWholeFromStart(*fieldBox(field));
            });
        }
        break;
    }
    default:
        break;
    }
    return DirectoryWindow::eventFilter(watched, event);
}

void frmKlients::command(void (frmKlients::*run)()) {
    if (commitBoxes()) {
        whileBusy([&] { (this->*run)(); });
        ShowKlientPage();
        FocusKlientField();
    }
}

void frmKlients::cmdNew_Click() {
    if (!mayReadPage()) {
        return;
    }
    m_dir.newRow();
    CurrentField = 0;
}

namespace {

// The name prompt and the pick of the counterparty list; the picked number, 0 for none.
std::int32_t pickKlient(const QString& caption) {
    core::AskNameSearch();
    find::FindKind = find::kFindKlient;
    find::SetFindCaption(caption);
    const QString line = ChooseKlient();
    core::SearchText.clear();
    return find::LineKey(line);
}

} // namespace

void frmKlients::cmdCopy_Click() {
    if (m_dir.currentTaken()) {
        ui::message(QStringLiteral("В полето има записан клиент."));
        return;
    }
    // The copy takes the row's place: details typed into it without a name go with it, and
    // are asked about first, as a page read asks.
    std::vector<UnstoredKlientRow> here = unstoredRows();
    std::erase_if(here, [this](const UnstoredKlientRow& r) { return r.row != m_dir.CurrentRow; });
    if (!mayLetGo(here, Dropping::WithCopy)) {
        return;
    }
    if (const std::int32_t kod = pickKlient(QStringLiteral("Копира данните от фирма:")); kod > 0) {
        m_dir.copyFrom(kod);
    }
}

void frmKlients::cmdFind_Click() {
    if (const std::int32_t kod = pickKlient(QStringLiteral("Контрагенти"));
        kod > 0 && mayReadPage()) {
        m_dir.showFrom(kod);
    }
}

void frmKlients::cmdDel_Click() {
    paintBox(*m_names[std::size_t(m_dir.CurrentRow)], kRed);
    if (ui::message(m_dir.deleteQuestion(), ui::Buttons::OkCancel) != ui::Answer::Ok) {
        return;
    }
    // Only a row the table holds is deleted, and only its deletion reads the page again; what
    // the deleted row itself holds goes with it.
    if (m_dir.currentStored() && mayReadPage(m_dir.CurrentRow)) {
        m_dir.removeCurrent();
    }
}

void frmKlients::cmdSort_Click() {
    if (ui::message(QStringLiteral("Подрежда контрагентите по азбучен ред"), ui::Buttons::OkCancel,
                    ui::Icon::None, QStringLiteral("Подреждане")) != ui::Answer::Ok) {
        return;
    }
    // The renumbering would leave the page's numbers behind: it waits for the page to go.
    if (mayReadPage()) {
        m_dir.sortByName();
    }
}

} // namespace tandril::reference
