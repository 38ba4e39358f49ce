// Power button: a click toggles first and reports after, the program sets the state without a
// click, the keyboard works it, and its lamp shows the state.
#include "ui/instruments/power_button.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "tests/control_test_support.h"
#include "tests/widget_snapshot.h"

namespace caloriva {
namespace {

// Works one button by mouse, keyboard and direct calls, then compares what it reported with what
// was expected. Both signals write into the single list events_, so the tests check their order as
// well as their number. Two derived fixtures run the same button through tables of keys and of
// click cases. The last tests read its accessible state, its painted pixels and its size hint.
class PowerButtonTest : public ::testing::Test {
  protected:
    PowerButtonTest() {
        button_.setText(QStringLiteral("Mise en chauffe"));
        // No layout sizes this lone button, and simulated clicks aim at its centre unless told
        // otherwise. The caption is set first because the hint depends on it.
        button_.resize(button_.sizeHint());
        QObject::connect(&button_, &PowerButton::activeChanged, &button_, [this](bool active) {
            events_.push_back(active ? "activeChanged(true)" : "activeChanged(false)");
        });
        QObject::connect(&button_, &PowerButton::clicked, &button_, [this] {
            // The state is read at the moment the click is reported, so the entry tells whether
            // the toggle had already happened.
            events_.push_back(button_.isActive() ? "clicked, active" : "clicked, inactive");
        });
    }

    PowerButton button_;
    std::vector<std::string> events_;
};

TEST_F(PowerButtonTest, AClickTogglesFirstAndReportsAfter) {
    QTest::mouseClick(&button_, Qt::LeftButton);
    QTest::mouseClick(&button_, Qt::LeftButton);
    EXPECT_EQ(events_, (std::vector<std::string>{"activeChanged(true)", "clicked, active",
                                                 "activeChanged(false)", "clicked, inactive"}));
}

TEST_F(PowerButtonTest, TheProgramSetsTheStateWithoutAClick) {
    button_.setActive(true);
    // Setting the state already in force must report nothing: four calls leave two entries, and
    // neither of them is a click.
    button_.setActive(true);
    button_.setActive(false);
    button_.setActive(false);
    EXPECT_EQ(events_, (std::vector<std::string>{"activeChanged(true)", "activeChanged(false)"}));
    EXPECT_FALSE(button_.isActive());
}

TEST_F(PowerButtonTest, APressReleasedOffTheButtonIsNoClick) {
    QTest::mousePress(&button_, Qt::LeftButton);
    // The point lies above and to the left of the button, whose own coordinates start at 0,0.
    QTest::mouseRelease(&button_, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_TRUE(events_.empty());
    EXPECT_FALSE(button_.isActive());
}

struct KeyCase {
    const char* name;
    Qt::Key key;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// The base fixture already derives from GoogleTest's Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class PowerButtonKeys : public PowerButtonTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PowerButtonKeys, ActLikeAClick) {
    // The simulated key is sent straight to the button, focused or not, so whether Tab can reach
    // it needs its own check.
    EXPECT_TRUE(button_.focusPolicy() & Qt::TabFocus);
    QTest::keyClick(&button_, GetParam().key);
    EXPECT_EQ(events_, (std::vector<std::string>{"activeChanged(true)", "clicked, active"}));
}

INSTANTIATE_TEST_SUITE_P(Keys, PowerButtonKeys,
                         ::testing::Values(KeyCase{"Space", Qt::Key_Space},
                                           KeyCase{"Return", Qt::Key_Return},
                                           KeyCase{"Enter", Qt::Key_Enter}),
                         caloriva::testing::CaseName());

// Here testing without leading colons is caloriva::testing, which holds the shared click cases;
// GoogleTest's own names need ::testing.
class PowerButtonClicks : public PowerButtonTest,
                          public ::testing::WithParamInterface<testing::ButtonClickCase> {};

TEST_P(PowerButtonClicks, ClickOnlyWhenTheUserMeansIt) {
    // The spy counts only signals sent after it is built, so it has to exist before the case acts.
    QSignalSpy clicks(&button_, &QAbstractButton::clicked);
    GetParam().act(button_);
    EXPECT_EQ(clicks.count(), GetParam().expectedClicks);
    // Each click flips the state, so the state tells how many there were as well.
    EXPECT_EQ(button_.isActive(), GetParam().expectedClicks % 2 == 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerButtonClicks,
                         ::testing::ValuesIn(testing::PushButtonClickCases()),
                         caloriva::testing::CaseName());

TEST_F(PowerButtonTest, OtherKeysDoNothing) {
    QTest::keyClick(&button_, Qt::Key_A);
    QTest::keyClick(&button_, Qt::Key_Escape);
    EXPECT_TRUE(events_.empty());
}

TEST_F(PowerButtonTest, ScreenReadersHearTheCaptionAndTheState) {
    // Qt owns the interface and keeps it for the widget, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button_);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Mise en chauffe"));
    EXPECT_TRUE(accessible->state().checkable);
    EXPECT_FALSE(accessible->state().checked);
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("éteint"));
    QTest::mouseClick(&button_, Qt::LeftButton);
    // The interface obtained before the click is asked again: it must answer from the button's
    // present state, not from a copy.
    EXPECT_TRUE(accessible->state().checked);
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("allumé"));
}

// Pixels of exactly the given color in the left quarter, where the lamp sits.
int LampPixels(const QImage& image, QRgb color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The integer division gives columns 0 to 31 for the 129 pixels used below, which keeps
        // the caption's middle part out of the count.
        for (int x = 0; x < image.width() / 4; ++x) {
            // Both colors carry full alpha, so whole values can be compared. Blended pixels at the
            // lamp's edge match neither color and are not counted.
            count += image.pixel(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

TEST_F(PowerButtonTest, TheLampIsGreenWhenOffAndLimeWhenOn) {
    const QSize size(129, 33);
    const QImage off = testing::SaveSnapshot(button_, size, QStringLiteral("power_button_off"));
    button_.setActive(true);
    const QImage on = testing::SaveSnapshot(button_, size, QStringLiteral("power_button_on"));
    const QRgb green = qRgb(0, 128, 0);
    const QRgb lime = qRgb(0, 255, 0);
    EXPECT_GT(LampPixels(off, green), 30);
    // The zero counts show that one color replaces the other, not that both are painted.
    EXPECT_EQ(LampPixels(off, lime), 0);
    EXPECT_GT(LampPixels(on, lime), 30);
    EXPECT_EQ(LampPixels(on, green), 0);
    // The caption is written in the middle, dark on the silver face.
    int dark = 0;
    // One row of pixels is enough: y = 16 and x from 32 to 95, the middle half of the button.
    for (int x = size.width() / 4; x < size.width() * 3 / 4; ++x) {
        dark += qGray(on.pixel(x, size.height() / 2)) < 100 ? 1 : 0;
    }
    EXPECT_GT(dark, 5);
}

TEST_F(PowerButtonTest, TheSizeHintMakesRoomForALongCaption) {
    EXPECT_EQ(button_.sizeHint(), QSize(129, 33));
    button_.setText(QStringLiteral("Mise en chauffe de la pièce principale"));
    // Only growth is asked for, since the exact width of the longer caption depends on the font.
    EXPECT_GT(button_.sizeHint().width(), 129);
}

}  // namespace
}  // namespace caloriva
