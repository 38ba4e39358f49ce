// Thermometer gauge: scale mapping, graduations, change signals and the drawn column.
#include "ui/instruments/thermometer_gauge.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QSignalSpy>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "tests/widget_snapshot.h"

namespace caloriva {
namespace {

// Checks the gauge at three levels: the static scale functions as plain arithmetic, the widget's
// value and range signals with its accessible text, and finally the painted pixels. The painting
// tests measure rather than assume the layout: a full gauge shows where the tube and the scale's
// top are, one at the minimum shows the scale's bottom, and a third reading is compared with both.
// The span here puts the maximum at row 10 and the minimum at row 100, since rows count downwards.
constexpr ThermometerGauge::ScaleSpan kSpan{10.0, 100.0};

struct RowCase {
    const char* name;
    double value;
    double expectedRow;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class ValueToRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(ValueToRowTest, MapsTheScaleOntoItsRowsAndStopsAtTheEnds) {
    const RowCase& c = GetParam();
    EXPECT_DOUBLE_EQ(ThermometerGauge::ValueToRow(c.value, -5.0, 40.0, kSpan), c.expectedRow);
}

// The scale is 45 degrees over 90 rows, so 16 lies 21 degrees up, at 100 - 42 = row 58. Values off
// the scale, infinity included, are held at the nearer end.
INSTANTIATE_TEST_SUITE_P(Rows, ValueToRowTest,
                         ::testing::Values(RowCase{"MinimumAtTheBottom", -5.0, 100.0},
                                           RowCase{"MaximumAtTheTop", 40.0, 10.0},
                                           RowCase{"SixteenTwentyOneFortyFifthsUp", 16.0,
                                                   100.0 - 90.0 * 21.0 / 45.0},
                                           RowCase{"BelowTheScaleStaysAtTheBottom", -20.0, 100.0},
                                           RowCase{"AboveTheScaleStaysAtTheTop", 55.0, 10.0},
                                           RowCase{"InfinityStaysAtTheTop",
                                                   std::numeric_limits<double>::infinity(), 10.0}),
                         caloriva::testing::CaseName());

TEST(ThermometerGaugeScale, GraduationsRunFromMinimumToMaximumExactly) {
    const std::vector<double> labelled = ThermometerGauge::GraduationValues(-5.0, 40.0, 5.0);
    EXPECT_EQ(labelled, (std::vector<double>{-5, 0, 5, 10, 15, 20, 25, 30, 35, 40}));
    const std::vector<double> small = ThermometerGauge::GraduationValues(-5.0, 40.0, 1.0);
    // Both ends count, so 45 steps give 46 values, and the last must equal 40 exactly, without
    // accumulated rounding.
    ASSERT_EQ(small.size(), 46U);
    EXPECT_EQ(small.back(), 40.0);
    // A step that does not divide the range stops below the maximum.
    EXPECT_EQ(ThermometerGauge::GraduationValues(0.0, 1.0, 0.3).size(), 4U);
    // A zero step would never reach the maximum, and 1e9 / 1e-3 would ask for about 1e12 values;
    // both give an empty list.
    EXPECT_TRUE(ThermometerGauge::GraduationValues(0.0, 10.0, 0.0).empty());
    EXPECT_TRUE(ThermometerGauge::GraduationValues(0.0, 1e9, 1e-3).empty());
}

TEST(ThermometerGaugeSignals, ValueChangesAreReportedOnlyWhenTheValueChanges) {
    ThermometerGauge gauge;
    QSignalSpy spy(&gauge, &ThermometerGauge::valueChanged);
    gauge.setValue(16.0);
    gauge.setValue(16.0);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toDouble(), 16.0);
    // A reading beyond the scale is kept: the column stops at the end, the value does not.
    gauge.setValue(140.0);
    EXPECT_EQ(gauge.value(), 140.0);
    EXPECT_EQ(spy.count(), 2);
    // NaN is turned into the minimum. Since NaN never equals itself, storing it as it is would
    // make the second call look like another change.
    gauge.setValue(std::nan(""));
    gauge.setValue(std::nan(""));
    EXPECT_EQ(gauge.value(), gauge.minimum());
    EXPECT_EQ(spy.count(), 3);
}

TEST(ThermometerGaugeSignals, RangeChangesAreReportedOnceAndAnEmptyScaleIsRefused) {
    ThermometerGauge gauge;
    // The maximum is set before the spy exists, so its own change is not counted.
    gauge.setMaximum(40.0);
    QSignalSpy spy(&gauge, &ThermometerGauge::rangeChanged);
    gauge.setMinimum(-5.0);
    gauge.setMinimum(-5.0);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toDouble(), -5.0);
    EXPECT_EQ(spy.at(0).at(1).toDouble(), 40.0);
    // Each of these three would leave no usable scale: a minimum equal to the maximum, a maximum
    // below the minimum, and NaN. All are dropped without a signal, and both limits stay as they
    // were.
    gauge.setMinimum(40.0);
    gauge.setMaximum(-10.0);
    gauge.setMinimum(std::nan(""));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(gauge.minimum(), -5.0);
    EXPECT_EQ(gauge.maximum(), 40.0);
}

TEST(ThermometerGaugeAccessibility, ScreenReadersHearTheCurrentReading) {
    ThermometerGauge gauge;
    gauge.setValue(16.0);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&gauge);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("16"));
    // The interface obtained earlier is used again, so its text has to follow the gauge and not be
    // a copy from the time of the query.
    gauge.setValue(-3.0);
    EXPECT_EQ(accessible->text(QAccessible::Description), QStringLiteral("-3"));
}

// The silver background of 192, 192, 192 fails on all three channels, and so do edge pixels
// blended too far towards it.
bool IsMercury(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// Topmost row holding mercury in the middle column of the tube, -1 when there is none.
int ColumnTop(const QImage& image, int axis) {
    for (int y = 0; y < image.height(); ++y) {
        if (IsMercury(image.pixel(axis, y))) {
            return y;
        }
    }
    return -1;
}

// Middle column of the tube: the column holding the most mercury in a full gauge.
int TubeAxis(const QImage& image) {
    int best = 0;
    // Starting at -1 lets column 0 win even with no mercury in it. The strict comparison below
    // keeps the leftmost of equal columns.
    int bestCount = -1;
    for (int x = 0; x < image.width(); ++x) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            count += IsMercury(image.pixel(x, y)) ? 1 : 0;
        }
        if (count > bestCount) {
            best = x;
            bestCount = count;
        }
    }
    return best;
}

TEST(ThermometerGaugeRendering, TheColumnRisesToTheValueAndNoHigher) {
    ThermometerGauge gauge;
    gauge.setMaximum(40.0);
    gauge.setMinimum(-5.0);
    const QSize size(97, 193);
    gauge.setValue(40.0);
    // Inside this namespace, testing means caloriva::testing, so GoogleTest's own names need the
    // leading colons. The axis found in this full image serves the other two, which have the same
    // size.
    const QImage full = testing::SaveSnapshot(gauge, size, QStringLiteral("thermometer_full"));
    const int axis = TubeAxis(full);
    gauge.setValue(-5.0);
    const int bottom =
        ColumnTop(testing::SaveSnapshot(gauge, size, QStringLiteral("thermometer_empty")), axis);
    gauge.setValue(16.0);
    const QImage image = testing::SaveSnapshot(gauge, size, QStringLiteral("thermometer_gauge"));
    const int top = ColumnTop(full, axis);
    // This also fails on the -1 that ColumnTop gives when it finds no mercury.
    ASSERT_GT(top, 0) << "the full column leaves room above for the tube's end";
    ASSERT_GT(bottom, top + 100) << "the scale spans most of the gauge's height";

    // Rows grow downwards, so top - bottom is negative. With bottom at 150 and top at 20, for
    // example, 16 degrees would be expected at 150 - 130 * 21 / 45 = 89.3.
    const double expected = bottom + (top - bottom) * 21.0 / 45.0;
    const int reached = ColumnTop(image, axis);
    EXPECT_NEAR(reached, expected, 1.5);
    // Unbroken from the value down into the bulb, which is below the scale's minimum.
    for (int y = reached; y <= bottom + 5; ++y) {
        EXPECT_TRUE(IsMercury(image.pixel(axis, y))) << "row " << y;
    }
    // Nothing red anywhere above the value, on the tube or beside it.
    for (int y = 0; y < reached - 1; ++y) {
        // The row just above the measured top is left out of this scan; every column of the rows
        // higher up is checked.
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_FALSE(IsMercury(image.pixel(x, y))) << x << ", " << y;
        }
    }
    EXPECT_EQ(image.pixel(2, 2), qRgb(192, 192, 192)) << "silver background";
}

TEST(ThermometerGaugeRendering, LabelsAreDrawnRightOfTheTubeForEveryFifthDegree) {
    ThermometerGauge gauge;
    gauge.setMaximum(40.0);
    gauge.setMinimum(-5.0);
    gauge.setValue(16.0);
    const QImage image =
        testing::SaveSnapshot(gauge, QSize(97, 193), QStringLiteral("thermometer_gauge"));
    // Dark text pixels in the band right of the graduations, in ten separate runs of rows.
    int runs = 0;
    bool inRun = false;
    for (int y = 0; y < image.height(); ++y) {
        bool dark = false;
        for (int x = image.width() / 2 + 15; x < image.width(); ++x) {
            dark = dark || qGray(image.pixel(x, y)) < 96;
        }
        // A run is counted at its first dark row, so rows dark, dark, light, dark make two. Labels
        // must therefore be parted by at least one light row; -5 to 40 in fives gives ten.
        runs += dark && !inRun ? 1 : 0;
        inRun = dark;
    }
    EXPECT_EQ(runs, 10);
}

}  // namespace
}  // namespace caloriva
