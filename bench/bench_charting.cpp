// Cost of one graph redraw with the whole history filled and the four curves chosen, at the
// graph window's default size and at a large one.
#include <benchmark/benchmark.h>

#include "charting/curve_plot.h"
#include "engine/initialization.h"
#include "engine/thermal_step.h"

namespace {

// A thousand steps of the thermostat with the window opened now and then, so that the power
// curve jumps between its bounds and every curve has something to draw.
caloriva::SimulationState FullHistory() {
    caloriva::SimulationState state;
    caloriva::InitializeSimulation(state);
    state.CalculationCount = 1000;
    state.ControlMode = caloriva::kBimetal;
    state.HeaterEnabled = 1;
    for (int i = 0; i < 1000; ++i) {
        if (i % 150 == 0) {
            caloriva::SetWindowPosition(state, state.WindowPosition + 1);
        }
        state.InteriorTemperature = caloriva::StepSimulation(state, state.SetPoint);
    }
    return state;
}

void BM_DrawCurves(benchmark::State& bench) {
    const caloriva::SimulationState state = FullHistory();
    caloriva::AxisStyle style = caloriva::DefaultAxisStyle();
    caloriva::PictureHolder picture;
    const caloriva::CurveChoices all{true, true, true, true};
    const auto width = static_cast<std::int32_t>(bench.range(0));
    const auto height = static_cast<std::int32_t>(bench.range(1));
    for (auto _ : bench) {
        caloriva::DrawCurves(picture, width, height, all, -5, 40, state, style);
        benchmark::DoNotOptimize(picture.Image().constBits());
    }
}
BENCHMARK(BM_DrawCurves)->Args({434, 186})->Args({1600, 900})->Unit(benchmark::kMicrosecond);

}  // namespace
