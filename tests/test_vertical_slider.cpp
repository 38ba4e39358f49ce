// The gain slider: change signal only on real changes, clamping, keyboard step 2, mouse, and
// the lit part of its segment bar growing with the value.
#include "ui/instruments/vertical_slider.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QTest>
#include <ostream>
#include <vector>

#include "case_name.h"
#include "tests/control_test_support.h"
#include "tests/widget_snapshot.h"
#include "ui/window_look.h"

namespace caloriva {
namespace {

// Drives one slider through program calls, keys and the mouse, then checks its position, its
// change signals and its painted pixels. The behaviour tests share a fixture that hands each test
// a fresh slider at 60 with an empty signal record, so expected counts cover only what the test
// itself does. Two parameterised suites feed tables of cases through that fixture. The painting
// test builds its own slider and compares pixel counts across five positions.
constexpr QSize kLayoutSize(25, 97);

class VerticalSliderTest : public ::testing::Test {
  protected:
    VerticalSliderTest() {
        slider_.resize(kLayoutSize);
        // Moving to 60 may itself emit a change, and the spy is already listening by then, so the
        // record is cleared afterwards. Without that, the expected signal counts could be one too
        // high.
        slider_.setPosition(60);
        changes_.clear();
    }

    VerticalSlider slider_;
    // Declared after the slider because members are built in order: the spy needs a live object to
    // connect to, and it is destroyed first.
    QSignalSpy changes_{&slider_, &QAbstractSlider::valueChanged};
};

struct ProgramCase {
    const char* name;
    int newPosition;
    int expectedPosition;
    int expectedSignals;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure,
// instead of the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const ProgramCase& c) {
    return os << c.name;
}

class VerticalSliderProgramTest : public VerticalSliderTest,
                                  public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(VerticalSliderProgramTest, SignalsExactlyTheRealChanges) {
    slider_.setPosition(GetParam().newPosition);
    EXPECT_EQ(slider_.position(), GetParam().expectedPosition);
    // An assertion that stops the test, since last() below must not be called on an empty record.
    ASSERT_EQ(changes_.count(), GetParam().expectedSignals);
    if (GetParam().expectedSignals > 0) {
        // The signal carries the position after clamping: a request for 200 must announce 120.
        EXPECT_EQ(changes_.last().at(0).toInt(), GetParam().expectedPosition);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, VerticalSliderProgramTest,
                         ::testing::Values(ProgramCase{"SamePositionIsSilent", 60, 60, 0},
                                           ProgramCase{"GainFive", 50, 50, 1},
                                           ProgramCase{"OddPositionsAllowed", 51, 51, 1},
                                           ProgramCase{"AboveRangeHeldAt120", 200, 120, 1},
                                           ProgramCase{"BelowRangeHeldAtZero", -5, 0, 1}),
                         caloriva::testing::CaseName());

using KeyCase = testing::SliderKeyCase;

class VerticalSliderKeyTest : public VerticalSliderTest,
                              public ::testing::WithParamInterface<KeyCase> {};

TEST_P(VerticalSliderKeyTest, ArrowsStepByTwo) {
    testing::ExpectKeyMove(slider_, changes_, GetParam());
}

// Each case gives the start, the key, the expected position and the expected signals. From 119, Up
// would reach 121 and is held at 120, which is still one change; from 120 nothing moves, so no
// signal is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerticalSliderKeyTest,
    ::testing::Values(KeyCase{"UpRaisesByTwo", 60, Qt::Key_Up, 62, 1},
                      KeyCase{"DownLowersByTwo", 60, Qt::Key_Down, 58, 1},
                      KeyCase{"UpNearTheTopStopsAt120", 119, Qt::Key_Up, 120, 1},
                      KeyCase{"DownNearTheBottomStopsAtZero", 1, Qt::Key_Down, 0, 1},
                      KeyCase{"UpAtTheTopIsSilent", 120, Qt::Key_Up, 120, 0},
                      KeyCase{"DownAtTheBottomIsSilent", 0, Qt::Key_Down, 0, 0}),
    caloriva::testing::CaseName());

TEST_F(VerticalSliderTest, ClickAndDragFollowTheMouse) {
    const int x = slider_.width() / 2;
    QTest::mouseClick(&slider_, Qt::LeftButton, {}, QPoint(x, 0));
    EXPECT_EQ(slider_.position(), 120);
    QTest::mouseClick(&slider_, Qt::LeftButton, {}, QPoint(x, slider_.height() - 1));
    EXPECT_EQ(slider_.position(), 0);
    // One signal per click, 60 to 120 and then 120 to 0: press and release together must not
    // report twice.
    EXPECT_EQ(changes_.count(), 2);

    // Caught at the bottom and dragged up half the height: about half the range.
    QTest::mousePress(&slider_, Qt::LeftButton, {}, QPoint(x, slider_.height() - 1));
    QTest::mouseMove(&slider_, QPoint(x, slider_.height() / 2));
    QTest::mouseRelease(&slider_, Qt::LeftButton, {}, QPoint(x, slider_.height() / 2));
    // The height is 97, so the drag runs from y 96 to y 48, half of the 96-pixel span, and should
    // land near 60 of 120.
    EXPECT_NEAR(slider_.position(), 60, 3);
}

TEST_F(VerticalSliderTest, AccessibleValueFollowsThePosition) {
    slider_.setAccessibleName(QStringLiteral("Gain"));
    // Queried before the key press, so the same interface must report the new value, 62, and not
    // the one it was created with. Qt owns the interface, so the test does not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&slider_);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->valueInterface(), nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Gain"));
    QTest::keyClick(&slider_, Qt::Key_Up);
    EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), 62);
}

TEST_F(VerticalSliderTest, TakesTheFocusAndShowsIt) {
    testing::ExpectFocusIsShown(slider_);
}

TEST(VerticalSliderPaintingTest, LitPartGrowsWithTheValueAndStaysBelowTheThumb) {
    VerticalSlider slider;
    slider.setPalette(SilverPalette());
    slider.setPosition(60);
    const QImage atSixty =
        testing::SaveSnapshot(slider, kLayoutSize, QStringLiteral("vertical_slider"));

    // The match is exact, so blended edge pixels count as neither lit nor dim.
    const auto isLit = [&](const QColor& c) { return c == slider.litColor(); };
    const auto isDim = [&](const QColor& c) { return c == slider.dimColor(); };
    // Filled in loop order: index 2 is position 60 and index 4 is position 120, which the
    // half-range check at the end relies on.
    std::vector<int> litCounts;
    for (const int position : {0, 30, 60, 90, 120}) {
        slider.setPosition(position);
        const QImage image = position == 60 ? atSixty : slider.grab().toImage();
        const QRect lit = testing::BoundsOfPixels(image, isLit);
        const QRect dim = testing::BoundsOfPixels(image, isDim);
        // Lit segments only below the dim ones, never mixed.
        if (!lit.isEmpty() && !dim.isEmpty()) {
            // Image rows count downwards, so a larger top means lower on the screen.
            EXPECT_GT(lit.top(), dim.bottom()) << "position " << position;
        }
        litCounts.push_back(testing::CountPixels(image, isLit));
        if (position == 0) {
            EXPECT_EQ(litCounts.back(), 0) << "nothing lit at zero";
        }
        if (position == 120) {
            EXPECT_TRUE(dim.isEmpty()) << "nothing dim at the top";
        }
    }
    // Starts at 1 because each count is compared with the one before; equal counts fail too.
    for (std::size_t i = 1; i < litCounts.size(); ++i) {
        EXPECT_GT(litCounts[i], litCounts[i - 1]) << "step " << i;
    }
    // Half the range lights about half of the bar.
    EXPECT_NEAR(static_cast<double>(litCounts[2]) / litCounts[4], 0.5, 0.1);
}

}  // namespace
}  // namespace caloriva
