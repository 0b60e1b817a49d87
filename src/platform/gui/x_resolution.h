// The resolution the window manager of an X desktop draws its titles at, read from the X server
// the program runs on: Qt tells only its own scale and the monitor's size as RandR gives it.
#pragma once

#include <optional>

namespace tandril::ui {

// The dots per inch the X desktop's text is set at: its `Xft.dpi` resource where it is set,
// else the X screen's own height in pixels over its height in millimetres (what the server was
// started with). Nothing off X.
std::optional<double> xTextDotsPerInch();

} // namespace tandril::ui
