/*
 * Finds the text resolution of the X screen the program runs on, reading it afresh from the server
 * at each call. The connection leads to the screen, the screen's root window to the desktop's
 * resource text; the screen's measured size is used only when that text gives no usable value.
 * Each step that fails yields an empty result, so the caller must have a value of its own.
 */
#include "platform/gui/x_resolution.h"

#include <QByteArray>
#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace tandril::ui {

namespace {

// The X connection Qt runs on; none on another platform.
xcb_connection_t* xConnection() {
    const auto* app = qGuiApp;
    if (app == nullptr) {
        return nullptr;
    }
    const auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    // Qt owns this connection: it is borrowed here and must not be closed.
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The screen the display names (":0.1" is the second), as Xlib picks it.
const xcb_screen_t* xScreen(xcb_connection_t* connection) {
    int number = 0;
    const QByteArray display = qgetenv("DISPLAY");
    // The dot counts only after the last colon: "host.lan:0" names no screen and keeps 0.
    if (const qsizetype dot = display.lastIndexOf('.');
        dot > display.lastIndexOf(':') && dot >= 0) {
        number = display.mid(dot + 1).toInt();
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; it.rem > 0; xcb_screen_next(&it), --number) {
        if (number == 0) {
            return it.data;
        }
    }
    return nullptr;
}

// The value of `Xft.dpi` in the resources the desktop put on the root window (as xrdb does):
// lines "name:\tvalue", the last one counting.
std::optional<double> xftDpi(xcb_connection_t* connection, xcb_window_t root) {
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 1 << 20);
    // Waits for the server's answer; the reply is malloc'ed by xcb, hence std::free.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A missing property still brings a reply, with format 0.
    if (!reply || reply->format != 8) {
        return std::nullopt;
    }
    const QByteArray resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    std::optional<double> dpi;
    for (const QByteArray& line : resources.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) {
            continue;
        }
        const QByteArray name = line.left(colon).trimmed();
        if (name != "Xft.dpi" && name != "Xft*dpi" && name != "*dpi") {
            continue;
        }
        bool ok = false;
        const double value = line.mid(colon + 1).trimmed().toDouble(&ok);
        // A malformed or non-positive value leaves an earlier good one standing.
        if (ok && value > 0) {
            dpi = value;
        }
    }
    return dpi;
}

} // namespace

std::optional<double> xTextDotsPerInch() {
    xcb_connection_t* connection = xConnection();
    // Checked before xScreen, which reads the connection's setup data.
    if (connection == nullptr || xcb_connection_has_error(connection) != 0) {
        return std::nullopt;
    }
    const xcb_screen_t* screen = xScreen(connection);
    if (screen == nullptr) {
        return std::nullopt;
    }
    if (const std::optional<double> dpi = xftDpi(connection, screen->root)) {
        return dpi;
    }
    if (screen->height_in_millimeters == 0) {
        return std::nullopt;
    }
    // Pixels per millimetre times 25.4: 1200 pixels over 254 mm give 120.
    return screen->height_in_pixels * 25.4 / screen->height_in_millimeters;
}

} // namespace tandril::ui
