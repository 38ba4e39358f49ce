#include "numbers/rounding.h"

#include "numbers/extended_real.h"

namespace caloriva {

// A double is a value of the 80-bit format: one rule rounds both, worked out on integers, the
// same on every processor whatever its rounding mode.
std::int32_t RoundHalfEven(double value) {
    return RoundHalfEven(ExtendedReal(value));
}

}  // namespace caloriva
