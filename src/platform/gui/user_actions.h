// The user's own actions on the program's windows, told as each begins: a key pressed, a click
// or a press of the mouse, on a window no modal box stands over. What the program does in
// between is none: a box it showed closing hands its window back, a key it sends itself. Nor
// is the answer to a box an action of its own: it ends the action that showed the box.
#pragma once

#include <QObject>
#include <functional>

namespace tandril::ui {

class UserActions : public QObject {
public:
    // `acted` runs as each action begins, before any window handles it; the watch ends with
    // `parent`.
    UserActions(QObject& parent, std::function<void()> acted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_acted;
};

} // namespace tandril::ui
