// How a run goes on, as the options window offers it and the run holds it: a fixed count of steps
// or on until "Stop", at one of the pace switch's positions. Named here so that a window can name
// them without knowing the run.
#pragma once

namespace caloriva {

enum class RunMode { FixedCount, Continuous };

// The pace switch's positions: 0 is the manual pace, 1 to 4 a timed one.
inline constexpr int kManualPace = 0;
inline constexpr int kStartingPace = 2;

}  // namespace caloriva
