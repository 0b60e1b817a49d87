// Places and sizes of the forms as they were designed, in twips (15 twips a pixel at 96 dpi).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace tandril::ui {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twips(int t) {
    return (t + (t >= 0 ? kTwipsPerPixel / 2 : -kTwipsPerPixel / 2)) / kTwipsPerPixel;
}
constexpr int toTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}
inline QPoint twips(int x, int y) {
    return {twips(x), twips(y)};
}
inline QSize twipsSize(int w, int h) {
    return {twips(w), twips(h)};
}
inline QRect twipsRect(int x, int y, int w, int h) {
    return {twips(x), twips(y), twips(w), twips(h)};
}
inline QRect twipsRect(const QRect& r) {
    return twipsRect(r.x(), r.y(), r.width(), r.height());
}

// A window's designed size counts its border and caption; the widgets here are sized by their
// client area, so these are taken off (a fixed dialog frame at 96 dpi).
inline constexpr int kFramePixelsWide = 6;
inline constexpr int kFramePixelsHigh = 25;
// The client size of a window designed `w` x `h` twips wide and high, border and caption
// included.
inline QSize clientSizeTwips(int w, int h) {
    return {twips(w) - kFramePixelsWide, twips(h) - kFramePixelsHigh};
}

// The lines that show where a box is: a frame of its own just inside its edges, with its
// text area (or its scroll bars) one pixel in from it (a several-line box); or an outline its
// form draws one pixel outside a frameless box.
enum class BoxLines { Frame, Outline };
// The place nearest to `place` (a box's rectangle in its parent, whose corner lies at `origin`
// in the window) where each of the box's lines shows at `scale`, meeting the box's inside with
// no screen pixel of the ground between them where the scale allows; kept within `room` (the
// parent's rectangle) where `place` lies in it. Each edge moves by two pixels at most.
QRect placeShowingLines(const QRect& place, const QPoint& origin, const QRect& room, qreal scale,
                        BoxLines lines);
// Puts `box` at `place` in its parent, moved and grown as its lines need to show on every side,
// and keeps them showing: again wherever the box is moved or put, and when its window is shown
// or goes to another screen.
void keepLinesShowing(QWidget& box, const QRect& place, BoxLines lines);

// Fixes a window at its designed outer size (border and caption included); the client area
// grows where the window's visible controls would otherwise reach under the border.
void setDesignSize(QWidget& window, int w, int h);

// Where windows open. A position is measured from the corner of the screen's available area
// (what the panels leave free) or from the caller's corner, and a window that would reach past
// the area's edges is shifted by the least amount that brings it inside.

// The available area of the screen `near` is on; the active window's screen, or the primary
// one, when `near` is null.
QRect availableArea(const QWidget* near = nullptr);
// The top-left corner that brings a window's outer rectangle `outer` inside `area` by the least
// shift; a window larger than the area keeps its caption on the area's top-left edges.
QPoint shiftedInside(const QRect& outer, const QRect& area);
// Puts the window's outer top-left corner at `topLeft` (pixels), shifted inside the available
// area of the screen `near` is on.
void placeInside(QWidget& window, const QPoint& topLeft, const QWidget* near = nullptr);
// Places a top-level window so that its outer top-left corner is at `x`, `y` twips from the
// corner of the screen's available area.
void placeWindowTwips(QWidget& window, int x, int y);
// Places a window at `x`, `y` twips from the outer top-left corner of `caller`.
void placeFromCaller(QWidget& window, const QWidget& caller, int x, int y);
// Centres a window on `caller`, or on the available area when there is none.
void centreOnCaller(QWidget& window, const QWidget* caller);
// The outer rectangle of a top-level window, in pixels, also before the window system framed
// it (the designed frame stands in then).
QRect outerRect(const QWidget& window);

// The resolution the window manager draws its titles at: the X desktop's text resolution
// (`Xft.dpi`, else the X screen's own), 96 off X.
double titleDotsPerInch();
// How wide the window manager's title label must be to show `caption` whole, in the screen's
// pixels.
double titleTextWidth(const QString& caption);
// How wide a window must be, border included, for the window system to show its whole
// caption: the text in the title font and the icon and keys beside it, in the program's pixels.
int titleWidthNeeded(const QString& caption);
// A window taller than the available area of its screen is cut to it and scrolls (a scroll bar
// on its right, the wheel, the focused box brought into sight): how far it is scrolled down,
// in pixels, for what the window paints itself; 0 for any other window.
int scrolledBy(const QWidget& window);
// Widens a window to its caption's width (a dialog on both sides; a message box, Qt's own
// questions included, keeps that room in its layout, which it sizes itself to; any other window
// to the right, its form staying where it was designed), cuts a hand-laid window taller than the
// available area to it (it then scrolls), and shifts it inside the available area of its
// screen; a window that needs none of these is left where it is.
void fitWindow(QWidget& window);
// Runs fitWindow on every window of the program as it is shown and when its title changes.
void installWindowFitting();

} // namespace tandril::ui
