// The program of a bench: the application object (offscreen windows where it is a
// QApplication), what the bench prepares (its tables, benchmarks registered at run time), then
// every registered benchmark.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <type_traits>

namespace tandril::bench {

template <class Application = QApplication>
int runBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {}) {
    if constexpr (std::is_same_v<Application, QApplication>) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Application app(argc, argv);
    if (prepare) {
        prepare();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tandril::bench
