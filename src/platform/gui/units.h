// Places and sizes of the forms as they were designed, in twips (15 twips a pixel at 96 dpi).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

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

// Fixes a window at its designed outer size (border and caption included); the client area
// grows where the window's visible controls would otherwise reach under the border.
void setDesignSize(QWidget& window, int w, int h);

// Places a top-level window so that its outer top-left corner is at `x`, `y` twips of the
// screen.
void placeWindowTwips(QWidget& window, int x, int y);
// The outer rectangle of a top-level window, in pixels, also before it was first shown.
QRect outerRect(const QWidget& window);

} // namespace tandril::ui
