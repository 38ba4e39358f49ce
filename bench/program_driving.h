// The state a measurement starts from, set up through the windows as the user does with the
// actions of tests/user_actions.h, which the tests use too.
#pragma once

#include <QAbstractButton>
#include <stdexcept>

#include "tests/user_actions.h"
#include "ui/program.h"

namespace caloriva::bench {

using testing::Click;
using testing::Control;

// The graphs shown with their four curves, the thermostat regulating with the heater on, a
// thousand-step history that scrolls on for ever, all set through the windows; only the step
// count, which the options accept below 1000 only, is set in the state. Nothing runs yet.
inline void PrepareRegulatedRun(Program& program) {
    testing::TickBox(Control<QAbstractButton>(program.Options(), testing::kGraphsBox));
    for (const char* curve : {testing::kTemperatureCurveBox, testing::kPowerCurveBox,
                              testing::kSetPointCurveBox, testing::kPerturbationCurveBox}) {
        testing::TickBox(Control<QAbstractButton>(program.Graph(), curve));
    }
    // Bimetal: the heater switches at the set-point, so every curve keeps moving.
    testing::ChooseMode(program, kBimetal);
    testing::ChooseContinuous(program);
    testing::SwitchHeater(program);
    if (!program.Graph().isVisible()) {
        throw std::runtime_error("the graph window is not shown");
    }
    if (program.State().ControlMode != kBimetal) {
        throw std::runtime_error("the thermostat mode was not taken");
    }
    if (program.State().HeaterEnabled != 1.0) {
        throw std::runtime_error("the heater is not on");
    }
    if (program.Run().Mode() != RunMode::Continuous) {
        throw std::runtime_error("the continuous run was not chosen");
    }
    program.State().CalculationCount = SampleHistory::kSlotCount;
}

}  // namespace caloriva::bench
