// The rules of the typed parameters, without any window: the sign rule, the bounds of each test
// (the resistance's lower bound alone is taken), the hysteresis held at 5, the count rounded half
// to even after its test, the perturbation stored as a fraction and shown in whole percent, and
// when a box may open at all.
#include "engine/parameter_entry.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "case_name.h"
#include "engine/initialization.h"

namespace caloriva {
namespace {

// Each call initializes a fresh state, so no case sees what another one entered, and a refused
// entry can be recognized by the start-up value still being in force.
std::unique_ptr<SimulationState> StartingState() {
    auto state = std::make_unique<SimulationState>();
    InitializeSimulation(*state);
    return state;
}

struct EntryCase {
    const char* name;
    Parameter parameter;
    double typed;
    // The result Enter gives, which is true even when the value is changed on its way in: 7 typed
    // for the hysteresis counts as taken although 5 is what then holds.
    bool taken;
    double shown;  // the value in force afterwards, from the start-up values
};

// gtest finds this by argument-dependent lookup and prints the case name in its messages; without
// it, a failing case would be shown as the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const EntryCase& c) {
    return os << c.name;
}

class EntryRuleTest : public ::testing::TestWithParam<EntryCase> {};

// The result and the value are checked together because neither is enough alone: a refusal that
// still stored the number, or an acceptance that stored nothing, would pass the first check and
// fail the second.
TEST_P(EntryRuleTest, TakesWhatPassesItsTestAndShowsTheValueInForce) {
    const EntryCase& c = GetParam();
    const auto state = StartingState();
    EXPECT_EQ(Enter(*state, c.parameter, c.typed), c.taken);
    EXPECT_DOUBLE_EQ(ValueShown(*state, c.parameter), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, EntryRuleTest,
    ::testing::Values(
        EntryCase{"HysteresisTaken", Parameter::Hysteresis, 0.5, true, 0.5},
        EntryCase{"HysteresisHeldAtFive", Parameter::Hysteresis, 7, true, 5},
        EntryCase{"HysteresisByItsMagnitude", Parameter::Hysteresis, -2, true, 2},
        EntryCase{"HysteresisZeroTaken", Parameter::Hysteresis, 0, true, 0},
        EntryCase{"ExteriorKeepsItsSign", Parameter::ExteriorTemperature, -5, true, -5},
        EntryCase{"ExteriorJustAboveTheLowest", Parameter::ExteriorTemperature, -9.5, true, -9.5},
        EntryCase{"ExteriorJustBelowTheHighest", Parameter::ExteriorTemperature, 34.9, true, 34.9},
        EntryCase{"ExteriorLowestRefused", Parameter::ExteriorTemperature, -10, false, 0},
        EntryCase{"ExteriorHighestRefused", Parameter::ExteriorTemperature, 35, false, 0},
        EntryCase{"StartingKeepsItsSign", Parameter::StartingTemperature, -9.5, true, -9.5},
        EntryCase{"StartingLowestRefused", Parameter::StartingTemperature, -10, false, 16},
        EntryCase{"StartingHighestRefused", Parameter::StartingTemperature, 35, false, 16},
        EntryCase{"MaxPowerByItsMagnitude", Parameter::MaxPower, -500, true, 500},
        EntryCase{"MaxPowerZeroRefused", Parameter::MaxPower, 0, false, 1200},
        EntryCase{"MaxPowerHighestRefused", Parameter::MaxPower, 3000, false, 1200},
        EntryCase{"TimeConstantByItsMagnitude", Parameter::TimeConstant, -1500, true, 1500},
        EntryCase{"TimeConstantLowestRefused", Parameter::TimeConstant, 100, false, 2500},
        EntryCase{"TimeConstantHighestRefused", Parameter::TimeConstant, 10000, false, 2500},
        EntryCase{"ResistanceLowestTaken", Parameter::ThermalResistance, 0.001, true, 0.001},
        EntryCase{"ResistanceBelowTheLowestRefused", Parameter::ThermalResistance, 0.0009, false,
                  0.025},
        EntryCase{"ResistanceOneRefused", Parameter::ThermalResistance, 1, false, 0.025},
        EntryCase{"PerturbationShownWhole", Parameter::PerturbationPercent, 33.3, true, 33},
        EntryCase{"PerturbationByItsMagnitude", Parameter::PerturbationPercent, -50, true, 50},
        EntryCase{"PerturbationZeroRefused", Parameter::PerturbationPercent, 0, false, 80},
        EntryCase{"PerturbationHundredRefused", Parameter::PerturbationPercent, 100, false, 80},
        EntryCase{"TimeStepTaken", Parameter::TimeStep, 0.6, true, 0.6},
        EntryCase{"TimeStepLowestRefused", Parameter::TimeStep, 0.5, false, 10},
        EntryCase{"TimeStepHighestRefused", Parameter::TimeStep, 180, false, 10},
        EntryCase{"CountTwoRefused", Parameter::CalculationCount, 2, false, 200},
        EntryCase{"CountThousandRefused", Parameter::CalculationCount, 1000, false, 200},
        EntryCase{"CountRoundedDown", Parameter::CalculationCount, 2.4, true, 2},
        EntryCase{"CountHalfToEvenDown", Parameter::CalculationCount, 4.5, true, 4},
        EntryCase{"CountHalfToEvenUp", Parameter::CalculationCount, 5.5, true, 6},
        EntryCase{"CountRoundedUpToAThousand", Parameter::CalculationCount, 999.6, true, 1000}),
    testing::CaseName());

// Each rule writes its own variable and no other: a store into the wrong field would leave every
// value shown above right for the parameter tested and still break another one.
TEST(ParameterEntryTest, EachParameterStoresIntoItsOwnVariable) {
    // All nine entries go into one state and are compared only after the last one, so a later
    // store that lands in an earlier field is seen. The nine stored numbers all differ, so no
    // field can pass by holding another's value.
    const auto state = StartingState();
    // A refused entry stops the test here, since the comparisons below would otherwise report a
    // wrong field when nothing had been stored.
    ASSERT_TRUE(Enter(*state, Parameter::Hysteresis, 1));
    ASSERT_TRUE(Enter(*state, Parameter::ExteriorTemperature, 2));
    ASSERT_TRUE(Enter(*state, Parameter::StartingTemperature, 3));
    ASSERT_TRUE(Enter(*state, Parameter::MaxPower, 400));
    ASSERT_TRUE(Enter(*state, Parameter::TimeConstant, 500));
    ASSERT_TRUE(Enter(*state, Parameter::ThermalResistance, 0.06));
    ASSERT_TRUE(Enter(*state, Parameter::PerturbationPercent, 70));
    ASSERT_TRUE(Enter(*state, Parameter::TimeStep, 8));
    ASSERT_TRUE(Enter(*state, Parameter::CalculationCount, 90));
    EXPECT_EQ(state->Hysteresis, 1);
    EXPECT_EQ(state->ExteriorTemperature, 2);
    // The starting temperature is held in the interior temperature itself, so entering it sets the
    // value the simulation state already carries for the room.
    EXPECT_EQ(state->InteriorTemperature, 3);
    EXPECT_EQ(state->MaxPower, 400);
    EXPECT_EQ(state->TimeConstant, 500);
    EXPECT_EQ(state->ThermalResistance, 0.06);
    // The 70 typed as a percentage is held as 0.7. The conversion may leave a rounding error in
    // the last bits, hence the tolerant comparison; the other fields must equal the typed number
    // exactly.
    EXPECT_DOUBLE_EQ(state->PerturbationStrength, 0.7);
    EXPECT_EQ(state->TimeStep, 8);
    EXPECT_EQ(state->CalculationCount, 90);
}

// The parameter asked about, with the two pieces of state that these cases vary: the control mode
// and whether the starting temperature may still be edited.
struct OpensCase {
    const char* name;
    Parameter parameter;
    int controlMode;
    // False stands for a run under way, as the case names tell; it closes the box of the starting
    // temperature but not those of the exterior temperature or the count.
    bool startEditable;
    bool opens;
};

std::ostream& operator<<(std::ostream& os, const OpensCase& c) {
    return os << c.name;
}

class MayBeEnteredTest : public ::testing::TestWithParam<OpensCase> {};

TEST_P(MayBeEnteredTest, OpensItsBoxOnlyWhenTheParameterCanBeSet) {
    const OpensCase& c = GetParam();
    const auto state = StartingState();
    // Both fields are set after the initialization, which would otherwise overwrite them, and
    // directly, so that no run has to be started to reach the state wanted.
    state->ControlMode = c.controlMode;
    state->InitialTemperatureEditable = c.startEditable;
    EXPECT_EQ(MayBeEntered(*state, c.parameter), c.opens);
}

// The first two rows differ only in the editable flag, and the three hysteresis rows only in the
// mode, so each group ties the answer to a single cause. The last two rows have the flag off and
// still expect the box to open.
INSTANTIATE_TEST_SUITE_P(
    Parameters, MayBeEnteredTest,
    ::testing::Values(
        OpensCase{"StartingBeforeTheRun", Parameter::StartingTemperature, kOpenLoop, true, true},
        OpensCase{"StartingDuringTheRun", Parameter::StartingTemperature, kOpenLoop, false, false},
        OpensCase{"HysteresisInBimetalMode", Parameter::Hysteresis, kBimetal, true, true},
        OpensCase{"HysteresisInOpenLoop", Parameter::Hysteresis, kOpenLoop, true, false},
        // The box shows the gain in this mode.
        OpensCase{"HysteresisInProportionalMode", Parameter::Hysteresis, kProportional, true,
                  false},
        OpensCase{"ExteriorDuringTheRun", Parameter::ExteriorTemperature, kOpenLoop, false, true},
        OpensCase{"CountInAnyMode", Parameter::CalculationCount, kProportional, false, true}),
    testing::CaseName());

}  // namespace
}  // namespace caloriva
