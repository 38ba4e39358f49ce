// The sand-colored dialog buttons: face color at rest, under the mouse and pressed; clicks by
// mouse and keyboard; the caption kept exactly (two spaces included), centred and not clipped.
#include "ui/instruments/color_button.h"

#include <gtest/gtest.h>

#include <QAccessible>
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

// Checks a ColorButton from two sides: how it reacts to events, and what it paints. The event
// tests share a fixture holding a small "Fermer" button with every face color set explicitly and a
// spy on its clicks. Each parameter carries an action to run on that button, after which the test
// samples one face pixel or reads the click count. The look tests build their own button for each
// caption and size, take a snapshot and measure border, face and caption on its pixels.
constexpr QSize kFermerSize(57, 33);
constexpr QSize kCopierSize(89, 41);
const QColor kFace(255, 221, 149);
const QColor kBorder(128, 86, 0);
// Pressed and hovered get different colors here so that one cannot pass for the other.
const QColor kHoverFace(255, 208, 111);
const QColor kDownFace(240, 190, 90);

// The size is set in pixels, not points, so the caption's measurements do not depend on the
// screen's dots per inch.
QFont WindowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

class ColorButtonTest : public ::testing::Test {
  protected:
    ColorButtonTest() {
        button_.setFont(WindowFont());
        button_.setFaceColor(kFace);
        button_.setBorderColor(kBorder);
        button_.setHoverFaceColor(kHoverFace);
        button_.setDownFaceColor(kDownFace);
        button_.resize(kFermerSize);
        button_.setPalette(SilverPalette());
    }

    // A point of the face away from the caption and the border.
    QColor PaintedFace() { return button_.grab().toImage().pixelColor(4, button_.height() - 5); }

    ColorButton button_{QStringLiteral("Fermer")};
    // Must stay declared after button_: members are built in order, and the spy connects to the
    // button as it is constructed.
    QSignalSpy clicks_{&button_, &QAbstractButton::clicked};
};

struct FaceCase {
    const char* name;
    // Runs on the fixture's button before the face is sampled, and must leave it in the state to
    // be checked.
    std::function<void(ColorButton&)> act;
    QColor expectedFace;
};

// Lets GoogleTest print a failing case by its name; the std::function member has no readable form
// of its own.
std::ostream& operator<<(std::ostream& os, const FaceCase& c) {
    return os << c.name;
}

// Takes the parameter through WithParamInterface because ColorButtonTest already derives from
// ::testing::Test; TestWithParam would bring in a second Test base.
class ColorButtonFaceTest : public ColorButtonTest,
                            public ::testing::WithParamInterface<FaceCase> {};

TEST_P(ColorButtonFaceTest, PaintsTheFaceOfItsState) {
    GetParam().act(button_);
    EXPECT_EQ(PaintedFace(), GetParam().expectedFace);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColorButtonFaceTest,
    ::testing::Values(
        FaceCase{"AtRest", [](ColorButton&) {}, kFace},
        FaceCase{"UnderTheMouse", [](ColorButton& b) { testing::SendEnter(b); }, kHoverFace},
        FaceCase{"MouseGone",
                 [](ColorButton& b) {
                     testing::SendEnter(b);
                     testing::SendLeave(b);
                 },
                 kFace},
        FaceCase{"Pressed",
                 [](ColorButton& b) {
                     // The pointer is over the button as well as pressing it, so the down color
                     // has to win over the hover color.
                     testing::SendEnter(b);
                     QTest::mousePress(&b, Qt::LeftButton, {}, b.rect().center());
                 },
                 kDownFace},
        FaceCase{"ReleasedUnderTheMouse",
                 [](ColorButton& b) {
                     // No leave event follows the click, so the face must return to the hover
                     // color and not to the resting one.
                     testing::SendEnter(b);
                     QTest::mouseClick(&b, Qt::LeftButton, {}, b.rect().center());
                 },
                 kHoverFace},
        FaceCase{"NewFaceColor", [](ColorButton& b) { b.setFaceColor(QColor(200, 230, 255)); },
                 QColor(200, 230, 255)}),
    caloriva::testing::CaseName());

class ColorButtonClickTest : public ColorButtonTest,
                             public ::testing::WithParamInterface<testing::ButtonClickCase> {};

TEST_P(ColorButtonClickTest, ClicksOnlyWhenTheUserMeansIt) {
    GetParam().act(button_);
    // The count is read as soon as the action returns, so a click has to be emitted synchronously
    // to be seen.
    EXPECT_EQ(clicks_.count(), GetParam().expectedClicks);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorButtonClickTest,
                         ::testing::ValuesIn(testing::PushButtonClickCases()),
                         caloriva::testing::CaseName());

TEST_F(ColorButtonTest, AccessibleNameKeepsTheCaptionExactly) {
    button_.setText(QStringLiteral("Copier  points"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button_);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Copier  points"));
}

TEST_F(ColorButtonTest, TakesTheFocusAndShowsIt) {
    testing::ExpectFocusIsShown(button_);
}

// The limit of 100 separates dark caption pixels from the face: kFace has lightness (255 + 149) /
// 2 = 202. The border, at (128 + 0) / 2 = 64, would also count as ink, so callers must leave it
// out of the region they search.
bool IsInk(const QColor& c) {
    return c.lightness() < 100;
}

struct LookCase {
    const char* name;
    const char* caption;
    QSize size;
};

std::ostream& operator<<(std::ostream& os, const LookCase& c) {
    return os << c.name;
}

class ColorButtonLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(ColorButtonLookTest, SandFaceDarkBorderCaptionCentredAndWhole) {
    // Neither face nor border color is set on this button, so the checks against kFace and kBorder
    // cover the colors it has without those setters.
    ColorButton button(QString::fromUtf8(GetParam().caption));
    button.setFont(WindowFont());
    button.setPalette(SilverPalette());
    const QSize size = GetParam().size;
    const QImage image = testing::SaveSnapshot(button, size, QString::fromLatin1(GetParam().name));

    EXPECT_EQ(image.pixelColor(size.width() / 2, 0), kBorder);
    EXPECT_EQ(image.pixelColor(0, size.height() / 2), kBorder);
    EXPECT_EQ(image.pixelColor(size.width() - 1, size.height() / 2), kBorder);
    EXPECT_EQ(image.pixelColor(4, size.height() - 5), kFace);

    // The ink is the caption alone: inside the border with room to spare, and centred.
    const QRect inner(2, 2, size.width() - 4, size.height() - 4);
    // The bounds come back relative to the cropped copy; translating them by (2, 2) returns them
    // to button coordinates for the checks below.
    const QRect ink = testing::BoundsOfPixels(image.copy(inner), IsInk).translated(inner.topLeft());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 4);
    // Mirrors the left limit: at width 57 the ink may reach column 52, leaving columns 53 to 56
    // free, just as 0 to 3 are on the left.
    EXPECT_LE(ink.right(), size.width() - 5);
    EXPECT_NEAR(ink.center().x(), size.width() / 2.0, 2.0);
    EXPECT_NEAR(ink.center().y(), size.height() / 2.0, 2.5);
    const QFontMetrics metrics(WindowFont());
    // A caption cut short would still pass the margin checks, so its ink is also compared with the
    // width the font metrics give for the whole text.
    EXPECT_NEAR(ink.width(), metrics.tightBoundingRect(button.text()).width(), 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorButtonLookTest,
                         ::testing::Values(LookCase{"color_button_fermer", "Fermer", kFermerSize},
                                           LookCase{"color_button_copier_points", "Copier  points",
                                                    kCopierSize}),
                         caloriva::testing::CaseName());

}  // namespace
}  // namespace caloriva
