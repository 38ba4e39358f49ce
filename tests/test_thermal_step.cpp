// The thermal step under each control law, checked against the worked figures of the model.
#include "engine/thermal_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "case_name.h"
#include "engine/initialization.h"

namespace caloriva {
namespace {

// Runs the thermal step from a freshly initialised state under each control law and compares
// heater power, temperature, clock and recorded samples with worked figures. A table checks one
// step from 16 degrees, while the separate tests chain steps through a helper that feeds each
// result into the next. With the window shut and a time step of 10, the figures fit T' = T *
// e^-0.004 + 0.025 * P * (1 - e^-0.004). The tolerance here is half a unit of the fourth decimal.
constexpr double kFourDecimals = 0.5e-4;

// The overrides follow InitializeSimulation so that its start-up values cannot replace them. The
// heater switch is a number: 1 leaves heating on, 0 turns it off.
SimulationState StartUp(std::int32_t mode, double heater = 1.0) {
    SimulationState s;
    InitializeSimulation(s);
    s.ControlMode = mode;
    s.HeaterEnabled = heater;
    return s;
}

// As every caller does: step with the current set-point, then store the new temperature.
double Step(SimulationState& s) {
    s.InteriorTemperature = StepSimulation(s, s.SetPoint);
    return s.InteriorTemperature;
}

// setUp changes only what sets the case apart from an open-loop start with heating on.
struct FirstStepCase {
    const char* name;
    std::function<void(SimulationState&)> setUp;
    double power;
    double temperature;
};

std::ostream& operator<<(std::ostream& os, const FirstStepCase& c) {
    return os << c.name;
}

class FirstStepTest : public ::testing::TestWithParam<FirstStepCase> {};

TEST_P(FirstStepTest, GivesThePowerAndTemperatureOfTheModel) {
    SimulationState s = StartUp(kOpenLoop);
    GetParam().setUp(s);
    // The step has to run before HeaterPower is read, because the step is what updates it.
    EXPECT_NEAR(StepSimulation(s, s.SetPoint), GetParam().temperature, kFourDecimals);
    EXPECT_NEAR(s.HeaterPower, GetParam().power, 0.005);
}

// Unheated, 16 * e^-0.004 = 15.9361. Power 1200 adds 30 * (1 - e^-0.004) = 0.1198 and gives
// 16.0559; 800 adds two thirds of that and gives 16.0160. With the window fully open, even full
// power ends at 15.8922, below the unheated figure.
INSTANTIATE_TEST_SUITE_P(
    Laws, FirstStepTest,
    ::testing::Values(FirstStepCase{"OpenLoop", [](SimulationState&) {}, 1200, 16.0559},
                      FirstStepCase{"OpenLoopHeatingOff",
                                    [](SimulationState& s) { s.HeaterEnabled = 0; }, 0, 15.9361},
                      FirstStepCase{"ProportionalClosedIsLimited",
                                    [](SimulationState& s) { s.ControlMode = kProportional; }, 1200,
                                    16.0559},
                      FirstStepCase{"ProportionalClosedAboveSetPointGivesZero",
                                    [](SimulationState& s) {
                                        s.ControlMode = kProportional;
                                        s.InteriorTemperature = 25;
                                    },
                                    0, 25 * std::exp(-0.004)},
                      FirstStepCase{"ProportionalOpenLoopCommand",
                                    [](SimulationState& s) {
                                        s.ControlMode = kProportional;
                                        s.LoopClosed = false;
                                    },
                                    800, 16.0160},
                      FirstStepCase{"BimetalHeatingOffAtSetPoint",
                                    [](SimulationState& s) {
                                        s.ControlMode = kBimetal;
                                        s.HeaterEnabled = 0;
                                    },
                                    0, 15.9361},
                      FirstStepCase{"WindowFullyOpen",
                                    [](SimulationState& s) { SetWindowPosition(s, 4); }, 1200,
                                    15.8922}),
    caloriva::testing::CaseName());

TEST(StepSimulation, OpenLoopRecordsTheStartTemperatureAtTheEndTime) {
    SimulationState s = StartUp(kOpenLoop);
    EXPECT_NEAR(Step(s), 16.0559, kFourDecimals);
    // The sample pairs the end time 10 with the temperature 16 the step started from, so 16.0559
    // does not appear in it.
    EXPECT_EQ(s.SampleHistory.Slot(1), (Sample{10, 16, 1200, 20, 0}));
    EXPECT_EQ(s.PreviousTime, 0);
    EXPECT_EQ(s.ElapsedTime, 10);
    EXPECT_NEAR(Step(s), 16.1116, kFourDecimals);
    EXPECT_NEAR(Step(s), 16.1670, kFourDecimals);
    EXPECT_EQ(s.SampleCount, 3);
}

TEST(StepSimulation, WindowOpeningRecordsThePerturbationInPercent) {
    SimulationState s = StartUp(kOpenLoop);
    SetWindowPosition(s, 4);
    Step(s);
    EXPECT_DOUBLE_EQ(s.SampleHistory.Slot(1).Perturbation, 72);
}

// Under full power the temperature after n steps is 30 - 14 * e^(-0.004 n). The heater still runs
// from 19.8745, reached after 81 steps, and cuts out from 19.9149, reached after 82. One unheated
// step falls to 19.8354, which switches it on again.
TEST(StepSimulation, BimetalCyclesBelowTheSetPointByTheHysteresis) {
    SimulationState s = StartUp(kBimetal);
    for (int step = 1; step <= 82; ++step) {
        Step(s);
        ASSERT_EQ(s.HeaterPower, 1200) << "step " << step;
    }
    EXPECT_NEAR(s.InteriorTemperature, 19.9149, kFourDecimals);
    EXPECT_NEAR(Step(s), 19.8354, kFourDecimals);
    EXPECT_EQ(s.HeaterPower, 0);
    Step(s);
    EXPECT_EQ(s.HeaterPower, 1200);
    double highest = 0;
    for (int step = 0; step < 1000; ++step) {
        highest = std::max(highest, Step(s));
    }
    EXPECT_LT(highest, 20);
}

TEST(StepSimulation, BimetalWithoutHysteresisKeepsThePreviousPowerExactlyAtTheSetPoint) {
    SimulationState s = StartUp(kBimetal);
    s.Hysteresis = 0;
    s.SetPoint = 16;
    // A start at 16 is neither above nor below the set-point, so the power stays 0. The fall to
    // 15.9361 then switches the heater on.
    EXPECT_NEAR(Step(s), 15.9361, kFourDecimals);
    EXPECT_EQ(s.HeaterPower, 0);
    Step(s);
    EXPECT_EQ(s.HeaterPower, 1200);
    // At exactly the set-point again, the power of the step before stays.
    s.InteriorTemperature = 16;
    Step(s);
    EXPECT_EQ(s.HeaterPower, 1200);
}

// The figures fit a gain of 6000 limited to 1200. After 80 steps the error of 0.1661 asks for
// 996.52, just inside the limit. Balance needs T = 150 * (20 - T), so T = 3000/151 = 19.8675, and
// the remaining error is what keeps the heater at 794.70.
TEST(StepSimulation, ProportionalClosedLoopSettlesWithALastingError) {
    SimulationState s = StartUp(kProportional);
    for (int step = 1; step <= 80; ++step) {
        Step(s);
        ASSERT_EQ(s.HeaterPower, 1200) << "step " << step;
    }
    EXPECT_NEAR(s.InteriorTemperature, 19.8339, kFourDecimals);
    Step(s);
    EXPECT_NEAR(s.HeaterPower, 996.52, 0.005);
    for (int step = 0; step < 2000; ++step) {
        Step(s);
    }
    EXPECT_NEAR(s.InteriorTemperature, 3000.0 / 151, 1e-9);
    EXPECT_NEAR(s.HeaterPower, 794.70, 0.005);
}

TEST(StepSimulation, ANewTimeStepIsTheNextStepsAdvance) {
    SimulationState s = StartUp(kOpenLoop);
    Step(s);
    // The step in force at the call is the one added to the clock: 10 + 25 = 35.
    s.TimeStep = 25;
    Step(s);
    EXPECT_EQ(s.ElapsedTime, 35);
    EXPECT_EQ(s.PreviousTime, 10);
    EXPECT_EQ(s.SampleHistory.Slot(2).Time, 35);
}

}  // namespace
}  // namespace caloriva
