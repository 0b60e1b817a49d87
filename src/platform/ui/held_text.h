// A text a box's field refused stays in its box, told once: the box keeps the text for
// correction while its field goes on holding what it held when the text was refused, and the
// user is told of one text once, until it is typed again. A holder of several boxes (a row)
// keeps what it told of each box apart, so that telling of one box does not make another's
// text news again. Every window that keeps a refused
// text in a box keeps it here (the document boxes, the cash book's date cells, the firm data,
// the counterparty rows), so that all of them hold and tell alike.
#pragma once

#include "platform/ui/message_door.h"

#include <QHash>
#include <QString>
#include <optional>
#include <utility>

namespace tandril::ui {

// `Text` is what the box holds (one text, or the texts of a row); `Over` is what its field
// held when the text was refused (the text it showed, or the row's number and value).
template <class Text = QString, class Over = QString> class HeldText {
public:
    // `text` was refused while the field held `over`: the box keeps it.
    void hold(Text text, Over over) { m_held = Held{std::move(text), std::move(over)}; }
    // The text passed, or its field was given something else: the box shows its field again,
    // and the next refusal is told, whatever it is.
    void release() {
        m_held.reset();
        m_told.clear();
    }
    bool isHeld() const { return m_held.has_value(); }
    // The text the box keeps; only while one is held.
    const Text& text() const { return m_held->text; }
    const Over& over() const { return m_held->over; }
    // What the box shows when its field holds `now`: the held text while the field holds what
    // it held when the text was refused; nothing once it holds something else. Asking lets
    // nothing go: the holder releases the text when its box shows the field again.
    const Text* keptOver(const Over& now) const {
        return m_held && m_held->over == now ? &m_held->text : nullptr;
    }

    // Whether the user has been told of `told` (a text, or the code that failed its test) in
    // box `box` of the holder.
    bool wasTold(const QString& told, int box = 0) const {
        const auto it = m_told.constFind(box);
        return it != m_told.constEnd() && *it == told;
    }
    // The user was told of `told` in box `box`, here or elsewhere (the gate of a command).
    void told(const QString& told, int box = 0) { m_told.insert(box, told); }
    // Tells `message` of `told`, unless the user was told of that already.
    void tellOnce(const QString& told, const QString& message, int box = 0) {
        if (wasTold(told, box)) {
            return;
        }
        this->told(told, box);
        ui::message(message, Buttons::Ok, Icon::Warning);
    }
    // The holder was typed in: what it holds next is told, even a text told of before.
    void typed() { m_told.clear(); }

private:
    struct Held {
        Text text;
        Over over;
    };
    std::optional<Held> m_held;
    // What the user was last told of in each box; no entry while told of nothing there.
    QHash<int, QString> m_told;
};

} // namespace tandril::ui
