// The main window's push buttons: caption font and color swapped on enter and leave, clicks by
// mouse and keyboard, size from the caption, and the caption painted in the color in force.
#include "ui/instruments/hover_button.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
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

// The fixture gives the button this size, and the painting test takes its snapshots at the same
// size, so the centre expected of the caption, (64.5, 16.5), follows from this one constant.
constexpr QSize kSimulerSize(129, 33);

// The size is set in pixels, not points, so the text measurements do not vary with the screen's
// dots per inch.
QFont CaptionFontOf(const char* family, int pixelSize) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// The two captions differ in color alone. Their reds, 255 and 128, fall into the separate ranges
// of IsRed and IsMaroon, which lets the painting test tell from the pixels which caption was
// drawn; a change of color here needs the same change there.
const CaptionFont kHovered{CaptionFontOf("Arial", 16), QColor(255, 0, 0)};
const CaptionFont kMaroon{CaptionFontOf("Arial", 16), QColor(128, 0, 0)};

class HoverButtonTest : public ::testing::Test {
  protected:
    HoverButtonTest() {
        button_.setFontEnter(kHovered);
        button_.setFontLeave(kMaroon);
        button_.resize(kSimulerSize);
        button_.setPalette(SilverPalette());
    }

    HoverButton button_{QStringLiteral("Simuler")};
    // Declared after button_ because members are built in order and destroyed in reverse: the spy
    // connects to a button that already exists and is gone before it.
    QSignalSpy clicks_{&button_, &QAbstractButton::clicked};
};

enum class Pointer { Enter, Leave };

struct HoverCase {
    const char* name;
    std::vector<Pointer> events;
    bool expectedHovered;
};

std::ostream& operator<<(std::ostream& os, const HoverCase& c) {
    return os << c.name;
}

class HoverButtonHoverTest : public HoverButtonTest,
                             public ::testing::WithParamInterface<HoverCase> {};

// Both captions use an equal font here, so it is the color comparison and IsHovered() that tell
// the two states apart.
TEST_P(HoverButtonHoverTest, CaptionFontFollowsThePointer) {
    for (const Pointer event : GetParam().events) {
        event == Pointer::Enter ? testing::SendEnter(button_) : testing::SendLeave(button_);
    }
    EXPECT_EQ(button_.IsHovered(), GetParam().expectedHovered);
    const CaptionFont& expected = GetParam().expectedHovered ? kHovered : kMaroon;
    EXPECT_EQ(button_.CurrentCaptionFont().font, expected.font);
    EXPECT_EQ(button_.CurrentCaptionFont().color, expected.color);
}

// Besides the plain enter and leave, the cases cover a leave with no enter before it, which must
// change nothing, and a second enter, which must work like the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoverButtonHoverTest,
    ::testing::Values(HoverCase{"AtRest", {}, false}, HoverCase{"Entered", {Pointer::Enter}, true},
                      HoverCase{"EnteredThenLeft", {Pointer::Enter, Pointer::Leave}, false},
                      HoverCase{"LeftWithoutEntering", {Pointer::Leave}, false},
                      HoverCase{
                          "EnteredAgain", {Pointer::Enter, Pointer::Leave, Pointer::Enter}, true}),
    caloriva::testing::CaseName());

class HoverButtonClickTest : public HoverButtonTest,
                             public ::testing::WithParamInterface<testing::ButtonClickCase> {};

// Each case gets a new fixture, so the spy counts from zero and holds the clicks of this one
// action.
TEST_P(HoverButtonClickTest, ClicksOnlyWhenTheUserMeansIt) {
    GetParam().act(button_);
    EXPECT_EQ(clicks_.count(), GetParam().expectedClicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, HoverButtonClickTest,
                         ::testing::ValuesIn(testing::PushButtonClickCases()),
                         caloriva::testing::CaseName());

// The pointer never enters, so the 16 pixel font is in force while the hint must already make room
// for the 24 pixel one. A hint taken from the current font alone would be too small once the
// pointer is over the button.
TEST_F(HoverButtonTest, SizeHintHoldsTheCaptionInTheLargerFont) {
    const CaptionFont large{CaptionFontOf("Arial", 24), QColor(255, 0, 0)};
    button_.setFontEnter(large);
    const QFontMetrics metrics(large.font);
    EXPECT_GT(button_.sizeHint().width(), metrics.horizontalAdvance(button_.text()));
    EXPECT_GT(button_.sizeHint().height(), metrics.height());
}

TEST_F(HoverButtonTest, AccessibleNameIsTheCaption) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button_);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Simuler"));
}

TEST_F(HoverButtonTest, TakesTheFocusAndShowsIt) {
    testing::ExpectFocusIsShown(button_);
}

// The limits leave room for slight blending at the edges of the letters, yet cannot overlap with
// IsMaroon: red must exceed 200 here and stay at or below 150 there.
bool IsRed(const QColor& c) {
    return c.red() > 200 && c.green() < 70 && c.blue() < 70;
}
bool IsMaroon(const QColor& c) {
    return c.red() >= 100 && c.red() <= 150 && c.green() < 40 && c.blue() < 40;
}

TEST_F(HoverButtonTest, CaptionIsPaintedCentredInTheColorInForce) {
    // The resting picture has to be taken before the enter event, since the button keeps its
    // hovered look until a leave.
    const QImage resting =
        testing::SaveSnapshot(button_, kSimulerSize, QStringLiteral("hover_button_simuler"));
    testing::SendEnter(button_);
    const QImage hovered = testing::SaveSnapshot(button_, kSimulerSize,
                                                 QStringLiteral("hover_button_simuler_hovered"));

    EXPECT_GT(testing::CountPixels(resting, IsMaroon), 40);
    // No pixel of the other color may remain: a caption drawn over the old one, or in a mix of
    // both, would fail here even with enough pixels of the right color.
    EXPECT_EQ(testing::CountPixels(resting, IsRed), 0);
    EXPECT_GT(testing::CountPixels(hovered, IsRed), 40);
    EXPECT_EQ(testing::CountPixels(hovered, IsMaroon), 0);

    const QRect caption = testing::BoundsOfPixels(hovered, IsRed);
    const QFontMetrics metrics(kHovered.font);
    // The blended edge pixels that IsRed rejects can make the measured caption narrower than the
    // font's own figure, hence the tolerance of 3 pixels.
    EXPECT_NEAR(caption.width(), metrics.tightBoundingRect(button_.text()).width(), 3);
    // QRect::center() gives whole pixels, so x may be 63 to 66 around 64.5, and y 14 to 19 around
    // 16.5.
    EXPECT_NEAR(caption.center().x(), kSimulerSize.width() / 2.0, 2.0);
    EXPECT_NEAR(caption.center().y(), kSimulerSize.height() / 2.0, 3.0);
}

}  // namespace
}  // namespace caloriva
