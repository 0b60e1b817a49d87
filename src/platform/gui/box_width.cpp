#include "platform/gui/box_width.h"

#include "platform/character_boundary.h"
#include "platform/gui/long_run.h"
#include "platform/text_fit.h"
#include "platform/ui/message_door.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTextCursor>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace tandril::ui {

namespace {

// The widest the box may hold: the field's width, or the typing limit where no field is given.
int widest(const BoxWidth& width) {
    return width.field > 0 ? width.field : width.typing;
}

// Where typing stops of itself: the typing limit, never past the field.
int typingLimit(const BoxWidth& width) {
    return width.typing > 0 ? std::min(width.typing, widest(width)) : widest(width);
}

// A key that puts its text into the box: no control character (Ctrl+V, Backspace, Tab), but
// a line break where the box takes one (Enter in a box of several lines).
bool insertsText(const QString& text, bool takesBreaks) {
    return !text.isEmpty() && std::none_of(text.begin(), text.end(), [takesBreaks](QChar c) {
        if (c == QChar(u'\r') || c == QChar(u'\n')) {
            return !takesBreaks;
        }
        return c.category() == QChar::Other_Control;
    });
}

// Watches one box: holds back the typing that would take it past its width, and tells the user
// what a paste or a drop could not put in once the box's own handling is done.
class WidthKeeper : public QObject {
public:
    // `length` gives the box's length and how much of it is selected; `takesBreaks`: Enter
    // puts a line break into the box.
    WidthKeeper(QWidget& box, BoxWidth width,
                std::function<std::pair<qsizetype, qsizetype>()> length, bool takesBreaks)
        : QObject(&box), m_box(&box), m_width(std::move(width)), m_length(std::move(length)),
          m_takesBreaks(takesBreaks) {
        box.installEventFilter(this);
        changedTo(m_length().first, true);
    }

    const BoxWidth& width() const { return m_width; }

    // The box's text has changed to `length` places, put there by the program (a record shown,
    // a pick) or by the user. A text past the typing limit may be corrected letter by letter:
    // typing may fill the box up to the length of the text the program put there, or of a
    // longer one the user's paste made, until the box holds no more than the limit again.
    void changedTo(qsizetype length, bool byProgram) {
        if (length <= typingLimit(m_width)) {
            m_typingRoom = 0;
        } else {
            m_typingRoom = byProgram ? length : std::max(m_typingRoom, length);
        }
    }

    // Typing is judged before it reaches the box: the text it would make, were it put in place
    // of the selection.
    bool eventFilter(QObject* watched, QEvent* event) override {
        QString typed;
        if (event->type() == QEvent::KeyPress) {
            // A key with Ctrl, Alt or Meta is a command (Ctrl+A selects all, Ctrl+V pastes),
            // whatever text it carries.
            auto* key = static_cast<QKeyEvent*>(event);
            if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
                typed = key->text();
            }
        } else if (event->type() == QEvent::InputMethod) {
            typed = static_cast<QInputMethodEvent*>(event)->commitString();
        }
        if (insertsText(typed, m_takesBreaks)) {
            const auto [length, selected] = m_length();
            if (length - selected + typed.size() > typingRoom()) {
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

    // Told once the event that brought the text is done: a paste from a menu, a drop, are not
    // interrupted by a message box.
    void tellLater(const QString& leftOut) {
        putOff(*this, [this, count = characterCount(leftOut)] {
            if (m_box == nullptr) {
                return;
            }
            // The box's window comes back with the keys where they were: the text the user went
            // on typing after is not selected for replacing.
            const MessagesAbout about(m_box->window());
            message(leftOutMessage(m_width.caption, widest(m_width), count));
        });
    }

private:
    qsizetype typingRoom() const {
        return std::max<qsizetype>(typingLimit(m_width),
                                   std::min<qsizetype>(widest(m_width), m_typingRoom));
    }

    QPointer<QWidget> m_box;
    BoxWidth m_width;
    std::function<std::pair<qsizetype, qsizetype>()> m_length;
    bool m_takesBreaks = false;
    // How far typing may fill a box holding more than its typing limit; 0 while it does not.
    qsizetype m_typingRoom = 0;
};

// A line box: a paste (by key, from the box's menu or with the middle button) and a drop put
// in what fits of their text as one edit, so that the box's undo gives back what they replaced:
// a cut made after the text reached the box would clear its history.
class LineInsertions : public QObject {
public:
    LineInsertions(QLineEdit& line, WidthKeeper& keeper)
        : QObject(&line), m_line(line), m_keeper(keeper) {
        line.installEventFilter(this);
    }

    // Keys may reach an editable combo box before its line: it watches them too.
    void watchKeysOf(QWidget& widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The box is asked about itself only for the events taken here: a box being destroyed
        // still sends its focus-out, from a destructor that has left its line-box part behind.
        if (!takes(event->type()) || m_line.isReadOnly() || m_passing) {
            return QObject::eventFilter(watched, event);
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                insert(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
                event->accept();
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (watched == &m_line &&
                static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection()) {
                m_line.deselect();
                insert(QGuiApplication::clipboard()->text(QClipboard::Selection));
                event->accept();
                return true;
            }
            break;
        case QEvent::ContextMenu:
            if (watched == &m_line) {
                showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
                event->accept();
                return true;
            }
            break;
        case QEvent::Drop:
            if (watched == &m_line) {
                return drop(*static_cast<QDropEvent*>(event));
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool takes(QEvent::Type type) {
        return type == QEvent::KeyPress || type == QEvent::MouseButtonRelease ||
               type == QEvent::ContextMenu || type == QEvent::Drop;
    }

    // The places left for an insertion once what it replaces is gone.
    qsizetype roomFor(qsizetype replaced) const {
        return std::max<qsizetype>(0, widest(m_keeper.width()) - (m_line.text().size() - replaced));
    }

    void insert(const QString& text) {
        if (text.isEmpty() && !m_line.hasSelectedText()) {
            return;
        }
        const qsizetype fits = lastCharacterBoundary(text, roomFor(m_line.selectedText().size()));
        // A step of its own in the box's undo, as the box's own paste is.
        separateUndoStep();
        m_line.insert(text.left(fits));
        separateUndoStep();
        if (fits < text.size()) {
            m_keeper.tellLater(text.mid(fits));
        }
    }

    // What is typed before and after an insertion is taken back apart from it. The box starts
    // a new step of its undo where its caret moves; a selection replaced is a step of its own.
    void separateUndoStep() {
        if (m_line.hasSelectedText()) {
            return;
        }
        const int at = m_line.cursorPosition();
        const int aside = at > 0 ? at - 1 : at + 1;
        if (aside <= m_line.text().size()) {
            m_line.setCursorPosition(aside);
            m_line.setCursorPosition(at);
        }
    }

    // The box's own menu, its paste putting in what fits.
    void showMenu(const QPoint& at) {
        QMenu* menu = m_line.createStandardContextMenu();
        if (menu == nullptr) {
            return;
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The menu's paste is the item that calls the box's own paste (named by its signature
        // where the menu was made so).
        for (QAction* action : menu->actions()) {
            if (QObject::disconnect(action, &QAction::triggered, &m_line, &QLineEdit::paste) ||
                QObject::disconnect(action, SIGNAL(triggered(bool)), &m_line, SLOT(paste()))) {
                QObject::connect(action, &QAction::triggered, this, [this] {
                    insert(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
                });
            }
        }
        menu->popup(at);
    }

    // A dropped text goes in where it is dropped, replacing nothing; the box takes what fits of
    // it in its own way. A text moved inside the box leaves its length as it was.
    bool drop(QDropEvent& event) {
        const QMimeData* data = event.mimeData();
        if (data == nullptr || !data->hasText() ||
            (event.source() == &m_line && event.dropAction() == Qt::MoveAction)) {
            return false;
        }
        const QString text = data->text();
        const qsizetype fits = lastCharacterBoundary(text, roomFor(0));
        if (fits == text.size()) {
            return false;
        }
        QMimeData kept;
        kept.setText(text.left(fits));
        QDropEvent own(event.position(), event.possibleActions(), &kept, event.buttons(),
                       event.modifiers(), event.type());
        own.setDropAction(event.dropAction());
        m_passing = true;
        QCoreApplication::sendEvent(&m_line, &own);
        m_passing = false;
        event.setDropAction(own.dropAction());
        event.setAccepted(own.isAccepted());
        m_keeper.tellLater(text.mid(fits));
        return true;
    }

    QLineEdit& m_line;
    WidthKeeper& m_keeper;
    // The box's own handling of an event made here is under way.
    bool m_passing = false;
};

// A line box: every change of its text passes here, the program's and the user's. Typing has
// been held back before it, and pastes and drops fitted; what still takes the box past its width
// by another way is cut here, though a cut made here clears the box's undo.
class WidthValidator : public QValidator {
public:
    // `takenWhole` tells a text the box takes whatever its length.
    WidthValidator(QLineEdit& box, WidthKeeper& keeper,
                   std::function<bool(const QString&)> takenWhole)
        : QValidator(&box), m_keeper(keeper), m_last(box.text()),
          m_takenWhole(std::move(takenWhole)) {}

    State validate(QString& input, int& pos) const override {
        const int room = widest(m_keeper.width());
        if (input.size() > room && input != m_last && !(m_takenWhole && m_takenWhole(input))) {
            const Fitted fitted = fitInsertion(m_last, input, pos, room);
            input = fitted.text;
            pos = int(fitted.cursor);
            if (!fitted.leftOut.isEmpty()) {
                m_keeper.tellLater(fitted.leftOut);
            }
        }
        m_last = input;
        return Acceptable;
    }

private:
    WidthKeeper& m_keeper;
    mutable QString m_last;
    std::function<bool(const QString&)> m_takenWhole;
};

bool hasWidth(const BoxWidth& width) {
    return widest(width) > 0;
}

// `keysFirst`: an editable combo box, which keys may reach before its line.
void keepLineToWidth(QLineEdit& box, const BoxWidth& width,
                     std::function<bool(const QString&)> takenWhole = {},
                     QWidget* keysFirst = nullptr) {
    auto* keeper = new WidthKeeper(
        box, width,
        [line = &box] {
            return std::pair<qsizetype, qsizetype>(line->text().size(),
                                                   line->selectedText().size());
        },
        false);
    box.setValidator(new WidthValidator(box, *keeper, std::move(takenWhole)));
    auto* insertions = new LineInsertions(box, *keeper);
    if (keysFirst != nullptr) {
        keysFirst->installEventFilter(keeper);
        insertions->watchKeysOf(*keysFirst);
    }
    // The user's edits are told apart from the program's: the box says an edit was the user's
    // just before it says that its text changed.
    auto byUser = std::make_shared<bool>(false);
    QObject::connect(&box, &QLineEdit::textEdited, keeper, [byUser] { *byUser = true; });
    QObject::connect(&box, &QLineEdit::textChanged, keeper, [keeper, byUser](const QString& text) {
        keeper->changedTo(text.size(), !std::exchange(*byUser, false));
    });
}

} // namespace

void keepToWidth(QLineEdit& box, const BoxWidth& width) {
    if (hasWidth(width)) {
        keepLineToWidth(box, width);
    }
}

void keepToWidth(QComboBox& box, const BoxWidth& width) {
    if (QLineEdit* line = box.lineEdit(); line != nullptr && hasWidth(width)) {
        std::function<bool(const QString&)> entry;
        if (width.entriesAreCommands) {
            entry = [combo = &box](const QString& text) { return combo->findText(text) >= 0; };
        }
        keepLineToWidth(*line, width, std::move(entry), &box);
    }
}

void keepToWidth(QPlainTextEdit& box, const BoxWidth& width) {
    if (!hasWidth(width)) {
        return;
    }
    auto* keeper = new WidthKeeper(
        box, width,
        [text = &box] {
            return std::pair<qsizetype, qsizetype>(text->document()->characterCount() - 1,
                                                   text->textCursor().selectedText().size());
        },
        true);
    // What the box held before each change, to find what the change put in.
    auto last = std::make_shared<QString>(box.toPlainText());
    auto fixing = std::make_shared<bool>(false);
    QObject::connect(&box, &QPlainTextEdit::textChanged, keeper, [&box, keeper, last, fixing] {
        if (*fixing) {
            return;
        }
        const QString text = box.toPlainText();
        const int room = widest(keeper->width());
        if (text.size() > room && text != *last) {
            const Fitted fitted = fitInsertion(*last, text, box.textCursor().position(), room);
            if (!fitted.leftOut.isEmpty()) {
                // What did not fit goes as part of the same step the user can undo.
                *fixing = true;
                QTextCursor cut(box.document());
                cut.joinPreviousEditBlock();
                cut.setPosition(int(fitted.cursor));
                cut.setPosition(int(fitted.cursor + fitted.leftOut.size()),
                                QTextCursor::KeepAnchor);
                cut.removeSelectedText();
                cut.endEditBlock();
                QTextCursor caret = box.textCursor();
                caret.setPosition(int(fitted.cursor));
                box.setTextCursor(caret);
                *fixing = false;
                keeper->tellLater(fitted.leftOut);
            }
        }
        *last = box.toPlainText();
        keeper->changedTo(last->size(), false);
    });
}

void tellPicked(QWidget& window, const std::vector<PickedText>& picked) {
    QStringList told;
    for (const PickedText& pick : picked) {
        QWidget* box = pick.box;
        if (auto* combo = qobject_cast<QComboBox*>(box)) {
            box = combo->lineEdit();
        }
        const WidthKeeper* keeper = nullptr;
        for (QObject* child : box != nullptr ? box->children() : QObjectList()) {
            if (auto* k = dynamic_cast<const WidthKeeper*>(child)) {
                keeper = k;
            }
        }
        if (keeper == nullptr) {
            continue;
        }
        const int room = widest(keeper->width());
        const qsizetype fits = lastCharacterBoundary(pick.text, room);
        if (fits < pick.text.size()) {
            told << leftOutMessage(keeper->width().caption, room,
                                   characterCount(pick.text.mid(fits)));
        }
    }
    if (!told.isEmpty()) {
        const MessagesAbout about(&window);
        message(told.join(QStringLiteral("\r\n")));
    }
}

} // namespace tandril::ui
