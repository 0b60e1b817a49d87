// A long run (an import, a report being built) keeps the program's one thread until it ends. It
// still answers the window system as it goes: the window manager's ping, a part of a window
// uncovered, a window moved or enlarged. Nothing of the program's own runs in the middle of it:
// what the user types or clicks and the timers wait while it answers, and the calls the program
// put off wait for its end, in their order. A box the run asks a question in is the user's to
// answer as any other.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace tandril::ui {

// While one lives, the program is in a long run: a call put off, before the run or in it, waits
// until the last one ends, and then runs as the loop takes its next turn.
class LongRun {
public:
    LongRun();
    ~LongRun();
    LongRun(const LongRun&) = delete;
    LongRun& operator=(const LongRun&) = delete;
};

// True while a LongRun lives.
bool inLongRun();

// Runs `call` once the program's loop takes its next turn outside a long run, while `context`
// lives; calls put off so run in the order they were put off.
void putOff(QObject& context, std::function<void()> call);

// Takes what the window system has told the program since (a ping is answered, a part of a
// window uncovered or enlarged is painted) and paints `changed`: at once where `changed` is a
// window or nothing was taken for a moment, else with the next call a moment on. Called within
// a LongRun: keys, clicks and the close key, timers and the calls the program put off are not
// taken here.
void paintNow(QWidget& changed);

} // namespace tandril::ui
