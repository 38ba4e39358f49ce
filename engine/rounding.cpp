#include "engine/rounding.h"

#include <cmath>
#include <limits>

namespace caloriva {

std::int32_t RoundHalfEven(long double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // The default rounding mode is to nearest, ties to even; nothing in the program changes it.
    const long double rounded = std::nearbyint(value);
    if (rounded <= static_cast<long double>(lowest)) {
        return lowest;
    }
    if (rounded >= static_cast<long double>(highest)) {
        return highest;
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace caloriva
