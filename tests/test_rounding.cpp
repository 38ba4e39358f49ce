// Rounding for display and pixels: half to even, and never undefined for any input, for a double
// and for a value worked out in the 80-bit format alike.
#include "numbers/rounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

#include "case_name.h"
#include "numbers/extended_real.h"

namespace caloriva {
namespace {

struct RoundingCase {
    const char* name;
    ExtendedReal value;
    std::int32_t expected;
};

std::ostream& operator<<(std::ostream& os, const RoundingCase& c) {
    return os << c.name;
}

class RoundHalfEvenTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfEvenTest, RoundsToNearestWithTiesToEven) {
    EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().expected);
}

// Every case that a double holds exactly rounds the same through the double overload.
TEST_P(RoundHalfEvenTest, DoubleOverloadAgreesWhereTheDoubleIsExact) {
    const ExtendedReal value = GetParam().value;
    const double asDouble = value.ToDouble();
    if (value.IsNaN() || ExtendedReal(asDouble) == value) {
        EXPECT_EQ(RoundHalfEven(asDouble), GetParam().expected);
    }
}

const ExtendedReal kInf = ExtendedReal::Infinity(false);
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundHalfEvenTest,
    ::testing::Values(
        RoundingCase{"HalfDownToEven", 22.5, 22}, RoundingCase{"HalfUpToEven", 23.5, 24},
        RoundingCase{"NegativeHalfToZero", -0.5, 0}, RoundingCase{"NegativeHalfToEven", -1.5, -2},
        RoundingCase{"NegativeBelowHalf", -2.4999, -2}, RoundingCase{"BelowHalf", 2.4999, 2},
        // Just above the half in 80 bits, though it would be a tie in double.
        RoundingCase{"ExtendedAboveHalf",
                     ExtendedReal(0.5) + ExtendedReal::FromParts(false, 1, -63), 1},
        RoundingCase{"ExtendedBelowHalf",
                     ExtendedReal(2.5) - ExtendedReal::FromParts(false, 1, -62), 2},
        RoundingCase{"NaNGivesZero", ExtendedReal::NaN(), 0},
        RoundingCase{"PositiveInfinitySaturates", kInf, kMax},
        RoundingCase{"NegativeInfinitySaturates", -kInf, kMin},
        RoundingCase{"HugeSaturates", 1e30, kMax},
        RoundingCase{"HighestLessAHalfToEven", kMax - 0.5, kMax - 1},
        RoundingCase{"LowestExact", -2147483648.0, kMin}),
    caloriva::testing::CaseName());

}  // namespace
}  // namespace caloriva
