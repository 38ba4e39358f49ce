// Cost of one whole tick of the running program as its own event loop runs it at the 10 ms pace:
// the wait for the timer, the step, the main window's displays, the graph redrawn and every
// changed widget painted and handed to the window system, at the graph window's default size and
// at a large one. The time of a tick is the processor time the process used for it (user and
// system, as `make pace` counts it), not the 10 ms it waits. Compare with BM_DrawCurves in the
// same run to see how much of a tick the graph takes.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QSize>
#include <cmath>
#include <exception>
#include <string>

#include "bench/paint_counter.h"
#include "bench/program_driving.h"
#include "ui/graph_image.h"
#include "ui/run_mode.h"

namespace {

using caloriva::bench::Control;
using caloriva::bench::PaintCounter;

// More steps than the history holds, so that it is full and scrolls at every tick.
constexpr int kStepsBeforeTiming = 1100;
constexpr int kTenMillisecondPace = 1;

// User plus system time of the whole process so far, in seconds.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Brings the program to a full, scrolling history and returns the step timer, running at the
// 10 ms pace.
QTimer& StartFullRun(caloriva::Program& program, QSize graphWindowSize) {
    caloriva::testing::User user(program);
    program.Main().show();
    caloriva::bench::RegulateWithHeaterOn(user);
    // The history is filled before the graphs are shown, one step per "Simuler" at the manual
    // pace: a graph redrawn at each of these steps would repeat the cost being measured for
    // nothing. The window is opened now and then, so the perturbation curve has steps too.
    user.SlidePaceTo(caloriva::kManualPace);
    for (int step = 0; step < kStepsBeforeTiming; ++step) {
        if (step % 150 == 0) {
            user.OpenWindowFurther();
        }
        user.Simulate();
    }
    caloriva::bench::ShowFourCurves(user);
    program.Graph().resize(graphWindowSize);
    user.SlidePaceTo(kTenMillisecondPace);
    user.Simulate();
    QApplication::processEvents();
    return user.Timer();
}

void BM_Tick(benchmark::State& bench) {
    const QSize graphSize(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    // The margins and the buttons above the graph take 40 x 100 pixels of the window.
    const QSize windowSize = graphSize + QSize(40, 100);
    caloriva::Program program(caloriva::bench::StartingStateWithFullHistory());
    QTimer* timer = nullptr;
    try {
        timer = &StartFullRun(program, windowSize);
    } catch (const std::exception& failure) {
        bench.SkipWithError(failure.what());
        return;
    }
    if (!timer->isActive()) {
        bench.SkipWithError("the step timer is not running");
        return;
    }
    auto& image = Control<caloriva::GraphImage>(program.Graph(), caloriva::testing::kGraphImage);
    const PaintCounter graphPaints(image);
    const PaintCounter mainPaints(program.Main());
    // Each iteration runs the event loop until a tick has been handled; the repaints it asked
    // for are posted before the loop is told to stop, so they belong to the tick.
    QEventLoop loop;
    QObject::connect(timer, &QTimer::timeout, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // The first ticks at a new size take longer than the pace (the pictures are allocated, the
    // fonts loaded), so the next one falls due before the loop stops: they are not timed.
    for (int tick = 0; tick < 3; ++tick) {
        loop.exec();
    }
    // The step count stops at the history's length: the clock tells the steps made.
    const caloriva::SimulationState& state = program.State();
    const double startTime = state.ElapsedTime;
    for (auto _ : bench) {
        const double start = ProcessorSeconds();
        loop.exec();
        bench.SetIterationTime(ProcessorSeconds() - start);
    }

    const auto ticks = static_cast<long>(bench.iterations());
    if (std::lround((state.ElapsedTime - startTime) / state.TimeStep) != ticks) {
        bench.SkipWithError("a tick did not make exactly one step");
    } else if (image.image().size() != graphSize) {
        const QSize drawn = image.image().size();
        const std::string message = "the graph was drawn at " + std::to_string(drawn.width()) +
                                    "x" + std::to_string(drawn.height());
        bench.SkipWithError(message.c_str());
    } else if (graphPaints.Count() < ticks) {
        bench.SkipWithError("the graph was not painted at every tick");
    }
    bench.counters["graph_paints"] = benchmark::Counter(static_cast<double>(graphPaints.Count()),
                                                        benchmark::Counter::kAvgIterations);
    bench.counters["main_paints"] = benchmark::Counter(static_cast<double>(mainPaints.Count()),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Tick)
    ->Args({434, 186})
    ->Args({1600, 900})
    ->UseManualTime()
    ->MinTime(2)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
