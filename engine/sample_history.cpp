#include "engine/sample_history.h"

#include <algorithm>

namespace caloriva {

void PrefillHistory(SimulationState& state) {
    for (std::int32_t i = 1; i <= SampleHistory::kSlotCount; ++i) {
        state.SampleHistory.Slot(i) = Sample{i * state.TimeStep, 0, 0, 0, 0};
    }
}

void RecordSample(SimulationState& state, const Sample& sample) {
    if (state.SampleCount > state.CalculationCount) {
        // Slots 2..CalculationCount move down by one; the slots above keep what they held.
        Sample* const first = &state.SampleHistory.Slot(1);
        std::copy(first + 1, first + state.CalculationCount, first);
        state.SampleCount = state.CalculationCount;
    }
    state.SampleHistory.Slot(state.SampleCount) = sample;
}

}  // namespace caloriva
