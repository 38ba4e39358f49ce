// The 80-bit format on 128-bit integers. Every operation works out its exact result, or enough
// of it (the bits above the rounding point, and whether anything non-zero lies below), and rounds
// it once in Round. Why not Boost's cpp_bin_float of the same format: its subtraction of two
// values 65 binary places apart takes an inexact difference for a tie, and rounds it the wrong way.
#include "numbers/extended_real.h"

#include <algorithm>
#include <bit>
#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace caloriva {
namespace {

// GCC, MinGW's GCC and clang for WebAssembly all have 128-bit integers, outside the standard.
__extension__ typedef unsigned __int128 Wide;
using boost::multiprecision::cpp_int;

constexpr int kSignificandBits = 64;
// Finite values lie below 2^16384; the normal ones reach down to 2^-16382, and below them the
// last bit of a value stays at 2^-16445, as on the x87 unit.
constexpr std::int64_t kHighestLeadingBit = 16383;
constexpr std::int64_t kLowestNormalBit = -16382;
constexpr std::int64_t kLeastUnit = kLowestNormalBit - (kSignificandBits - 1);

int LeadingBit(Wide x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 127 - std::countl_zero(high)
                     : 63 - std::countl_zero(static_cast<std::uint64_t>(x));
}

Wide LowBits(int count) {
    return count >= 128 ? ~Wide{0} : (Wide{1} << count) - 1;
}

// Whether a value whose kept bits are `kept` and whose dropped bits are `rest` (of `dropped`
// bits), with `sticky` telling of more below them, rounds up: above the half, or on it with the
// kept value odd.
bool RoundsUp(Wide kept, Wide rest, int dropped, bool sticky) {
    if (dropped <= 0) {
        return false;
    }
    const Wide half = Wide{1} << (dropped - 1);
    return rest > half || (rest == half && (sticky || (kept & 1) != 0));
}

}  // namespace

// The one rounding: magnitude × 2^exponent, plus something below its last bit when sticky, to
// the format's nearest value.
class ExtendedRounding {
  public:
    static ExtendedReal Round(bool negative, Wide magnitude, std::int64_t exponent,
                              bool sticky = false) {
        ExtendedReal result;
        result.negative_ = negative;
        if (magnitude == 0) {
            return result;
        }
        // The place of the last bit kept: 64 bits down from the leading one, but never below the
        // format's least unit.
        const std::int64_t unit = std::max<std::int64_t>(
            exponent + LeadingBit(magnitude) - (kSignificandBits - 1), kLeastUnit);
        const std::int64_t dropped = unit - exponent;
        Wide kept = 0;
        if (dropped <= 0) {
            kept = magnitude << -dropped;  // exact: fewer than 64 bits
        } else if (dropped <= 128) {
            const int count = static_cast<int>(dropped);
            kept = count == 128 ? 0 : magnitude >> count;
            kept += RoundsUp(kept, magnitude & LowBits(count), count, sticky) ? 1 : 0;
        }
        if (kept == 0) {
            return result;
        }
        // At most 2^64 after rounding up: back to 64 bits with the top one set.
        const int shift = kSignificandBits - 1 - LeadingBit(kept);
        result.significand_ = static_cast<std::uint64_t>(shift >= 0 ? kept << shift : kept >> 1);
        result.exponent_ = static_cast<std::int32_t>(unit - shift);
        if (result.exponent_ + (kSignificandBits - 1) > kHighestLeadingBit) {
            return ExtendedReal::Infinity(negative);
        }
        return result;
    }

    static ExtendedReal Sum(const ExtendedReal& a, const ExtendedReal& b, bool negateB) {
        const bool bNegative = b.negative_ != negateB;
        if (a.IsNaN() || b.IsNaN() ||
            (a.IsInfinite() && b.IsInfinite() && a.negative_ != bNegative)) {
            return ExtendedReal::NaN();
        }
        if (a.IsInfinite() || b.IsInfinite()) {
            return ExtendedReal::Infinity(a.IsInfinite() ? a.negative_ : bNegative);
        }
        if (b.significand_ == 0) {
            // x + 0 is x; of two zeros the sum is negative only when both are.
            ExtendedReal result = a;
            result.negative_ = a.significand_ != 0 ? a.negative_ : a.negative_ && bNegative;
            return result;
        }
        if (a.significand_ == 0) {
            ExtendedReal result = b;
            result.negative_ = bNegative;
            return result;
        }
        // The larger magnitude first, both significands 63 places up so that neither the sum nor
        // the alignment loses a bit that matters.
        const bool aLarger = a.exponent_ != b.exponent_ ? a.exponent_ > b.exponent_
                                                        : a.significand_ >= b.significand_;
        const ExtendedReal& large = aLarger ? a : b;
        const ExtendedReal& small = aLarger ? b : a;
        const bool largeNegative = aLarger ? a.negative_ : bNegative;
        const bool smallNegative = aLarger ? bNegative : a.negative_;
        const Wide high = Wide{large.significand_} << 63;
        Wide low = Wide{small.significand_} << 63;
        const std::int64_t apart = std::int64_t{large.exponent_} - small.exponent_;
        bool sticky = false;
        if (apart >= 127) {
            sticky = true;
            low = 0;
        } else if (apart > 0) {
            sticky = (low & LowBits(static_cast<int>(apart))) != 0;
            low >>= apart;
        }
        const std::int64_t exponent = std::int64_t{large.exponent_} - 63;
        if (largeNegative == smallNegative) {
            return Round(largeNegative, high + low, exponent, sticky);
        }
        // What lies below the last bit of `low` is taken from the difference: one unit less,
        // and a remainder between 0 and 1 that only the sticky flag keeps.
        const Wide difference = high - low - (sticky ? 1 : 0);
        // An exact cancellation gives +0.
        return Round(difference == 0 && !sticky ? false : largeNegative, difference, exponent,
                     sticky);
    }

    static ExtendedReal Product(const ExtendedReal& a, const ExtendedReal& b) {
        const bool negative = a.negative_ != b.negative_;
        if (a.IsNaN() || b.IsNaN() || (a.IsInfinite() && b.significand_ == 0 && b.IsFinite()) ||
            (b.IsInfinite() && a.significand_ == 0 && a.IsFinite())) {
            return ExtendedReal::NaN();
        }
        if (a.IsInfinite() || b.IsInfinite()) {
            return ExtendedReal::Infinity(negative);
        }
        return Round(negative, Wide{a.significand_} * b.significand_,
                     std::int64_t{a.exponent_} + b.exponent_);
    }

    static ExtendedReal Quotient(const ExtendedReal& a, const ExtendedReal& b) {
        const bool negative = a.negative_ != b.negative_;
        if (a.IsNaN() || b.IsNaN() || (a.IsInfinite() && b.IsInfinite()) ||
            (a.IsZero() && b.IsZero())) {
            return ExtendedReal::NaN();
        }
        if (a.IsInfinite() || b.IsZero()) {
            return ExtendedReal::Infinity(negative);
        }
        if (b.IsInfinite() || a.IsZero()) {
            return Round(negative, 0, 0);
        }
        // 64 or 65 bits of quotient, then one more from the remainder if needed: the rounding
        // bit, with the rest of the remainder as the sticky flag.
        Wide quotient = (Wide{a.significand_} << 64) / b.significand_;
        Wide remainder = (Wide{a.significand_} << 64) % b.significand_;
        std::int64_t exponent = std::int64_t{a.exponent_} - b.exponent_ - 64;
        if ((quotient >> 64) == 0) {
            remainder <<= 1;
            const bool bit = remainder >= b.significand_;
            remainder -= bit ? b.significand_ : 0;
            quotient = quotient << 1 | (bit ? 1 : 0);
            --exponent;
        }
        return Round(negative, quotient, exponent, remainder != 0);
    }

    static ExtendedReal Ceiling(const ExtendedReal& x) {
        if (!x.IsFinite() || x.IsZero() || x.exponent_ >= 0) {
            return x;
        }
        if (x.exponent_ <= -kSignificandBits) {  // 0 < |x| < 1
            return x.negative_ ? Round(true, 0, 0) : ExtendedReal(1);
        }
        const int fractionBits = -x.exponent_;
        const std::uint64_t fractionMask = (std::uint64_t{1} << fractionBits) - 1;
        if ((x.significand_ & fractionMask) == 0) {
            return x;
        }
        const Wide whole = x.significand_ & ~fractionMask;
        return Round(x.negative_, x.negative_ ? whole : whole + (Wide{1} << fractionBits),
                     x.exponent_);
    }

    static double ToDouble(const ExtendedReal& x) {
        if (x.IsNaN()) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        const double sign = x.negative_ ? -1.0 : 1.0;
        const std::int64_t leadingBit = std::int64_t{x.exponent_} + 63;
        if (x.IsInfinite() || leadingBit > 1023) {
            return sign * std::numeric_limits<double>::infinity();
        }
        if (x.IsZero()) {
            return sign * 0.0;
        }
        // A double's last bit: 53 bits down from the leading one, or the least subnormal's.
        const std::int64_t unit = std::max<std::int64_t>(leadingBit - 52, -1074);
        const std::int64_t dropped = unit - x.exponent_;  // at least 11
        if (dropped > 64) {
            return sign * 0.0;  // below half the least subnormal
        }
        const int count = static_cast<int>(dropped);
        Wide kept = Wide{x.significand_} >> count;
        kept += RoundsUp(kept, x.significand_ & LowBits(count), count, false) ? 1 : 0;
        // Exact, or infinite beyond the largest double.
        return sign * std::ldexp(static_cast<double>(static_cast<std::uint64_t>(kept)),
                                 static_cast<int>(unit));
    }

    static std::int32_t RoundToInteger(const ExtendedReal& x) {
        // |x| < 2^31 here: the caller saturates.
        if (x.IsZero()) {
            return 0;
        }
        Wide kept = 0;
        if (x.exponent_ >= 0) {
            kept = Wide{x.significand_} << x.exponent_;
        } else if (x.exponent_ > -128) {
            const int count = -x.exponent_;
            kept = Wide{x.significand_} >> count;
            kept += RoundsUp(kept, x.significand_ & LowBits(count), count, false) ? 1 : 0;
        }
        const auto magnitude = static_cast<std::int64_t>(kept);
        return static_cast<std::int32_t>(x.negative_ ? -magnitude : magnitude);
    }
};

ExtendedReal::ExtendedReal(double value) {
    // memcpy rather than std::bit_cast, which the browser's standard library lacks.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const auto biased = static_cast<std::int64_t>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7ff) {
        *this = fraction != 0 ? NaN() : Infinity(negative);
    } else if (biased == 0) {
        *this = FromParts(negative, fraction, -1074);  // zero or subnormal
    } else {
        *this = FromParts(negative, fraction | std::uint64_t{1} << 52, biased - 1075);
    }
}

ExtendedReal::ExtendedReal(int value) {
    const auto wide = static_cast<std::int64_t>(value);
    *this = FromParts(wide < 0, static_cast<std::uint64_t>(wide < 0 ? -wide : wide), 0);
}

ExtendedReal ExtendedReal::FromParts(bool negative, std::uint64_t significand,
                                     std::int64_t exponent) {
    return ExtendedRounding::Round(negative, significand, exponent);
}

ExtendedReal ExtendedReal::Infinity(bool negative) {
    ExtendedReal result;
    result.kind_ = Kind::Infinite;
    result.negative_ = negative;
    return result;
}

ExtendedReal ExtendedReal::NaN() {
    ExtendedReal result;
    result.kind_ = Kind::NaN;
    return result;
}

ExtendedReal operator+(const ExtendedReal& a, const ExtendedReal& b) {
    return ExtendedRounding::Sum(a, b, false);
}

ExtendedReal operator-(const ExtendedReal& a, const ExtendedReal& b) {
    return ExtendedRounding::Sum(a, b, true);
}

ExtendedReal operator*(const ExtendedReal& a, const ExtendedReal& b) {
    return ExtendedRounding::Product(a, b);
}

ExtendedReal operator/(const ExtendedReal& a, const ExtendedReal& b) {
    return ExtendedRounding::Quotient(a, b);
}

ExtendedReal ExtendedReal::operator-() const {
    ExtendedReal result = *this;
    result.negative_ = !negative_;
    return result;
}

std::partial_ordering operator<=>(const ExtendedReal& a, const ExtendedReal& b) {
    if (a.IsNaN() || b.IsNaN()) {
        return std::partial_ordering::unordered;
    }
    if (a.IsZero() && b.IsZero()) {
        return std::partial_ordering::equivalent;
    }
    if (a.negative_ != b.negative_) {
        return a.negative_ ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    // Magnitudes: zero, then finite values by exponent and significand, then infinity.
    const auto rank = [](const ExtendedReal& x) { return x.IsZero() ? 0 : x.IsInfinite() ? 2 : 1; };
    std::partial_ordering order = rank(a) <=> rank(b);
    if (order == 0 && rank(a) == 1) {
        order = a.exponent_ != b.exponent_ ? a.exponent_ <=> b.exponent_
                                           : a.significand_ <=> b.significand_;
    }
    return a.negative_ ? 0 <=> order : order;
}

ExtendedReal ExtendedReal::Ceiling() const {
    return ExtendedRounding::Ceiling(*this);
}

double ExtendedReal::ToDouble() const {
    return ExtendedRounding::ToDouble(*this);
}

std::int32_t RoundHalfEven(const ExtendedReal& value) {
    if (value.IsNaN()) {
        return 0;
    }
    constexpr auto kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto kHighest = std::numeric_limits<std::int32_t>::max();
    if (value <= kLowest) {
        return kLowest;
    }
    if (value >= kHighest) {
        return kHighest;
    }
    return ExtendedRounding::RoundToInteger(value);
}

// ---- From decimal ---------------------------------------------------------------------------

namespace {

// Every value halfway between two neighbours of the format, down to its least subnormal, has
// fewer significant decimal digits than this. Digits beyond it can only tell whether the value
// lies above such a halfway point: one non-zero digit in their place tells the same, as both
// lie strictly between two neighbouring multiples of the last kept digit's unit, where no
// halfway point of fewer digits can lie.
constexpr std::size_t kDecisiveDigits = 12'000;
// A decimal whose order (its digits' count before the point, less its zeros after the point)
// is above the first is beyond the format's range; one whose order is below the second, below
// half its least subnormal.
constexpr std::int64_t kDecimalOrderBeyond = 4'940;
constexpr std::int64_t kDecimalOrderBelow = -4'960;

// The three constants checked, with logarithms bounded by fractions over 100 000:
// log2 10 = 3.3219280… ≥ 3.32192, log10 2 = 0.3010299… ≤ 0.30103, log10 5 = 0.6989700… ≤ 0.69898.
constexpr std::int64_t kLogScale = 100'000;
constexpr std::int64_t kLog2Of10Below = 332'192;
constexpr std::int64_t kLog10Of2Above = 30'103;
constexpr std::int64_t kLog10Of5Above = 69'898;
// Beyond: a decimal of order n > kDecimalOrderBeyond is at least 10^kDecimalOrderBeyond, which is
// at least 2^(kDecimalOrderBeyond × 3.32192) ≥ 2^16384, above every finite value and above the
// halfway point between the greatest and 2^16384: it rounds to infinity (4940 × 3.32192 ≈ 16410.3).
static_assert(kDecimalOrderBeyond * kLog2Of10Below >= (kHighestLeadingBit + 1) * kLogScale);
// Below: a decimal of order n < kDecimalOrderBelow is less than 10^(kDecimalOrderBelow - 1), at
// most 2^-(4961 × 3.32192) ≈ 2^-16480 ≤ 2^-16446, half the least subnormal 2^-16445: it rounds
// to zero.
static_assert((1 - kDecimalOrderBelow) * kLog2Of10Below >= (1 - kLeastUnit) * kLogScale);
// Digits: a halfway point is m × 2^e, m odd and below 2^65 (twice a 64-bit significand, plus
// one), e ≥ -16446. With e ≥ 0 it is a whole number below 2^16384, of at most 4933 digits. With
// e < 0 it is m × 5^-e / 10^-e, whose significant digits are those of the odd whole number
// m × 5^-e: at most ⌊65 log10 2 + 16446 log10 5⌋ + 1 ≤ ⌊19.57 + 11495.43⌋ + 1 = 11515.
static_assert(static_cast<std::int64_t>(kDecisiveDigits) >=
              ((kSignificandBits + 1) * kLog10Of2Above + (1 - kLeastUnit) * kLog10Of5Above) /
                      kLogScale +
                  1);

cpp_int WholeNumberOf(std::string_view digits) {
    // Eighteen digits at a time, each chunk exact in 64 bits.
    constexpr std::size_t kChunk = 18;
    cpp_int number = 0;
    for (std::size_t start = 0; start < digits.size(); start += kChunk) {
        std::uint64_t value = 0;
        std::uint64_t scale = 1;
        for (const char digit : digits.substr(start, kChunk)) {
            value = value * 10 + static_cast<std::uint64_t>(digit - '0');
            scale *= 10;
        }
        number = number * scale + value;
    }
    return number;
}

}  // namespace

ExtendedReal ExtendedFromDecimal(std::string_view digits, std::int64_t exponent) {
    digits.remove_prefix(std::min(digits.size(), digits.find_first_not_of('0')));
    if (digits.empty()) {
        return 0;
    }
    const auto order = static_cast<std::int64_t>(digits.size()) + exponent;
    if (order > kDecimalOrderBeyond) {
        return ExtendedReal::Infinity(false);
    }
    if (order < kDecimalOrderBelow) {
        return 0;
    }
    std::string kept(digits.substr(0, kDecisiveDigits));
    if (digits.find_first_not_of('0', kDecisiveDigits) != std::string_view::npos) {
        kept += '1';
    }
    exponent += static_cast<std::int64_t>(digits.size()) - static_cast<std::int64_t>(kept.size());
    // 10^exponent is 5^exponent × 2^exponent: the power of two goes into the binary exponent,
    // the power of five into the numerator or the denominator.
    cpp_int numerator = WholeNumberOf(kept);
    cpp_int denominator = 1;
    const cpp_int powerOfFive = pow(cpp_int(5), static_cast<unsigned>(std::abs(exponent)));
    (exponent >= 0 ? numerator : denominator) *= powerOfFive;
    // A quotient of 66 to 68 bits: more than the 64 kept, with the remainder as the sticky flag.
    const std::int64_t shift =
        kSignificandBits + 3 - (static_cast<std::int64_t>(msb(numerator)) - msb(denominator));
    if (shift > 0) {
        numerator <<= static_cast<unsigned>(shift);
    } else {
        denominator <<= static_cast<unsigned>(-shift);
    }
    cpp_int quotient;
    cpp_int remainder;
    divide_qr(numerator, denominator, quotient, remainder);
    const Wide wide =
        static_cast<Wide>(quotient.convert_to<std::uint64_t>()) |
        static_cast<Wide>(static_cast<cpp_int>(quotient >> 64).convert_to<std::uint64_t>()) << 64;
    return ExtendedRounding::Round(false, wide, exponent - shift, remainder != 0);
}

}  // namespace caloriva
