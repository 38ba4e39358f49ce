// The set-point track bar: change signal only on real changes, from the program as from the user;
// clamping and re-clamping; keyboard and mouse; where the thumb and ticks are painted.
#include "ui/instruments/track_bar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <ostream>

#include "case_name.h"
#include "tests/control_test_support.h"
#include "tests/widget_snapshot.h"
#include "ui/window_look.h"

namespace caloriva {
namespace {

// Drives the set-point track bar through its setters, keys and mouse, and checks the position
// reached together with the number of change signals. A shared fixture holds a bar in a known
// state and a signal spy emptied after setup, so each test counts just its own changes. Mouse
// tests take thumb pixels from the bar's own track, while the painting test looks for thumb, ticks
// and gutter in the image itself. The fixed size keeps those pixel positions repeatable.
constexpr QSize kLayoutSize(105, 145);

// Set up as the main window's set-point bar.
void SetUpAsSetPointBar(TrackBar& bar) {
    // The range goes first because a position is clamped to the range in force when it is set.
    bar.setRange(5, 30);
    bar.setFrequency(2);
    bar.setPosition(20);
    bar.resize(kLayoutSize);
    bar.setPalette(SilverPalette());
}

class TrackBarTest : public ::testing::Test {
  protected:
    // The spy is already connected when this body runs, so the setup's own signals are recorded
    // too. Without the clear, they would be added to every expected count.
    TrackBarTest() {
        SetUpAsSetPointBar(bar_);
        changes_.clear();
    }

    // Asks the bar for its track instead of fixing a pixel, so the mouse tests follow the thumb if
    // the layout changes.
    int ThumbCentre() const { return PixelOfValue(bar_.ThumbTrack(), bar_.position()); }

    // Declared before the spy, which needs the bar to exist when it connects; members are built in
    // this order.
    TrackBar bar_;
    QSignalSpy changes_{&bar_, &QAbstractSlider::valueChanged};
};

struct ProgramCase {
    const char* name;
    std::function<void(TrackBar&)> act;
    int expectedPosition;
    int expectedSignals;
};

std::ostream& operator<<(std::ostream& os, const ProgramCase& c) {
    return os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class TrackBarProgramTest : public TrackBarTest,
                            public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(TrackBarProgramTest, SignalsExactlyTheRealChanges) {
    GetParam().act(bar_);
    EXPECT_EQ(bar_.position(), GetParam().expectedPosition);
    // A wrong count ends the test here, so last() below is not called on an empty list when a
    // signal was expected.
    ASSERT_EQ(changes_.count(), GetParam().expectedSignals);
    if (GetParam().expectedSignals > 0) {
        EXPECT_EQ(changes_.last().at(0).toInt(), GetParam().expectedPosition);
    }
}

// Clamping comes before the comparison with the old position: 31 while at 30 is no change, whereas
// 99 from 20 is one change to 30. A new range signals only when it forces the position to move, as
// 5 to 15 does with 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrackBarProgramTest,
    ::testing::Values(
        ProgramCase{"SamePositionIsSilent", [](TrackBar& b) { b.setPosition(20); }, 20, 0},
        ProgramCase{"NewPositionSignalsOnce", [](TrackBar& b) { b.setPosition(25); }, 25, 1},
        ProgramCase{"AboveMaximumHeldAtMaximum", [](TrackBar& b) { b.setPosition(99); }, 30, 1},
        ProgramCase{"BelowMinimumHeldAtMinimum", [](TrackBar& b) { b.setPosition(-3); }, 5, 1},
        ProgramCase{"AboveMaximumWhileAtMaximumIsSilent",
                    [](TrackBar& b) {
                        b.setPosition(30);
                        b.setPosition(31);
                    },
                    30, 1},
        ProgramCase{"SetBackAndForthSignalsEachTime",
                    [](TrackBar& b) {
                        b.setPosition(30);
                        b.setPosition(20);
                    },
                    20, 2},
        ProgramCase{"RangeShrunkBelowPositionReclamps", [](TrackBar& b) { b.setRange(5, 15); }, 15,
                    1},
        ProgramCase{"MinimumRaisedAbovePositionReclamps", [](TrackBar& b) { b.setMinimum(25); }, 25,
                    1},
        ProgramCase{"RangeWidenedAroundPositionIsSilent", [](TrackBar& b) { b.setRange(0, 40); },
                    20, 0},
        ProgramCase{"FrequencyChangeIsSilent", [](TrackBar& b) { b.setFrequency(5); }, 20, 0}),
    caloriva::testing::CaseName());

using KeyCase = testing::SliderKeyCase;

class TrackBarKeyTest : public TrackBarTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TrackBarKeyTest, MovesByTheKeysStep) {
    testing::ExpectKeyMove(bar_, changes_, GetParam());
}

// Page keys move by the tick frequency, here 2, and arrows by 1. Page up from 29 would give 31 and
// is held at 30; a key that cannot move the thumb gives no signal.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrackBarKeyTest,
    ::testing::Values(KeyCase{"UpRaisesByOne", 20, Qt::Key_Up, 21, 1},
                      KeyCase{"DownLowersByOne", 20, Qt::Key_Down, 19, 1},
                      KeyCase{"PageUpRaisesByFrequency", 20, Qt::Key_PageUp, 22, 1},
                      KeyCase{"PageDownLowersByFrequency", 20, Qt::Key_PageDown, 18, 1},
                      KeyCase{"PageUpStopsAtMaximum", 29, Qt::Key_PageUp, 30, 1},
                      KeyCase{"HomeGoesToMinimum", 20, Qt::Key_Home, 5, 1},
                      KeyCase{"EndGoesToMaximum", 20, Qt::Key_End, 30, 1},
                      KeyCase{"UpAtMaximumIsSilent", 30, Qt::Key_Up, 30, 0},
                      KeyCase{"DownAtMinimumIsSilent", 5, Qt::Key_Down, 5, 0}),
    caloriva::testing::CaseName());

TEST_F(TrackBarTest, PageKeysFollowANewFrequency) {
    bar_.setFrequency(5);
    QTest::keyClick(&bar_, Qt::Key_PageUp);
    EXPECT_EQ(bar_.position(), 25);
}

// The thumb jumps to the clicked place in one change instead of moving a page at a time, so two
// clicks make two signals.
TEST_F(TrackBarTest, ClickOnTheTrackMovesTheThumbThere) {
    const int x = bar_.width() / 2;
    QTest::mouseClick(&bar_, Qt::LeftButton, {}, QPoint(x, 0));
    EXPECT_EQ(bar_.position(), 30);
    QTest::mouseClick(&bar_, Qt::LeftButton, {}, QPoint(x, bar_.height() - 1));
    EXPECT_EQ(bar_.position(), 5);
    EXPECT_EQ(changes_.count(), 2);
}

TEST_F(TrackBarTest, PressOnTheThumbOffCentreDoesNotMoveIt) {
    // Five pixels is about one value here. On a track from pixel 135 to 9, the thumb for 20 is
    // centred at 59, and pixel 64 taken as a click on the track would select 19. The press must
    // therefore be recognised as being on the thumb.
    QTest::mouseClick(&bar_, Qt::LeftButton, {}, QPoint(bar_.width() / 2 + 10, ThumbCentre() + 5));
    EXPECT_EQ(bar_.position(), 20);
    EXPECT_EQ(changes_.count(), 0);
}

TEST_F(TrackBarTest, DraggingTheThumbFollowsTheMouseToBothEnds) {
    const int x = bar_.width() / 2;
    // The 3 pixels between the grab and the centre must be subtracted from later mouse positions.
    // On a track from 135 to 9, the grab is at 62 and the move goes to 34 + 3 = 37, which has to
    // count as 34, the pixel of 25.
    const int grabbed = ThumbCentre() + 3;
    QTest::mousePress(&bar_, Qt::LeftButton, {}, QPoint(x, grabbed));
    // Five values up: the thumb keeps the point where it was caught under the mouse.
    const int fiveUp = PixelOfValue(bar_.ThumbTrack(), 25) + 3;
    QTest::mouseMove(&bar_, QPoint(x, fiveUp));
    EXPECT_EQ(bar_.position(), 25);
    QTest::mouseMove(&bar_, QPoint(x, -40));
    EXPECT_EQ(bar_.position(), 30);
    QTest::mouseMove(&bar_, QPoint(x, bar_.height() + 40));
    EXPECT_EQ(bar_.position(), 5);
    QTest::mouseRelease(&bar_, Qt::LeftButton, {}, QPoint(x, bar_.height() + 40));
    // The positions 25, 30 and 5 give one signal each; releasing where the last move ended adds
    // none.
    EXPECT_EQ(changes_.count(), 3);
    // Once released, moving the mouse moves nothing.
    QTest::mouseMove(&bar_, QPoint(x, 0));
    EXPECT_EQ(bar_.position(), 5);
}

TEST_F(TrackBarTest, AccessibleValueFollowsThePosition) {
    bar_.setAccessibleName(QStringLiteral("Consigne"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar_);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->valueInterface(), nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Consigne"));
    // The interface is fetched once, and its value must follow changes made by key as well as by
    // the program.
    QTest::keyClick(&bar_, Qt::Key_End);
    EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), 30);
    bar_.setPosition(12);
    EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), 12);
    EXPECT_EQ(accessible->valueInterface()->minimumValue().toInt(), 5);
    EXPECT_EQ(accessible->valueInterface()->maximumValue().toInt(), 30);
}

TEST_F(TrackBarTest, TakesTheFocusAndShowsIt) {
    testing::ExpectFocusIsShown(bar_);
}

bool IsDark(const QColor& c) {
    return c.lightness() < 60;
}

// Rows of the thumb, found down a column that crosses the thumb but neither gutter nor ticks.
QRect ThumbRows(const QImage& image) {
    // At width 105 this is column 37, between the tick column 24 and the gutter at 52. The strip
    // starts at row 0, so rows found in it are rows of the full image.
    const int column = image.width() / 2 - 15;
    const QColor background = image.pixelColor(1, 1);
    const QImage strip = image.copy(column, 0, 1, image.height());
    return testing::BoundsOfPixels(strip, [&](const QColor& c) { return c != background; });
}

TEST(TrackBarPaintingTest, ThumbAndTicksSitWhereThePositionsAre) {
    TrackBar bar;
    SetUpAsSetPointBar(bar);
    const QImage atSetPoint = testing::SaveSnapshot(bar, kLayoutSize, QStringLiteral("track_bar"));
    bar.setPosition(5);
    const QRect bottom = ThumbRows(bar.grab().toImage());
    bar.setPosition(30);
    const QImage atTop = bar.grab().toImage();
    const QRect top = ThumbRows(atTop);
    const QRect middle = ThumbRows(atSetPoint);

    // One thumb of a sensible thickness, at the bottom for the minimum, the top for the maximum.
    for (const QRect& thumb : {bottom, middle, top}) {
        EXPECT_GE(thumb.height(), 9);
        EXPECT_LE(thumb.height(), 25);
    }
    EXPECT_LE(top.top(), 4);
    EXPECT_GE(bottom.bottom(), bar.height() - 5);
    // 20 lies 15/25 of the way up.
    const double expected = bottom.center().y() + (top.center().y() - bottom.center().y()) * 0.6;
    // The middle is judged against the two measured end positions, so the check needs no knowledge
    // of the margins.
    EXPECT_NEAR(middle.center().y(), expected, 1.0);

    // A tick for 5, 7, ... 29 and for 30 on each side, the end ticks level with the thumb's centre.
    for (const int column : {bar.width() / 2 - 28, bar.width() / 2 + 28}) {
        const QImage strip = atSetPoint.copy(column, 0, 1, atSetPoint.height());
        // The odd values from 5 to 29 make 13 ticks and the maximum adds one. Counting pixels
        // works because each tick is one dark row in this strip.
        EXPECT_EQ(testing::CountPixels(strip, IsDark), 14) << "column " << column;
        const QRect ticks = testing::BoundsOfPixels(strip, IsDark);
        EXPECT_NEAR(ticks.top(), top.center().y(), 1.0);
        EXPECT_NEAR(ticks.bottom(), bottom.center().y(), 1.0);
    }

    // The lowered gutter shows dark all along below the thumb.
    const QImage gutter =
        atTop.copy(bar.width() / 2, top.bottom() + 1, 1, bottom.center().y() - top.bottom());
    // The strip starts just below the thumb and ends on the row of the thumb's centre at the
    // minimum. If the thumb ended at row 19 and that centre were 135, it would cover rows 20 to
    // 135, 116 in all.
    EXPECT_EQ(testing::CountPixels(gutter, IsDark), gutter.height());
}

}  // namespace
}  // namespace caloriva
