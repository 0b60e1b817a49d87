#include "documents/common/gui/companion_window.h"

#include "platform/gui/units.h"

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

} // namespace tandril::documents
