#include "documents/common/gui/companion_window.h"

#include "platform/gui/units.h"

#include <QCloseEvent>

namespace tandril::documents {

CompanionWindow::CompanionWindow(const CompanionSpec& def, QWidget* parent)
    : BoxForm(def.form, 1, parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    ui::placeWindowTwips(*this, def.placeTwips.x(), def.placeTwips.y());
    setBoxes(def.boxes);
    if (def.keys) {
        def.keys(*this);
    }
    showRecord();
}

// Told here, not when the window is destroyed: by then it is only a QWidget, and whoever
// still held it as a companion window would hold what it no longer is.
void CompanionWindow::closeEvent(QCloseEvent* event) {
    BoxForm::closeEvent(event);
    if (event->isAccepted()) {
        emit closed();
    }
}

} // namespace tandril::documents
