// A client of the desktop's X server of the test's own, standing in for the window manager: it
// pings a window of the program and enlarges one.
#pragma once

#include <QWidget>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tandril::test {

// The window manager's ping, as a desktop that offers to end a program that stopped answering
// sends it: a message to the window, which the program answers to the root window. Sent from a
// connection of its own, as the window manager's is, which also asks for a window to be
// enlarged; on X only.
class WindowManagerPing {
public:
    explicit WindowManagerPing(const QWidget& window)
        : m_connection(xcb_connect(nullptr, nullptr)), m_window(xcb_window_t(window.winId())) {
        if (xcb_connection_has_error(m_connection) != 0) {
            return;
        }
        m_protocols = atom("WM_PROTOCOLS");
        m_ping = atom("_NET_WM_PING");
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        // The answer goes to the root window; this connection hears it there.
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_window;
        message.type = m_protocols;
        message.data.data32[0] = m_ping;
        message.data.data32[1] = kStamp;
        message.data.data32[2] = m_window;
        xcb_send_event(m_connection, 0, m_window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
        m_sent = m_protocols != 0 && m_ping != 0;
    }
    ~WindowManagerPing() { xcb_disconnect(m_connection); }
    WindowManagerPing(const WindowManagerPing&) = delete;
    WindowManagerPing& operator=(const WindowManagerPing&) = delete;

    bool sent() const { return m_sent; }

    // Asks for `window` to be made wider and taller by `by` pixels of the screen, as a user
    // dragging its corner does through the window manager.
    void enlarge(const QWidget& window, int by) {
        const auto id = xcb_window_t(window.winId());
        xcb_get_geometry_reply_t* now =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, id), nullptr);
        if (now == nullptr) {
            return;
        }
        const std::uint32_t size[] = {std::uint32_t(now->width + by),
                                      std::uint32_t(now->height + by)};
        std::free(now);
        xcb_configure_window(m_connection, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             size);
        xcb_flush(m_connection);
    }

    // Whether the program has answered, by what has come so far; it does not wait.
    bool answered() {
        while (!m_answered && m_sent) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
            if (event == nullptr) {
                break;
            }
            if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(event);
                m_answered = m->type == m_protocols && m->data.data32[0] == m_ping &&
                             m->data.data32[1] == kStamp && m->data.data32[2] == m_window;
            }
            std::free(event);
        }
        return m_answered;
    }

private:
    static constexpr std::uint32_t kStamp = 4242;

    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : 0;
        std::free(reply);
        return found;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_window;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_ping = 0;
    bool m_sent = false;
    bool m_answered = false;
};

} // namespace tandril::test
