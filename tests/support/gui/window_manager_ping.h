// A client of the desktop's X server of the test's own, standing in for the window manager: it
// pings a window of the program, sees when the program takes the ping and when its answer
// comes, and enlarges a window.
#pragma once

#include "support/gui/x_client.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace tandril::test {

// The window manager's ping, as a desktop that offers to end a program that stopped answering
// sends it: a message to the window, which the program answers to the root window. Sent from a
// connection of its own, as the window manager's is, which also asks for a window to be
// enlarged; on X only.
class WindowManagerPing : private QAbstractNativeEventFilter {
public:
    explicit WindowManagerPing(const QWidget& window) : m_window(xcb_window_t(window.winId())) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        if (!m_x.connected()) {
            return;
        }
        m_protocols = m_x.atom("WM_PROTOCOLS");
        m_ping = m_x.atom("_NET_WM_PING");
        // The answer goes to the root window; this connection hears it there.
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_x.connection(), m_x.root(), XCB_CW_EVENT_MASK, &mask);
        xcb_client_message_event_t message{};
        message.format = 32;
        message.window = m_window;
        message.type = m_protocols;
        message.data.data32[0] = m_ping;
        message.data.data32[1] = kStamp;
        message.data.data32[2] = m_window;
        m_x.send(m_window, XCB_EVENT_MASK_NO_EVENT, message);
        // Once the round trip is back, the server has passed the ping on to the program, which
        // takes it at its next look at the window system.
        m_x.roundTrip();
        m_sent = m_protocols != 0 && m_ping != 0;
    }
    ~WindowManagerPing() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    WindowManagerPing(const WindowManagerPing&) = delete;
    WindowManagerPing& operator=(const WindowManagerPing&) = delete;

    bool sent() const { return m_sent; }

    // Asks for `window` to be made wider and taller by `by` pixels of the screen, as a user
    // dragging its corner does through the window manager.
    void enlarge(const QWidget& window, int by) {
        xcb_connection_t* c = m_x.connection();
        const auto id = xcb_window_t(window.winId());
        xcb_get_geometry_reply_t* now = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
        if (now == nullptr) {
            return;
        }
        const std::uint32_t size[] = {std::uint32_t(now->width + by),
                                      std::uint32_t(now->height + by)};
        std::free(now);
        xcb_configure_window(c, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        xcb_flush(c);
    }

    // Whether the program has taken the ping from the window system, and so answered it: Qt
    // answers a ping as it takes it.
    bool taken() const { return m_taken; }

    // Whether the program has answered, by what has come so far; it does not wait.
    bool answered() {
        m_answered =
            m_answered || (m_sent && m_x.took([this](const auto& e) { return isPing(e); }));
        return m_answered;
    }

    // Waits, taking nothing of the program's meanwhile, until the answer has come, for as long
    // as a busy server may take to pass it on: meant for an answer the program has given
    // (`taken()`), which the bound does not decide. False when it did not come within `waitMs`.
    bool waitAnswered(int waitMs) {
        m_answered = m_answered ||
                     (m_sent && m_x.waitTake([this](const auto& e) { return isPing(e); }, waitMs));
        return m_answered;
    }

private:
    static constexpr std::uint32_t kStamp = 4242;

    // This ping, to the program's window or, as its answer, back to the root window.
    bool isPing(const xcb_generic_event_t& event) const {
        if ((event.response_type & 0x7F) != XCB_CLIENT_MESSAGE) {
            return false;
        }
        const auto& m = reinterpret_cast<const xcb_client_message_event_t&>(event);
        return m.type == m_protocols && m.data.data32[0] == m_ping && m.data.data32[1] == kStamp &&
               m.data.data32[2] == m_window;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type == "xcb_generic_event_t") {
            const auto& event = *static_cast<const xcb_generic_event_t*>(message);
            m_taken =
                m_taken ||
                (isPing(event) &&
                 reinterpret_cast<const xcb_client_message_event_t&>(event).window == m_window);
        }
        return false;
    }

    XClient m_x;
    xcb_window_t m_window;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_ping = 0;
    bool m_sent = false;
    bool m_taken = false;
    bool m_answered = false;
};

} // namespace tandril::test
