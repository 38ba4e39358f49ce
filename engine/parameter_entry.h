// The rules of the parameters the user types into the options window's input boxes: when a box
// may open, whether a typed number counts with its sign or by its magnitude, which numbers are
// taken, where they are stored and which value the box then shows. A refused number changes
// nothing; the box shows the value in force either way.
#pragma once

#include <array>
#include <cstddef>

#include "engine/simulation_state.h"

namespace caloriva {

enum class Parameter {
    Hysteresis,
    ExteriorTemperature,
    StartingTemperature,
    MaxPower,
    TimeConstant,
    ThermalResistance,
    PerturbationPercent,
    TimeStep,
    CalculationCount,
};

inline constexpr std::array<Parameter, 9> kParameters{
    Parameter::Hysteresis,          Parameter::ExteriorTemperature,
    Parameter::StartingTemperature, Parameter::MaxPower,
    Parameter::TimeConstant,        Parameter::ThermalResistance,
    Parameter::PerturbationPercent, Parameter::TimeStep,
    Parameter::CalculationCount};

constexpr std::size_t IndexOf(Parameter parameter) {
    return static_cast<std::size_t>(parameter);
}

// The starting temperature only until "Simuler" starts the run, the hysteresis only in the bimetal
// mode (in the proportional mode its box shows the gain); every other parameter at any time.
bool MayBeEntered(const SimulationState& state, Parameter parameter);

// Takes the typed number by the parameter's sign rule (the two temperatures keep their sign, every
// other parameter counts by its magnitude), tests it and stores it when it passes; returns whether
// it did. The hysteresis passes every number: it is held at 5 instead.
bool Enter(SimulationState& state, Parameter parameter, double typed);

// The value the parameter's box shows: the perturbation in whole percent, every other parameter
// as stored.
double ValueShown(const SimulationState& state, Parameter parameter);

}  // namespace caloriva
