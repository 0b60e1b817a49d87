#include "platform/gui/units.h"

#include <QWidget>

namespace tandril::ui {

void setDesignSize(QWidget& window, int w, int h) {
    QSize size = clientSizeTwips(w, h);
    const QRect used = window.childrenRect();
    if (!used.isEmpty()) {
        size = size.expandedTo(QSize(used.right() + 1, used.bottom() + 1 + twips(90)));
    }
    window.setFixedSize(size);
}

void placeWindowTwips(QWidget& window, int x, int y) {
    window.move(twips(x), twips(y));
}

QRect outerRect(const QWidget& window) {
    // Before the first show the window system has not framed the window yet; the designed
    // frame stands in for it.
    if (!window.testAttribute(Qt::WA_WState_Created) || !window.isVisible()) {
        return QRect(window.pos(), window.size() + QSize(kFramePixelsWide, kFramePixelsHigh));
    }
    return window.frameGeometry();
}

} // namespace tandril::ui
