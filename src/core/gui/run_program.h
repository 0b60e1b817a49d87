// The program with its windows: start-up, the main window and the event loop.
#pragma once

class QApplication;

namespace tandril::core {

// Runs the program in the current folder; returns the exit code. The subsystems' windows are
// registered before.
int runProgram(QApplication& app);

} // namespace tandril::core
