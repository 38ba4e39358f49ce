// Seven-segment display: what the digits show, the value kept to what they can show, change
// signals, and lit against dim segments in the drawing.
#include "ui/instruments/seven_segment_display.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QSignalSpy>
#include <limits>
#include <ostream>
#include <string>

#include "case_name.h"
#include "tests/widget_snapshot.h"

namespace caloriva {
namespace {

struct TextCase {
    const char* name;
    int value;
    int digitCount;
    const char* expected;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class DigitsTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DigitsTextTest, RightAlignedAndKeptToWhatFits) {
    const TextCase& c = GetParam();
    EXPECT_EQ(SevenSegmentDisplay::DigitsText(c.value, c.digitCount),
              QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DigitsTextTest,
    ::testing::Values(
        TextCase{"SetPointPaddedWithBlanks", 20, 4, "  20"}, TextCase{"Zero", 0, 4, "   0"},
        TextCase{"NegativeKeepsItsSign", -5, 4, "  -5"},
        TextCase{"TooLargeShowsAllNines", 12345, 4, "9999"},
        TextCase{"TooSmallShowsMinusNines", -1234, 4, "-999"},
        TextCase{"OneDigitHasNoRoomForASign", -3, 1, "0"},
        TextCase{"IntMaxOnNineDigits", std::numeric_limits<int>::max(), 9, "999999999"},
        TextCase{"IntMinOnNineDigits", std::numeric_limits<int>::min(), 9, "-99999999"}),
    caloriva::testing::CaseName());

TEST(SevenSegmentMask, DigitsLightTheirUsualSegments) {
    EXPECT_EQ(SevenSegmentDisplay::SegmentMask(QLatin1Char('8')), 0x7F);
    EXPECT_EQ(SevenSegmentDisplay::SegmentMask(QLatin1Char('1')), 0x06);  // b and c
    EXPECT_EQ(SevenSegmentDisplay::SegmentMask(QLatin1Char('0')), 0x3F);  // all but g
    EXPECT_EQ(SevenSegmentDisplay::SegmentMask(QLatin1Char('-')), 0x40);  // g only
    EXPECT_EQ(SevenSegmentDisplay::SegmentMask(QLatin1Char(' ')), 0);
    EXPECT_EQ(SevenSegmentDisplay::SegmentMask(QLatin1Char('x')), 0);
}

TEST(SevenSegmentValue, KeptToFourDigitsAndReportedOnlyOnChange) {
    SevenSegmentDisplay display;
    QSignalSpy spy(&display, &SevenSegmentDisplay::valueChanged);
    display.setValue(20);
    display.setValue(20);
    display.setValue(10000);
    display.setValue(12000);  // still 9999: no change
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 9999);
    EXPECT_EQ(display.value(), 9999);
}

TEST(SevenSegmentValue, FewerDigitsPullTheValueInAndShrinkTheSizeHint) {
    SevenSegmentDisplay display;
    EXPECT_EQ(display.sizeHint(), QSize(89, 49));
    display.setValue(2024);
    QSignalSpy spy(&display, &SevenSegmentDisplay::valueChanged);
    display.setDigitCount(2);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(display.value(), 99);
    EXPECT_LT(display.sizeHint().width(), 89);
    EXPECT_EQ(display.sizeHint().height(), 49);
}

TEST(SevenSegmentAccessibility, TheValueIsTheDescription) {
    SevenSegmentDisplay display;
    display.setValue(25);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&display);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("25"));
}

constexpr QRgb kDim = qRgb(0, 128, 0);
constexpr QRgb kLit = qRgb(0, 255, 0);

// Pixels of exactly one color in one quarter of the image (one digit each), in all rows or
// in the middle row only.
int CountInQuarter(const QImage& image, int quarter, QRgb color, bool middleRowOnly) {
    const int from = image.width() * quarter / 4;
    const int to = image.width() * (quarter + 1) / 4;
    const int top = middleRowOnly ? image.height() / 2 : 0;
    const int bottom = middleRowOnly ? top + 1 : image.height();
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = from; x < to; ++x) {
            count += image.pixel(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

TEST(SevenSegmentRendering, LitSegmentsAreLimeOverDimGreenOnBlack) {
    SevenSegmentDisplay display;
    display.setValue(20);
    const QImage image =
        testing::SaveSnapshot(display, QSize(89, 49), QStringLiteral("seven_segment_display"));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
    // "  20": the two blank places only dim, the last two lit.
    for (const int blank : {0, 1}) {
        EXPECT_EQ(CountInQuarter(image, blank, kLit, false), 0) << blank;
        EXPECT_GT(CountInQuarter(image, blank, kDim, false), 100) << blank;
    }
    EXPECT_GT(CountInQuarter(image, 2, kLit, false), 100);
    EXPECT_GT(CountInQuarter(image, 3, kLit, false), 100);
    // The middle bar: lit in the 2, dark in the 0.
    EXPECT_GT(CountInQuarter(image, 2, kLit, true), 5);
    EXPECT_EQ(CountInQuarter(image, 3, kLit, true), 0);
    EXPECT_GT(CountInQuarter(image, 3, kDim, true), 5);
}

}  // namespace
}  // namespace caloriva
