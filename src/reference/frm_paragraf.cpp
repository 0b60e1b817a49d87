/*
 * Shows one page of the paragraph directory as lines of a code box and a text box, and lets the
 * user edit, page, search, delete and print. Typing lives in the boxes until storeLine compares
 * the line with m_dir and hands it over, which Enter, F8, the top keys and the focus leaving a box
 * all bring about. CurrentLine and CurrentColumn follow the focus through eventFilter, and the
 * commands act on them. MakeScreen overwrites every box from the directory, so a commit has to
 * come before whatever redraws. A refused store keeps the typing in its line, remembers the line
 * in m_refusedLine and stops the command that asked for it.
 */
#include "reference/frm_paragraf.h"

#include "core/dialogs/search_state.h"
#include "core/gui/dialog_style.h"
#include "find/cls_find.h"
#include "find/find_kind.h"
#include "find/list_line.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"
#include "platform/regional.h"
#include "platform/ui/message_door.h"
#include "reference/gui/box_look.h"
#include "reference/paragraf_print.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tandril::reference {

namespace {

// Colours are written blue, green, red from the high byte down: 0x00FF5555 is red 85, green 85,
// blue 255.
constexpr std::uint32_t kBackground = 0x00C0C0C0;
constexpr std::uint32_t kFocusBack = 0x0010E6E6;   // 230, 230, 16
constexpr std::uint32_t kHeadingBack = 0x00FF5555; // 85, 85, 255
constexpr std::uint32_t kCyan = 0x00FFFF00;        // 0, 255, 255
constexpr std::uint32_t kTitleBack = 0x00FFFFC0;

// The code column ends at 120 + 1575 = 1695, which leaves a gap of 45 before the text column at
// 1740.
constexpr int kCodeLeft = 120;
constexpr int kCodeWidth = 1575;
constexpr int kTextLeft = 1740;
constexpr int kTextWidth = 8655;
constexpr int kLineTop = 840;
constexpr int kLineHeight = 255;

} // namespace

frmParagraf::frmParagraf(QWidget* parent) : DirectoryWindow(parent) {
    reference::styleFixedWindow(*this, QStringLiteral("frmParagraf"),
                                QStringLiteral("Списък на параграфите"), kBackground,
                                ui::formFont(QStringLiteral("Microsoft Sans Serif"), 8.25, true));
    buildTopStrip();
    makeLabel(*this, QStringLiteral("Label1"), QStringLiteral("Параграфи"), kCodeLeft, 585,
              kCodeWidth, 240);
    makeLabel(*this, QStringLiteral("Label2"), QStringLiteral("Обяснителен текст"), kTextLeft, 585,
              kTextWidth, 240);
    for (int i = 0; i < kParagrafLines; ++i) {
        const int top = kLineTop + i * kLineHeight;
        m_kod[std::size_t(i)] =
            makeBox(*this, QStringLiteral("Kod%1").arg(i), kCodeLeft, top, kCodeWidth, kLineHeight,
                    decltype(ParagrafRow::kod)::width, QStringLiteral("Параграфи"));
        m_text[std::size_t(i)] =
            makeBox(*this, QStringLiteral("Text%1").arg(i), kTextLeft, top, kTextWidth, kLineHeight,
                    decltype(ParagrafRow::ime)::width, QStringLiteral("Обяснителен текст"));
        // The line depends on this filter for its keys, its focus colour, its place in CurrentLine
        // and its storing on leaving.
        m_kod[std::size_t(i)]->installEventFilter(this);
        m_text[std::size_t(i)]->installEventFilter(this);
    }
    // Tab runs Kod0, Text0, Kod1, Text1 and so on, and reaches the top keys after the last line.
    // Qt would otherwise follow the order of creation, in which the top strip comes first.
    QWidget* previous = nullptr;
    for (int i = 0; i < kParagrafLines; ++i) {
        if (previous != nullptr) {
            setTabOrder(previous, m_kod[std::size_t(i)]);
        }
        setTabOrder(m_kod[std::size_t(i)], m_text[std::size_t(i)]);
        previous = m_text[std::size_t(i)];
    }
    for (const char* name : {"cmdFind", "cmdDel", "cmdPrint", "cmdExit"}) {
        QWidget* next = key(QString::fromLatin1(name));
        setTabOrder(previous, next);
        previous = next;
    }
    ui::setDesignSize(*this, 10635, 5040);
    load();
    m_kod[0]->setFocus();
}

void frmParagraf::buildTopStrip() {
    m_nZapis = makeBox(*this, QStringLiteral("nZapis"), 120, 105, 855, 285);
    m_nZapis->setAlignment(Qt::AlignRight);
    m_nZapis->setReadOnly(true);
    // A read-only box can still take the focus. Without this, a click on the count would pull the
    // focus out of the line being edited.
    m_nZapis->setFocusPolicy(Qt::NoFocus);
    makeLabel(*this, QStringLiteral("Label3"), QStringLiteral("записа"), 1020, 120, 700, 255);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(ui::twipsRect(1740, 30, 4560, 450));
    frame->setFrameShape(QFrame::StyledPanel);
    addNavigationKeys(*frame, [this](NavigationKey key) {
        // The table is indexed by the number of the NavigationKey, so its order must stay that of
        // the enum.
        static constexpr ParagrafMove moves[] = {ParagrafMove::First,    ParagrafMove::PagePrevious,
                                                 ParagrafMove::Previous, ParagrafMove::Next,
                                                 ParagrafMove::PageNext, ParagrafMove::Last};
        if (commitLine()) {
            NavigateParagrafs(moves[int(key)]);
        }
    });
    QLabel* title = makeLabel(*frame, QStringLiteral("lblTitle"), QStringLiteral("Параграфи"), 1350,
                              90, 1860, 270);
    title->setAlignment(Qt::AlignCenter);
    core::setBackground(*title, kTitleBack);

    struct Command {
        const char* name;
        const char* caption;
        int left;
        const char* tip;
        void (frmParagraf::*run)();
    };
    const Command commands[] = {
        {"cmdFind", "Търси", 6480, "Търси по текст", &frmParagraf::cmdFind_Click},
        {"cmdDel", "Трие", 7500, "Изтрива ред", &frmParagraf::cmdDel_Click},
        {"cmdPrint", "Печат", 8520, "Печата списък", &frmParagraf::cmdPrint_Click},
        {"cmdExit", "Изход", 9540, "Изход", &frmParagraf::cmdExit_Click},
    };
    for (const Command& c : commands) {
        QPushButton* b = core::makeKey(*this, QString::fromLatin1(c.name),
                                       QString::fromUtf8(c.caption), c.left, 60, 960, 405);
        b->setToolTip(QString::fromUtf8(c.tip));
        // The member pointer is captured by value because the commands table is gone once
        // buildTopStrip returns. A refused line stops every one of these commands, „Изход“
        // included.
        connect(b, &QPushButton::clicked, this, [this, run = c.run] {
            if (commitLine()) {
                (this->*run)();
            }
        });
    }
}

// Does nothing while a guarded call is running, so the page is not replaced underneath a store or
// a move.
void frmParagraf::load() {
    if (m_busy) {
        return;
    }
    whileBusy([&] { m_dir.reload(); });
    MakeScreen();
    followFocus();
}

// With the focus outside the lines, on a top key for instance, both values fall back to 0, so they
// stay valid as indexes.
void frmParagraf::followFocus() {
    int column = 0;
    const int line = lineOf(focusWidget(), &column);
    CurrentLine = line < 0 ? 0 : line;
    CurrentColumn = line < 0 ? 0 : column;
}

void frmParagraf::paintLine(int line, std::uint32_t back, std::uint32_t codeText,
                            std::uint32_t text) {
    paintBox(*m_kod[std::size_t(line)], back, codeText);
    paintBox(*m_text[std::size_t(line)], back, text);
}

// Typing not yet committed is lost here. The cursor goes to the start of each box so that a long
// text shows its beginning.
void frmParagraf::MakeScreen() {
    for (int i = 0; i < kParagrafLines; ++i) {
        QLineEdit* kod = m_kod[std::size_t(i)];
        QLineEdit* text = m_text[std::size_t(i)];
        kod->setText(ParagrafDirectory::shownCode(i));
        text->setText(ParagrafDirectory::shownText(i));
        kod->setCursorPosition(0);
        text->setCursorPosition(0);
        if (IsParagrafHeading(kod->text())) {
            paintLine(i, kHeadingBack, kYellow, kYellow);
        } else {
            paintLine(i, kWhite, kBlack, kBlack);
        }
    }
    // Comes after the loop, which has just painted the focused box in its line's colours. The
    // focus may also be on a top key, which lineOf rules out.
    if (auto* focused = qobject_cast<QLineEdit*>(focusWidget());
        focused != nullptr && lineOf(focused, nullptr) >= 0) {
        paintBox(*focused, kFocusBack, kBlack);
    }
    m_nZapis->setText(m_dir.countText());
}

// Lines count from 0; column is 0 for the code and 1 for the text. Without a match the result is
// -1 and column keeps the caller's value.
int frmParagraf::lineOf(QObject* box, int* column) const {
    for (int i = 0; i < kParagrafLines; ++i) {
        if (box == m_kod[std::size_t(i)] || box == m_text[std::size_t(i)]) {
            if (column != nullptr) {
                *column = box == m_kod[std::size_t(i)] ? 0 : 1;
            }
            return i;
        }
    }
    return -1;
}

void frmParagraf::FocusParagrafCell() {
    if (CurrentColumn == 0) {
        m_kod[std::size_t(CurrentLine)]->setFocus();
    } else if (CurrentColumn == 1) {
        m_text[std::size_t(CurrentLine)]->setFocus();
    }
}

// Nothing means there was no store to make: a guarded call is running, the line is out of range,
// or the boxes equal what the directory holds. A focus change arriving during a store therefore
// cannot start a second one.
LineStore frmParagraf::storeLine(int line, QLineEdit* left) {
    if (m_busy || line < 0 || line >= kParagrafLines) {
        return LineStore::Nothing;
    }
    const QString code = m_kod[std::size_t(line)]->text();
    const QString text = m_text[std::size_t(line)]->text();
    // Typing the old values back ends here and leaves m_refusedLine set, which is why
    // unstoredTyping compares the line again before it reports it.
    if (!m_dir.changed(line, code, text)) {
        return LineStore::Nothing;
    }
    LineStore stored = LineStore::Nothing;
    {
        // A store that fails is told of the box being left, which has the keys after it. The
        // caller names it: the current column follows the focus, which may already stand in
        // the box the move goes to.
        const ui::MessagesAbout about(left);
        whileBusy([&] { stored = m_dir.storeLine(line, code, text); });
    }
    if (stored == LineStore::Refused) {
        m_refusedLine = line;
    } else if (m_refusedLine == line) {
        m_refusedLine = -1;
    }
    m_nZapis->setText(m_dir.countText());
    return stored;
}

// Looks at the current line alone, since the other lines go through storeLine as the focus leaves
// them.
bool frmParagraf::holdsUnstoredEdit() const {
    if (CurrentLine < 0 || CurrentLine >= kParagrafLines) {
        return false;
    }
    return m_dir.changed(CurrentLine, m_kod[std::size_t(CurrentLine)]->text(),
                         m_text[std::size_t(CurrentLine)]->text());
}

QString frmParagraf::unstoredTyping() const {
    if (m_refusedLine < 0 || m_refusedLine >= kParagrafLines) {
        return {};
    }
    const QString code = m_kod[std::size_t(m_refusedLine)]->text();
    const QString text = m_text[std::size_t(m_refusedLine)]->text();
    if (!m_dir.changed(m_refusedLine, code, text)) {
        return {};
    }
    // The outer trim removes the joining space when one part is empty: no code and "abc" give
    // "abc", not " abc".
    const auto line = [](const QString& kod, const QString& ime) {
        return (kod.trimmed() + QChar(u' ') + ime.trimmed()).trimmed();
    };
    const ParagrafRow& e = ParagrafPage[std::size_t(m_refusedLine) + 1];
    // A stored line keeps in the table what it held before the typing.
    const QString heading =
        e.row > 0 ? QStringLiteral("Промените на ред %1 на страницата не са записани: в таблицата "
                                   "редът остава „%2“, без написаното на него:")
                        .arg(m_refusedLine + 1)
                        .arg(line(e.kod.trimmed(), e.ime.trimmed()))
                  : QStringLiteral("Ред %1 на страницата не е записан в таблицата и написаното на "
                                   "него ще се загуби:")
                        .arg(m_refusedLine + 1);
    return heading + QStringLiteral("\n    ") + line(code, text);
}

QString frmParagraf::unstoredPlace() const {
    return QStringLiteral("ред %1").arg(m_refusedLine + 1);
}

void frmParagraf::backToUnstored() {
    if (m_refusedLine < 0 || m_refusedLine >= kParagrafLines) {
        return;
    }
    // The keys go where the refused typing is, its whole text selected as after its message.
    QLineEdit* box =
        (CurrentLine == m_refusedLine && CurrentColumn == 1 ? m_text
                                                            : m_kod)[std::size_t(m_refusedLine)];
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

// True also when there was nothing to store, so callers stop only on a refusal.
bool frmParagraf::commitLine() {
    // A store refused on leaving by mouse has been told already; the focus is on its way back.
    if (m_returning) {
        return false;
    }
    if (CurrentLine < 0 || CurrentLine >= kParagrafLines) {
        return true;
    }
    QLineEdit* edited = (CurrentColumn == 1 ? m_text : m_kod)[std::size_t(CurrentLine)];
    return storeLine(CurrentLine, edited) != LineStore::Refused;
}

// The caller commits first, because MakeScreen replaces the boxes. First and Last start again at
// the top line; the other moves keep CurrentLine.
void frmParagraf::NavigateParagrafs(ParagrafMove move) {
    bool moved = false;
    whileBusy([&] { moved = m_dir.navigate(move); });
    // A move the table refused leaves the page, the line and the focus as they were.
    if (moved && (move == ParagrafMove::First || move == ParagrafMove::Last)) {
        CurrentLine = 0;
    }
    MakeScreen();
    FocusParagrafCell();
}

// Goes from the code to the text of the same line, then to the code of the next line. On the last
// line the directory is asked for its Next move instead, but only if the stored code has a value
// above 0, so an empty last line does not page on.
void frmParagraf::enter() {
    const int line = CurrentLine;
    if (!commitLine()) {
        return;
    }
    if (CurrentColumn == 0) {
        m_text[std::size_t(line)]->setFocus();
    } else if (line < kParagrafLines - 1) {
        m_kod[std::size_t(line) + 1]->setFocus();
    } else {
        if (ParagrafCodeValue(ParagrafPage[std::size_t(line) + 1].kod.trimmed()) > 0) {
            NavigateParagrafs(ParagrafMove::Next);
        }
        // NavigateParagrafs puts the focus back in the text column, which is still the current
        // one, so the code box is focused after it.
        m_kod[std::size_t(line)]->setFocus();
    }
}

bool frmParagraf::handleKey(int key) {
    switch (key) {
    case Qt::Key_Escape:
        cancel();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enter();
        return true;
    case Qt::Key_F8:
        // The deletion question quotes the page entry, not the boxes, so the typing has to be
        // stored before it is asked.
        if (commitLine()) {
            cmdDel_Click();
        }
        return true;
    default:
        return pagingKey<ParagrafMove>(
            key, CurrentLine, kParagrafLines, [this] { return commitLine(); },
            [this](ParagrafMove move) { NavigateParagrafs(move); },
            [this] { FocusParagrafCell(); });
    }
}

bool frmParagraf::eventFilter(QObject* watched, QEvent* event) {
    int column = 0;
    const int line = lineOf(watched, &column);
    if (line < 0) {
        return DirectoryWindow::eventFilter(watched, event);
    }
    // lineOf has matched the object with one of the line boxes, so it is a QLineEdit and needs no
    // checked cast.
    auto* box = static_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* k = static_cast<QKeyEvent*>(event);
        // Combinations such as Shift+Home and Ctrl+C stay with the box for selecting and copying.
        // The keypad modifier is not in the mask, so the keypad's Enter still reaches handleKey.
        if (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
            break;
        }
        return handleKey(k->key());
    }
    // Mouse, Tab and setFocus all end here, which keeps the current line and column on the focused
    // box.
    case QEvent::FocusIn:
        paintBox(*box, kFocusBack, kBlack);
        CurrentLine = line;
        CurrentColumn = column;
        break;
    case QEvent::FocusOut: {
        // Only a code of exactly "000000" keeps the heading colours on leaving; the next
        // repaint colours by the code's value again.
        if (m_kod[std::size_t(line)]->text() == QStringLiteral("000000")) {
            // Leaving the text box turns the heading's code cyan; leaving the code box turns it
            // yellow.
            paintLine(line, kHeadingBack, column == 1 ? kCyan : kYellow, kYellow);
        } else {
            paintLine(line, kWhite, kBlack, kBlack);
        }
        // Uses the line and box of the event, not CurrentLine, which may change with the focus.
        // The focus is given back later because Qt is still in the middle of moving it.
        if (leavesBox(*event) && storeLine(line, box) == LineStore::Refused) {
            // What was typed stays in the line, and so does the focus.
            returnFocusLater([box] { box->setFocus(); });
        }
        break;
    }
    default:
        break;
    }
    return DirectoryWindow::eventFilter(watched, event);
}

void frmParagraf::cmdDel_Click() {
    const int line = CurrentLine;
    paintLine(line, kRed, boxText(*m_kod[std::size_t(line)]), boxText(*m_text[std::size_t(line)]));
    // This refers into the page itself, so the question is put together before removeLine changes
    // the page, and the entry is not read afterwards.
    const ParagrafRow& e = ParagrafPage[std::size_t(line) + 1];
    const ui::Answer answer = ui::message(QStringLiteral("Изтрива: ") + e.kod.trimmed() +
                                              QStringLiteral("-") + e.ime.trimmed(),
                                          ui::Buttons::OkCancel);
    paintLine(line, kWhite, kBlack, kBlack);
    if (answer == ui::Answer::Ok) {
        whileBusy([&] { m_dir.removeLine(line); });
        MakeScreen();
    }
    // CurrentLine is not changed by the deletion, so the focus ends on the same line, whatever it
    // now shows.
    FocusParagrafCell();
}

// ChooseParagraf takes no arguments: the upper-cased search text, the kind and the caption reach
// it through shared state and must be set before the call. The search text is cleared on every way
// out, so no later search starts with it. A cancelled or empty prompt leaves the page as it is.
void frmParagraf::cmdFind_Click() {
    FocusParagrafCell();
    core::SearchText.clear();
    const auto answer = ui::inputBox(QStringLiteral("Посочете текст за търсене."),
                                     QStringLiteral("Търси Параграф по име"));
    if (answer && !answer->isEmpty()) {
        core::SearchText = regional::upper(*answer);
        find::FindKind = find::kFindParagraf;
        find::SetFindCaption(QStringLiteral("Параграфи"));
        const QString line = ChooseParagraf();
        core::SearchText.clear();
        if (m_dir.showFrom(find::LineKey(line))) {
            MakeScreen();
        }
    }
    core::SearchText.clear();
}

void frmParagraf::cmdExit_Click() {
    exitWindow();
}

// The key's handler has already committed the line. The focus goes from the key back to the cell
// before printing starts.
void frmParagraf::cmdPrint_Click() {
    FocusParagrafCell();
    PrintParagrafList(windowTitle());
}

} // namespace tandril::reference
