// The recorded points as the tab-separated table the graph window puts on the clipboard, ready to
// paste into a spreadsheet, and the same table in HTML, which spreadsheets read as numbers
// whatever their locale.
#pragma once

#include <array>
#include <string>

#include "engine/simulation_state.h"

namespace caloriva {

// The texts above the numbers, UTF-8: the title line, then each column's name and unit. The
// window gives them in the user's language.
struct PointTableHeadings {
    std::string title;
    std::array<std::string, 5> names;
    std::array<std::string, 5> units;
};

// The program's own headings, in French: "Evolution de la température dans une piece", "t temp
// puiss consigne perturb", "s °C W °C %".
PointTableHeadings FrenchHeadings();

// A blank line, the title, the column names and units, then one line per history slot from 1 to
// CalculationCount, filled or not, each cell the number's display text. Cells are separated by
// tabs and every line ends with CR LF. UTF-8.
std::string PointTable(const SimulationState& state,
                       const PointTableHeadings& headings = FrenchHeadings());

// The same rows and cells as an HTML document (UTF-8, declared): an empty row, the title, the
// names and the units as text, then CalculationCount rows of five cells. A data cell shows the
// display text and carries the recorded value at full precision, the shortest C-locale text that
// reads back to the same double, in the attributes spreadsheets take a number from: sdval with
// sdnum for one, x:num for the other.
std::string PointTableHtml(const SimulationState& state,
                           const PointTableHeadings& headings = FrenchHeadings());

}  // namespace caloriva
