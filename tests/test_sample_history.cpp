// The sliding window of samples: filling, sliding, and the user changing its length mid-run.
#include "engine/sample_history.h"

#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"
#include "engine/initialization.h"
#include "engine/thermal_step.h"

namespace caloriva {
namespace {

// Runs the step engine for a chosen number of steps and checks which samples the history window
// then holds, read through slots numbered from 1. Running initializes a state first and then
// writes the heater and the window length over it; Steps advances that same state, and each step
// records one sample 10 further on in time. While the window fills, samples go in slot by slot;
// once it is full, they move down one slot and the newest takes the last.
SimulationState Running(std::int32_t calculationCount) {
    SimulationState s;
    InitializeSimulation(s);
    s.HeaterEnabled = 1;
    s.CalculationCount = calculationCount;
    return s;
}

void Steps(SimulationState& s, int count) {
    for (int i = 0; i < count; ++i) {
        // Stores the temperature each step returns, so the next step starts from it.
        s.InteriorTemperature = StepSimulation(s, s.SetPoint);
    }
}

TEST(SampleHistory, StartsEmptyWithTimesPrefilled) {
    SimulationState s;
    InitializeSimulation(s);
    EXPECT_EQ(s.SampleCount, 0);
    EXPECT_EQ(s.SampleHistory.Slot(1), (Sample{10, 0, 0, 0, 0}));
    // The prefilled time of slot n is 10 * n, up to 10000 in slot 1000.
    EXPECT_EQ(s.SampleHistory.Slot(1000), (Sample{10000, 0, 0, 0, 0}));
}

TEST(SampleHistory, SlidesOnceFullKeepingTheLatestOldestFirst) {
    SimulationState s = Running(3);
    Steps(s, 3);
    EXPECT_EQ(s.SampleHistory.Slot(1).Time, 10);
    EXPECT_EQ(s.SampleHistory.Slot(3).Time, 30);
    EXPECT_NEAR(s.SampleHistory.Slot(2).Temperature, 16.0559, 0.5e-4);
    EXPECT_NEAR(s.SampleHistory.Slot(3).Temperature, 16.1116, 0.5e-4);
    // Copied before the next step, so that slot 2 can be compared in every field, not by its time
    // alone.
    const Sample third = s.SampleHistory.Slot(3);
    Steps(s, 1);
    EXPECT_EQ(s.SampleCount, 3);
    EXPECT_EQ(s.SampleHistory.Slot(1).Time, 20);
    EXPECT_EQ(s.SampleHistory.Slot(2), third);
    EXPECT_EQ(s.SampleHistory.Slot(3).Time, 40);
    EXPECT_EQ(s.SampleHistory.Slot(4), (Sample{40, 0, 0, 0, 0}));  // untouched prefill
}

struct WindowLengthCase {
    const char* name;
    std::int32_t count;
    int steps;
};

std::ostream& operator<<(std::ostream& os, const WindowLengthCase& c) {
    return os << c.name;
}

class WindowLengthTest : public ::testing::TestWithParam<WindowLengthCase> {};

TEST_P(WindowLengthTest, HoldsTheLastCountSamplesInOrder) {
    const auto [name, count, steps] = GetParam();
    SimulationState s = Running(count);
    Steps(s, steps);
    const int held = std::min(count, steps);
    EXPECT_EQ(s.SampleCount, held);
    for (int slot = 1; slot <= held; ++slot) {
        // With a count of 2 and 7 steps, held is 2 and the slots must read 60 and 70; while still
        // filling, steps - held is 0 and slot n reads 10 * n.
        ASSERT_EQ(s.SampleHistory.Slot(slot).Time, 10.0 * (steps - held + slot)) << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, WindowLengthTest,
                         ::testing::Values(WindowLengthCase{"Two", 2, 7},
                                           WindowLengthCase{"FixedRunOf200", 200, 200},
                                           WindowLengthCase{"FillingOnly", 200, 150},
                                           WindowLengthCase{"AllThousandSlots", 1000, 1500}),
                         caloriva::testing::CaseName());

TEST(SampleHistory, LoweringTheCountDropsTheSamplesAboveItAtTheNextStep) {
    SimulationState s = Running(200);
    Steps(s, 200);
    const Sample above = s.SampleHistory.Slot(51);
    s.CalculationCount = 50;
    Steps(s, 1);
    EXPECT_EQ(s.SampleCount, 50);
    for (int slot = 1; slot <= 49; ++slot) {
        // The shorter window keeps the old samples at its low end: slots 2 to 50 move down one, so
        // slot 49 reads 500 and the new sample at 2010 follows it directly.
        ASSERT_EQ(s.SampleHistory.Slot(slot).Time, 10.0 * (slot + 1)) << slot;
    }
    EXPECT_EQ(s.SampleHistory.Slot(50).Time, 2010);
    EXPECT_EQ(s.SampleHistory.Slot(51), above);  // left behind, outside the window
}

TEST(SampleHistory, RaisingTheCountReturnsToFilling) {
    SimulationState s = Running(3);
    Steps(s, 5);
    s.CalculationCount = 5;
    Steps(s, 2);
    EXPECT_EQ(s.SampleCount, 5);
    for (int slot = 1; slot <= 5; ++slot) {
        // Five steps with a count of 3 leave 30, 40 and 50; the two steps after the raise add 60
        // and 70 behind them, and nothing slides.
        EXPECT_EQ(s.SampleHistory.Slot(slot).Time, 10.0 * (slot + 2)) << slot;
    }
}

TEST(SampleHistory, RecordsThePerturbationOfAHalfOpenWindow) {
    SimulationState s = Running(200);
    SetWindowPosition(s, 2);
    Steps(s, 1);
    EXPECT_DOUBLE_EQ(s.SampleHistory.Slot(1).Perturbation, 28);
}

}  // namespace
}  // namespace caloriva
