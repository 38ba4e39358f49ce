// Track maths of the sliding controls: value to pixel, pixel to the nearest value, tick values.
#include "ui/instruments/track_scale.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>
#include "case_name.h"

namespace caloriva {
namespace {

// The main window's set-point bar: 5 to 30 from pixel 135 (bottom) up to pixel 9 (top).
constexpr TrackScale kSetPointBar{5, 30, 135.0, 9.0};

// A scale lists minimum, maximum, then the pixel of each. The minimum's pixel may be the larger
// one, as on a vertical bar whose values grow upwards.
struct PixelCase {
    const char* name;
    TrackScale scale;
    int value;
    int expectedPixel;
};

std::ostream& operator<<(std::ostream& os, const PixelCase& c) {
    return os << c.name;
}

class PixelOfValueTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelOfValueTest, PlacesTheValue) {
    EXPECT_EQ(PixelOfValue(GetParam().scale, GetParam().value), GetParam().expectedPixel);
}

// A single-value range has no width to divide by and gives the minimum's pixel. The whole int
// range spans 2^32 - 1, which an int cannot hold, so the difference must be taken in a wider type.
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelOfValueTest,
    ::testing::Values(PixelCase{"MinimumAtTheBottom", kSetPointBar, 5, 135},
                      PixelCase{"MaximumAtTheTop", kSetPointBar, 30, 9},
                      // 135 - 15 / 25 * 126 = 59.4
                      PixelCase{"InBetweenProportionally", kSetPointBar, 20, 59},
                      PixelCase{"BelowTheRangeHeldAtMinimum", kSetPointBar, -100, 135},
                      PixelCase{"AboveTheRangeHeldAtMaximum", kSetPointBar, 31, 9},
                      // 6 + 2 / 4 * 49 = 30.5: the half goes to the even pixel.
                      PixelCase{"HalfPixelToEven", TrackScale{0, 4, 6.0, 55.0}, 2, 30},
                      PixelCase{"SingleValueRange", TrackScale{7, 7, 40.0, 10.0}, 7, 40},
                      PixelCase{"WholeIntRangeDoesNotOverflow",
                                TrackScale{INT_MIN, INT_MAX, 0.0, 100.0}, INT_MAX, 100}),
    caloriva::testing::CaseName());

struct ValueCase {
    const char* name;
    TrackScale scale;
    // Fractional, so that cases can lie just on either side of a tie.
    double pixel;
    int expectedValue;
};

std::ostream& operator<<(std::ostream& os, const ValueCase& c) {
    return os << c.name;
}

class ValueAtPixelTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueAtPixelTest, FindsTheNearestValue) {
    EXPECT_EQ(ValueAtPixel(GetParam().scale, GetParam().pixel), GetParam().expectedValue);
}

// Rounding applies to the value, not to the step count: pixel 72 is 5 + 12.5 = 17.5 and goes to
// the even 18, while rounding 12.5 alone to even would give 17. Pixel 72.2 is about 17.46 and
// gives 17. A track without length gives the minimum.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueAtPixelTest,
    ::testing::Values(ValueCase{"TopGivesMaximum", kSetPointBar, 9.0, 30},
                      ValueCase{"BottomGivesMinimum", kSetPointBar, 135.0, 5},
                      ValueCase{"AboveTheTrackGivesMaximum", kSetPointBar, -50.0, 30},
                      ValueCase{"BelowTheTrackGivesMinimum", kSetPointBar, 400.0, 5},
                      // 135 - 72 = 63 of 126 pixels: exactly 12.5 steps up, the tie goes to 18.
                      ValueCase{"TieGoesToTheEvenValue", kSetPointBar, 72.0, 18},
                      ValueCase{"JustPastTheTieGoesUp", kSetPointBar, 71.9, 18},
                      ValueCase{"JustShortOfTheTieStaysDown", kSetPointBar, 72.2, 17},
                      ValueCase{"HorizontalLeftToRight", TrackScale{0, 4, 6.0, 54.0}, 41.0, 3},
                      ValueCase{"ZeroLengthTrack", TrackScale{0, 4, 10.0, 10.0}, 10.0, 0},
                      ValueCase{"WholeIntRangeDoesNotOverflow",
                                TrackScale{INT_MIN, INT_MAX, 0.0, 100.0}, 100.0, INT_MAX}),
    caloriva::testing::CaseName());

TEST(TrackScaleTest, EveryValueComesBackFromItsOwnPixel) {
    // As long as neighbouring values are at least a pixel apart, a click on a value's own pixel
    // selects that value, whichever way the track runs.
    for (const TrackScale& scale :
         {kSetPointBar, TrackScale{0, 120, 250.0, 10.0}, TrackScale{0, 4, 6.0, 55.0}}) {
        // Rounding to a pixel shifts a value by at most half a pixel. On the set-point bar, 20
        // lies at 59.4, is drawn at 59 and reads back as 20.08, so 20. A scale ending at INT_MAX
        // cannot join this list, because the loop counter would overflow after its last value.
        for (int value = scale.minimum; value <= scale.maximum; ++value) {
            EXPECT_EQ(ValueAtPixel(scale, PixelOfValue(scale, value)), value)
                << "value " << value << " on " << scale.minimum << ".." << scale.maximum;
        }
    }
}

struct TickCase {
    const char* name;
    int minimum;
    int maximum;
    int frequency;
    std::vector<int> expected;
};

// GoogleTest uses this to print the parameter of a failing case; otherwise it would show the
// struct's bytes.
std::ostream& operator<<(std::ostream& os, const TickCase& c) {
    return os << c.name;
}

class TickValuesTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickValuesTest, ListsTheTicks) {
    const TickCase& c = GetParam();
    EXPECT_EQ(TickValues(c.minimum, c.maximum, c.frequency), c.expected);
}

// Ticks start at the minimum, and the maximum is added when no step lands on it, as 30 is after
// 29. Near the top of int, the step after INT_MAX - 1 would overflow, so the list has to stop
// before computing it. A minimum above the maximum gives no ticks, not even the maximum.
INSTANTIATE_TEST_SUITE_P(
    Cases, TickValuesTest,
    ::testing::Values(TickCase{"SetPointBarEveryTwoAndTheMaximum",
                               5,
                               30,
                               2,
                               {5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 30}},
                      TickCase{"MaximumOnAStepNotRepeated", 0, 10, 5, {0, 5, 10}},
                      TickCase{"FrequencyBelowOneCountsAsOne", 0, 3, 0, {0, 1, 2, 3}},
                      TickCase{"SingleValueRange", 4, 4, 2, {4}},
                      TickCase{"EmptyRange", 4, 3, 1, {}},
                      TickCase{"NearTheTopOfIntNoOverflow",
                               INT_MAX - 3,
                               INT_MAX,
                               2,
                               {INT_MAX - 3, INT_MAX - 1, INT_MAX}}),
    caloriva::testing::CaseName());

}  // namespace
}  // namespace caloriva
