// Cost of one thermal step with a full window, so that every step slides 999 samples.
#include <benchmark/benchmark.h>

#include "engine/initialization.h"
#include "engine/thermal_step.h"

namespace {

void BM_StepWithFullWindowSlide(benchmark::State& bench) {
    caloriva::SimulationState s;
    caloriva::InitializeSimulation(s);
    s.HeaterEnabled = 1;
    s.CalculationCount = 1000;
    for (int i = 0; i < 1000; ++i) {
        s.InteriorTemperature = caloriva::StepSimulation(s, s.SetPoint);
    }
    for (auto _ : bench) {
        s.InteriorTemperature = caloriva::StepSimulation(s, s.SetPoint);
        benchmark::DoNotOptimize(s.SampleHistory);
    }
}
BENCHMARK(BM_StepWithFullWindowSlide);

}  // namespace
