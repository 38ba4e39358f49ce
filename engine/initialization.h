// The three ways back to a starting point. They set different variables (see each comment);
// none touches a display: the caller refreshes the windows afterwards.
#pragma once

#include "engine/simulation_state.h"

namespace caloriva {

// Start-up values for everything, time constant 2500 s.
void InitializeSimulation(SimulationState& state);

// The "Reset" button: the room back to its defaults with a 1500 s time constant; keeps the
// control mode, perturbation strength, calculation count, gain and loop setting.
void ResetSimulation(SimulationState& state);

// A new control mode: the run starts again from 16 degrees C with the room parameters kept.
// The caller then sets SetPoint to 20 for open loop and stores the new ControlMode.
void RestartForControlMode(SimulationState& state);

// Moves the window to a position 0..4 (wrapping) and sets its opening from the table.
void SetWindowPosition(SimulationState& state, std::int32_t position);

}  // namespace caloriva
