// The run of the simulation: the pace, the run mode and whether graphs are drawn, the timer that
// makes one step per tick, the step itself and the fixed-count stop. The windows ask it for what
// the user wants ("Simuler", "Stop", "Reset", a pace, a mode) and redraw when it says a step was
// made or the run went back to its start.
#pragma once

#include <QObject>

#include "engine/simulation_state.h"
#include "ui/run_mode.h"

class QTimer;

namespace caloriva {

class SimulationRun : public QObject {
    Q_OBJECT

  public:
    // Stopped, at a pace of 100 ms, a fixed count of steps and no graphs.
    explicit SimulationRun(SimulationState& state, QObject* parent = nullptr);

    int Pace() const { return pace_; }
    RunMode Mode() const { return mode_; }
    bool GraphsEnabled() const { return graphsEnabled_; }

    // "Simuler": at a timed pace the run goes on with the next tick (a running timer keeps its
    // period); at the manual pace one step is made at once.
    void Simulate();
    // "Stop": the run holds where it is; "Simuler" resumes it.
    void Stop();
    // "Reset": the room back to its defaults and the run to its start.
    void Reset();
    // A new control mode: the run starts again with the room kept, then the mode is taken.
    void ChangeControlMode(int mode);
    // Position 0 stops the timer; another one starts it, unless the history is already past the
    // calculation count, and sets its interval.
    void SetPace(int position);
    void SetRunMode(RunMode mode);
    void SetGraphsEnabled(bool enabled);

  signals:
    // "Simuler" has started the run: the starting temperature can no longer be entered.
    void started();
    // One step was made; the displays are out of date.
    void stepped();
    // The run is back at its start, after "Reset" or a new control mode; the timer is stopped.
    void restarted();
    // After "Reset" and its restarted(): the room's parameters are back at their defaults.
    void defaultsRestored();
    // After a new mode's restarted(), once the state holds the mode: what it shows must change.
    void controlModeChanged(int mode);
    // Whether a run can be stopped by the user: only a continuous run at a timed pace.
    void stopAvailabilityChanged(bool available);
    void graphsEnabledChanged(bool enabled);

  private:
    void Step();
    void Tick();
    // Starting an active timer would restart its period: an enabled timer goes on unchanged.
    void EnableTimer();

    SimulationState& state_;
    QTimer* timer_ = nullptr;
    int pace_ = kStartingPace;
    RunMode mode_ = RunMode::FixedCount;
    bool graphsEnabled_ = false;
};

}  // namespace caloriva
