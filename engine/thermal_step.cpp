/*
 * Runs one time step: the clock moves on, the window's effect on the room is worked out, the
 * control mode picks the heater power, and the temperature follows an exponential towards its
 * equilibrium. The power laws and the response read their inputs from the state, so the clock and
 * ControlError must be updated before they run. The new temperature is returned, not stored, and
 * the recorded sample holds the one at the start.
 */
#include "engine/thermal_step.h"

#include <cmath>

#include "engine/sample_history.h"

namespace caloriva {

namespace {

double BimetalPower(const SimulationState& state, double setPoint) {
    const double t = state.InteriorTemperature;
    // Three independent tests, the later overriding the earlier; when none applies the heater
    // keeps the power of the previous step.
    double power = state.HeaterPower;
    if (t < setPoint) {
        power = state.MaxPower * state.HeaterEnabled;
    }
    // With a set-point of 20 and a hysteresis of 0.1, 19.95 passes the test above as well, but
    // this one wins and cuts the power; at 19.85 full power stands.
    if (t > setPoint - state.Hysteresis) {
        power = 0;
    }
    if (state.HeaterEnabled == 0) {
        power = 0;
    }
    return power;
}

double ProportionalPower(const SimulationState& state, double setPoint) {
    double power = 0;
    if (state.LoopClosed) {
        // With the heater on, a gain of 5 and 1200 W, an error of 0.1 degrees asks for 600 W. An
        // error of 1 asks for 6000 W and is held at 1200 below.
        power = state.HeaterEnabled * state.ProportionalGain * state.ControlError * state.MaxPower;
    } else {
        // Open-loop command from the set-point alone, scaled on the closed room's resistance.
        power = state.HeaterEnabled * state.ProportionalGain * setPoint * 20 /
                (state.ThermalResistance * 120000) * state.MaxPower;
    }
    // A room warmer than the set-point gives a negative error, and the heater cannot cool.
    if (power < 0) {
        power = 0;
    }
    if (power > state.MaxPower) {
        power = state.MaxPower;
    }
    return power;
}

}  // namespace

double FirstOrderResponse(const SimulationState& state, double power, double resistance,
                          double timeConstant) {
    // 1200 W through 0.025 degrees per W with 0 outside settles at 30; from 16, a 10 s step at
    // 2500 s gives about 16.06.
    const double equilibrium = power * resistance + state.ExteriorTemperature;
    const double dt = state.ElapsedTime - state.PreviousTime;
    return (state.InteriorTemperature - equilibrium) * std::exp(-dt / timeConstant) + equilibrium;
}

double StepSimulation(SimulationState& state, double setPoint) {
    state.PreviousTime = state.ElapsedTime;
    state.SampleCount = state.SampleCount + 1;
    state.ElapsedTime = state.ElapsedTime + state.TimeStep;

    // The share left by the window, 1 when closed: 0.8 × 0.9 leaves 0.28, so 2500 s becomes 700 s.
    const double opening = 1 - state.PerturbationStrength * state.WindowOpening;
    const double resistance = opening * state.ThermalResistance;
    const double timeConstant = opening * state.TimeConstant;

    state.ControlError = setPoint - state.FeedbackGain * state.InteriorTemperature;
    switch (state.ControlMode) {
        case kOpenLoop:
            state.HeaterPower = state.HeaterEnabled * state.MaxPower;
            break;
        case kBimetal:
            state.HeaterPower = BimetalPower(state, setPoint);
            break;
        case kProportional:
            state.HeaterPower = ProportionalPower(state, setPoint);
            break;
        // An unknown mode keeps the previous step's power.
        default:
            break;
    }

    const double next = FirstOrderResponse(state, state.HeaterPower, resistance, timeConstant);
    RecordSample(state,
                 Sample{state.ElapsedTime, state.InteriorTemperature, state.HeaterPower,
                        state.SetPoint, state.PerturbationStrength * state.WindowOpening * 100});
    return next;
}

}  // namespace caloriva
