/*
 * Builds and colours the widgets the screens are made of, with positions in twips and colours as
 * numbers with red in the lowest byte. paintBox writes a box's colours into its palette, and
 * boxBack and boxText read them back from there, so no separate record is kept here. New widgets
 * belong to the parent passed in, and addNavigationKeys builds its row from pictureKey.
 */
#include "reference/gui/box_look.h"

#include "core/gui/dialog_style.h"
#include "platform/gui/box_width.h"
#include "platform/gui/colors.h"
#include "platform/gui/start_in_sight.h"
#include "platform/gui/units.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tandril::reference {

namespace {

// Packs red into the low byte, so yellow (255, 255, 0) becomes 0x0000FFFF and compares equal to
// kYellow. Alpha is dropped.
std::uint32_t toBgr(const QColor& c) {
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) |
           (std::uint32_t(c.blue()) << 16);
}

} // namespace

void styleFixedWindow(QWidget& window, const QString& objectName, const QString& caption,
                      std::uint32_t background, const QFont& font) {
    // CustomizeWindowHint switches off the default title bar controls, so the wanted ones are
    // listed; maximize is left out. Changing flags hides a window already on screen, so call this
    // before showing it.
    window.setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    window.setObjectName(objectName);
    window.setWindowTitle(caption);
    window.setFont(font);
    core::setBackground(window, background);
}

void paintBox(QLineEdit& box, std::uint32_t back, std::uint32_t text) {
    QPalette p = box.palette();
    p.setColor(QPalette::Base, ui::bgrColor(back));
    p.setColor(QPalette::Text, ui::bgrColor(text));
    box.setPalette(p);
}

std::uint32_t boxBack(const QLineEdit& box) {
    return toBgr(box.palette().color(QPalette::Base));
}

std::uint32_t boxText(const QLineEdit& box) {
    return toBgr(box.palette().color(QPalette::Text));
}

void showText(QLineEdit& box, const QString& text) {
    // Asks the window for its focus widget because the box's own hasFocus() is false while another
    // window is active. A box without the focus is reset even when its text is equal, which brings
    // its start back into view.
    if (box.text() == text && box.window()->focusWidget() == &box) {
        return;
    }
    box.setText(text);
    box.setCursorPosition(0);
}

QLineEdit* makeBox(QWidget& parent, const QString& objectName, int left, int top, int width,
                   int height, int maxLength, const QString& caption) {
    auto* box = new QLineEdit(&parent);
    box->setObjectName(objectName);
    box->setGeometry(ui::twipsRect(left, top, width, height));
    ui::keepToWidth(*box, {.field = maxLength, .caption = caption});
    paintBox(*box, kWhite);
    ui::keepStartInSight(*box);
    return box;
}

QLabel* makeLabel(QWidget& parent, const QString& objectName, const QString& caption, int left,
                  int top, int width, int height) {
    auto* label = new QLabel(caption, &parent);
    label->setObjectName(objectName);
    label->setGeometry(ui::twipsRect(left, top, width, height));
    return label;
}

QPushButton* pictureKey(QWidget& parent, const QString& objectName, QStyle::StandardPixmap picture,
                        int left, int top, int width, int height, const QString& tip) {
    QPushButton* key = core::makeKey(parent, objectName, QString(), left, top, width, height);
    key->setIcon(parent.style()->standardIcon(picture));
    key->setFocusPolicy(Qt::NoFocus);
    if (!tip.isEmpty()) {
        key->setToolTip(tip);
    }
    return key;
}

void addNavigationKeys(QWidget& frame, const std::function<void(NavigationKey)>& clicked) {
    struct Key {
        const char* name;
        QStyle::StandardPixmap picture;
        int left;
        NavigationKey key;
        const char* tip;
    };
    // Each key is 420 twips wide, so the keys of a group touch (60, 480, 900), and 1320 to 3240
    // stays free between the two groups.
    static const Key keys[] = {
        {"cmdFirst", QStyle::SP_MediaSkipBackward, 60, NavigationKey::First,
         "В началото на списъка"},
        {"cmdFPrevious", QStyle::SP_MediaSeekBackward, 480, NavigationKey::PagePrevious,
         "Страница назад"},
        {"cmdPrevious", QStyle::SP_ArrowLeft, 900, NavigationKey::Previous, "Една позиция назад"},
        {"cmdNext", QStyle::SP_ArrowRight, 3240, NavigationKey::Next, "Една позиция напред"},
        {"cmdFNext", QStyle::SP_MediaSeekForward, 3660, NavigationKey::PageNext, "Страница напред"},
        {"cmdLast", QStyle::SP_MediaSkipForward, 4080, NavigationKey::Last, "В края на списъка"},
    };
    for (const Key& k : keys) {
        QPushButton* b = pictureKey(frame, QString::fromLatin1(k.name), k.picture, k.left, 37, 420,
                                    375, QString::fromUtf8(k.tip));
        // The handler copies `clicked`, since the caller's function object may be gone by the time
        // of a click. With `frame` as context the connection ends when the frame does.
        QObject::connect(b, &QPushButton::clicked, &frame,
                         [clicked, key = k.key] { clicked(key); });
    }
}

} // namespace tandril::reference
