#include "platform/gui/box_width.h"

#include "platform/gui/long_run.h"
#include "platform/text_fit.h"
#include "platform/ui/message_door.h"

#include <QComboBox>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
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

// Where typing stops: the typing limit, but a text the program put into the box past it (a
// bank's whole name from the directory) may be edited at its own length.
qsizetype typingRoom(const BoxWidth& width, qsizetype length) {
    const int limit = width.typing > 0 ? std::min(width.typing, widest(width)) : widest(width);
    return std::max<qsizetype>(limit, std::min<qsizetype>(widest(width), length));
}

// A key that puts its text into the box: no control character (Ctrl+V, Backspace, Enter).
bool insertsText(const QString& text) {
    return !text.isEmpty() && std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control;
    });
}

// Watches one box: holds back the typing that would take it past its width, cuts what a paste
// or a drop brings to the width and tells the user once the box's own handling is done.
class WidthKeeper : public QObject {
public:
    // `length` gives the box's length and how much of it is selected.
    WidthKeeper(QWidget& box, BoxWidth width,
                std::function<std::pair<qsizetype, qsizetype>()> length)
        : QObject(&box), m_box(&box), m_width(std::move(width)), m_length(std::move(length)) {
        box.installEventFilter(this);
    }

    const BoxWidth& width() const { return m_width; }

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
        if (insertsText(typed)) {
            const auto [length, selected] = m_length();
            if (length - selected + typed.size() > typingRoom(m_width, length)) {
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
    QPointer<QWidget> m_box;
    BoxWidth m_width;
    std::function<std::pair<qsizetype, qsizetype>()> m_length;
};

// A line box: every change of its text passes here, the program's and the user's; typing has
// been held back before, so a change past the width is a paste or a drop.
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

WidthKeeper* keepLineToWidth(QLineEdit& box, const BoxWidth& width,
                             std::function<bool(const QString&)> takenWhole = {}) {
    auto* keeper = new WidthKeeper(box, width, [line = &box] {
        return std::pair<qsizetype, qsizetype>(line->text().size(), line->selectedText().size());
    });
    box.setValidator(new WidthValidator(box, *keeper, std::move(takenWhole)));
    return keeper;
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
        // Keys may reach the combo box before its line.
        box.installEventFilter(keepLineToWidth(*line, width, std::move(entry)));
    }
}

void keepToWidth(QPlainTextEdit& box, const BoxWidth& width) {
    if (!hasWidth(width)) {
        return;
    }
    auto* keeper = new WidthKeeper(box, width, [text = &box] {
        return std::pair<qsizetype, qsizetype>(text->document()->characterCount() - 1,
                                               text->textCursor().selectedText().size());
    });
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
    });
}

} // namespace tandril::ui
