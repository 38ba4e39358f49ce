// The x87 unit's 80-bit long double, where the processor has one (x86 with GCC, clang or MinGW):
// what the program's own format is held against, and what recorded the table of hard cases.
// Elsewhere `Hardware` is a double that nothing uses: the comparisons skip.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "tests/extended_real_cases.h"

namespace caloriva::testing {

#if defined(__x86_64__) || defined(__i386__)
using Hardware = long double;
constexpr bool kHardwareIsExtended = std::numeric_limits<Hardware>::digits == 64;
#else
using Hardware = double;
constexpr bool kHardwareIsExtended = false;
#endif

inline std::int32_t HardwareRoundHalfEven(Hardware x) {
    if (std::isnan(x)) {
        return 0;
    }
    if (x <= std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (x >= std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(std::lrint(x));
}

// Exact for a value of the format; for raw parts, the unit's one rounding of them.
inline Hardware HardwareOf(const RecordedValue& v) {
    Hardware magnitude = std::numeric_limits<Hardware>::infinity();
    if (v.kind == ValueKind::NaN) {
        return std::numeric_limits<Hardware>::quiet_NaN();
    }
    if (v.kind == ValueKind::Finite) {
        magnitude = std::ldexp(static_cast<Hardware>(v.significand), static_cast<int>(v.exponent));
    }
    return v.negative ? -magnitude : magnitude;
}

// Exact: the significand scaled to 64 bits, its top bit set.
inline RecordedValue RecordedOf(Hardware x) {
    if (std::isnan(x)) {
        return NotANumber();
    }
    const char sign = std::signbit(x) ? '-' : '+';
    if (std::isinf(x)) {
        return Infinite(sign);
    }
    if (x == 0) {
        return Finite(sign, 0, 0);
    }
    int exponent = 0;
    const Hardware fraction = std::frexp(std::fabs(x), &exponent);
    return Finite(sign, static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64);
}

// What the unit gives for a case's operation on its operands. They pass through volatile
// variables so that the compiler cannot work the result out itself.
inline RecordedValue HardwareResult(const RecordedCase& c) {
    volatile Hardware a = HardwareOf(c.a);
    volatile Hardware b = HardwareOf(c.b);
    switch (c.operation) {
        case Operation::Sum:
            return RecordedOf(a + b);
        case Operation::Difference:
            return RecordedOf(a - b);
        case Operation::Product:
            return RecordedOf(a * b);
        case Operation::Quotient:
            return RecordedOf(a / b);
        case Operation::ToDouble:
            return RecordedOf(static_cast<double>(a));
        case Operation::RoundHalfEven:
            return RecordedOf(HardwareRoundHalfEven(a));
        case Operation::Ceiling:
            return RecordedOf(std::ceil(a));
        case Operation::FromParts:
            return RecordedOf(a);
    }
    return NotANumber();
}

}  // namespace caloriva::testing
