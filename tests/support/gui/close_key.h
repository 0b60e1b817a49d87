// The window manager's close key, as the user presses it on a window's frame.
#pragma once

#include <string>

class QWidget;

namespace tandril::test {

// Closes `window` as the window manager's close key does and waits until the window has had
// its close event (and answered whatever it asked meanwhile). On X the window manager is asked
// to close it, and sends it the window system's request to close; the offscreen platform has no
// window manager, and the window is closed as its close key would close it. False when no close
// event came.
bool pressCloseKey(QWidget* window);

// Where the window system has the keyboard now, for a failure's message: the X server's input
// focus and the window manager's active window, each named by the program's window it is (or
// frames); empty off X.
std::string windowSystemFocus();

} // namespace tandril::test
