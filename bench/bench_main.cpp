// Entry point of the benchmarks: the drawing needs fonts and the ticks need the program's windows,
// hence a headless QApplication, prepared as the program prepares its own so that the graphs are
// drawn with the same fonts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>

#include "ui/program.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QApplication app(argc, argv);
    caloriva::PrepareApplication(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
