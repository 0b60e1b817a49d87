#include "core/gui/dialog_style.h"

#include "platform/gui/colors.h"
#include "platform/gui/units.h"

#include <QDialog>
#include <QPushButton>

namespace tandril::core {

void styleFixedDialog(QDialog& dialog, const QString& objectName, const QString& caption,
                      std::uint32_t background, const QFont& font) {
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(caption);
    dialog.setFont(font);
    setBackground(dialog, background);
}

void setBackground(QWidget& widget, std::uint32_t background) {
    QPalette p = widget.palette();
    p.setColor(QPalette::Window, ui::bgrColor(background));
    widget.setPalette(p);
    widget.setAutoFillBackground(true);
}

QPushButton* makeKey(QWidget& parent, const QString& objectName, const QString& text, int left,
                     int top, int width, int height) {
    auto* key = new QPushButton(text, &parent);
    key->setObjectName(objectName);
    key->setGeometry(ui::twipsRect(left, top, width, height));
    return key;
}

} // namespace tandril::core
