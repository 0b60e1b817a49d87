// A text a box's field refused stays in its box, told once: the box keeps the text for
// correction while its field goes on holding what it held when the text was refused, and the
// user is told of one text once, until it is typed again. Every window that keeps a refused
// text in a box keeps it here (the document boxes, the cash book's date cells, the firm data,
// the counterparty rows), so that all of them hold and tell alike.
#pragma once

#include "platform/ui/message_door.h"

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
        m_told.reset();
    }
    bool isHeld() const { return m_held.has_value(); }
    // The text the box keeps; only while one is held.
    const Text& text() const { return m_held->text; }
    const Over& over() const { return m_held->over; }
    // What the box shows when its field holds `now`: the held text while the field holds what
    // it held when the text was refused; nothing once it holds something else, and from then
    // on nothing is held.
    const Text* keptOver(const Over& now) {
        if (m_held && m_held->over == now) {
            return &m_held->text;
        }
        release();
        return nullptr;
    }

    // Whether the user has been told of `told` (a text, or the code that failed its test).
    bool wasTold(const QString& told) const { return m_told && *m_told == told; }
    // The user was told of `told`, here or elsewhere (the gate of a command).
    void told(const QString& told) { m_told = told; }
    // Tells `message` of `told`, unless the user was told of that already.
    void tellOnce(const QString& told, const QString& message) {
        if (wasTold(told)) {
            return;
        }
        this->told(told);
        ui::message(message, Buttons::Ok, Icon::Warning);
    }
    // The box was typed in: what it holds next is told, even a text told of before.
    void typed() { m_told.reset(); }

private:
    struct Held {
        Text text;
        Over over;
    };
    std::optional<Held> m_held;
    // Unset while the user has been told of nothing.
    std::optional<QString> m_told;
};

} // namespace tandril::ui
