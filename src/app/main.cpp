// Tandril: creates the application, registers every kind and its windows, and leaves the rest
// to the start-up and the main window.
#include "app/gui/windows.h"
#include "app/kinds.h"
#include "core/gui/run_program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tandril::RegisterKinds();
    tandril::RegisterWindows();
    return tandril::core::runProgram(app);
}
