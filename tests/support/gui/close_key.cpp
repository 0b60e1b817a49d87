/*
 * Closes a window by the route its frame's close key would take and reports which window holds the
 * keyboard. Both entry points first ask for Qt's own X connection: with one, they send requests
 * and read replies over it; without one, the close falls back to Qt's own call and the focus
 * report stays empty. A watcher installed before the request notes the close event, and the wait
 * runs the event loop until it is noted.
 */
#include "support/gui/close_key.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace tandril::test {

namespace {

// Counts the close events a window gets.
class CloseSeen final : public QObject {
public:
    explicit CloseSeen(QWidget* window) : m_window(window) { window->installEventFilter(this); }
    ~CloseSeen() override {
        if (m_window != nullptr) {
            // The window may be destroyed by its own closing; the QPointer is null then and there
            // is no filter left to remove.
            m_window->removeEventFilter(this);
        }
    }
    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Close) {
            m_seen = true;
        }
        // The base returns false, so the event still reaches the window, which may refuse to
        // close: what counts is that it was asked.
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
    bool m_seen = false;
};

xcb_connection_t* xConnection() {
    const auto* x11 = qGuiApp != nullptr
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    // A broken connection is treated like none, so callers need a single null check.
    return c != nullptr && xcb_connection_has_error(c) == 0 ? c : nullptr;
}

// Asks the window manager to close the window (the request a pager or a taskbar sends, which
// the window manager carries out as its own close key does).
bool askWindowManagerToClose(xcb_connection_t* c, const QWidget& window) {
    static const char name[] = "_NET_CLOSE_WINDOW";
    auto* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    if (atom == nullptr) {
        return false;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window.winId());
    message.type = atom->atom;
    message.data.data32[0] = XCB_CURRENT_TIME;
    message.data.data32[1] = 2; // from a pager, on the user's behalf
    std::free(atom);
    // Goes to the root window with the substructure masks, which is where a window manager
    // listens; true below means sent, not obeyed.
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    return true;
}

// The program's window that is `w` or lies inside it (a frame holds its client), by title.
std::string nameOf(xcb_connection_t* c, xcb_window_t w) {
    if (w == XCB_NONE) {
        return "none";
    }
    std::string name = std::to_string(w);
    for (QWindow* window : QGuiApplication::allWindows()) {
        xcb_window_t own = xcb_window_t(window->winId());
        // Climbs from the program's window through its parents, since `w` may be a frame several
        // levels up. It stops below the root: otherwise a focus on the root would match the first
        // window tried.
        for (xcb_window_t at = own; at != XCB_NONE;) {
            if (at == w) {
                return name + " (" + window->title().toStdString() +
                       (window->isVisible() ? "" : ", hidden") + ")";
            }
            auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, at), nullptr);
            if (tree == nullptr) {
                break;
            }
            at = tree->parent == tree->root ? XCB_NONE : tree->parent;
            std::free(tree);
        }
    }
    return name;
}

} // namespace

std::string windowSystemFocus() {
    xcb_connection_t* c = xConnection();
    if (c == nullptr) {
        return {};
    }
    std::string out;
    if (auto* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)) {
        out += "X focus: " + nameOf(c, focus->focus);
        std::free(focus);
    }
    static const char name[] = "_NET_ACTIVE_WINDOW";
    auto* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    if (atom != nullptr) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        if (auto* active = xcb_get_property_reply(
                c, xcb_get_property(c, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
                nullptr)) {
            // The length is in bytes: 4 is one window id, and an unset property gives 0 and is
            // left out.
            if (xcb_get_property_value_length(active) >= 4) {
                out += ", active: " +
                       nameOf(c, *static_cast<xcb_window_t*>(xcb_get_property_value(active)));
            }
            std::free(active);
        }
        std::free(atom);
    }
    return out;
}

bool pressCloseKey(QWidget* window) {
    // Must precede the request, as close() delivers its event before it returns.
    const CloseSeen seen(window);
    xcb_connection_t* c = xConnection();
    if (c == nullptr || !askWindowManagerToClose(c, *window)) {
        window->close();
    }
    return QTest::qWaitFor([&seen] { return seen.seen(); }, 5000);
}

} // namespace tandril::test
