#include "platform/gui/paint_now.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

namespace tandril::ui {

void paintNow(QWidget& changed) {
    changed.repaint();
    // A window manager takes a closed box's frame away after the box has gone, in its own time,
    // and the window under it then learns which of its parts to paint again: the events that
    // tell it are taken here, and the parts painted at once. Keys, clicks and the close key
    // wait for the run's end, in their order; timers do too.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
}

} // namespace tandril::ui
