// The run of the simulation and the one writer of the state: the pace, the run mode and whether
// graphs are drawn, the timer that makes one step per tick, the step itself and the fixed-count
// stop, and every change the user asks for in a window (heater, window, set-point, gain, loop,
// a typed parameter), applied with the program's rules. The windows hold the state read-only:
// they ask the run for what the user wants and show what the run says has changed.
#pragma once

#include <QObject>
#include <optional>

#include "engine/parameter_entry.h"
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

    // "Mise en chauffe" on or off.
    void SwitchHeater(bool on);
    // The room's window one notch further open, or closed after the widest opening.
    void OpenWindowFurther();
    void SetSetPoint(int degrees);
    void SetProportionalGain(double gain);
    void SetLoopClosed(bool closed);
    // A number typed for a parameter, taken by the parameter's rules or refused; a text that was
    // no number (nullopt) changes nothing. Either way the entry is told.
    void EnterParameter(Parameter parameter, std::optional<double> typed);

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
    void heaterSwitched(bool on);
    void windowPositionChanged(int position);
    void setPointChanged(double setPoint);
    void proportionalGainChanged(double gain);
    void loopClosedChanged(bool closed);
    // A typed number was taken or refused: the state holds the parameter's value in force.
    void parameterEntered(caloriva::Parameter parameter);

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
