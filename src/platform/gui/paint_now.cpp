#include "platform/gui/paint_now.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

namespace tandril::ui {

namespace {

// How long a part of a window that the window system uncovered may stay unpainted in a run.
constexpr qint64 kWholeEvery = 100; // ms

} // namespace

void paintNow(QWidget& changed) {
    changed.repaint();
    // The widgets the run changed elsewhere asked to be painted later: only those requests are
    // taken from the queue, whatever else waits in it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    // Taking the window system's events here would take with them every call waiting in the
    // queue, which may open a box or move the keys in the middle of the run. A window manager
    // takes a closed box's frame away in its own time, and the window under it would learn only
    // from those events which of its parts to paint again: every window is painted whole
    // instead, often enough that nothing stands over it for long.
    static QElapsedTimer sinceWhole;
    if (sinceWhole.isValid() && !sinceWhole.hasExpired(kWholeEvery)) {
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != changed.window()) {
            window->repaint();
        }
    }
    changed.window()->repaint();
    sinceWhole.start();
}

} // namespace tandril::ui
