#include "platform/gui/long_run.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tandril::ui {

namespace {

// How long the window system's news (a ping, a part uncovered) and what a run shows of its
// progress may wait in a run. A window manager takes a window for hung after some seconds.
constexpr qint64 kAnswerEvery = 100; // ms

struct PutOff {
    std::uint64_t order = 0;
    QPointer<QObject> context;
    std::function<void()> call;
};

struct Runs {
    int depth = 0;
    std::uint64_t nextOrder = 0;
    // The calls put off that came due in a run, kept for its end.
    std::vector<PutOff> held;
};

Runs& runs() {
    static Runs r;
    return r;
}

void post(QObject& context, std::uint64_t order, std::function<void()> call) {
    // Qt takes every call waiting in its queue whenever the window system's events are taken:
    // one that comes due in a run is kept for the run's end.
    QMetaObject::invokeMethod(
        &context,
        [context = QPointer<QObject>(&context), order, call = std::move(call)]() mutable {
            Runs& r = runs();
            if (r.depth > 0) {
                r.held.push_back({order, context, std::move(call)});
                return;
            }
            call();
        },
        Qt::QueuedConnection);
}

} // namespace

LongRun::LongRun() {
    ++runs().depth;
}

LongRun::~LongRun() {
    Runs& r = runs();
    if (--r.depth > 0) {
        return;
    }
    // A call put off before the run came due in it after those the run put off itself had been
    // kept: they go back to the queue in the order they were put off.
    std::vector<PutOff> held = std::move(r.held);
    r.held.clear();
    std::stable_sort(held.begin(), held.end(),
                     [](const PutOff& a, const PutOff& b) { return a.order < b.order; });
    for (PutOff& p : held) {
        if (p.context != nullptr) {
            post(*p.context, p.order, std::move(p.call));
        }
    }
}

bool inLongRun() {
    return runs().depth > 0;
}

void putOff(QObject& context, std::function<void()> call) {
    Runs& r = runs();
    const std::uint64_t order = r.nextOrder++;
    if (r.depth > 0) {
        r.held.push_back({order, &context, std::move(call)});
        return;
    }
    post(context, order, std::move(call));
}

void paintNow(QWidget& changed) {
    // Not at every call: a count changes with every line read, and painting each made a long
    // import slower by half.
    static QElapsedTimer sinceAnswered;
    if (!changed.isWindow() && sinceAnswered.isValid() && !sinceAnswered.hasExpired(kAnswerEvery)) {
        return;
    }
    // The window system's events only: the user's keys and clicks, and the close key, stay in
    // its queue for the run's end; so do the timers. What Qt itself posts to answer them (the
    // painting of a part uncovered, the layout of a window enlarged) is taken with them.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
    changed.repaint();
    sinceAnswered.start();
}

} // namespace tandril::ui
