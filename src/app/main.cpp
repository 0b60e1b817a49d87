// Tandril: creates the application, registers every kind, and leaves the rest to the start-up
// and the main window.
#include "app/kinds.h"
#include "core/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tandril::RegisterKinds();
    return tandril::core::runProgram(app);
}
