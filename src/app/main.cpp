// Tandril: creates the application and the main window, whose start-up does the rest.
#include "core/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return tandril::core::runProgram(app);
}
