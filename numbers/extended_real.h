// The x87 80-bit extended format, computed alike on every processor: a 64-bit significand, the
// x87 exponent range, each operation rounded to nearest with ties to even. The pixel mappings
// and the number reader are defined in this format, which a hardware long double is only on x86
// with GCC or MinGW: elsewhere it has another width, and the figures would move.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace caloriva {

class ExtendedReal {
  public:
    constexpr ExtendedReal() = default;  // zero
    // Exact, as every double and every int is a value of the format.
    ExtendedReal(double value);  // NOLINT(google-explicit-constructor): a widening, as in C++
    ExtendedReal(int value);     // NOLINT(google-explicit-constructor)

    // significand × 2^exponent, rounded once to the format; a zero significand gives zero.
    static ExtendedReal FromParts(bool negative, std::uint64_t significand, std::int64_t exponent);
    static ExtendedReal Infinity(bool negative);
    static ExtendedReal NaN();

    friend ExtendedReal operator+(const ExtendedReal& a, const ExtendedReal& b);
    friend ExtendedReal operator-(const ExtendedReal& a, const ExtendedReal& b);
    friend ExtendedReal operator*(const ExtendedReal& a, const ExtendedReal& b);
    friend ExtendedReal operator/(const ExtendedReal& a, const ExtendedReal& b);
    ExtendedReal operator-() const;
    ExtendedReal& operator+=(const ExtendedReal& b) { return *this = *this + b; }

    // NaN is unordered; the two zeros are equal.
    friend std::partial_ordering operator<=>(const ExtendedReal& a, const ExtendedReal& b);
    friend bool operator==(const ExtendedReal& a, const ExtendedReal& b) {
        return (a <=> b) == std::partial_ordering::equivalent;
    }

    bool IsNaN() const { return kind_ == Kind::NaN; }
    bool IsFinite() const { return kind_ == Kind::Finite; }
    bool IsZero() const { return kind_ == Kind::Finite && significand_ == 0; }
    bool IsInfinite() const { return kind_ == Kind::Infinite; }
    bool IsNegative() const { return negative_; }
    // A finite non-zero value is Significand() × 2^Exponent(), the significand's top bit set.
    std::uint64_t Significand() const { return significand_; }
    std::int32_t Exponent() const { return exponent_; }

    // The least whole value not below this one.
    ExtendedReal Ceiling() const;
    // The double nearest to this value, ties to even, gradually underflowing as doubles do.
    double ToDouble() const;

  private:
    friend class ExtendedRounding;  // the arithmetic, in extended_real.cpp
    enum class Kind : std::uint8_t { Finite, Infinite, NaN };

    Kind kind_ = Kind::Finite;
    bool negative_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t significand_ = 0;  // 0 for zero
};

// The exact value of digits × 10^exponent rounded once to the format. `digits` are decimal
// digits, most significant first; an empty or all-zero run gives zero. A value beyond the
// format's range gives infinity.
ExtendedReal ExtendedFromDecimal(std::string_view digits, std::int64_t exponent);

// The one rounding to an integer (numbers/rounding.h has it for a double): half to even,
// saturated at the 32-bit bounds, and 0 for NaN.
std::int32_t RoundHalfEven(const ExtendedReal& value);

}  // namespace caloriva
