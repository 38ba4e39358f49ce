// The recorded points as the tab-separated table the graph window puts on the clipboard, ready to
// paste into a spreadsheet.
#pragma once

#include <string>

#include "engine/simulation_state.h"

namespace caloriva {

// A blank line, the title, the column names and units, then one line per history slot from 1 to
// CalculationCount, filled or not, each cell the number's display text. Cells are separated by
// tabs and every line ends with CR LF. UTF-8.
std::string PointTable(const SimulationState& state);

}  // namespace caloriva
