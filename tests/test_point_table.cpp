// The point table put on the clipboard, checked byte for byte: header, one line per slot of the
// window whatever the slot holds, cells in their display text, tabs between cells and CR LF ends.
#include "charting/point_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "case_name.h"
#include "engine/initialization.h"
#include "engine/thermal_step.h"
#include "numbers/number_text.h"

namespace caloriva {
namespace {

// Spelled in bytes so that the check does not rest on how this file is encoded: "é" and "°" must
// reach a spreadsheet as UTF-8.
constexpr std::string_view kHeader =
    "\r\n"
    "Evolution de la temp\xC3\xA9rature dans une piece\r\n"
    "t\ttemp\tpuiss\tconsigne\tperturb\r\n"
    "s\t\xC2\xB0"
    "C\tW\t\xC2\xB0"
    "C\t%\r\n";
constexpr std::size_t kHeaderLines = 4;

SimulationState StartUp() {
    SimulationState state;
    InitializeSimulation(state);
    return state;
}

SimulationState HeatedFor(std::int32_t calculationCount, int steps) {
    SimulationState state = StartUp();
    state.CalculationCount = calculationCount;
    state.HeaterEnabled = 1;
    for (int i = 0; i < steps; ++i) {
        state.InteriorTemperature = StepSimulation(state, state.SetPoint);
    }
    return state;
}

// The lines of a table without their CR LF; a text left after the last CR LF is a line too, so
// that a missing final line end shows up as an extra line.
std::vector<std::string> Lines(const std::string& table) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = table.find("\r\n"); end != std::string::npos;
         end = table.find("\r\n", start)) {
        lines.push_back(table.substr(start, end - start));
        start = end + 2;
    }
    if (start < table.size()) {
        lines.push_back(table.substr(start));
    }
    return lines;
}

// The data line a slot should give, from the number texts checked on their own elsewhere.
std::string LineOf(const Sample& sample) {
    return RealToText(sample.Time) + '\t' + RealToText(sample.Temperature) + '\t' +
           RealToText(sample.Power) + '\t' + RealToText(sample.SetPoint) + '\t' +
           RealToText(sample.Perturbation);
}

TEST(PointTable, StartUpTableHasTheHeaderAndTwoHundredPrefilledLines) {
    const std::string table = PointTable(StartUp());
    ASSERT_EQ(table.substr(0, kHeader.size()), kHeader);
    const std::vector<std::string> lines = Lines(table);
    ASSERT_EQ(lines.size(), kHeaderLines + 200);
    EXPECT_EQ(lines[kHeaderLines], "10\t0\t0\t0\t0");
    EXPECT_EQ(lines[kHeaderLines + 39], "400\t0\t0\t0\t0");
    // Past 400 the time turns scientific, and the cell keeps its leading blank after the tab.
    EXPECT_EQ(lines[kHeaderLines + 40], " 4.1E2\t0\t0\t0\t0");
    EXPECT_EQ(lines[kHeaderLines + 41], " 4.2E2\t0\t0\t0\t0");
    EXPECT_EQ(lines.back(), " 2E3\t0\t0\t0\t0");
}

TEST(PointTable, TwoHeatedStepsInAWindowOfThreeExportTheUnfilledSlotToo) {
    const std::string expected = std::string(kHeader) +
                                 "10\t16\t 1.2E3\t20\t0\r\n"
                                 "20\t16.0559\t 1.2E3\t20\t0\r\n"
                                 "30\t0\t0\t0\t0\r\n";
    EXPECT_EQ(PointTable(HeatedFor(3, 2)), expected);
}

TEST(PointTable, SlotsAboveTheRecordedOnesAreExportedAsTheyStand) {
    // A run of 200, the window lowered to 50 for one step, then raised to 60: slots 51 to 60 still
    // hold samples of the first run, neither prefilled times nor zeros.
    SimulationState state = HeatedFor(200, 200);
    state.CalculationCount = 50;
    state.InteriorTemperature = StepSimulation(state, state.SetPoint);
    state.CalculationCount = 60;
    ASSERT_EQ(state.SampleCount, 50);
    ASSERT_EQ(state.SampleHistory.Slot(51).Time, 510);
    ASSERT_GT(state.SampleHistory.Slot(51).Temperature, 16);

    const std::vector<std::string> lines = Lines(PointTable(state));
    ASSERT_EQ(lines.size(), kHeaderLines + 60);
    for (std::int32_t slot = 1; slot <= 60; ++slot) {
        EXPECT_EQ(lines[kHeaderLines + static_cast<std::size_t>(slot) - 1],
                  LineOf(state.SampleHistory.Slot(slot)))
            << "slot " << slot;
    }
    EXPECT_EQ(lines[kHeaderLines + 49].substr(0, 8), " 2.01E3\t");  // the step just made
    EXPECT_EQ(lines[kHeaderLines + 50].substr(0, 7), " 5.1E2\t");   // left from the first run
}

struct TableCase {
    const char* name;
    SimulationState state;
    std::size_t dataLines;
};

std::ostream& operator<<(std::ostream& os, const TableCase& c) {
    return os << c.name;
}

SimulationState WithCount(std::int32_t calculationCount) {
    SimulationState state = StartUp();
    state.CalculationCount = calculationCount;
    return state;
}

class TableLayout : public ::testing::TestWithParam<TableCase> {};

// Every line, header included, ends with CR LF and nothing else; a data line is five cells with a
// tab between two cells and none after the last, whatever the numbers.
TEST_P(TableLayout, HasOneCrLfLinePerSlotOfFiveTabSeparatedCells) {
    const TableCase& c = GetParam();
    const std::string table = PointTable(c.state);
    ASSERT_EQ(table.substr(0, kHeader.size()), kHeader);
    ASSERT_EQ(table.substr(table.size() - 2), "\r\n");
    const std::vector<std::string> lines = Lines(table);
    ASSERT_EQ(lines.size(), kHeaderLines + c.dataLines);
    for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        ASSERT_EQ(line.find_first_of("\r\n"), std::string::npos) << "line " << i;
        ASSERT_EQ(std::count(line.begin(), line.end(), '\t'), 4) << "line " << i;
        ASSERT_NE(line.front(), '\t') << "line " << i;
        ASSERT_NE(line.back(), '\t') << "line " << i;
        ASSERT_EQ(line.find("\t\t"), std::string::npos) << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, TableLayout,
    ::testing::Values(TableCase{"StartUp", StartUp(), 200},
                      TableCase{"SmallestWindowHeated", HeatedFor(3, 2), 3},
                      TableCase{"WholeHistory", WithCount(1000), 1000},
                      TableCase{"WholeHistoryAfterALongRun", HeatedFor(1000, 1200), 1000},
                      TableCase{"NoSlots", WithCount(0), 0},
                      // The table never reads past the history, whatever the count says.
                      TableCase{"CountBeyondTheHistory", WithCount(1001), 1000},
                      TableCase{"NegativeCount", WithCount(-1), 0}),
    caloriva::testing::CaseName());

TEST(PointTable, WholeHistoryEndsWithTheLastSlot) {
    const std::vector<std::string> lines = Lines(PointTable(WithCount(1000)));
    ASSERT_EQ(lines.size(), kHeaderLines + 1000);
    EXPECT_EQ(lines.back(), " 1E4\t0\t0\t0\t0");
}

}  // namespace
}  // namespace caloriva
