/*
 * Gives windows and dialogs their shared look and builds their keys. The two style functions set
 * flags, name, caption, font and background; styleFixedWindow also adds deletion on close and an
 * Esc shortcut, which a plain QWidget lacks and a QDialog brings itself. One event filter on the
 * application keeps that shortcut from taking Esc away from an open popup.
 */
#include "core/gui/dialog_style.h"

#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace tandril::core {

void styleFixedDialog(QDialog& dialog, const QString& objectName, const QString& caption,
                      std::uint32_t background, const QFont& font) {
    // CustomizeWindowHint switches off the default title bar hints, so the title and the close box
    // have to be named again.
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(caption);
    dialog.setFont(font);
    setBackground(dialog, background);
}

QFont boldSansFont(double points) {
    return ui::formFont(QStringLiteral("Microsoft Sans Serif"), points, true);
}

void styleFixedWindow(QWidget& window, const QString& objectName, const QString& caption,
                      std::uint32_t background, const QFont& font) {
    window.setObjectName(objectName);
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    // Closing frees the window, so it must be created with new, and a plain pointer to it is dead
    // afterwards.
    window.setAttribute(Qt::WA_DeleteOnClose);
    setBackground(window, background);
    window.setFont(font);
    closeOnEscape(window);
}

namespace {

// While a drop-down list (or any popup) is open, Esc is its own: the window's shortcut, which
// is asked first, lets it through.
class PopupsTakeEscape final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            QApplication::activePopupWidget() != nullptr) {
            // Accepting a ShortcutOverride tells Qt not to match the key as a shortcut; Esc then
            // comes as an ordinary key press, which the popup handles.
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void closeOnEscape(QWidget& window) {
    // One filter serves all windows. It belongs to the application object, which must therefore
    // exist before the first call.
    static PopupsTakeEscape* popups = nullptr;
    if (popups == nullptr) {
        popups = new PopupsTakeEscape(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(popups);
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

void setBackground(QWidget& widget, std::uint32_t background) {
    QPalette p = widget.palette();
    p.setColor(QPalette::Window, ui::bgrColor(background));
    widget.setPalette(p);
    // Without this a child widget would not paint the palette's Window colour itself.
    widget.setAutoFillBackground(true);
}

// With a text 60 pixels wide, a frame of 1 and a margin of 4 the result is 60 + 2 * (1 + 4) = 70.
int keyWidthNeeded(const QPushButton& key) {
    const QStyle* style = key.style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &key);
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &key);
    return key.fontMetrics().horizontalAdvance(key.text()) + 2 * (frame + margin);
}

QPushButton* makeKey(QWidget& parent, const QString& objectName, const QString& text, int left,
                     int top, int width, int height) {
    auto* key = new QPushButton(text, &parent);
    key->setObjectName(objectName);
    key->setGeometry(ui::twipsRect(left, top, width, height));
    return key;
}

} // namespace tandril::core
