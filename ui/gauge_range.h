// The thermometer's scale in degrees C: the main window's gauge is drawn on it, and the graph
// places the ends of the set-point's line on it.
#pragma once

namespace caloriva {

inline constexpr double kGaugeMinimum = -5;
inline constexpr double kGaugeMaximum = 40;

}  // namespace caloriva
