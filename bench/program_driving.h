// The state a measurement starts from, set up through the windows by the user of
// tests/user_actions.h, whom the tests share, and through the run's requests; only the length of
// the history, which the options cap below the program's 1000 slots, is set in the program's
// starting state.
#pragma once

#include <QAbstractButton>
#include <stdexcept>

#include "engine/initialization.h"
#include "engine/sample_history.h"
#include "engine/simulation_state.h"
#include "tests/user_actions.h"
#include "ui/program.h"

namespace caloriva::bench {

using testing::Click;
using testing::Control;

// The program's starting state with a calculation count of a whole history, so that a continuous
// run fills every slot and then scrolls on for ever. Build the measured program on it.
inline SimulationState StartingStateWithFullHistory() {
    SimulationState state;
    InitializeSimulation(state);
    state.CalculationCount = SampleHistory::kSlotCount;
    return state;
}

// The thermostat regulating with the heater on, in a continuous run, set through the windows.
// Bimetal: the heater switches at the set-point, so every curve keeps moving.
inline void RegulateWithHeaterOn(testing::User& user) {
    user.ChooseMode(kBimetal);
    user.ChooseContinuous();
    user.SwitchHeater();
    if (user.State().ControlMode != kBimetal) {
        throw std::runtime_error("the thermostat mode was not taken");
    }
    if (user.State().HeaterEnabled != 1.0) {
        throw std::runtime_error("the heater is not on");
    }
    if (user.Run().Mode() != RunMode::Continuous) {
        throw std::runtime_error("the continuous run was not chosen");
    }
}

// The graphs shown with their four curves.
inline void ShowFourCurves(testing::User& user) {
    testing::TickBox(user.OnOptions<QAbstractButton>(testing::kGraphsBox));
    for (const char* curve : {testing::kTemperatureCurveBox, testing::kPowerCurveBox,
                              testing::kSetPointCurveBox, testing::kPerturbationCurveBox}) {
        testing::TickBox(user.OnGraph<QAbstractButton>(curve));
    }
    if (!user.Graph().isVisible()) {
        throw std::runtime_error("the graph window is not shown");
    }
}

// The graphs shown with their four curves and the thermostat regulating a thousand-step history
// with the heater on, all set through the windows on a program built on
// StartingStateWithFullHistory(). Nothing runs yet.
inline void PrepareRegulatedRun(testing::User& user) {
    ShowFourCurves(user);
    RegulateWithHeaterOn(user);
    if (user.State().CalculationCount != SampleHistory::kSlotCount) {
        throw std::runtime_error("the program was not built on a full history");
    }
}

}  // namespace caloriva::bench
