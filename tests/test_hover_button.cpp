// The main window's push buttons: caption font and colour swapped on enter and leave, clicks by
// mouse and keyboard, size from the caption, and the caption painted in the colour in force.
#include "ui/instruments/hover_button.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <ostream>
#include <vector>

#include "tests/control_test_support.h"
#include "tests/widget_snapshot.h"

namespace caloriva {
namespace {

constexpr QSize kSimulerSize(129, 33);

QFont CaptionFontOf(const char* family, int pixelSize) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

const CaptionFont kHovered{CaptionFontOf("Arial", 16), QColor(255, 0, 0)};
const CaptionFont kMaroon{CaptionFontOf("Arial", 16), QColor(128, 0, 0)};

class HoverButtonTest : public ::testing::Test {
  protected:
    HoverButtonTest() {
        button.setFontEnter(kHovered);
        button.setFontLeave(kMaroon);
        button.resize(kSimulerSize);
        button.setPalette(testing::SilverPalette());
    }

    HoverButton button{QStringLiteral("Simuler")};
    QSignalSpy clicks{&button, &QAbstractButton::clicked};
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

TEST_P(HoverButtonHoverTest, CaptionFontFollowsThePointer) {
    for (const Pointer event : GetParam().events) {
        event == Pointer::Enter ? testing::SendEnter(button) : testing::SendLeave(button);
    }
    EXPECT_EQ(button.isHovered(), GetParam().expectedHovered);
    const CaptionFont& expected = GetParam().expectedHovered ? kHovered : kMaroon;
    EXPECT_EQ(button.captionFont().font, expected.font);
    EXPECT_EQ(button.captionFont().color, expected.color);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HoverButtonHoverTest,
    ::testing::Values(HoverCase{"AtRest", {}, false}, HoverCase{"Entered", {Pointer::Enter}, true},
                      HoverCase{"EnteredThenLeft", {Pointer::Enter, Pointer::Leave}, false},
                      HoverCase{"LeftWithoutEntering", {Pointer::Leave}, false},
                      HoverCase{
                          "EnteredAgain", {Pointer::Enter, Pointer::Leave, Pointer::Enter}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClickCase {
    const char* name;
    std::function<void(HoverButton&)> act;
    int expectedClicks;
};

std::ostream& operator<<(std::ostream& os, const ClickCase& c) {
    return os << c.name;
}

class HoverButtonClickTest : public HoverButtonTest,
                             public ::testing::WithParamInterface<ClickCase> {};

TEST_P(HoverButtonClickTest, ClicksOnlyWhenTheUserMeansIt) {
    GetParam().act(button);
    EXPECT_EQ(clicks.count(), GetParam().expectedClicks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HoverButtonClickTest,
    ::testing::Values(
        ClickCase{
            "MouseClick",
            [](HoverButton& b) { QTest::mouseClick(&b, Qt::LeftButton, {}, b.rect().center()); },
            1},
        ClickCase{"ReleasedOutside",
                  [](HoverButton& b) {
                      QTest::mousePress(&b, Qt::LeftButton, {}, b.rect().center());
                      QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(-20, -20));
                  },
                  0},
        ClickCase{
            "RightButton",
            [](HoverButton& b) { QTest::mouseClick(&b, Qt::RightButton, {}, b.rect().center()); },
            0},
        ClickCase{"Space", [](HoverButton& b) { QTest::keyClick(&b, Qt::Key_Space); }, 1},
        ClickCase{"Return", [](HoverButton& b) { QTest::keyClick(&b, Qt::Key_Return); }, 1},
        ClickCase{"HeldReturnClicksOnce",
                  [](HoverButton& b) {
                      QTest::keyPress(&b, Qt::Key_Return);
                      QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(),
                                       true);
                      QApplication::sendEvent(&b, &repeat);
                      QTest::keyRelease(&b, Qt::Key_Return);
                  },
                  1},
        ClickCase{"KeypadEnter", [](HoverButton& b) { QTest::keyClick(&b, Qt::Key_Enter); }, 1},
        ClickCase{"OtherKey", [](HoverButton& b) { QTest::keyClick(&b, Qt::Key_A); }, 0},
        ClickCase{"Disabled",
                  [](HoverButton& b) {
                      b.setEnabled(false);
                      QTest::mouseClick(&b, Qt::LeftButton, {}, b.rect().center());
                      QTest::keyClick(&b, Qt::Key_Space);
                  },
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HoverButtonTest, SizeHintHoldsTheCaptionInTheLargerFont) {
    const CaptionFont large{CaptionFontOf("Arial", 24), QColor(255, 0, 0)};
    button.setFontEnter(large);
    const QFontMetrics metrics(large.font);
    EXPECT_GT(button.sizeHint().width(), metrics.horizontalAdvance(button.text()));
    EXPECT_GT(button.sizeHint().height(), metrics.height());
}

TEST_F(HoverButtonTest, AccessibleNameIsTheCaption) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Simuler"));
}

TEST_F(HoverButtonTest, TakesTheFocusAndShowsIt) {
    const QImage unfocused = button.grab().toImage();
    ASSERT_TRUE(testing::ShowWithFocus(button));
    EXPECT_NE(button.grab().toImage(), unfocused);
}

bool IsRed(const QColor& c) {
    return c.red() > 200 && c.green() < 70 && c.blue() < 70;
}
bool IsMaroon(const QColor& c) {
    return c.red() >= 100 && c.red() <= 150 && c.green() < 40 && c.blue() < 40;
}

TEST_F(HoverButtonTest, CaptionIsPaintedCentredInTheColourInForce) {
    const QImage resting =
        testing::SaveSnapshot(button, kSimulerSize, QStringLiteral("hover_button_simuler"));
    testing::SendEnter(button);
    const QImage hovered =
        testing::SaveSnapshot(button, kSimulerSize, QStringLiteral("hover_button_simuler_hovered"));

    EXPECT_GT(testing::CountPixels(resting, IsMaroon), 40);
    EXPECT_EQ(testing::CountPixels(resting, IsRed), 0);
    EXPECT_GT(testing::CountPixels(hovered, IsRed), 40);
    EXPECT_EQ(testing::CountPixels(hovered, IsMaroon), 0);

    const QRect caption = testing::BoundsOfPixels(hovered, IsRed);
    const QFontMetrics metrics(kHovered.font);
    EXPECT_NEAR(caption.width(), metrics.tightBoundingRect(button.text()).width(), 3);
    EXPECT_NEAR(caption.center().x(), kSimulerSize.width() / 2.0, 2.0);
    EXPECT_NEAR(caption.center().y(), kSimulerSize.height() / 2.0, 3.0);
}

}  // namespace
}  // namespace caloriva
