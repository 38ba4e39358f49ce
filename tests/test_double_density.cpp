// The sliding controls on a screen with two device pixels per logical one. Drawn in logical pixels
// on whole-pixel edges, a control gains no in-between colours there: nothing is blurred or scaled
// as a bitmap.
#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "case_name.h"
#include "tests/control_test_support.h"
#include "ui/instruments/slide_switch.h"
#include "ui/instruments/track_bar.h"
#include "ui/instruments/vertical_slider.h"
#include "ui/window_look.h"

namespace caloriva {
namespace {

struct DensityCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

std::ostream& operator<<(std::ostream& os, const DensityCase& c) {
    return os << c.name;
}

// A control as a window shows it: at its layout size, on the silver face, standing at `value`.
template <typename Control>
std::function<std::unique_ptr<QWidget>()> AsLaidOut(QSize size, int value,
                                                    std::function<void(Control&)> setUp = {}) {
    return [=] {
        auto control = std::make_unique<Control>();
        if (setUp) {
            setUp(*control);
        }
        control->setValue(value);
        control->resize(size);
        control->setPalette(SilverPalette());
        return control;
    };
}

std::vector<DensityCase> DensityCases() {
    return {
        {"SlideSwitch", AsLaidOut<SlideSwitch>({62, 33}, 3)},
        // The main window's set-point bar.
        {"TrackBar", AsLaidOut<TrackBar>({105, 145}, 20,
                                         [](TrackBar& bar) {
                                             bar.setRange(5, 30);
                                             bar.setFrequency(2);
                                         })},
        {"VerticalSlider", AsLaidOut<VerticalSlider>({25, 97}, 45)},
    };
}

class DoubleDensityTest : public ::testing::TestWithParam<DensityCase> {};

TEST_P(DoubleDensityTest, EdgesStaySharp) {
    const std::unique_ptr<QWidget> control = GetParam().make();
    const QImage single = testing::RenderAt(*control, 1.0);
    const QImage twice = testing::RenderAt(*control, 2.0);
    // The face, its shades and the marks: a blank picture would pass the comparison unseen.
    ASSERT_GT(testing::ColorsOf(single).size(), 2);
    EXPECT_EQ(testing::ColorsOf(twice), testing::ColorsOf(single));
}

INSTANTIATE_TEST_SUITE_P(SlidingControls, DoubleDensityTest, ::testing::ValuesIn(DensityCases()),
                         testing::CaseName());

}  // namespace
}  // namespace caloriva
