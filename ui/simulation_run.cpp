#include "ui/simulation_run.h"

#include <QTimer>
#include <array>

#include "engine/initialization.h"
#include "engine/thermal_step.h"

namespace caloriva {
namespace {

// Milliseconds between ticks at each position of the pace switch; the manual pace has none.
constexpr std::array<int, 5> kTimerIntervals{0, 10, 100, 1000, 10000};

}  // namespace

SimulationRun::SimulationRun(SimulationState& state, QObject* parent)
    : QObject(parent), state_(state) {
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    // Paces of 10 ms must be held to the millisecond, not to the 5 % a coarse timer allows.
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(kTimerIntervals[kStartingPace]);
    connect(timer_, &QTimer::timeout, this, &SimulationRun::Tick);
}

void SimulationRun::EnableTimer() {
    if (!timer_->isActive()) {
        timer_->start();
    }
}

void SimulationRun::Step() {
    state_.InteriorTemperature = StepSimulation(state_, state_.SetPoint);
    emit stepped();
}

void SimulationRun::Tick() {
    // An enabled timer ticks for nothing until "Simuler" has started the run.
    if (!state_.SimulationRunning) {
        return;
    }
    Step();
    // Tested after the step, so the last step of a fixed-count run is shown.
    if (mode_ == RunMode::FixedCount &&
        !(state_.CalculationCount * state_.TimeStep > state_.ElapsedTime)) {
        timer_->stop();
    }
}

void SimulationRun::Simulate() {
    state_.SimulationRunning = true;
    state_.InitialTemperatureEditable = false;
    emit started();
    if (pace_ != kManualPace) {
        // The first step comes with the next tick.
        EnableTimer();
        return;
    }
    // The manual pace sets no limit: every press makes one step, past the count too.
    timer_->stop();
    Step();
}

void SimulationRun::Stop() {
    timer_->stop();
}

void SimulationRun::Reset() {
    ResetSimulation(state_);
    timer_->stop();
    emit restarted();
    emit defaultsRestored();
}

void SimulationRun::ChangeControlMode(int mode) {
    RestartForControlMode(state_);
    timer_->stop();
    emit restarted();
    // The open loop has no set-point of its own; the hidden track bar keeps the former one until
    // a regulated mode shows it again.
    if (mode == kOpenLoop) {
        state_.SetPoint = 20;
    }
    state_.ControlMode = mode;
    emit controlModeChanged(mode);
}

void SimulationRun::SetPace(int position) {
    pace_ = position;
    if (position == kManualPace) {
        timer_->stop();
        emit stopAvailabilityChanged(false);
    } else if (state_.SampleCount <= state_.CalculationCount) {
        EnableTimer();
        if (mode_ == RunMode::Continuous) {
            emit stopAvailabilityChanged(true);
        }
    }
    // The manual pace keeps the last interval.
    if (position != kManualPace) {
        timer_->setInterval(kTimerIntervals[static_cast<std::size_t>(position)]);
    }
}

void SimulationRun::SetRunMode(RunMode mode) {
    mode_ = mode;
    // Neither mode starts or stops the timer.
    emit stopAvailabilityChanged(mode_ == RunMode::Continuous && pace_ != kManualPace);
}

void SimulationRun::SetGraphsEnabled(bool enabled) {
    graphsEnabled_ = enabled;
    emit graphsEnabledChanged(enabled);
}

void SimulationRun::SwitchHeater(bool on) {
    state_.HeaterEnabled = on ? 1.0 : 0.0;
    emit heaterSwitched(on);
}

void SimulationRun::OpenWindowFurther() {
    SetWindowPosition(state_, state_.WindowPosition + 1);
    emit windowPositionChanged(state_.WindowPosition);
}

void SimulationRun::SetSetPoint(int degrees) {
    state_.SetPoint = degrees;
    emit setPointChanged(state_.SetPoint);
}

void SimulationRun::SetProportionalGain(double gain) {
    state_.ProportionalGain = gain;
    emit proportionalGainChanged(state_.ProportionalGain);
}

void SimulationRun::SetLoopClosed(bool closed) {
    state_.LoopClosed = closed;
    emit loopClosedChanged(closed);
}

void SimulationRun::EnterParameter(Parameter parameter, std::optional<double> typed) {
    if (typed) {
        Enter(state_, parameter, *typed);
    }
    emit parameterEntered(parameter);
}

}  // namespace caloriva
