#include "platform/gui/message_room.h"

#include "platform/gui/unbroken_names.h"
#include "platform/gui/units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMargins>
#include <QMessageBox>
#include <QWindow>
#include <algorithm>

namespace tandril::ui {

namespace {

// What a line of text is kept short of the label's width: the label lays its lines out on whole
// pixels of the screen, and at a scale such as 1.5 a line measured to fit may take a pixel or
// two more where it is drawn.
constexpr int kLineSlack = 4;

// The width of the box's layout at its least.
int leastWidth(QLayout& layout) {
    layout.activate();
    return layout.totalMinimumSize().width();
}

} // namespace

void fitMessageToScreen(QMessageBox& box, const QString& told) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QLayout* layout = box.layout();
    const QRect area = availableArea(&box);
    if (label == nullptr || layout == nullptr || area.isEmpty()) {
        return;
    }
    // The widest the box may be: the screen less a margin at each side and the designed frame.
    // The same before the box is shown and after, when its real frame is known: a box resized
    // once shown may be moved where the window system last said it stood.
    const int widest = area.width() - area.width() / 10 - kFramePixelsWide;
    // Lines of words are as wide as Qt makes them.
    const int usual = std::min(area.width() / 2, 500);

    // How wide the label's lines are in the widest box: what the rest of its row leaves it,
    // whatever the label would ask for itself.
    const QSizePolicy asked = label->sizePolicy();
    QSizePolicy yielding = asked;
    yielding.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(yielding);
    layout->setGeometry(QRect(0, 0, widest, box.height()));
    const int room = label->contentsRect().width();
    label->setSizePolicy(asked);
    const QString shown = withNamesUnbroken(told, label->font(), room - kLineSlack);
    if (label->text() != shown) {
        label->setText(shown);
    }
    // One line where it is no wider than a usual line; else lines broken at that width, or
    // wider for a piece that needs more. Setting the wrap anew also sets back how the label's
    // lines break, where Qt had them break anywhere.
    label->setWordWrap(false);
    int width = leastWidth(*layout);
    if (width > usual) {
        label->setWordWrap(true);
        // A piece wider than a usual line is given the same few pixels more as a line broken
        // to the box's room keeps short of it.
        const int least = leastWidth(*layout);
        width = least > usual ? std::min(least + kLineSlack, widest) : usual;
    }
    // Qt's own room for the title, as it gives it.
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    width = std::max(width, std::min(title.horizontalAdvance(box.windowTitle()) + 50, widest));
    layout->activate();
    const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                   : layout->totalMinimumSize().height();
    if (box.size() != QSize(width, height) || box.minimumSize() != box.maximumSize()) {
        box.setFixedSize(width, height);
    }
    layout->setGeometry(QRect(0, 0, width, height));
    // The changes made here asked for a layout, which would size the box Qt's way again.
    QCoreApplication::removePostedEvents(&box, QEvent::LayoutRequest);
}

void placeMessageOver(QMessageBox& box, const QWidget* over) {
    const QRect area = availableArea(over != nullptr ? over : &box);
    const QRect around = over != nullptr ? outerRect(*over->window()) : area;
    // The frame the window manager will draw round the box is not known before it is first
    // shown: the one it drew round the window the box stands over stands in for it, else the
    // designed one.
    QMargins frame(kFramePixelsWide / 2, kFramePixelsHigh - kFramePixelsWide / 2,
                   kFramePixelsWide / 2, kFramePixelsWide / 2);
    const QWindow* handle = box.windowHandle();
    const bool framed = handle != nullptr && !handle->frameMargins().isNull();
    if (framed) {
        frame = handle->frameMargins();
    } else if (over != nullptr && over->window()->windowHandle() != nullptr &&
               !over->window()->windowHandle()->frameMargins().isNull()) {
        frame = over->window()->windowHandle()->frameMargins();
    }
    const QSize size = box.size().grownBy(frame);
    const QPoint centred(around.left() + (around.width() - size.width()) / 2,
                         around.top() + (around.height() - size.height()) / 2);
    const QPoint at = shiftedInside(QRect(centred, size), area);
    // A window not yet framed is put by its inside's corner, the frame drawn round it.
    box.move(framed ? at : at + QPoint(frame.left(), frame.top()));
}

} // namespace tandril::ui
