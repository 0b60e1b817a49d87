// What a window says as it opens stands over it: it waits until the window manager has put the
// window where it stands, which on a desktop comes a while after the program shows it.
#pragma once

#include <functional>

class QWidget;

namespace tandril::ui {

// Runs `call` once `window`, shown, stands where the window manager put it (the window system
// has exposed it, its place and frame given) and the loop has taken its turn; nothing when the
// window is gone first. At once, as the loop takes its turn, for a window already standing.
void whenPlaced(QWidget& window, std::function<void()> call);

} // namespace tandril::ui
