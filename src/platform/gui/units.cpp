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
#include <utility>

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

// Where the scale puts a point of the form, in screen pixels, is taken as whole this near to it.
constexpr double kSlack = 1e-6;

// The smallest step of the form that is a whole number of screen pixels at `scale` (4 at 1.25).
int wholeScreenStep(qreal scale) {
    for (int step = 1; step <= 96; ++step) {
        if (std::abs(step * scale - std::round(step * scale)) < kSlack) {
            return step;
        }
    }
    return 1;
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
        // The form moves by whole screen pixels, so that each line of it and of its boxes
        // falls on the screen as it does unscrolled: the bar reaches a little past the form's
        // end where the rest is no whole number of them.
        const int step = wholeScreenStep(m_window.devicePixelRatioF());
        m_bar->setPageStep(height);
        m_bar->setSingleStep(std::max(1, height / 20 / step) * step);
        m_bar->setRange(0, (m_fullHeight - height + step - 1) / step * step);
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
        const int step = wholeScreenStep(m_window.devicePixelRatioF());
        value = (value + step / 2) / step * step;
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

// At a scale that puts the form's pixels between screen pixels, Qt puts each widget's edges on
// the screen pixel nearest to where they fall, and a line of the form's pen (one pixel of the
// form wide, centred on where it is drawn) on the screen pixels whose middles it covers. A
// box's frame is drawn on its first edges and one pixel of the form before its far ones, its
// text area one pixel of the form in; an outline one pixel of the form outside a frameless
// box. A line shows where it covers a screen pixel that neither lies outside the box it is
// drawn by nor under the box or text area drawn over it; it meets the box's inside where no
// screen pixel of the ground lies between them. Edges and lines are in screen pixels here.
double screenEdge(double at) {
    return std::floor(at + 0.5);
}

// The first and last screen pixels a line centred on `centre` covers.
std::pair<double, double> covered(double centre, double scale) {
    return {std::floor(centre - scale / 2 - 0.5 + kSlack) + 1,
            std::floor(centre + scale / 2 - 0.5 + kSlack)};
}

struct Showing {
    bool shows = false;
    bool meets = false;
};

// A frame's first line, on the box's first edge at `at`: the box starts at the edge's screen
// pixel and its text area one pixel of the form in.
Showing frameFirst(double at, double scale) {
    const auto [first, last] = covered(at, scale);
    const double shown = std::max(first, screenEdge(at));
    const double inside = screenEdge(at + scale);
    return {shown <= last && shown < inside, inside <= last + 1};
}

// A frame's last line, one pixel of the form before the box's far edge at `at`, where the text
// area ends.
Showing frameLast(double at, double scale) {
    const auto [first, last] = covered(at - scale, scale);
    const double inside = screenEdge(at - scale);
    return {std::max(first, inside) <= std::min(last, screenEdge(at) - 1), inside >= first};
}

// An outline's first line, one pixel of the form before the box's first edge at `at`.
Showing outlineFirst(double at, double scale) {
    const auto [first, last] = covered(at - scale, scale);
    const double box = screenEdge(at);
    return {first <= std::min(last, box - 1), box <= last + 1};
}

// An outline's last line, on the box's far edge at `at`.
Showing outlineLast(double at, double scale) {
    const auto [first, last] = covered(at, scale);
    const double box = screenEdge(at);
    return {std::max(first, box) <= last, box >= first};
}

// Of `at` and the four places within two pixels of it, nearest first, one `allowed` where the
// line shows: one where it meets the box's inside if there is one. `at` when none shows.
template <typename Line, typename Allowed>
int nearestShowing(int at, Line showing, Allowed allowed) {
    for (const bool meeting : {true, false}) {
        for (const int by : {0, 1, -1, 2, -2}) {
            const auto line = showing(at + by);
            if (allowed(at + by) && line.shows && (line.meets || !meeting)) {
                return at + by;
            }
        }
    }
    return at;
}

class LinesKeeper final : public QObject {
public:
    LinesKeeper(QWidget& box, BoxLines lines) : QObject(&box), m_box(box), m_lines(lines) {
        setObjectName(QStringLiteral("linesKeeper"));
        box.installEventFilter(this);
    }

    void place(const QRect& place) {
        const QWidget* parent = m_box.parentWidget();
        if (parent == nullptr) {
            m_box.setGeometry(place);
            return;
        }
        const QRect showing = placeShowingLines(place, parent->mapTo(m_box.window(), QPoint(0, 0)),
                                                parent->rect(), m_box.devicePixelRatioF(), m_lines);
        if (showing != m_box.geometry()) {
            m_box.setGeometry(showing);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        // A box moved into another parent, a window scrolled or widened, a window shown on a
        // screen of another scale: where the box now lies on the screen.
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ParentChange:
        case QEvent::ScreenChangeInternal:
            if (watched == &m_box) {
                place(m_box.geometry());
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_box;
    BoxLines m_lines;
};

} // namespace

QRect placeShowingLines(const QRect& place, const QPoint& origin, const QRect& room, qreal scale,
                        BoxLines lines) {
    const bool frame = lines == BoxLines::Frame;
    const bool inside = room.contains(place);
    // One axis: the box's edges in its parent, the parent's corner in the window.
    auto fit = [&](int start, int end, int offset, int roomStart, int roomEnd) {
        const int first = nearestShowing(
            start,
            [&](int at) {
                const double onScreen = (offset + at) * scale;
                return frame ? frameFirst(onScreen, scale) : outlineFirst(onScreen, scale);
            },
            [&](int at) { return !inside || at >= roomStart; });
        const int last = nearestShowing(
            end,
            [&](int at) {
                const double onScreen = (offset + at) * scale;
                return frame ? frameLast(onScreen, scale) : outlineLast(onScreen, scale);
            },
            [&](int at) { return at > first && (!inside || at <= roomEnd); });
        return std::pair{first, last};
    };
    const auto [left, right] = fit(place.left(), place.left() + place.width(), origin.x(),
                                   room.left(), room.left() + room.width());
    const auto [top, bottom] = fit(place.top(), place.top() + place.height(), origin.y(),
                                   room.top(), room.top() + room.height());
    return {left, top, right - left, bottom - top};
}

void keepLinesShowing(QWidget& box, const QRect& place, BoxLines lines) {
    auto* keeper =
        box.findChild<LinesKeeper*>(QStringLiteral("linesKeeper"), Qt::FindDirectChildrenOnly);
    if (keeper == nullptr) {
        keeper = new LinesKeeper(box, lines);
    }
    keeper->place(place);
}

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
