#pragma once
// The main of a benchmark that needs widgets: an application (offscreen unless
// a display platform is chosen), then every benchmark registered.
#include <QApplication>

#include <benchmark/benchmark.h>

namespace pf::bench {

inline int RunWithWidgets(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace pf::bench
