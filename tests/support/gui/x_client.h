// A client of the test's own X server beside the program, on a connection of its own, as the
// window manager or another program is: it asks the server and hears what the server sends it,
// waiting for that without taking anything of the program's. On X only.
#pragma once

#include <QDeadlineTimer>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <poll.h>

namespace tandril::test {

class XClient {
public:
    XClient() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~XClient() { xcb_disconnect(m_connection); }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool connected() const { return xcb_connection_has_error(m_connection) == 0; }
    xcb_connection_t* connection() const { return m_connection; }
    xcb_window_t root() const {
        return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }

    xcb_atom_t atom(const char* name) const {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : 0;
        std::free(reply);
        return found;
    }

    // The window that has the keyboard's input, as the server tells it now.
    xcb_window_t inputFocus() const {
        xcb_get_input_focus_reply_t* reply =
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        const xcb_window_t focus = reply != nullptr ? reply->focus : xcb_window_t(XCB_NONE);
        std::free(reply);
        return focus;
    }

    // Sends `message` on to `window` for the clients that listen there with `mask`.
    void send(xcb_window_t window, std::uint32_t mask, xcb_client_message_event_t message) {
        message.response_type = XCB_CLIENT_MESSAGE;
        xcb_send_event(m_connection, 0, window, mask, reinterpret_cast<const char*>(&message));
    }

    // A round trip: once it is back, the server has done what was asked before it, and has
    // sent every client what followed.
    void roundTrip() {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    // Hands each event come so far to `take` until it says it was the one awaited; true then.
    // It does not wait.
    bool took(const std::function<bool(const xcb_generic_event_t&)>& take) {
        xcb_flush(m_connection);
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const bool awaited = take(*event);
            std::free(event);
            if (awaited) {
                return true;
            }
        }
        return false;
    }

    // As took(), waiting for the events to come for up to `waitMs`; false when the awaited one
    // did not come by then.
    bool waitTake(const std::function<bool(const xcb_generic_event_t&)>& take, int waitMs) {
        const QDeadlineTimer bound(waitMs);
        pollfd readable{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        while (!took(take)) {
            if (!connected() || bound.hasExpired() ||
                (::poll(&readable, 1, int(bound.remainingTime())) < 0 && errno != EINTR)) {
                return false;
            }
        }
        return true;
    }

private:
    xcb_connection_t* m_connection;
};

} // namespace tandril::test
