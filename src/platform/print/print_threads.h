// The threads that ask the print system beside the window's thread: the workers the window's
// thread waits for (or stopped waiting for), and those that follow a job handed over. They live
// beyond the window that started them, and never hold up the program's end.
#pragma once

namespace tandril::print {

// While one lives, the calling thread counts as working for the print system.
class PrintSystemWork {
public:
    PrintSystemWork();
    ~PrintSystemWork();
    PrintSystemWork(const PrintSystemWork&) = delete;
    PrintSystemWork& operator=(const PrintSystemWork&) = delete;
};

// At the program's end, once its windows are gone: the threads still at work are waited for up
// to `waitMs`; those still busy then (a question the print system leaves unanswered) are left
// to end on their own. From then on they touch nothing but their own data and end at their next
// step.
void leavePrintSystem(int waitMs);
bool leavingPrintSystem();

// Rests the calling thread `ms`, or less where the program ends meanwhile: false then.
bool restUnlessLeaving(int ms);

} // namespace tandril::print
