// A double's 64 bits and back, through memcpy: the browser's standard library has no
// std::bit_cast, and its tests are these same files.
#pragma once

#include <cstdint>
#include <cstring>

namespace caloriva::testing {

inline double DoubleOfBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline std::uint64_t BitsOfDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace caloriva::testing
