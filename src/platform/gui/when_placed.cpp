#include "platform/gui/when_placed.h"

#include "platform/gui/long_run.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tandril::ui {

namespace {

// Waits for the window's first exposure. A window manager that frames and places a window
// maps it only after that, and the window system tells the program its place before it tells
// it of the exposure: a box centred over the window then stands over it, not over the place
// the program first gave it.
class PlacedWatch final : public QObject {
public:
    PlacedWatch(QWidget& window, QWindow& handle, std::function<void()> call)
        : QObject(&window), m_window(window), m_call(std::move(call)) {
        handle.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() &&
            m_call) {
            watched->removeEventFilter(this);
            // Not inside the exposure: the call may open a box of its own loop.
            putOff(m_window, std::move(m_call));
            m_call = nullptr;
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
    std::function<void()> m_call;
};

} // namespace

void whenPlaced(QWidget& window, std::function<void()> call) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || handle->isExposed()) {
        putOff(window, std::move(call));
        return;
    }
    new PlacedWatch(window, *handle, std::move(call));
}

} // namespace tandril::ui
