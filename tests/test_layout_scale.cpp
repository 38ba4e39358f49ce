// The scale at which the page shows the windows' layout: the larger steps only where the whole
// layout fits at them, the desktop's size where it fits as it is, and no larger than it must be
// below that, by width or by height.
#include "ui/layout_scale.h"

#include <gtest/gtest.h>

#include <ostream>

#include "case_name.h"

namespace caloriva {
namespace {

// The layout the windows span at their places, frames included.
const QSizeF kLayout(1352, 800);

struct ScaleCase {
    const char* name;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
    QSizeF viewport;
    double expected;
};

class Scale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scale, FitsTheLayoutWhole) {
    const ScaleCase& c = GetParam();
    const double scale = LayoutScale(c.viewport, kLayout);
    EXPECT_DOUBLE_EQ(scale, c.expected);
    EXPECT_LE(kLayout.width() * scale, c.viewport.width());
    EXPECT_LE(kLayout.height() * scale, c.viewport.height());
}

INSTANTIATE_TEST_SUITE_P(
    Viewports, Scale,
    ::testing::Values(ScaleCase{"ProjectorTakesTheLargestStep", {2560, 1440}, 1.5},
                      ScaleCase{"ExactlyRoomForTheLargestStep", {2028, 1200}, 1.5},
                      ScaleCase{"APixelShortOfItTakesTheNext", {2027, 1200}, 1.25},
                      ScaleCase{"FullHdTakesTheSmallerStep", {1920, 1080}, 1.25},
                      ScaleCase{"TooShortForAStepStaysAtOne", {2560, 999}, 1},
                      ScaleCase{"RoomyLaptopStaysAtOne", {1400, 950}, 1},
                      ScaleCase{"ExactlyTheLayoutStaysAtOne", {1352, 800}, 1},
                      ScaleCase{"NarrowShrinksByWidth", {1024, 900}, 1024.0 / 1352},
                      ScaleCase{"LowShrinksByHeight", {1600, 600}, 600.0 / 800},
                      ScaleCase{"PhoneUpright", {560, 900}, 560.0 / 1352}),
    testing::CaseName());

}  // namespace
}  // namespace caloriva
