#include "support/gui/window_frame.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tandril::test {

namespace {

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T> Reply<T> reply(T* r) {
    return Reply<T>(r, &std::free);
}

struct Tree {
    xcb_window_t parent = XCB_NONE;
    xcb_window_t root = XCB_NONE;
    std::vector<xcb_window_t> children;
};

std::optional<Tree> treeOf(xcb_connection_t* c, xcb_window_t w) {
    const auto r = reply(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    if (!r) {
        return std::nullopt;
    }
    const xcb_window_t* children = xcb_query_tree_children(r.get());
    return Tree{
        r->parent, r->root,
        std::vector<xcb_window_t>(children, children + xcb_query_tree_children_length(r.get()))};
}

bool viewable(xcb_connection_t* c, xcb_window_t w) {
    const auto r =
        reply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
}

int widthOf(xcb_connection_t* c, xcb_window_t w) {
    const auto r = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    return r ? r->width : 0;
}

} // namespace

std::optional<int> titleRoomInFrame(const QWidget& window) {
    const auto* x11 = qGuiApp != nullptr
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    if (x11 == nullptr || !window.isWindow() || window.windowHandle() == nullptr) {
        return std::nullopt;
    }
    // The offscreen platform answers too, with no connection.
    xcb_connection_t* c = x11->connection();
    if (c == nullptr || xcb_connection_has_error(c) != 0) {
        return std::nullopt;
    }
    const auto client = xcb_window_t(window.winId());
    const std::optional<Tree> own = treeOf(c, client);
    if (!own || own->parent == own->root) {
        return std::nullopt; // not framed (yet)
    }
    // The frame holds the client and its bars; the title bar is the one that holds the label,
    // the keys and the icon, and the label is the widest of them: openbox centres it on the
    // bar, as far from both ends as the wider side's keys reach, and sets the title in it.
    const std::optional<Tree> frame = treeOf(c, own->parent);
    if (!frame) {
        return std::nullopt;
    }
    std::size_t mostParts = 1;
    int label = 0;
    for (const xcb_window_t bar : frame->children) {
        if (bar == client || !viewable(c, bar)) {
            continue;
        }
        const std::optional<Tree> inBar = treeOf(c, bar);
        std::vector<int> widths;
        for (const xcb_window_t part : inBar ? inBar->children : std::vector<xcb_window_t>{}) {
            if (viewable(c, part)) {
                widths.push_back(widthOf(c, part));
            }
        }
        if (widths.size() > mostParts) {
            mostParts = widths.size();
            label = *std::max_element(widths.begin(), widths.end());
        }
    }
    if (label == 0) {
        return std::nullopt;
    }
    return label;
}

} // namespace tandril::test
