#include "platform/gui/units.h"

#include "platform/gui/x_resolution.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QImage>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace tandril::ui {

namespace {

// The window manager draws captions in its own bold face of this size at the resolution of the
// X desktop's text, in the screen's own pixels, whatever the title font the desktop reports to
// Qt and the scale the program runs at.
constexpr double kTitlePoints = 8;

// The resolution the window manager sets its titles at, read once: it does not change while
// the program runs.
double titleResolution() {
    static const double dpi = xTextDotsPerInch().value_or(96.0);
    return dpi;
}

// The window manager's title font, measured on a device of its resolution, in its pixels.
QFontMetricsF titleMetrics() {
    QFont font(QStringLiteral("Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPointSizeF(kTitlePoints);
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = int(std::lround(titleResolution() / 0.0254));
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    return QFontMetricsF(font, &device);
}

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

// A window taller than the available area of its screen (a form laid out for 96 dots per inch
// on a small screen that enlarges its text) is cut to the area's height and scrolls: a scroll
// bar on its right edge, the wheel over the window, and the box that takes the focus brought
// into sight. Its controls move with the bar; what the window paints itself is painted
// `scrolledBy` higher.
class WindowScroll final : public QObject {
public:
    WindowScroll(QWidget& window, int fullHeight)
        : QObject(&window), m_window(window), m_fullHeight(fullHeight),
          m_bar(new QScrollBar(Qt::Vertical, &window)) {
        setObjectName(QStringLiteral("windowScroll"));
        m_bar->setObjectName(QStringLiteral("windowScrollBar"));
        m_bar->setFocusPolicy(Qt::NoFocus);
        const int barWidth = m_bar->sizeHint().width();
        // The bar takes a strip of its own beside the form, which keeps its width.
        if (window.minimumWidth() == window.maximumWidth()) {
            window.setFixedWidth(window.width() + barWidth);
        } else {
            window.resize(window.width() + barWidth, window.height());
        }
        m_bar->show();
        QObject::connect(m_bar, &QScrollBar::valueChanged, this,
                         [this](int value) { scrollTo(value); });
        QObject::connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget*, QWidget* now) { bringIntoSight(now); });
        window.installEventFilter(this);
    }

    int offset() const { return m_offset; }

    // Cuts the window to `height` pixels; the bar reaches the rest of it.
    void fitTo(int height) {
        height = std::min(height, m_fullHeight);
        if (m_window.minimumHeight() == m_window.maximumHeight()) {
            m_window.setFixedHeight(height);
        } else {
            m_window.resize(m_window.width(), height);
        }
        m_bar->setPageStep(height);
        m_bar->setSingleStep(std::max(1, height / 20));
        m_bar->setRange(0, m_fullHeight - height);
        placeBar();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window) {
            if (event->type() == QEvent::Wheel) {
                QCoreApplication::sendEvent(m_bar, event);
                return true;
            }
            if (event->type() == QEvent::Resize) {
                placeBar();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void placeBar() {
        const int barWidth = m_bar->sizeHint().width();
        m_bar->setGeometry(m_window.width() - barWidth, 0, barWidth, m_window.height());
        m_bar->raise();
    }

    void scrollTo(int value) {
        const QPoint shift(0, m_offset - value);
        m_offset = value;
        for (QWidget* child : m_window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child != m_bar && !child->isWindow()) {
                child->move(child->pos() + shift);
            }
        }
        m_window.update();
    }

    // The box that took the focus, with a little of what stands round it.
    void bringIntoSight(QWidget* focus) {
        if (focus == nullptr || focus->window() != &m_window || focus == m_bar) {
            return;
        }
        const QRect box(focus->mapTo(&m_window, QPoint(0, 0)), focus->size());
        const int margin = twips(120);
        if (box.top() < margin) {
            m_bar->setValue(m_bar->value() + box.top() - margin);
        } else if (box.bottom() > m_window.height() - margin) {
            m_bar->setValue(m_bar->value() + box.bottom() - m_window.height() + margin);
        }
    }

    QWidget& m_window;
    int m_fullHeight;
    QScrollBar* m_bar;
    int m_offset = 0;
};

WindowScroll* scrollOf(const QWidget& window) {
    return window.findChild<WindowScroll*>(QStringLiteral("windowScroll"),
                                           Qt::FindDirectChildrenOnly);
}

// Cuts a hand-laid window taller than the available area to the area's height, its frame
// included, and lets it scroll; a window laid out by Qt is sized by the window system itself.
// True when the window's size changed.
bool fitHeight(QWidget& window) {
    if (window.layout() != nullptr) {
        return false;
    }
    const QRect area = availableArea(&window);
    const int frame = std::max(kFramePixelsHigh, outerRect(window).height() - window.height());
    WindowScroll* scroll = scrollOf(window);
    const int room = area.height() - frame;
    if (area.isEmpty() || room <= 0 || (scroll == nullptr && window.height() <= room)) {
        return false;
    }
    const QSize before = window.size();
    if (scroll == nullptr) {
        scroll = new WindowScroll(window, window.height());
    }
    scroll->fitTo(room);
    return window.size() != before;
}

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

double titleDotsPerInch() {
    return titleResolution();
}

double titleTextWidth(const QString& caption) {
    // The window manager's text engine rounds each letter's advance to whole pixels, which
    // makes a title up to some 5 in 100 wider than Qt sets it; the label keeps 2 pixels at
    // each end.
    return titleMetrics().horizontalAdvance(caption) * 1.08 + 4;
}

int titleWidthNeeded(const QString& caption) {
    // openbox's title bar (its default theme, keys "NLIMC"): the label is centred on the bar,
    // as far from each end as the wider side's keys reach: minimise, maximise and close, each
    // as wide as the label is high less 2 pixels, with 4 pixels before each and at the end.
    // The label is as high as the text's line, rounded up to an even number, and the frame's
    // border takes a pixel each side. One more label height is kept for themes with wider
    // keys or padding.
    const QFontMetricsF metrics = titleMetrics();
    int labelHeight = int(std::ceil(metrics.height()));
    labelHeight += labelHeight % 2;
    const int keysEachSide = 3 * (labelHeight - 2 + 4) + 4;
    const double screenPixels = titleTextWidth(caption) + 2 * keysEachSide + 2 + labelHeight;
    // The program's pixels are the screen's at its scale: the window manager does not scale
    // with the program.
    const qreal scale = std::max<qreal>(1, qApp != nullptr ? qApp->devicePixelRatio() : 1);
    return int(std::ceil(screenPixels / scale));
}

void fitWindow(QWidget& window) {
    const Qt::WindowType type = window.windowType();
    if ((type != Qt::Window && type != Qt::Dialog) ||
        (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
        return;
    }
    // A window being mapped and resized is placed by its client area's corner unless it is
    // moved again: it would open a frame's width and title's height above its place.
    bool resized = fitHeight(window);
    // The new place is worked out here: a window being shown may report its new size and its
    // frame only once the window system has answered, so the window is moved by the shift.
    const QRect before = outerRect(window);
    QRect outer = before;
    // The window system's frame may be narrower than the designed one: the room is counted
    // inside it. A window never grows past its screen's width for its title: a title that
    // cannot fit the screen is cut by the window manager, and the window stays inside.
    const QRect area = availableArea(&window);
    int needed = titleWidthNeeded(window.windowTitle());
    if (!area.isEmpty()) {
        needed = std::min(needed, area.width() - std::max(0, before.width() - window.width()));
    }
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
        resized = true;
    }
    const QPoint shift = shiftedInside(outer, area) - before.topLeft();
    if (resized && window.windowHandle() != nullptr) {
        window.windowHandle()->setFramePosition(before.topLeft() + shift);
    } else if (!shift.isNull()) {
        window.move(window.pos() + shift);
    }
}

int scrolledBy(const QWidget& window) {
    const WindowScroll* scroll = scrollOf(window);
    return scroll != nullptr ? scroll->offset() : 0;
}

void installWindowFitting() {
    static WindowFitting* fitting = nullptr;
    if (fitting == nullptr && QCoreApplication::instance() != nullptr) {
        fitting = new WindowFitting(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(fitting);
    }
}

} // namespace tandril::ui
