/*
 * Handles typed parameters through one constant table that holds, for each parameter, its sign
 * rule, range test, store and read-back. Enter and ValueShown both reach their row by the
 * enumerator's index, so the table's order must follow the enumeration, which is checked at
 * compile time. MayBeEntered stands apart from the table: it looks only at the state, and Enter
 * does not call it, so the caller has to ask first.
 */
#include "engine/parameter_entry.h"

#include <algorithm>
#include <cmath>

#include "numbers/rounding.h"

namespace caloriva {
namespace {

// A larger hysteresis is cut to this rather than refused: a typed -7 counts as 7 and is stored as
// 5.
constexpr double kHysteresisLimit = 5;

// The functions are plain pointers, which lambdas without captures convert to, so the whole table
// can be constexpr. The range test and the store both get the number after the sign rule.
struct Rule {
    Parameter parameter;
    bool keepsSign;
    bool (*accepts)(double x);
    void (*store)(SimulationState& state, double x);
    double (*shown)(const SimulationState& state);
};

constexpr std::array<Rule, kParameters.size()> kRules{{
    {Parameter::Hysteresis, false, [](double) { return true; },
     [](SimulationState& s, double x) { s.Hysteresis = std::min(x, kHysteresisLimit); },
     [](const SimulationState& s) { return s.Hysteresis; }},
    {Parameter::ExteriorTemperature, true, [](double x) { return -10 < x && x < 35; },
     [](SimulationState& s, double x) { s.ExteriorTemperature = x; },
     [](const SimulationState& s) { return s.ExteriorTemperature; }},
    {Parameter::StartingTemperature, true, [](double x) { return -10 < x && x < 35; },
     [](SimulationState& s, double x) { s.InteriorTemperature = x; },
     [](const SimulationState& s) { return s.InteriorTemperature; }},
    {Parameter::MaxPower, false, [](double x) { return 0 < x && x < 3000; },
     [](SimulationState& s, double x) { s.MaxPower = x; },
     [](const SimulationState& s) { return s.MaxPower; }},
    {Parameter::TimeConstant, false, [](double x) { return 100 < x && x < 10000; },
     [](SimulationState& s, double x) { s.TimeConstant = x; },
     [](const SimulationState& s) { return s.TimeConstant; }},
    // The only bound that is taken itself: 1 m°C/W.
    {Parameter::ThermalResistance, false, [](double x) { return 0.001 <= x && x < 1; },
     [](SimulationState& s, double x) { s.ThermalResistance = x; },
     [](const SimulationState& s) { return s.ThermalResistance; }},
    {Parameter::PerturbationPercent, false, [](double x) { return 0 < x && x < 100; },
     [](SimulationState& s, double x) { s.PerturbationStrength = x / 100; },
     [](const SimulationState& s) {
         // The fraction keeps the typed precision and only the display is rounded: 12.5 is stored
         // as 0.125 and shown as 12, the tie going to the even number.
         return static_cast<double>(RoundHalfEven(s.PerturbationStrength * 100));
     }},
    {Parameter::TimeStep, false, [](double x) { return 0.5 < x && x < 180; },
     [](SimulationState& s, double x) { s.TimeStep = x; },
     [](const SimulationState& s) { return s.TimeStep; }},
    // Tested before rounding, so any count from 2 to 1000 can come out of it.
    {Parameter::CalculationCount, false, [](double x) { return 2 < x && x < 1000; },
     [](SimulationState& s, double x) { s.CalculationCount = RoundHalfEven(x); },
     [](const SimulationState& s) { return static_cast<double>(s.CalculationCount); }},
}};

// Guards the unsearched lookup in RuleOf: two swapped rows would apply one parameter's limits and
// field to another. A row left out at the end fails too, since its zeroed parameter reads as
// Hysteresis, index 0.
constexpr bool RulesInParameterOrder() {
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        if (IndexOf(kRules[i].parameter) != i) {
            return false;
        }
    }
    return true;
}
static_assert(RulesInParameterOrder(), "one rule per parameter, in the order of the enumeration");

// A new enumerator also needs an entry in kParameters, which sets the table's size; the index is
// not checked here.
const Rule& RuleOf(Parameter parameter) {
    return kRules[IndexOf(parameter)];
}

}  // namespace

bool MayBeEntered(const SimulationState& state, Parameter parameter) {
    switch (parameter) {
        case Parameter::StartingTemperature:
            return state.InitialTemperatureEditable;
        case Parameter::Hysteresis:
            return state.ControlMode == kBimetal;
        default:
            return true;
    }
}

bool Enter(SimulationState& state, Parameter parameter, double typed) {
    const Rule& rule = RuleOf(parameter);
    // A typed -1500 for MaxPower becomes 1500 before the test, while -5 for the exterior
    // temperature stays -5.
    const double x = rule.keepsSign ? typed : std::fabs(typed);
    if (!rule.accepts(x)) {
        return false;
    }
    rule.store(state, x);
    return true;
}

double ValueShown(const SimulationState& state, Parameter parameter) {
    return RuleOf(parameter).shown(state);
}

}  // namespace caloriva
