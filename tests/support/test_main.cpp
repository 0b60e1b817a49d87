// Test entry point of the core test binaries: an application object without any window
// system, as the core library needs no more; settings of the run's own.
#include "support/own_settings.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const tandril::test::OwnSettings settings;
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
