// A long run keeps the program's one thread until it ends, and its windows are painted only
// where it repaints them. What a run shows of its progress is painted at once, and with it all
// the window system asked to be painted meanwhile: the place a closed message box leaves over
// the window, a window moved off it.
#pragma once

class QWidget;

namespace tandril::ui {

// Paints `changed` now, then every part of the program's windows the window system has told
// uncovered since. Nothing the user does is taken meanwhile (no key, click or close), nor
// does any of the program's timers run: the run goes on as it was.
void paintNow(QWidget& changed);

} // namespace tandril::ui
