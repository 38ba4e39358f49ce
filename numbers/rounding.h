// The one rounding of a real to an integer for display and for pixel positions:
// to the nearest integer, an exact half to the even one.
#pragma once

#include <cstdint>

namespace caloriva {

// Rounds half to even. Saturates instead of overflowing: a value beyond the 32-bit range gives
// the nearest bound and NaN gives 0, so no caller can reach an undefined float-to-int conversion.
// A value worked out in the 80-bit format has its own overload (numbers/extended_real.h).
std::int32_t RoundHalfEven(double value);

}  // namespace caloriva
