#include "platform/gui/units.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace tandril::ui {

namespace {

// The window manager draws captions in its own bold face of this size, in the screen's own
// pixels, whatever the title font the desktop reports to Qt and the scale the program runs at.
constexpr double kTitlePoints = 8;
// The window icon, the caption's keys (close, and minimise and maximise where the window
// manager draws them on every window) and the padding between them, in the screen's pixels.
constexpr int kTitleKeysPixels = 100;

class WindowFitting final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The show event comes before the window system maps the window: a change made here is
        // never seen in the old place or size. A title that grows while the window is open (a
        // document's number) gets its room too.
        const bool shown = event->type() == QEvent::Show;
        if ((shown || event->type() == QEvent::WindowTitleChange) && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            // A window being mapped may not know its frame's place yet: it is moved only when
            // its new title needs more room.
            if (window->isWindow() &&
                (shown || (window->isVisible() &&
                           titleWidthNeeded(window->windowTitle()) > window->width()))) {
                fitWindow(*window);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Widens a window by `extra` pixels on its right.
void growRight(QWidget& window, int extra) {
    const int width = window.width() + extra;
    if (window.minimumWidth() == window.maximumWidth()) {
        window.setFixedWidth(width);
    } else {
        window.setMinimumWidth(width);
        window.resize(width, window.height());
    }
}

// Widens a dialog by `extra` pixels on both sides of its middle; controls placed by hand move
// with the middle. The window is moved by the caller.
void widen(QWidget& window, int extra) {
    growRight(window, extra);
    if (window.layout() == nullptr) {
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow()) {
                child->move(child->pos() + QPoint(extra / 2, 0));
            }
        }
    }
}

// The room a message box keeps for its title: a message box sizes itself to its layout each
// time it is laid out and as it is shown, so the room is an item of that layout.
class TitleRoom final : public QSpacerItem {
public:
    explicit TitleRoom(int width)
        : QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum) {}
};

void keepTitleRoom(QMessageBox& box, int width) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const QMargins margins = grid->contentsMargins();
    const int room = std::max(0, width - margins.left() - margins.right());
    TitleRoom* spacer = nullptr;
    for (int i = 0; i < grid->count() && spacer == nullptr; ++i) {
        spacer = dynamic_cast<TitleRoom*>(grid->itemAt(i));
    }
    if (spacer == nullptr) {
        // Over the first row, whose height it leaves as it is.
        grid->addItem(new TitleRoom(room), 0, 0, 1, std::max(grid->columnCount(), 1));
    } else {
        spacer->changeSize(room, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        grid->invalidate();
    }
    // The box sizes itself again now, so that its place is worked out from its new width.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(&box, &request);
}

} // namespace

void setDesignSize(QWidget& window, int w, int h) {
    QSize size = clientSizeTwips(w, h);
    const QRect used = window.childrenRect();
    if (!used.isEmpty()) {
        size = size.expandedTo(QSize(used.right() + 1, used.bottom() + 1 + twips(90)));
    }
    window.setFixedSize(size);
}

QRect availableArea(const QWidget* near) {
    const QWidget* anchor = near != nullptr ? near : QApplication::activeWindow();
    const QScreen* screen = anchor != nullptr ? anchor->screen() : nullptr;
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

QPoint shiftedInside(const QRect& outer, const QRect& area) {
    if (area.isEmpty()) {
        return outer.topLeft();
    }
    const int x = std::min(outer.left(), area.left() + area.width() - outer.width());
    const int y = std::min(outer.top(), area.top() + area.height() - outer.height());
    return {std::max(x, area.left()), std::max(y, area.top())};
}

void placeInside(QWidget& window, const QPoint& topLeft, const QWidget* near) {
    const QRect outer(topLeft, outerRect(window).size());
    window.move(shiftedInside(outer, availableArea(near != nullptr ? near : &window)));
}

void placeWindowTwips(QWidget& window, int x, int y) {
    placeInside(window, availableArea(&window).topLeft() + twips(x, y), &window);
}

void placeFromCaller(QWidget& window, const QWidget& caller, int x, int y) {
    placeInside(window, outerRect(caller).topLeft() + twips(x, y), &caller);
}

void centreOnCaller(QWidget& window, const QWidget* caller) {
    const QRect around = caller != nullptr ? outerRect(*caller) : availableArea(&window);
    const QSize size = outerRect(window).size();
    placeInside(window,
                QPoint(around.left() + (around.width() - size.width()) / 2,
                       around.top() + (around.height() - size.height()) / 2),
                caller);
}

QRect outerRect(const QWidget& window) {
    if (window.testAttribute(Qt::WA_WState_Created) && window.isVisible()) {
        // The window system knows the frame it drew: a widget learns of its frame only when its
        // window next moves, and until then may hold a frame left from before it was laid out
        // (seen one pixel wide under openbox).
        const QWindow* handle = window.windowHandle();
        if (handle != nullptr && handle->isExposed()) {
            if (const QMargins frame = handle->frameMargins(); !frame.isNull()) {
                return window.geometry().marginsAdded(frame);
            }
        }
        // The window's position is its frame's corner; the frame's size may be known before
        // its place is.
        const QRect framed = window.frameGeometry();
        if (framed != window.geometry() && framed.width() >= window.width() &&
            framed.height() >= window.height()) {
            return QRect(window.pos(), framed.size());
        }
    }
    // Until the window system has framed the window (before its first show, and while it is
    // being mapped) the designed frame stands in for the real one, at the window's position,
    // which is its frame's corner.
    return QRect(window.pos(), window.size() + QSize(kFramePixelsWide, kFramePixelsHigh));
}

int titleWidthNeeded(const QString& caption) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    font.setPointSizeF(kTitlePoints);
    // Measured at the program's scale the text is as many of its pixels wide as the window
    // manager's is of the screen's; the window manager does not scale with the program.
    const int screenPixels = QFontMetrics(font).horizontalAdvance(caption) + kTitleKeysPixels;
    const qreal scale = std::max<qreal>(1, qApp != nullptr ? qApp->devicePixelRatio() : 1);
    return int(std::ceil(screenPixels / scale));
}

void fitWindow(QWidget& window) {
    const Qt::WindowType type = window.windowType();
    if ((type != Qt::Window && type != Qt::Dialog) ||
        (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
        return;
    }
    // The new place is worked out here: a window being shown may report its new size and its
    // frame only once the window system has answered, so the window is moved by the shift.
    const QRect before = outerRect(window);
    QRect outer = before;
    // The window system's frame may be narrower than the designed one: the room is counted
    // inside it.
    const int needed = titleWidthNeeded(window.windowTitle());
    bool grown = false;
    if (type == Qt::Dialog) {
        int extra = 0;
        if (auto* box = qobject_cast<QMessageBox*>(&window)) {
            keepTitleRoom(*box, needed);
            extra = outerRect(window).width() - before.width();
        } else if (extra = needed - window.width(); extra > 0) {
            widen(window, extra);
        }
        if (extra > 0) {
            // The dialog grows on both sides, so that one centred on its caller stays centred.
            outer.adjust(-extra / 2, 0, extra - extra / 2, 0);
        }
    } else if (const int extra = needed - window.width(); extra > 0) {
        growRight(window, extra);
        outer.adjust(0, 0, extra, 0);
        // A window being mapped and resized is placed by its client area's corner unless it is
        // moved again: it would open a frame's width and title's height above its place.
        grown = true;
    }
    const QPoint shift = shiftedInside(outer, availableArea(&window)) - before.topLeft();
    if (grown && window.windowHandle() != nullptr) {
        window.windowHandle()->setFramePosition(before.topLeft() + shift);
    } else if (!shift.isNull()) {
        window.move(window.pos() + shift);
    }
}

void installWindowFitting() {
    static WindowFitting* fitting = nullptr;
    if (fitting == nullptr && QCoreApplication::instance() != nullptr) {
        fitting = new WindowFitting(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(fitting);
    }
}

} // namespace tandril::ui
