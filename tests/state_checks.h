// What the window tests check the program against, written once: the state's invariants, and for
// each value box of the options window the field behind it and the text it shows for the value in
// force.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <sstream>
#include <string>

#include "engine/parameter_entry.h"
#include "engine/simulation_state.h"
#include "numbers/rounding.h"
#include "ui/window_look.h"

namespace caloriva::testing {

// A value box: its parameter, the field the program stores it in, and the box's text for it.
struct ValueBoxRule {
    Parameter parameter;
    double (*field)(const SimulationState&);
    QString (*shown)(const SimulationState&);
};

// One rule per parameter, in the order of the enumeration. The hysteresis's box shows its value
// without a unit after an entry; a mode change adds "°C" (and the proportional mode shows the
// gain there instead).
inline const std::array<ValueBoxRule, kParameters.size()> kValueBoxRules{{
    {Parameter::Hysteresis, [](const SimulationState& s) { return s.Hysteresis; },
     [](const SimulationState& s) { return DisplayText(s.Hysteresis); }},
    {Parameter::ExteriorTemperature, [](const SimulationState& s) { return s.ExteriorTemperature; },
     [](const SimulationState& s) { return DisplayText(s.ExteriorTemperature); }},
    {Parameter::StartingTemperature, [](const SimulationState& s) { return s.InteriorTemperature; },
     [](const SimulationState& s) { return DisplayText(s.InteriorTemperature); }},
    {Parameter::MaxPower, [](const SimulationState& s) { return s.MaxPower; },
     [](const SimulationState& s) { return DisplayText(s.MaxPower); }},
    {Parameter::TimeConstant, [](const SimulationState& s) { return s.TimeConstant; },
     [](const SimulationState& s) { return DisplayText(s.TimeConstant); }},
    {Parameter::ThermalResistance, [](const SimulationState& s) { return s.ThermalResistance; },
     [](const SimulationState& s) { return DisplayText(s.ThermalResistance); }},
    {Parameter::PerturbationPercent,
     [](const SimulationState& s) { return s.PerturbationStrength; },
     [](const SimulationState& s) {
         return DisplayText(RoundHalfEven(s.PerturbationStrength * 100));
     }},
    {Parameter::TimeStep, [](const SimulationState& s) { return s.TimeStep; },
     [](const SimulationState& s) { return DisplayText(s.TimeStep); }},
    {Parameter::CalculationCount,
     [](const SimulationState& s) { return static_cast<double>(s.CalculationCount); },
     [](const SimulationState& s) { return DisplayText(s.CalculationCount); }},
}};

inline const ValueBoxRule& RuleOf(Parameter parameter) {
    return kValueBoxRules[IndexOf(parameter)];
}

// The first invariant of the state that does not hold, in words; empty when the state is sound.
// Right after a step the history holds at least one sample and at most the count.
inline std::string StateFault(const SimulationState& s, bool afterStep = false) {
    std::ostringstream fault;
    if (s.WindowPosition < 0 || s.WindowPosition >= kWindowPositionCount) {
        fault << "WindowPosition " << s.WindowPosition;
    } else if (s.WindowOpening != kWindowOpenings[static_cast<std::size_t>(s.WindowPosition)]) {
        fault << "WindowOpening " << s.WindowOpening << " at position " << s.WindowPosition;
    } else if (s.ControlMode < kOpenLoop || s.ControlMode > kProportional) {
        fault << "ControlMode " << s.ControlMode;
    } else if (s.HeaterEnabled != 0.0 && s.HeaterEnabled != 1.0) {
        fault << "HeaterEnabled " << s.HeaterEnabled;
    } else if (!(s.PerturbationStrength > 0 && s.PerturbationStrength < 1) ||
               !(1 - s.PerturbationStrength * s.WindowOpening > 0.1)) {
        fault << "PerturbationStrength " << s.PerturbationStrength;
    } else if (!(s.MaxPower > 0 && s.MaxPower < 3000) ||
               !(s.TimeConstant > 100 && s.TimeConstant < 10000) ||
               !(s.ThermalResistance >= 0.001 && s.ThermalResistance < 1) ||
               !(s.TimeStep > 0.5 && s.TimeStep < 180)) {
        fault << "a room parameter out of range: P " << s.MaxPower << " tau " << s.TimeConstant
              << " R " << s.ThermalResistance << " dt " << s.TimeStep;
    } else if (s.CalculationCount < 2 || s.CalculationCount > SampleHistory::kSlotCount) {
        fault << "CalculationCount " << s.CalculationCount;
    } else if (!(s.ExteriorTemperature > -10 && s.ExteriorTemperature < 35) ||
               !(s.Hysteresis >= 0 && s.Hysteresis <= 5) ||
               !(s.ProportionalGain >= 0 && s.ProportionalGain <= 12) ||
               !(s.SetPoint >= 5 && s.SetPoint <= 30)) {
        fault << "a control parameter out of range: Text " << s.ExteriorTemperature
              << " hysteresis " << s.Hysteresis << " gain " << s.ProportionalGain << " set-point "
              << s.SetPoint;
    } else if (s.SampleCount < 0 || s.SampleCount > SampleHistory::kSlotCount ||
               (afterStep && (s.SampleCount < 1 || s.SampleCount > s.CalculationCount))) {
        fault << "SampleCount " << s.SampleCount << " of " << s.CalculationCount
              << (afterStep ? " right after a step" : "");
    } else if (s.SimulationRunning == s.InitialTemperatureEditable) {
        fault << "SimulationRunning and InitialTemperatureEditable both " << s.SimulationRunning;
    }
    return fault.str();
}

}  // namespace caloriva::testing
