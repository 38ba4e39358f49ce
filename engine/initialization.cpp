/*
 * Writes starting values into the shared SimulationState in layers: control settings, room
 * defaults, then the run itself. Every way back ends in RestartRun, and where room defaults are
 * set they go first, because the history is pre-filled from the TimeStep then in force. Window
 * position and opening are written together, so they agree.
 */
#include "engine/initialization.h"

#include "engine/sample_history.h"

namespace caloriva {

namespace {

// What all three initialisations share: a cold room at rest, heating off, window closed,
// clock at zero and an empty, pre-filled history.
void RestartRun(SimulationState& state) {
    state.Hysteresis = 0.1;
    state.HeaterEnabled = 0.0;
    SetWindowPosition(state, 0);
    state.InteriorTemperature = 16;
    state.ElapsedTime = 0;
    state.HeaterPower = 0;
    state.SimulationRunning = false;
    state.InitialTemperatureEditable = true;
    state.SampleCount = 0;
    PrefillHistory(state);
}

void SetRoomDefaults(SimulationState& state, double timeConstant) {
    state.ExteriorTemperature = 0;
    state.MaxPower = 1200;
    state.TimeConstant = timeConstant;
    state.ThermalResistance = 0.025;
    state.TimeStep = 10;
    state.SetPoint = 20;
}

}  // namespace

void InitializeSimulation(SimulationState& state) {
    SetRoomDefaults(state, 2500);
    state.PerturbationStrength = 0.8;
    state.CalculationCount = 200;
    state.ProportionalGain = 5;
    state.FeedbackGain = 1;
    state.ControlMode = kOpenLoop;
    state.LoopClosed = true;
    RestartRun(state);
}

void ResetSimulation(SimulationState& state) {
    SetRoomDefaults(state, 1500);
    RestartRun(state);
}

void RestartForControlMode(SimulationState& state) {
    RestartRun(state);
}

void SetWindowPosition(SimulationState& state, std::int32_t position) {
    const auto count = static_cast<std::int32_t>(kWindowOpenings.size());
    // A C++ remainder keeps the sign of the dividend, hence the second one: -1 stays -1, becomes 4
    // and remains 4, while 5 wraps to 0.
    state.WindowPosition = ((position % count) + count) % count;
    state.WindowOpening = kWindowOpenings[static_cast<std::size_t>(state.WindowPosition)];
}

}  // namespace caloriva
