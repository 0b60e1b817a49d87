// A long run keeps the program's one thread until it ends, and its windows are painted only
// where it repaints them. What a run shows of its progress is painted within a moment, with the
// rest of its windows: the place a closed message box leaves over a window, a window moved out
// from under another, are painted again though the run hears nothing of them.
#pragma once

class QWidget;

namespace tandril::ui {

// Paints the program's windows, `changed` among them, now: at once where `changed` is a window
// or nothing was painted for a moment, else with the next call a moment on. Nothing but
// painting runs: no key, click or close the user gives, no timer, no call the program or Qt put
// off for later (a window's focus move, a box of a window reopened meanwhile), no event of the
// window system; all of them wait for the run's end, in their order.
void paintNow(QWidget& changed);

} // namespace tandril::ui
