// What the window manager's own frame round a window gives its title, read from the X server:
// openbox draws a window's title into a label window of its own in the frame's title bar, as
// centred on the bar, as wide as the frame less the keys and padding of its wider side.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tandril::test {

// How many of the screen's pixels wide openbox's title label is; nothing off X, or before the
// window is framed.
std::optional<int> titleRoomInFrame(const QWidget& window);

} // namespace tandril::test
