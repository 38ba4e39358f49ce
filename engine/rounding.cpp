#include "engine/rounding.h"

#include <cmath>
#include <limits>

namespace caloriva {

std::int32_t RoundHalfEven(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr auto kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto kHighest = std::numeric_limits<std::int32_t>::max();
    // Clamp first, so that lrint only ever sees values it can convert. lrint rounds in the
    // current mode, to nearest with ties to even, which nothing in the program changes; unlike
    // nearbyint it does not save and restore the floating-point environment on every call,
    // which made it the bulk of a graph redraw.
    if (value <= kLowest) {
        return kLowest;
    }
    if (value >= kHighest) {
        return kHighest;
    }
    return static_cast<std::int32_t>(std::lrint(value));
}

}  // namespace caloriva
