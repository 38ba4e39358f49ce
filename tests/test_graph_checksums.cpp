// Every pixel of the graph, held by a checksum over a table of histories: sizes from the smallest
// graph to a large one, each curve choice, and values that fall on half pixels, off the scales or
// are not numbers at all. The checksums were taken from the plain drawing, one new image per
// redraw; whatever the drawing keeps from one redraw to the next must not change a pixel, so the
// table is drawn twice through one picture, in order and then in reverse.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "charting/curve_plot.h"
#include "engine/initialization.h"
#include "engine/thermal_step.h"

namespace caloriva {
namespace {

// FNV-1a over the visible bytes of every row, with the size, so that padding plays no part.
std::uint64_t Checksum(const QImage& image) {
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](std::uint64_t byte) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    };
    for (const int dimension : {image.width(), image.height()}) {
        for (int shift = 0; shift < 32; shift += 8) {
            mix(static_cast<std::uint32_t>(dimension) >> shift & 0xffU);
        }
    }
    const auto rowBytes = static_cast<std::size_t>(image.width()) * 4;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (std::size_t x = 0; x < rowBytes; ++x) {
            mix(row[x]);
        }
    }
    return hash;
}

SimulationState StartUp() {
    SimulationState state;
    InitializeSimulation(state);
    return state;
}

// The thermostat over `steps` steps of a `count`-slot window, the window opened now and then, so
// that the power jumps between its bounds and the perturbation climbs in stairs.
SimulationState Regulated(int count, int steps) {
    SimulationState state = StartUp();
    state.CalculationCount = count;
    state.ControlMode = kBimetal;
    state.HeaterEnabled = 1;
    for (int i = 0; i < steps; ++i) {
        if (i % 150 == 0) {
            SetWindowPosition(state, state.WindowPosition + 1);
        }
        state.InteriorTemperature = StepSimulation(state, state.SetPoint);
    }
    return state;
}

// Values chosen to land on exact half rows of the default graph (the temperature range of 45
// degrees over 166 rows puts 20 + 45 / 332 k on halves), off the scales and non-finite ones.
SimulationState Awkward() {
    SimulationState state = StartUp();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> temperatures{20 + 45.0 / 332,
                                           20 - 45.0 / 332,
                                           17.5,
                                           40,
                                           -5,
                                           41,
                                           -6,
                                           1e300,
                                           -1e300,
                                           inf,
                                           -inf,
                                           std::nan(""),
                                           0,
                                           22.5,
                                           std::nextafter(22.5, 0.0),
                                           std::nextafter(22.5, 100.0)};
    for (int i = 1; i <= 200; ++i) {
        Sample& sample = state.SampleHistory.Slot(i);
        sample.Time = i * state.TimeStep;
        const double value = temperatures[static_cast<std::size_t>(i) % temperatures.size()];
        sample.Temperature = value;
        sample.Power = i % 7 == 0 ? -value : 600 + (i % 3) * 0.5;
        sample.SetPoint = i % 5 == 0 ? value : 20;
        sample.Perturbation = i % 11 == 0 ? value : 100.0 * i / 200;
    }
    state.SampleCount = 200;
    return state;
}

// The history slides while CalculationCount was lowered: fewer points than samples.
SimulationState Lowered() {
    SimulationState state = Regulated(400, 700);
    state.CalculationCount = 150;
    return state;
}

// A span of exactly five seconds, where the title's rule has its pole.
SimulationState SpanOfFive() {
    SimulationState state = StartUp();
    state.TimeStep = 1;
    state.CalculationCount = 5;
    for (int i = 1; i <= 5; ++i) {
        state.SampleHistory.Slot(i) = Sample{static_cast<double>(i), 20.0 + i, 100.0 * i, 20, 0};
    }
    state.SampleCount = 5;
    return state;
}

struct ChecksumCase {
    const char* name;
    friend void PrintTo(const ChecksumCase& c, std::ostream* os) { *os << c.name; }
    std::function<SimulationState()> history;
    int width, height;
    CurveChoices choices;
    double gaugeMinimum, gaugeMaximum;
    std::uint64_t checksum;
};

constexpr CurveChoices kAll{true, true, true, true};

const std::vector<ChecksumCase>& Cases() {
    static const std::vector<ChecksumCase> cases{
        {"StartUpDefaultSize",
         StartUp,
         434,
         186,
         {true, false, false, false},
         -5,
         40,
         0x26cf037343f9dcd5ULL},
        {"FullRegulatedDefaultSize", [] { return Regulated(1000, 1100); }, 434, 186, kAll, -5, 40,
         0x994df4f45b961e37ULL},
        {"FullRegulatedLarge", [] { return Regulated(1000, 1100); }, 1600, 900, kAll, -5, 40,
         0xfce053abd9d68e88ULL},
        {"FullRegulatedSmallest", [] { return Regulated(1000, 1100); }, 100, 100, kAll, -5, 40,
         0x7be16b3558c89771ULL},
        {"FillingTemperatureOnly",
         [] { return Regulated(200, 120); },
         434,
         186,
         {true, false, false, false},
         -5,
         40,
         0xafe262d96a84e289ULL},
        {"FillingPowerOnly",
         [] { return Regulated(200, 120); },
         700,
         350,
         {false, true, false, false},
         -5,
         40,
         0xa68693ebfbc763d4ULL},
        {"FillingSetPointOnTheGauge",
         [] { return Regulated(200, 120); },
         434,
         186,
         {false, false, true, false},
         0,
         100,
         0xb4ff5dd410bf7aa6ULL},
        {"FillingPerturbationWide",
         [] { return Regulated(200, 120); },
         1000,
         186,
         {false, false, false, true},
         -5,
         40,
         0xf3b525df95d825b6ULL},
        {"NoChoice",
         [] { return Regulated(200, 120); },
         434,
         186,
         {},
         -5,
         40,
         0xd098ca0a587a5ca6ULL},
        {"AwkwardValues", Awkward, 434, 186, kAll, -5, 40, 0x66c1249b000212c2ULL},
        {"AwkwardValuesTall", Awkward, 140, 500, kAll, -5, 40, 0x68529ccdedac489fULL},
        {"AwkwardGauge",
         Awkward,
         434,
         186,
         {false, false, true, false},
         std::numeric_limits<double>::infinity(),
         -1e300,
         0x5fbfb012f39417a6ULL},
        {"LoweredCount", Lowered, 434, 186, kAll, -5, 40, 0x8f5c56f35568896aULL},
        {"SpanOfFive", SpanOfFive, 434, 186, kAll, -5, 40, 0xc3e6337995c6052cULL},
        {"OddSize", [] { return Regulated(1000, 1500); }, 433, 187, kAll, -5, 40,
         0x8d02c9d21c54d5a3ULL},
    };
    return cases;
}

TEST(GraphChecksums, EveryPixelAsBeforeWhateverWasDrawnBefore) {
    PictureHolder picture;
    // The window keeps showing the last picture while the next one is drawn.
    QImage shown;
    std::uint64_t shownChecksum = Checksum(shown);
    const AxisStyle style = DefaultAxisStyle();
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < Cases().size(); ++i) {
        order.push_back(i);
    }
    for (std::size_t i = Cases().size(); i-- > 0;) {
        order.push_back(i);
    }
    for (const std::size_t index : order) {
        const ChecksumCase& c = Cases()[index];
        const SimulationState state = c.history();
        DrawCurves(picture, c.width, c.height, c.choices, c.gaugeMinimum, c.gaugeMaximum, state,
                   style);
        EXPECT_EQ(Checksum(picture.Image()), c.checksum)
            << c.name << ": 0x" << std::hex << Checksum(picture.Image()) << "ULL";
        // Drawing the new picture left the one still shown untouched.
        EXPECT_EQ(Checksum(shown), shownChecksum) << c.name;
        shown = picture.Image();
        shownChecksum = c.checksum;
    }
}

}  // namespace
}  // namespace caloriva
