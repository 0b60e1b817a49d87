// Waiting for what must NOT come (a second message, a window pulled back, the keys moved): not
// for a time, which a busy machine outlasts, but until everything that could bring it has been
// handled: the program's posted events and the calls it put off, what it asked of the X server
// and of the window manager, and what they told it back.
#pragma once

#include "support/gui/x_client.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QTest>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace tandril::test {

namespace detail {

// Posted behind every event the program has posted (its put-off calls among them): the queue
// is taken by priority, and this one has the lowest. Delivered, it has seen them all handled.
class PostedMarker final : public QObject {
public:
    static QEvent::Type type() {
        static const auto registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }
    bool delivered = false;

protected:
    bool event(QEvent* e) override {
        if (e->type() == type()) {
            delivered = true;
            return true;
        }
        return QObject::event(e);
    }
};

inline bool waitPostedHandled() {
    PostedMarker marker;
    QCoreApplication::postEvent(&marker, new QEvent(PostedMarker::type()), Qt::LowEventPriority);
    return QTest::qWaitFor([&marker] { return marker.delivered; }, 10000);
}

} // namespace detail

// Requests to the window manager that it answers, from a connection of its own: it is asked for
// the frame it would give a window of that connection (one never shown) and answers by setting
// a property on it. It takes what comes to it in order, so once an answer is here it has done
// what was asked of it before (a window of the program brought to the front) and the X server
// has sent the program what followed. Where no window manager answers them, nothing is asked.
class WindowManagerRequests {
public:
    WindowManagerRequests() {
        if (!m_x.connected()) {
            return;
        }
        m_request = m_x.atom("_NET_REQUEST_FRAME_EXTENTS");
        m_extents = m_x.atom("_NET_FRAME_EXTENTS");
        xcb_connection_t* c = m_x.connection();
        if (xcb_get_property_reply_t* list = xcb_get_property_reply(
                c,
                xcb_get_property(c, 0, m_x.root(), m_x.atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 0,
                                 4096),
                nullptr)) {
            const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(list));
            const int count = xcb_get_property_value_length(list) / int(sizeof(xcb_atom_t));
            for (int i = 0; i < count; ++i) {
                m_answers = m_answers || (m_request != 0 && atoms[i] == m_request);
            }
            std::free(list);
        }
        m_window = xcb_generate_id(c);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, 0, m_window, m_x.root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    }

    // Whether a window manager is there that answers.
    bool answers() const { return m_answers; }

    // Asks `times` times, without waiting for the answers: once it returns, the window manager
    // has the requests in its queue, behind what was asked of it before.
    void ask(int times = 1) {
        if (!m_answers) {
            return;
        }
        xcb_client_message_event_t message{};
        message.format = 32;
        message.window = m_window;
        message.type = m_request;
        for (int i = 0; i < times; ++i) {
            m_x.send(m_x.root(),
                     XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                     message);
        }
        m_asked += times;
        m_x.roundTrip();
    }

    // Waits until every request asked has been answered; false when that took over `waitMs`.
    bool waitAnswered(int waitMs) {
        return m_answered == m_asked ||
               m_x.waitTake(
                   [this](const xcb_generic_event_t& event) {
                       if ((event.response_type & 0x7F) == XCB_PROPERTY_NOTIFY && isAnswer(event)) {
                           ++m_answered;
                       }
                       return m_answered == m_asked;
                   },
                   waitMs);
    }

private:
    bool isAnswer(const xcb_generic_event_t& event) const {
        const auto& p = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        return p.window == m_window && p.atom == m_extents;
    }

    XClient m_x;
    xcb_atom_t m_request = 0;
    xcb_atom_t m_extents = 0;
    xcb_window_t m_window = 0;
    bool m_answers = false;
    int m_asked = 0;
    int m_answered = 0;
};

// Waits until everything the program and the desktop had on their way has been handled, twice
// over: what is handled may bring more (a put-off call brings a window forward, the window
// manager hands it the keys, its return puts off a call). False when one of them did not come
// to an end within seconds.
inline bool waitAllHandled() {
    const bool onX = QGuiApplication::platformName() == QStringLiteral("xcb");
    for (int round = 0; round < 2; ++round) {
        if (!detail::waitPostedHandled()) {
            return false;
        }
        // A round trip of the program's own connection: what it asked is at the server, and
        // what the server had for it is handled.
        QGuiApplication::sync();
        if (onX) {
            WindowManagerRequests windowManager;
            windowManager.ask();
            if (!windowManager.waitAnswered(30000)) {
                return false;
            }
            QGuiApplication::sync();
        }
    }
    return detail::waitPostedHandled();
}

} // namespace tandril::test
