// One calculation step of the room: clock, control law, exact first-order response, record.
#pragma once

#include "engine/simulation_state.h"

namespace caloriva {

// Advances the state by one TimeStep with the given set-point and returns the interior
// temperature at the end of the step. The caller stores it into InteriorTemperature, so that
// during the step the state still holds the temperature at its start.
double StepSimulation(SimulationState& state, double setPoint);

// Temperature at the end of the running step with `power` held over it, for the effective
// resistance and time constant of that step (the window opening lowers both).
double FirstOrderResponse(const SimulationState& state, double power, double resistance,
                          double timeConstant);

}  // namespace caloriva
