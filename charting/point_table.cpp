#include "charting/point_table.h"

#include <algorithm>
#include <string_view>

#include "charting/number_text.h"

namespace caloriva {
namespace {

constexpr std::string_view kHeader =
    "\r\n"
    "Evolution de la temp\u00e9rature dans une piece\r\n"
    "t\ttemp\tpuiss\tconsigne\tperturb\r\n"
    "s\t\u00b0C\tW\t\u00b0C\t%\r\n";

// A display text is at most 11 characters; with its tab or line end a cell takes at most 13.
constexpr std::size_t kLongestLine = 5 * 13;

}  // namespace

std::string PointTable(const SimulationState& state) {
    std::string table;
    // The count never exceeds the history, but a table must not read past it whatever it holds.
    const std::int32_t count = std::clamp(state.CalculationCount, 0, SampleHistory::kSlotCount);
    const auto lines = static_cast<std::size_t>(count);
    table.reserve(kHeader.size() + lines * kLongestLine);
    table.append(kHeader);
    for (std::int32_t slot = 1; slot <= count; ++slot) {
        const Sample& sample = state.SampleHistory.Slot(slot);
        for (const double value :
             {sample.Time, sample.Temperature, sample.Power, sample.SetPoint}) {
            table.append(RealToText(value));
            table.push_back('\t');
        }
        table.append(RealToText(sample.Perturbation));
        table.append("\r\n");
    }
    return table;
}

}  // namespace caloriva
