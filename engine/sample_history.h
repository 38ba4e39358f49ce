// Recording of one sample per step into the sliding window of CalculationCount slots.
#pragma once

#include "engine/simulation_state.h"

namespace caloriva {

// Slot i gets time i x TimeStep and zeros elsewhere; SampleCount is left alone.
void PrefillHistory(SimulationState& state);

// Stores the step's sample in slot SampleCount (already counted by the step), first sliding the
// window down by one when SampleCount has gone past CalculationCount.
void RecordSample(SimulationState& state, const Sample& sample);

}  // namespace caloriva
