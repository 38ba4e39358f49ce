// The five-position pace switch: change signal only on real changes, clamping, a click on a
// position, dragging, the arrow keys, and the knob painted where the offset says.
#include "ui/instruments/slide_switch.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <ostream>
#include <vector>

#include "case_name.h"
#include "tests/control_test_support.h"
#include "tests/widget_snapshot.h"
#include "ui/window_look.h"

namespace caloriva {
namespace {

// Moves a SlideSwitch by program, mouse and keyboard, and checks both the offset it ends at and
// how many valueChanged signals that took. The fixture gives it the layout size and offset 2 and
// then empties the signal record, so tests using it count from that known start. The painting test
// works without the fixture: it gives the knob a color of its own, grabs the widget at each offset
// and finds the knob by that color.
constexpr QSize kLayoutSize(62, 33);

class SlideSwitchTest : public ::testing::Test {
  protected:
    SlideSwitchTest() {
        // The size comes first because the click positions are worked out from the width.
        slideSwitch_.resize(kLayoutSize);
        slideSwitch_.setOffset(2);
        // The spy is already listening when this body runs, so a signal from setting the starting
        // offset has to be dropped here.
        changes_.clear();
    }

    // The horizontal centre of position `offset`: a fifth of the width per position.
    int PositionX(int offset) const { return (2 * offset + 1) * slideSwitch_.width() / 10; }

    SlideSwitch slideSwitch_;
    // Declared after the switch it watches, so the switch exists when the spy connects to it.
    QSignalSpy changes_{&slideSwitch_, &QAbstractSlider::valueChanged};
};

struct ProgramCase {
    const char* name;
    std::vector<int> offsets;  // set one after the other, starting from 2
    int expectedOffset;
    int expectedSignals;
};

std::ostream& operator<<(std::ostream& os, const ProgramCase& c) {
    return os << c.name;
}

class SlideSwitchProgramTest : public SlideSwitchTest,
                               public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(SlideSwitchProgramTest, SignalsExactlyTheRealChanges) {
    // Out-of-range offsets are clamped before they are compared with the current one: for 9, 4, 5
    // the first moves the knob to 4 and signals, and the other two also come to 4 and stay silent.
    for (const int offset : GetParam().offsets) {
        slideSwitch_.setOffset(offset);
    }
    EXPECT_EQ(slideSwitch_.offset(), GetParam().expectedOffset);
    ASSERT_EQ(changes_.count(), GetParam().expectedSignals);
    // With no signal recorded, last() would have no element to return.
    if (GetParam().expectedSignals > 0) {
        EXPECT_EQ(changes_.last().at(0).toInt(), GetParam().expectedOffset);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlideSwitchProgramTest,
    ::testing::Values(ProgramCase{"SameOffsetIsSilent", {2}, 2, 0},
                      ProgramCase{"ToManual", {0}, 0, 1}, ProgramCase{"ToSlowest", {4}, 4, 1},
                      ProgramCase{"AboveFourHeldAtFour", {9}, 4, 1},
                      ProgramCase{"BelowZeroHeldAtZero", {-1}, 0, 1},
                      ProgramCase{"HeldValueRepeatedIsSilent", {9, 4, 5}, 4, 1},
                      ProgramCase{"ThereAndBack", {3, 2}, 2, 2}),
    caloriva::testing::CaseName());

TEST_F(SlideSwitchTest, ClickOnAPositionMovesTheKnobThere) {
    // Starts at 2 and never names the same position twice running, so five clicks must give five
    // signals.
    for (const int offset : {0, 1, 3, 4, 2}) {
        // At a width of 62 the centres of positions 0 to 4 fall at x = 6, 18, 31, 43 and 55, after
        // integer division.
        QTest::mouseClick(&slideSwitch_, Qt::LeftButton, {}, QPoint(PositionX(offset), 16));
        EXPECT_EQ(slideSwitch_.offset(), offset) << "click at position " << offset;
    }
    EXPECT_EQ(changes_.count(), 5);
}

TEST_F(SlideSwitchTest, ClickOnTheKnobChangesNothing) {
    // A position is about 12 pixels wide, so 3 pixels off the centre of position 2 is still within
    // it: x is 34, and the position ends near 37.
    QTest::mouseClick(&slideSwitch_, Qt::LeftButton, {}, QPoint(PositionX(2) + 3, 16));
    EXPECT_EQ(slideSwitch_.offset(), 2);
    EXPECT_EQ(changes_.count(), 0);
}

TEST_F(SlideSwitchTest, DraggingTheKnobStopsAtEachPositionOnTheWay) {
    QTest::mousePress(&slideSwitch_, Qt::LeftButton, {}, QPoint(PositionX(2), 16));
    QTest::mouseMove(&slideSwitch_, QPoint(PositionX(3), 16));
    EXPECT_EQ(slideSwitch_.offset(), 3);
    // Outside the widget on the right, at x = 92: the drag goes on there and the knob is held at
    // the last position.
    QTest::mouseMove(&slideSwitch_, QPoint(slideSwitch_.width() + 30, 16));
    EXPECT_EQ(slideSwitch_.offset(), 4);
    QTest::mouseMove(&slideSwitch_, QPoint(-30, 16));
    EXPECT_EQ(slideSwitch_.offset(), 0);
    QTest::mouseRelease(&slideSwitch_, Qt::LeftButton, {}, QPoint(-30, 16));
    // One signal for each of the three moves. The sweep from 4 to 0 arrives as a single mouse move
    // and so counts once, and the release adds none.
    EXPECT_EQ(changes_.count(), 3);
}

using KeyCase = testing::SliderKeyCase;

class SlideSwitchKeyTest : public SlideSwitchTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SlideSwitchKeyTest, ArrowsMoveOnePosition) {
    testing::ExpectKeyMove(slideSwitch_, changes_, GetParam());
}

// Each row gives the starting offset, the key, the offset expected and the number of signals. A
// key that would pass an end leaves the offset alone and is silent, and Page Up goes from 2 to 3
// like a single arrow step.
INSTANTIATE_TEST_SUITE_P(Cases, SlideSwitchKeyTest,
                         ::testing::Values(KeyCase{"RightMovesRight", 2, Qt::Key_Right, 3, 1},
                                           KeyCase{"LeftMovesLeft", 2, Qt::Key_Left, 1, 1},
                                           KeyCase{"LeftAtManualIsSilent", 0, Qt::Key_Left, 0, 0},
                                           KeyCase{"RightAtTheEndIsSilent", 4, Qt::Key_Right, 4, 0},
                                           KeyCase{"PageUpIsOnePositionToo", 2, Qt::Key_PageUp, 3,
                                                   1},
                                           KeyCase{"HomeGoesToManual", 3, Qt::Key_Home, 0, 1}),
                         caloriva::testing::CaseName());

TEST_F(SlideSwitchTest, AccessibleValueIsTheOffset) {
    slideSwitch_.setAccessibleName(QStringLiteral("Allure"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&slideSwitch_);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->valueInterface(), nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Allure"));
    // The interface was obtained before the key press, so reading 1 afterwards shows that it
    // follows the live value and not a copy.
    QTest::keyClick(&slideSwitch_, Qt::Key_Left);
    EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), 1);
    EXPECT_EQ(accessible->valueInterface()->maximumValue().toInt(), 4);
}

TEST_F(SlideSwitchTest, TakesTheFocusAndShowsIt) {
    testing::ExpectFocusIsShown(slideSwitch_);
}

TEST(SlideSwitchSizeTest, HintFitsTheLayoutForFivePositions) {
    const SlideSwitch slideSwitch;
    EXPECT_EQ(slideSwitch.sizeHint(), kLayoutSize);
}

// The knob's face has the palette's button color, which the test sets apart from everything else.
const QColor kKnobFace(200, 160, 40);

// The columns of the knob's face on a row through the slot below the knob's middle ridge.
QRect KnobFace(const QImage& image) {
    // One row only, two below the middle: row 18 at a height of 33. The copy starts at x = 0, so
    // the columns found in it are also the columns of the whole image.
    const QImage row = image.copy(0, image.height() / 2 + 2, image.width(), 1);
    return testing::BoundsOfPixels(row, [](const QColor& c) { return c == kKnobFace; });
}

TEST(SlideSwitchPaintingTest, KnobSitsAtItsOffsetFromLeftToRight) {
    SlideSwitch slideSwitch;
    slideSwitch.setPalette(SilverPalette());
    slideSwitch.setOffset(2);
    testing::SaveSnapshot(slideSwitch, kLayoutSize, QStringLiteral("slide_switch"));

    // Replaces the palette only after the snapshot is saved, so the saved picture shows the silver
    // look and the marker color serves the measurements alone.
    slideSwitch.setPalette(QPalette(kKnobFace, QColor(192, 192, 192)));
    std::vector<QRect> knobs;
    for (int offset = 0; offset <= 4; ++offset) {
        slideSwitch.setOffset(offset);
        const QImage image = slideSwitch.grab().toImage();
        const QRect knob = KnobFace(image);
        // An empty rectangle means that the color was not found, and the checks below would then
        // measure nothing.
        ASSERT_FALSE(knob.isEmpty()) << "offset " << offset;
        // One knob only, as wide as a position allows.
        EXPECT_EQ(testing::CountPixels(image.copy(0, image.height() / 2 + 2, image.width(), 1),
                                       [](const QColor& c) { return c == kKnobFace; }),
                  knob.width());
        // The count above equals the width of the bounds only when the colored pixels have no gap
        // between them. A position is 62 / 5 = 12 pixels wide, the most the face may take.
        EXPECT_GE(knob.width(), 5);
        EXPECT_LE(knob.width(), kLayoutSize.width() / 5);
        knobs.push_back(knob);
    }
    EXPECT_LE(knobs.front().left(), 4);
    // With a width of 62, the knob at offset 4 must reach at least column 56.
    EXPECT_GE(knobs.back().right(), kLayoutSize.width() - 6);
    // Five knobs have four gaps between them, so each gap should be a quarter of the distance from
    // first to last, within one pixel because centers are whole numbers.
    for (std::size_t i = 1; i < knobs.size(); ++i) {
        // Evenly spaced, a fifth of the travel apart, left to right.
        EXPECT_NEAR(knobs[i].center().x() - knobs[i - 1].center().x(),
                    (knobs.back().center().x() - knobs.front().center().x()) / 4.0, 1.0)
            << "offset " << i;
        // Neighboring positions share no column, so the offset can be told from the picture.
        EXPECT_GT(knobs[i].left(), knobs[i - 1].right());
    }
}

}  // namespace
}  // namespace caloriva
