// Needle meter: the needle angle, the position kept in range, change signals and the drawing.
#include "ui/instruments/needle_meter.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QSignalSpy>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "case_name.h"
#include "tests/widget_snapshot.h"

namespace caloriva {
namespace {

// The expected angles are written in terms of the meter's own constant, so the table holds
// whatever the sweep is: the needle goes from -kHalf at the left end through 0, upright, to kHalf.
constexpr double kHalf = NeedleMeter::kHalfSweepDegrees;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// One reading, its range and the angle in degrees it must give.
struct AngleCase {
    const char* name;
    int position;
    int minimum;
    int maximum;
    double expected;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const AngleCase& c, std::ostream* os) {
    *os << c.name;
}

class NeedleAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(NeedleAngleTest, SweepsEvenlyFromLeftToRightAndStopsAtTheEnds) {
    const AngleCase& c = GetParam();
    // NeedleAngle is static and depends on its three arguments alone, so the angles are checked
    // without making a widget.
    EXPECT_DOUBLE_EQ(NeedleMeter::NeedleAngle(c.position, c.minimum, c.maximum), c.expected);
}

// A quarter of the range gives -kHalf + 0.25 × 2 × kHalf = -kHalf / 2, and 10 in 5 to 15 is the
// middle, so 0. The whole int range is 2^32 - 1 wide, too much for an int difference, and a range
// of 5 to 5 would divide by zero; it rests left instead.
INSTANTIATE_TEST_SUITE_P(
    Angles, NeedleAngleTest,
    ::testing::Values(AngleCase{"ZeroAtTheLeftEnd", 0, 0, 100, -kHalf},
                      AngleCase{"FiftyUpright", 50, 0, 100, 0.0},
                      AngleCase{"HundredAtTheRightEnd", 100, 0, 100, kHalf},
                      AngleCase{"QuarterHalfWayLeft", 25, 0, 100, -kHalf / 2.0},
                      AngleCase{"AboveTheRangeClampedRight", 150, 0, 100, kHalf},
                      AngleCase{"BelowTheRangeClampedLeft", -10, 0, 100, -kHalf},
                      AngleCase{"OffsetRangeMiddle", 10, 5, 15, 0.0},
                      AngleCase{"WholeIntRangeDoesNotOverflow", kIntMax, kIntMin, kIntMax, kHalf},
                      AngleCase{"EmptyRangeRestsLeft", 7, 5, 5, -kHalf}),
    caloriva::testing::CaseName());

TEST(NeedleMeterPosition, KeptInsideTheRangeAndReportedOnlyWhenItMoves) {
    NeedleMeter meter;
    // The spy is attached before the first move, so it records each signal in order with its
    // argument.
    QSignalSpy spy(&meter, &NeedleMeter::positionChanged);
    meter.setPosition(38);
    meter.setPosition(38);
    meter.setPosition(150);
    meter.setPosition(120);  // still the maximum: no move, no signal
    meter.setPosition(-5);
    // Five calls give three signals: 38, then 100 for the clamped 150, then 0 for the clamped -5.
    // The repeated 38 and the 120, clamped to 100 again, move nothing. The signal carries the kept
    // position, not the one asked for.
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 38);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 100);
    EXPECT_EQ(spy.at(2).at(0).toInt(), 0);
    EXPECT_EQ(meter.position(), 0);
}

TEST(NeedleMeterPosition, ANarrowerRangePullsThePositionInAndAnEmptyOneIsRefused) {
    NeedleMeter meter;
    meter.setPosition(80);
    // Attached after the move to 80, so that it counts only the signals caused by changes of
    // range.
    QSignalSpy spy(&meter, &NeedleMeter::positionChanged);
    meter.setRange(0, 50);
    // Narrowing to 0 to 50 pulls 80 down to 50, which is a move and is signalled like one.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(meter.position(), 50);
    // An empty range is ignored as a whole: the limits stay at 0 and 50, and the position stays
    // too, without a signal.
    meter.setRange(60, 60);
    EXPECT_EQ(meter.minimum(), 0);
    EXPECT_EQ(meter.maximum(), 50);
    EXPECT_EQ(spy.count(), 1);
}

TEST(NeedleMeterAccessibility, TheCaptionNamesItAndThePositionIsItsValue) {
    NeedleMeter meter;
    meter.setCaption(QStringLiteral("Puissance (en %)"));
    meter.setPosition(12);
    // Qt owns the returned interface, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&meter);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Puissance (en %)"));
    // The position is exposed as the description, in plain decimal digits.
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("12"));
}

// The black face, inside both bevels.
const QRect kFace(8, 8, 153, 65);

// All three channels must be bright, which keeps the nearly white needle and leaves out the green
// and red bands, as well as needle edges blended into the black face.
bool IsNeedle(QRgb pixel) {
    return qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) > 230;
}

// Needle pixels on the face left and right of its middle.
std::pair<int, int> NeedleSides(const QImage& image) {
    // First is the count left of the middle, second the count from the middle on; at a width of
    // 169 the middle column, 84, counts as right.
    std::pair<int, int> sides{0, 0};
    for (int y = kFace.top(); y <= kFace.bottom(); ++y) {
        // QRect's right() and bottom() are the last pixels inside, here 160 and 72, so the loops
        // must include them.
        for (int x = kFace.left(); x <= kFace.right(); ++x) {
            if (IsNeedle(image.pixel(x, y))) {
                (x < image.width() / 2 ? sides.first : sides.second) += 1;
            }
        }
    }
    return sides;
}

TEST(NeedleMeterRendering, TheNeedleFollowsThePositionOverABlackFaceWithColoredBands) {
    NeedleMeter meter;
    meter.setCaption(QStringLiteral("Puissance (en %)"));
    // The coordinates in kFace hold for this size only; change both together.
    const QSize size(169, 81);
    const QImage left = testing::SaveSnapshot(meter, size, QStringLiteral("needle_meter_zero"));
    meter.setPosition(100);
    const QImage right = testing::SaveSnapshot(meter, size, QStringLiteral("needle_meter_full"));
    meter.setPosition(38);
    const QImage image = testing::SaveSnapshot(meter, size, QStringLiteral("needle_meter"));

    const auto [leftAtZero, rightAtZero] = NeedleSides(left);
    EXPECT_GT(leftAtZero, 20);
    EXPECT_EQ(rightAtZero, 0);
    const auto [leftAtFull, rightAtFull] = NeedleSides(right);
    EXPECT_EQ(leftAtFull, 0);
    EXPECT_GT(rightAtFull, 20);
    const auto [leftAt38, rightAt38] = NeedleSides(image);
    EXPECT_GT(leftAt38, 10);
    // 38 lies just left of upright, so a few needle pixels may reach the right half; fewer than a
    // quarter of the left count is accepted.
    EXPECT_LT(rightAt38, leftAt38 / 4);

    // Green band on the left of the arc, red only at its right end; black at the corners.
    int green = 0;
    // Counted up to ten pixels beyond the middle, so red must keep clear of the centre and not
    // just of the left half.
    int redOnTheLeft = 0;
    for (int y = kFace.top(); y <= kFace.bottom(); ++y) {
        for (int x = kFace.left(); x <= kFace.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool isGreen = qGreen(pixel) > 150 && qRed(pixel) < 60 && qBlue(pixel) < 60;
            const bool isRed = qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
            green += isGreen && x < image.width() / 2 ? 1 : 0;
            redOnTheLeft += isRed && x < image.width() / 2 + 10 ? 1 : 0;
        }
    }
    EXPECT_GT(green, 40);
    EXPECT_EQ(redOnTheLeft, 0);
    EXPECT_EQ(image.pixel(kFace.left() + 2, kFace.bottom() - 2), qRgb(0, 0, 0));
}

// The meter keeps the pictures of its last readings: whatever it showed before, and whatever was
// changed in between, it shows what a meter just made shows.
TEST(NeedleMeterRendering, AReadingShownAgainIsTheReadingOfANewMeter) {
    // One state of the meter: everything a stored picture depends on here, apart from the size.
    struct Change {
        int position;
        int bandPercent;
        int maximum;
    };
    const QSize size(169, 81);
    NeedleMeter meter;
    meter.resize(size);
    // Readings come back with the same settings (100, 0, 100) and with others: 100 again with the
    // band at 80, 37 again with a maximum of 200. A picture looked up by position alone would be
    // the wrong one in the latter cases.
    for (const Change& change :
         {Change{100, 60, 100}, Change{0, 60, 100}, Change{100, 60, 100}, Change{37, 60, 100},
          Change{100, 80, 100}, Change{37, 80, 200}, Change{0, 80, 200}, Change{37, 80, 200}}) {
        meter.setBandPercent(change.bandPercent);
        meter.setRange(0, change.maximum);
        meter.setPosition(change.position);
        NeedleMeter fresh;
        fresh.resize(size);
        fresh.setBandPercent(change.bandPercent);
        fresh.setRange(0, change.maximum);
        fresh.setPosition(change.position);
        // Compares whole images, so a single stale pixel fails.
        ASSERT_EQ(meter.grab().toImage(), fresh.grab().toImage())
            << "at " << change.position << " of " << change.maximum << ", band "
            << change.bandPercent;
    }
    // The last change left 37 of 200 with the band at 80, and only the size differs now. The new
    // meter gets the same settings, so a picture kept from the smaller size would show up as a
    // difference.
    meter.resize(2 * size.width(), 2 * size.height());
    NeedleMeter fresh;
    fresh.resize(meter.size());
    fresh.setBandPercent(80);
    fresh.setRange(0, 200);
    fresh.setPosition(37);
    EXPECT_EQ(meter.grab().toImage(), fresh.grab().toImage()) << "after a resize";
}

}  // namespace
}  // namespace caloriva
