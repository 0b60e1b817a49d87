/*
 * Keeps a count of the threads at work and a leaving flag under one mutex. A single condition
 * variable wakes both the caller waiting for the count to reach zero and the threads resting until
 * the flag is set.
 */
#include "platform/print/print_threads.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tandril::print {

namespace {

struct Threads {
    std::mutex mutex;
    std::condition_variable changed;
    int working = 0;
    bool leaving = false;
};

// Never destroyed: a thread left to end on its own may come here after the program's statics
// are gone.
Threads& threads() {
    static auto* all = new Threads;
    return *all;
}

} // namespace

PrintSystemWork::PrintSystemWork() {
    Threads& t = threads();
    const std::lock_guard lock(t.mutex);
    ++t.working;
}

PrintSystemWork::~PrintSystemWork() {
    Threads& t = threads();
    const std::lock_guard lock(t.mutex);
    --t.working;
    t.changed.notify_all();
}

void leavePrintSystem(int waitMs) {
    Threads& t = threads();
    std::unique_lock lock(t.mutex);
    t.leaving = true;
    t.changed.notify_all();
    t.changed.wait_for(lock, std::chrono::milliseconds(waitMs), [&t] { return t.working == 0; });
}

bool leavingPrintSystem() {
    Threads& t = threads();
    const std::lock_guard lock(t.mutex);
    return t.leaving;
}

// The predicate's value is negated: true after a full rest, false once the flag is set, even
// beforehand. A worker finishing wakes the wait without ending it.
bool restUnlessLeaving(int ms) {
    Threads& t = threads();
    std::unique_lock lock(t.mutex);
    return !t.changed.wait_for(lock, std::chrono::milliseconds(ms), [&t] { return t.leaving; });
}

} // namespace tandril::print
