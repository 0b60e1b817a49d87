// A long run keeps the program's one thread until it ends, and its windows are painted only
// where it repaints them. What a run shows of its progress is painted at once, and now and then
// its windows whole: the place a closed message box leaves over a window, a window moved out
// from under another, are painted again within a moment though the run hears nothing of them.
#pragma once

class QWidget;

namespace tandril::ui {

// Paints `changed` now, with whatever else the run marked for painting, and every window of the
// program whole when it was last done so a moment ago or more. Nothing but painting runs:
// no key, click or close the user gives, no timer, no call the program or Qt put off for later
// (a window's focus move, a box of a window reopened meanwhile), no event of the window system;
// all of them wait for the run's end, in their order.
void paintNow(QWidget& changed);

} // namespace tandril::ui
