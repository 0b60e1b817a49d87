// Tandril: creates the application, adds the subsystems' windows and runs the main window,
// whose start-up does the rest.
#include "app/gui/windows.h"
#include "core/gui/run_program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tandril::RegisterWindows();
    return tandril::core::runProgram(app);
}
