// The real program in its real event loop, timed from outside: how long it takes to show its main
// window, whether it holds the 10 ms pace with the four curves redrawn at every step, how much
// processor time a step costs once running, and how much memory it needs. Usage:
// caloriva_pace [STEPS] (1100 by default), or caloriva_pace --launch
// to stop once the main window is on screen. Prints one "name value" line per figure. A long run,
// caloriva_pace STEPS EVERY, also prints the pace and the resident memory of every block of EVERY
// steps as it goes, and the memory after the first 1000 steps: the soak run of a whole lesson.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "bench/paint_counter.h"
#include "bench/process_clock.h"
#include "bench/program_driving.h"

namespace {

using caloriva::bench::Click;
using caloriva::bench::Control;
using caloriva::bench::PaintCounter;

constexpr int kTenMillisecondPace = 1;

// The processor time of a step is measured over this many steps, after the first ones, which
// still pay for the start-up (fonts, first paints, caches being filled).
constexpr int kWarmUpSteps = 100;
constexpr int kMeasuredSteps = 1000;

// Calls `then` once, after the watched widget's first paint has been handled entirely: the
// widget's children are painted and the picture handed to the window system within the same
// event, so a zero timer fires only after the whole first frame.
class FirstFrameWatcher : public QObject {
  public:
    template <typename Callback>
    FirstFrameWatcher(QWidget& widget, Callback then) : then_(then) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, then_);
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

// Times the steps the program makes on its own timer, and ends the event loop after `steps`.
class StepWatcher : public QObject {
  public:
    StepWatcher(caloriva::testing::User& user, int steps, int reportEvery)
        : state_(user.State()), steps_(steps), reportEvery_(reportEvery) {
        // Connected after the run's own handler, so it sees each step done.
        connect(&user.Timer(), &QTimer::timeout, this, &StepWatcher::Ticked);
    }

    int Steps() const { return seen_; }
    double ResidentAfterFirstThousandMegabytes() const { return residentAfterThousand_; }
    // Steps per second between the first step and the last.
    double Rate() const {
        return seen_ < 2 ? 0 : (seen_ - 1) / (static_cast<double>(lastNs_) / 1e9);
    }
    // Processor time per step and share of one core over the measured steps, once they are done.
    bool ProcessorMeasured() const { return seen_ >= kWarmUpSteps + kMeasuredSteps; }
    double ProcessorMicrosecondsPerStep() const {
        return (cpuEndUs_ - cpuStartUs_) / kMeasuredSteps;
    }
    double ProcessorShareOfCore() const {
        return (cpuEndUs_ - cpuStartUs_) / (static_cast<double>(cpuEndNs_ - cpuStartNs_) / 1e3);
    }

  private:
    void Ticked() {
        // The step count stops at the history's length: the clock tells a step.
        if (state_.ElapsedTime == lastTime_) {
            return;
        }
        lastTime_ = state_.ElapsedTime;
        ++seen_;
        // Timed from the first step, so that the wait for the first tick does not count.
        if (seen_ == 1) {
            clock_.start();
        }
        lastNs_ = clock_.nsecsElapsed();
        // From the end of one step to the end of another: every event between them counts.
        if (seen_ == kWarmUpSteps) {
            cpuStartUs_ = caloriva::bench::ProcessorMicroseconds();
            cpuStartNs_ = lastNs_;
        } else if (seen_ == kWarmUpSteps + kMeasuredSteps) {
            cpuEndUs_ = caloriva::bench::ProcessorMicroseconds();
            cpuEndNs_ = lastNs_;
        }
        if (seen_ == 1000) {
            residentAfterThousand_ = caloriva::bench::ResidentMegabytes();
        }
        if (reportEvery_ > 0 && seen_ % reportEvery_ == 0) {
            const double seconds = static_cast<double>(lastNs_ - blockStartNs_) / 1e9;
            const int blockSteps = seen_ == reportEvery_ ? reportEvery_ - 1 : reportEvery_;
            std::fprintf(stderr, "steps %7d   steps/s %7.2f   resident %6.1f MB\n", seen_,
                         blockSteps / seconds, caloriva::bench::ResidentMegabytes());
            blockStartNs_ = lastNs_;
        }
        if (seen_ == steps_) {
            QApplication::quit();
        }
    }

    const caloriva::SimulationState& state_;
    const int steps_;
    const int reportEvery_;
    double residentAfterThousand_ = 0;
    double cpuStartUs_ = 0;
    double cpuEndUs_ = 0;
    qint64 cpuStartNs_ = 0;
    qint64 cpuEndNs_ = 0;
    qint64 blockStartNs_ = 0;
    double lastTime_ = -1;
    int seen_ = 0;
    QElapsedTimer clock_;
    qint64 lastNs_ = 0;
};

// Sets up the run as the user does, through the options window, then presses "Simuler".
void StartPacedRun(caloriva::testing::User& user) {
    user.OpenOptions();
    caloriva::bench::PrepareRegulatedRun(user);
    user.SlidePaceTo(kTenMillisecondPace);
    Click(user.OnOptions(caloriva::testing::kCloseOptionsButton));
    user.Simulate();
}

std::optional<int> ReadStepCount(const char* text) {
    char* end = nullptr;
    const long steps = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || steps < 2 || steps > 1000000) {
        return std::nullopt;
    }
    return static_cast<int>(steps);
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    bool launchOnly = false;
    int steps = kWarmUpSteps + kMeasuredSteps;
    int reportEvery = 0;
    if (argc > 2) {
        const std::optional<int> every = ReadStepCount(argv[2]);
        if (!every) {
            std::fprintf(stderr, "usage: %s [STEPS [EVERY]] | --launch\n", argv[0]);
            return 2;
        }
        reportEvery = *every;
    }
    if (argc > 1) {
        const std::string argument = argv[1];
        if (argument == "--launch") {
            launchOnly = true;
        } else if (const std::optional<int> count = ReadStepCount(argv[1])) {
            steps = *count;
        } else {
            std::fprintf(stderr, "usage: %s [STEPS [EVERY]] | --launch\n", argv[0]);
            return 2;
        }
    }

    QApplication application(argc, argv);
    caloriva::PrepareApplication(application);
    caloriva::Program program(caloriva::bench::StartingStateWithFullHistory());
    caloriva::testing::User user(program);

    bool shown = false;
    std::optional<double> launchMs;
    double launchFromMainMs = 0;
    std::optional<StepWatcher> watcher;
    std::optional<PaintCounter> graphPaints;
    bool failed = false;
    const FirstFrameWatcher firstFrame(program.Main(), [&] {
        shown = true;
        launchMs = caloriva::bench::MillisecondsSinceProcessStart();
        launchFromMainMs = static_cast<double>(sinceMain.nsecsElapsed()) / 1e6;
        if (launchOnly) {
            QApplication::quit();
            return;
        }
        try {
            graphPaints.emplace(user.OnGraph(caloriva::testing::kGraphImage));
            watcher.emplace(user, steps, reportEvery);
            StartPacedRun(user);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            failed = true;
            QApplication::quit();
        }
    });
    // A run that stalls ends with an error instead of hanging: five times the expected time.
    QTimer::singleShot(10000 + steps * 50, &application, [&] {
        std::fprintf(stderr, "the run did not finish in time\n");
        failed = true;
        QApplication::quit();
    });

    program.Main().show();
    QApplication::exec();
    if (failed || !shown) {
        return 1;
    }

    // Without /proc the launch is known from main() only.
    if (launchMs) {
        std::printf("launch_ms %.1f\n", *launchMs);
    }
    std::printf("launch_from_main_ms %.1f\n", launchFromMainMs);
    if (watcher) {
        std::printf("steps %d\n", watcher->Steps());
        std::printf("steps_per_s %.2f\n", watcher->Rate());
        std::printf("graph_paints_per_step %.2f\n",
                    static_cast<double>(graphPaints->Count()) / watcher->Steps());
        if (watcher->ProcessorMeasured()) {
            std::printf("cpu_us_per_step %.1f\n", watcher->ProcessorMicrosecondsPerStep());
            std::printf("cpu_percent_of_core %.2f\n", 100 * watcher->ProcessorShareOfCore());
        }
        if (watcher->Steps() >= 1000) {
            std::printf("rss_after_1000_steps_mb %.1f\n",
                        watcher->ResidentAfterFirstThousandMegabytes());
            std::printf("rss_end_mb %.1f\n", caloriva::bench::ResidentMegabytes());
        }
    }
    std::printf("peak_rss_mb %.1f\n", caloriva::bench::PeakResidentMegabytes());
    return 0;
}
