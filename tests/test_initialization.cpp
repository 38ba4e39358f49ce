// The three initialisations: which variables each one sets, and which it leaves alone.
#include "engine/initialization.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/thermal_step.h"

namespace caloriva {
namespace {

// A state that a user has changed everywhere and run for a few steps.
std::unique_ptr<SimulationState> TouchedState() {
    auto state = std::make_unique<SimulationState>();
    InitializeSimulation(*state);
    state->ExteriorTemperature = 5;
    state->MaxPower = 2000;
    state->TimeConstant = 4000;
    state->ThermalResistance = 0.05;
    state->PerturbationStrength = 0.5;
    state->TimeStep = 20;
    state->CalculationCount = 50;
    state->Hysteresis = 2;
    state->ProportionalGain = 7.5;
    state->ControlMode = kProportional;
    state->LoopClosed = false;
    state->SetPoint = 25;
    state->HeaterEnabled = 1;
    // Set through the function, not the field, so that position and opening agree: position 3 goes
    // with an opening of 0.45.
    SetWindowPosition(*state, 3);
    state->SimulationRunning = true;
    state->InitialTemperatureEditable = false;
    for (int i = 0; i < 3; ++i) {
        // The step returns the new temperature, and the caller stores it, so that each step starts
        // from the result of the one before.
        state->InteriorTemperature = StepSimulation(*state, state->SetPoint);
    }
    return state;
}

// What every initialisation restarts alike.
void ExpectRunRestarted(const SimulationState& s, double timeStep) {
    // Hysteresis is checked here and not with the control settings: all three initialisations
    // bring it back from 2 to 0.1, even those that keep the control mode.
    EXPECT_EQ(s.Hysteresis, 0.1);
    EXPECT_EQ(s.HeaterEnabled, 0.0);
    EXPECT_EQ(s.WindowPosition, 0);
    EXPECT_EQ(s.WindowOpening, 0.0);
    EXPECT_EQ(s.InteriorTemperature, 16);
    EXPECT_EQ(s.ElapsedTime, 0);
    EXPECT_EQ(s.HeaterPower, 0);
    EXPECT_EQ(s.SampleCount, 0);
    EXPECT_FALSE(s.SimulationRunning);
    EXPECT_TRUE(s.InitialTemperatureEditable);
    // Slots count from 1, and an unused slot already carries its time with zeros for the rest:
    // slot 500 reads 5000 s at a step of 10 and 10000 s at a step of 20. Slot 1000 lies far beyond
    // the calculation counts of 200 and 50, so the prefill must not stop at the count.
    for (int slot : {1, 2, 500, 1000}) {
        EXPECT_EQ(s.SampleHistory.Slot(slot), (Sample{slot * timeStep, 0, 0, 0, 0})) << slot;
    }
}

TEST(InitializeSimulation, GivesEveryStartUpValue) {
    const auto state = TouchedState();
    InitializeSimulation(*state);
    const SimulationState& s = *state;
    EXPECT_EQ(s.ExteriorTemperature, 0);
    EXPECT_EQ(s.MaxPower, 1200);
    EXPECT_EQ(s.TimeConstant, 2500);
    // Exact comparison of doubles works because a plain assignment of the same literal is
    // expected, not a computed value.
    EXPECT_EQ(s.ThermalResistance, 0.025);
    EXPECT_EQ(s.PerturbationStrength, 0.8);
    EXPECT_EQ(s.TimeStep, 10);
    EXPECT_EQ(s.CalculationCount, 200);
    EXPECT_EQ(s.ProportionalGain, 5);
    EXPECT_EQ(s.FeedbackGain, 1);
    EXPECT_EQ(s.ControlMode, kOpenLoop);
    EXPECT_TRUE(s.LoopClosed);
    EXPECT_EQ(s.SetPoint, 20);
    ExpectRunRestarted(s, 10);
}

// The values still expected from TouchedState, such as the gain of 7.5 and the open loop, are the
// ones a reset must not touch; the room, the time step and the set-point return to fixed values.
TEST(ResetSimulation, RestoresTheRoomWithItsOwnTimeConstantAndKeepsTheControl) {
    const auto state = TouchedState();
    ResetSimulation(*state);
    const SimulationState& s = *state;
    EXPECT_EQ(s.TimeConstant, 1500);  // not the 2500 s of start-up
    EXPECT_EQ(s.ExteriorTemperature, 0);
    EXPECT_EQ(s.MaxPower, 1200);
    EXPECT_EQ(s.ThermalResistance, 0.025);
    EXPECT_EQ(s.TimeStep, 10);
    EXPECT_EQ(s.SetPoint, 20);
    EXPECT_EQ(s.ControlMode, kProportional);
    EXPECT_EQ(s.PerturbationStrength, 0.5);
    EXPECT_EQ(s.CalculationCount, 50);
    EXPECT_EQ(s.ProportionalGain, 7.5);
    EXPECT_FALSE(s.LoopClosed);
    // The time step has gone from 20 back to 10, and the prefilled times must use the restored
    // one.
    ExpectRunRestarted(s, 10);
}

// The mode is left as found, so choosing it is up to the caller; this function restarts only the
// run around it.
TEST(RestartForControlMode, KeepsRoomTimeStepAndSetPointAndPrefillsWithTheStepInForce) {
    const auto state = TouchedState();
    RestartForControlMode(*state);
    const SimulationState& s = *state;
    EXPECT_EQ(s.ExteriorTemperature, 5);
    EXPECT_EQ(s.MaxPower, 2000);
    EXPECT_EQ(s.TimeConstant, 4000);
    EXPECT_EQ(s.ThermalResistance, 0.05);
    EXPECT_EQ(s.TimeStep, 20);
    EXPECT_EQ(s.SetPoint, 25);
    EXPECT_EQ(s.ControlMode, kProportional);
    // With the step kept at 20, slot 2 must read 40 s; a prefill with the start-up step would give
    // 20 s.
    ExpectRunRestarted(s, 20);
}

TEST(SetWindowPosition, FiveClicksVisitEveryOpeningAndComeBack) {
    SimulationState s;
    InitializeSimulation(s);
    const double expected[] = {0.1, 0.35, 0.45, 0.9, 0.0};
    for (int click = 0; click < 5; ++click) {
        // The position is passed on without wrapping it: the fifth click asks for 5, and the
        // function itself must bring that back to 0, with an opening of 0.0.
        SetWindowPosition(s, s.WindowPosition + 1);
        EXPECT_EQ(s.WindowPosition, (click + 1) % 5);
        EXPECT_EQ(s.WindowOpening, expected[click]);
    }
}

}  // namespace
}  // namespace caloriva
