// The exact check the number reader is held to by its test and its fuzzer: whether an 80-bit
// value is the one nearest a decimal, decided in exact integers rather than by the arithmetic
// under test.
#pragma once

#include <cstdint>
#include <string_view>

#include "numbers/extended_real.h"

namespace caloriva {

// Whether x is the value of the 80-bit format nearest digits × 10^exponent: not beyond the
// halfway points to its neighbours, and even when on one. Infinity is nearest from the halfway
// point between the greatest value and 2^16384 on, zero up to half the least subnormal. `digits`
// are decimal digits, most significant first; an empty or all-zero run stands for zero. A
// negative x or NaN is never the nearest.
bool IsNearestExtended(std::string_view digits, std::int64_t exponent, const ExtendedReal& x);

}  // namespace caloriva
