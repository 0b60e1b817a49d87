/*
 * Keeps a table from window name to guarded pointer, so a second request for a name finds the live
 * window and brings it forward.
 */
#include "core/gui/single_windows.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace tandril::core {

namespace {

QHash<QString, QPointer<QWidget>>& openWindows() {
    static QHash<QString, QPointer<QWidget>> windows;
    return windows;
}

} // namespace

QWidget* OpenSingle(const QString& name) {
    // A QPointer turns null once its window is destroyed, so a closed window and an unknown name
    // both give nullptr.
    return openWindows().value(name).data();
}

QWidget* ShowSingle(const QString& name, const std::function<QWidget*()>& create) {
    QWidget* window = OpenSingle(name);
    if (window == nullptr) {
        window = create();
        window->setAttribute(Qt::WA_DeleteOnClose);
        openWindows().insert(name, window);
    }
    if (window->isMinimized()) {
        window->showNormal();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace tandril::core
