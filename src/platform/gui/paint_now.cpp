#include "platform/gui/paint_now.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

namespace tandril::ui {

namespace {

// How long what a run shows, or a part of a window that the window system uncovered, may wait
// to be painted.
constexpr qint64 kPaintEvery = 100; // ms

} // namespace

void paintNow(QWidget& changed) {
    // Taking the window system's events here would take with them every call waiting in the
    // queue, which may open a box or move the keys in the middle of the run. A window manager
    // takes a closed box's frame away in its own time, and the window under it would learn only
    // from those events which of its parts to paint again: the program's windows are painted
    // whole instead, often enough that nothing stands over them for long. Not at every call: a
    // count changes with every line read, and painting each made a long import slower by half.
    static QElapsedTimer sincePainted;
    if (!changed.isWindow() && sincePainted.isValid() && !sincePainted.hasExpired(kPaintEvery)) {
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        window->repaint();
        // At a scale such as 1.25 the window's own painting leaves out the widgets that fill their
        // background themselves (a count on its own colour): the place of a closed box stayed
        // on them. Each is painted on its own.
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible() &&
                (child->autoFillBackground() || child->testAttribute(Qt::WA_OpaquePaintEvent))) {
                child->repaint();
            }
        }
    }
    sincePainted.start();
}

} // namespace tandril::ui
