// The 80-bit format as the program computes it, held against the x87 unit's own where there is
// one: the same bits from every operation the program uses, on random operands of the kinds it
// meets (full 64-bit significands, doubles, 32-bit integers, near neighbours) and on exact ties.
// A hardware long double appears only in the tests (tests/hardware_extended.h): it is what the type
// is checked against. test_extended_real_cases.cpp holds the hard cases that run everywhere.
#include "numbers/extended_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>

#include "numbers/rounding.h"
#include "tests/hardware_extended.h"

namespace caloriva {
namespace {

// Ten million random operands for each operation in an optimised build; a sanitized debug build
// runs the same paths on fewer.
constexpr int kOperands = CALORIVA_THOROUGH ? 10'000'000 : 100'000;
constexpr int kTies = kOperands / 10;

using testing::Hardware;
using testing::HardwareRoundHalfEven;
using testing::kHardwareIsExtended;

// Both conversions are exact: a significand of 64 bits and an exponent.
ExtendedReal FromHardware(Hardware x) {
    if (std::isnan(x)) {
        return ExtendedReal::NaN();
    }
    if (std::isinf(x)) {
        return ExtendedReal::Infinity(x < 0);
    }
    int exponent = 0;
    const Hardware fraction = std::frexp(std::fabs(x), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    return ExtendedReal::FromParts(std::signbit(x), significand, exponent - 64);
}

Hardware ToHardware(const ExtendedReal& x) {
    const Hardware magnitude = std::ldexp(static_cast<Hardware>(x.Significand()), x.Exponent());
    return x.IsNegative() ? -magnitude : magnitude;
}

// Random operands of the kinds the program computes with.
class Operands {
  public:
    Hardware Next() {
        switch (Pick(6)) {
            case 0:
                return static_cast<std::int32_t>(random_());
            case 1:
                return Full(Pick(2) == 0 ? 64 : 4000);
            case 2:
                return Double(64);
            case 3:
                return Double(1000);
            case 4:
                return Full(16);
            default:
                return SmallDouble();
        }
    }

    // Close to x: its last bits changed, so that subtraction cancels most of them.
    Hardware Near(Hardware x) {
        const int bits = Pick(70);
        const Hardware shift = std::ldexp(static_cast<Hardware>(random_() >> 1), -63 - bits);
        return x + x * shift * (Pick(2) == 0 ? 1 : -1);
    }

    // A 64-bit significand with its top bit set, as an integer.
    std::uint64_t Significand() { return random_() | (std::uint64_t{1} << 63); }

    int Pick(int count) { return static_cast<int>(random_() % static_cast<std::uint64_t>(count)); }

  private:
    Hardware Signed(Hardware magnitude) { return Pick(2) == 0 ? magnitude : -magnitude; }

    Hardware Full(int exponentRange) {
        return Signed(std::ldexp(static_cast<Hardware>(Significand()),
                                 Pick(2 * exponentRange + 1) - exponentRange - 63));
    }

    Hardware Extreme(int exponent) {
        return Signed(std::ldexp(static_cast<Hardware>(Significand()), exponent + Pick(40) - 20));
    }

    Hardware Double(int exponentRange) {
        const auto significand = static_cast<double>(Significand() >> 11);
        return Signed(std::ldexp(significand, Pick(2 * exponentRange + 1) - exponentRange - 52));
    }

    // Values of the graph's own size: a few thousand at most, a few decimals.
    Hardware SmallDouble() { return Signed(static_cast<double>(random_() % 10'000'000) / 1000.0); }

    std::mt19937_64 random_{20261217};
};

#define SKIP_WITHOUT_HARDWARE_EXTENDED()                                               \
    if (!kHardwareIsExtended) {                                                        \
        GTEST_SKIP() << "this processor has no 80-bit long double to compare against"; \
    }

using Operation = std::function<ExtendedReal(const ExtendedReal&, const ExtendedReal&)>;
using HardwareOperation = std::function<Hardware(Hardware, Hardware)>;

// Counts the operand pairs on which the type and the hardware disagree, reporting the first few.
int Disagreements(const Operation& operation, const HardwareOperation& hardware, Hardware a,
                  Hardware b) {
    const Hardware expected = hardware(a, b);
    const ExtendedReal actual = operation(FromHardware(a), FromHardware(b));
    if (std::isnan(expected) ? actual.IsNaN() : actual == FromHardware(expected)) {
        return 0;
    }
    ADD_FAILURE() << std::hexfloat << a << " and " << b << " give " << ToHardware(actual)
                  << " instead of " << expected;
    return 1;
}

struct ArithmeticCase {
    const char* name;
    Operation operation;
    HardwareOperation hardware;
};

void PrintTo(const ArithmeticCase& c, std::ostream* os) {
    *os << c.name;
}

class Arithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(Arithmetic, AgreesWithTheHardwareOnRandomOperands) {
    SKIP_WITHOUT_HARDWARE_EXTENDED();
    const ArithmeticCase& c = GetParam();
    Operands operands;
    int failures = 0;
    for (int i = 0; i < kOperands && failures < 5; ++i) {
        const Hardware a = operands.Next();
        const Hardware b = operands.Pick(4) == 0 ? operands.Near(a) : operands.Next();
        if (b == 0) {
            continue;
        }
        failures += Disagreements(c.operation, c.hardware, a, b);
    }
}

// Sums and differences exactly halfway between two neighbours of the format, and products of an
// odd 64-bit significand by three, which need 65 bits with the last one set.
TEST_P(Arithmetic, AgreesWithTheHardwareOnExactTies) {
    SKIP_WITHOUT_HARDWARE_EXTENDED();
    const ArithmeticCase& c = GetParam();
    Operands operands;
    int failures = 0;
    for (int i = 0; i < kTies && failures < 5; ++i) {
        const int exponent = operands.Pick(200) - 100;
        const Hardware a = std::ldexp(static_cast<Hardware>(operands.Significand()), exponent - 63);
        const Hardware halfUnit = std::ldexp(Hardware{1}, exponent - 64);
        failures +=
            Disagreements(c.operation, c.hardware, a, operands.Pick(2) == 0 ? halfUnit : -halfUnit);
        const std::uint64_t odd = (operands.Significand() / 3) | 1;
        const Hardware third = std::ldexp(static_cast<Hardware>(odd), exponent - 63);
        failures += Disagreements(c.operation, c.hardware, third, 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, Arithmetic,
    ::testing::Values(
        ArithmeticCase{"Sum", std::plus<ExtendedReal>(), std::plus<Hardware>()},
        ArithmeticCase{"Difference", std::minus<ExtendedReal>(), std::minus<Hardware>()},
        ArithmeticCase{"Product", std::multiplies<ExtendedReal>(), std::multiplies<Hardware>()},
        ArithmeticCase{"Quotient", std::divides<ExtendedReal>(), std::divides<Hardware>()}),
    [](const ::testing::TestParamInfo<ArithmeticCase>& info) { return info.param.name; });

// The rounding to a double, normal and gradually underflowing, ties included.
TEST(ExtendedRealToDouble, AgreesWithTheHardware) {
    SKIP_WITHOUT_HARDWARE_EXTENDED();
    Operands operands;
    int failures = 0;
    for (int i = 0; i < kOperands && failures < 5; ++i) {
        // Across the whole range of doubles, subnormals and overflow included.
        const int exponent = operands.Pick(2200) - 1150;
        std::uint64_t significand = operands.Significand();
        if (i % 4 == 0) {
            // Halfway between two doubles: 54 significant bits, the last one set.
            significand = (significand >> 10 | 1) << 10;
        } else if (i % 4 == 1 && exponent < -1022 && exponent >= -1075) {
            // Halfway between two subnormal doubles, or between zero and the least: the bit of
            // 2^-1075 set, none below it.
            const int half = -1012 - exponent;
            significand = (significand >> half | 1) << half;
        }
        const Hardware x = std::ldexp(static_cast<Hardware>(significand), exponent - 63) *
                           (operands.Pick(2) == 0 ? 1 : -1);
        const double expected = static_cast<double>(x);
        const double actual = FromHardware(x).ToDouble();
        if (actual != expected || std::signbit(actual) != std::signbit(expected)) {
            ADD_FAILURE() << std::hexfloat << x << " gives " << actual << " instead of "
                          << expected;
            ++failures;
        }
    }
}

// The rounding to a pixel, on values across and beyond the 32-bit range, halves included, and
// the rounding up to whole pixels that sizes an image.
TEST(ExtendedRealToInteger, AgreesWithTheHardware) {
    SKIP_WITHOUT_HARDWARE_EXTENDED();
    Operands operands;
    int failures = 0;
    for (int i = 0; i < kOperands && failures < 5; ++i) {
        Hardware x = operands.Next();
        if (i % 3 == 0) {
            x = std::floor(x / 4) + Hardware{0.5};  // a half: exact when x is small enough
        }
        const ExtendedReal value = FromHardware(x);
        if (RoundHalfEven(value) != HardwareRoundHalfEven(x) ||
            value.Ceiling() != FromHardware(std::ceil(x))) {
            ADD_FAILURE() << std::hexfloat << x << " rounds to " << RoundHalfEven(value)
                          << " and up to " << ToHardware(value.Ceiling());
            ++failures;
        }
    }
}

}  // namespace
}  // namespace caloriva
