// A small deterministic generator for the drawings (splitmix64): the standard distributions
// differ between library implementations, and the pictures must not.
#pragma once

#include <cstdint>

namespace caloriva::drawing {

class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    double Between(double low, double high) { return low + (high - low) * Unit(); }

  private:
    double Unit() {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

    std::uint64_t state_;
};

}  // namespace caloriva::drawing
