// Rounding for display and pixels: half to even, and never undefined for any input.
#include "engine/rounding.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <limits>
#include "case_name.h"

namespace caloriva {
namespace {

struct RoundingCase {
    const char* name;
    long double value;
    std::int32_t expected;
};

std::ostream& operator<<(std::ostream& os, const RoundingCase& c) {
    return os << c.name;
}

class RoundHalfEvenTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundHalfEvenTest, RoundsToNearestWithTiesToEven) {
    EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().expected);
}

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundHalfEvenTest,
    ::testing::Values(
        RoundingCase{"HalfDownToEven", 22.5L, 22}, RoundingCase{"HalfUpToEven", 23.5L, 24},
        RoundingCase{"NegativeHalfToZero", -0.5L, 0}, RoundingCase{"NegativeHalfToEven", -1.5L, -2},
        RoundingCase{"BelowHalf", 2.4999L, 2},
        // Just above the half in 80 bits, though it would be a tie in double.
        RoundingCase{"ExtendedAboveHalf", 0.5L + 1e-19L, 1},
        RoundingCase{"NaNGivesZero", std::numeric_limits<long double>::quiet_NaN(), 0},
        RoundingCase{"PositiveInfinitySaturates", kInf, kMax},
        RoundingCase{"NegativeInfinitySaturates", -kInf, kMin},
        RoundingCase{"HugeSaturates", 1e30L, kMax},
        RoundingCase{"LowestExact", -2147483648.0L, kMin}),
    caloriva::testing::CaseName());

}  // namespace
}  // namespace caloriva
