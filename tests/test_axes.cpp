// Value-to-pixel mapping and graduated axes, checked on the pixels of a 434 × 186 graph.
#include "charting/axes.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "case_name.h"
#include "numbers/extended_real.h"
#include "numbers/rounding.h"

namespace caloriva {
namespace {

// The expected pixels below depend on these sizes: horizontal axes run from column 15 to 434 - 15
// = 419, vertical ones from row 10 to 186 - 10 = 176. Changing either size means working out the
// ticks again.
constexpr int kWidth = 434;
constexpr int kHeight = 186;
constexpr QRgb kBlack = qRgb(0, 0, 0);
// Axis, grid and background have clearly different colors because the helpers tell them apart by
// exact pixel comparison.
constexpr QRgb kAxis = qRgb(255, 0, 0);
constexpr QRgb kSilver = qRgb(192, 192, 192);
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// One call of a mapping function with its expected pixel. For the vertical mapping the maximum
// belongs to the from pixel, for the horizontal one the minimum does.
struct MappingCase {
    const char* name;
    friend void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }
    bool vertical;
    int from, to;
    double value, min, max;
    int expected;
};

// Covers the two plain mapping functions, which the Scale tests then take as their reference.
class Mapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(Mapping, RoundsHalfToEvenWithoutClamping) {
    const MappingCase& c = GetParam();
    const int pixel = c.vertical ? ValueToPixelY(c.from, c.to, c.value, c.min, c.max)
                                 : ValueToPixelX(c.from, c.to, c.value, c.min, c.max);
    EXPECT_EQ(pixel, c.expected);
}

// Worked out: 17.5 lies halfway down from 40 to -5, so 10 + 80 / 2 = 50. The value 1 of 4 falls on
// 15 + 7.5 = 22.5 and goes to the even 22, while 3 of 4 falls on 37.5 and goes to 38. An empty
// range gives the middle of the pixels, 50.5 and so 50 for 10 to 91. Outside the range the line
// simply continues: 50 on the temperature scale gives -7.8, hence -8.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mapping,
    ::testing::Values(MappingCase{"MiddleOfTemperatureRange", true, 10, 90, 17.5, -5, 40, 50},
                      MappingCase{"MaximumAtTop", true, 10, 90, 40, -5, 40, 10},
                      MappingCase{"MinimumAtBottom", true, 10, 90, -5, -5, 40, 90},
                      MappingCase{"AboveRangeGoesAboveTop", true, 10, 90, 50, -5, 40, -8},
                      MappingCase{"HalfDownToEven", false, 15, 45, 1, 0, 4, 22},
                      MappingCase{"HalfUpToEven", false, 15, 45, 3, 0, 4, 38},
                      MappingCase{"BelowRangeGoesLeftOfLeft", false, 15, 419, -300, 0, 2000, -46},
                      MappingCase{"EmptyVerticalRangeGivesMiddle", true, 10, 91, 7, 3, 3, 50},
                      MappingCase{"EmptyHorizontalRangeGivesMiddle", false, 15, 45, 2, 2, 2, 30},
                      MappingCase{"NotANumberGivesZero", true, 10, 90, kNaN, -5, 40, 0},
                      MappingCase{"HugeValueSaturates", false, 15, 45, 1e300, 0, 1,
                                  std::numeric_limits<int>::max()}),
    caloriva::testing::CaseName());

// A PixelScale must give what the mapping functions give, bit for bit, on every value: values
// across and beyond the graph's own scales, values on exact half pixels and a few units of the
// last place either side of them (where the faster estimate has to give way), random values and
// scales, and the extremes.
struct ScaleCase {
    const char* name;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
    // Pixels may run in either direction and may coincide; the bounds below may be reversed, equal
    // or infinite as well.
    int first, last;
    double min, max;
};

// Compares PixelScale with the mapping functions on one scale, for rows and for columns.
class Scale : public ::testing::TestWithParam<ScaleCase> {};

// Values whose exact pixel is a half-integer, and their neighbours in the last place: every half
// along the pixel range and twenty beyond it, or a thousand from each end of a long range.
std::vector<double> AroundHalves(const ScaleCase& c, bool rows) {
    std::vector<double> values;
    const ExtendedReal span = ExtendedReal(c.last) - c.first;
    // Taken in ExtendedReal because the difference can exceed a double: 1.5e308 - (-1.5e308) would
    // overflow to infinity.
    const ExtendedReal range = ExtendedReal(c.max) - c.min;
    // The .5 puts the walk on half pixels, and steps of 1 keep it there. For pixels 5 to 171 it
    // runs from -15.5 to 191.5.
    const ExtendedReal low = std::min(c.first, c.last) - ExtendedReal(20.5);
    const ExtendedReal high = std::max(c.first, c.last) + ExtendedReal(20.5);
    for (ExtendedReal half = low; half <= high; half += 1) {
        // Jumps over the middle of a long range. Without it the scale with four billion pixels
        // would be walked one by one. After the jump half equals high - 1000, so the condition is
        // false from then on.
        if (half > low + 1000 && half < high - 1000) {
            half = high - 1000;
        }
        // The mapping solved for the value. Row 88.5 on the scale 5 to 171 for -5 to 40 gives an
        // offset of 83.5 * 45 / 166, about 22.64, and so the value 17.36 counted down from 40.
        const ExtendedReal offset = (half - c.first) * range / span;
        double value = (rows ? c.max - offset : c.min + offset).ToDouble();
        // Four steps down, then nine values going up: the list gets the rounded half itself and
        // four neighbours on either side.
        for (int step = 0; step < 4; ++step) {
            value = std::nextafter(value, -kInfinity);
        }
        for (int step = 0; step < 9; ++step) {
            values.push_back(value);
            value = std::nextafter(value, kInfinity);
        }
    }
    return values;
}

TEST_P(Scale, GivesExactlyWhatTheMappingGives) {
    const ScaleCase& c = GetParam();
    std::vector<double> values{kNaN,
                               kInfinity,
                               -kInfinity,
                               0.0,
                               -0.0,
                               1e300,
                               -1e300,
                               1e-300,
                               5e-324,
                               c.min,
                               c.max,
                               1e9,
                               -1e9,
                               3e38,
                               c.min - (c.max - c.min) * 1e6,
                               c.max + (c.max - c.min) * 1e6};
    // In thousandths of the range, from two ranges below the minimum to two above the maximum.
    // With an infinite bound these become infinite or NaN, which both sides must still treat
    // alike.
    for (int i = -2000; i <= 3000; ++i) {
        values.push_back(c.min + (c.max - c.min) * i / 1000.0);
    }
    std::uint64_t random = 88172645463325252ULL;  // xorshift: the same values on every run
    for (int i = 0; i < 20000; ++i) {
        random ^= random << 13;
        random ^= random >> 7;
        random ^= random << 17;
        // The shift keeps the top 53 bits, as many as a double holds exactly, and dividing by 2^53
        // gives a number from 0 up to but not including 1. The next line spreads it from one range
        // below the minimum to one above the maximum.
        const double unit = static_cast<double>(random >> 11) / 9007199254740992.0;
        values.push_back(c.min + (c.max - c.min) * (unit * 3 - 1));
    }
    for (const bool rows : {true, false}) {
        const PixelScale scale = rows ? PixelScale::Rows(c.first, c.last, c.min, c.max)
                                      : PixelScale::Columns(c.first, c.last, c.min, c.max);
        std::vector<double> all = values;
        // Worked out separately for rows and columns, since the same half pixel belongs to
        // different values in the two directions.
        const std::vector<double> halves = AroundHalves(c, rows);
        all.insert(all.end(), halves.begin(), halves.end());
        int mismatches = 0;
        for (const double value : all) {
            const int expected = rows ? ValueToPixelY(c.first, c.last, value, c.min, c.max)
                                      : ValueToPixelX(c.first, c.last, value, c.min, c.max);
            // The counter goes up only on a mismatch, and only the first five are described; the
            // check after the loop still fails on any number of them.
            if (scale(value) != expected && ++mismatches <= 5) {
                ADD_FAILURE() << (rows ? "row" : "column") << " of " << value << ": "
                              << scale(value) << " instead of " << expected;
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

// The later cases strain the arithmetic: "TinyRange" holds only about 4500 doubles for its 1000
// pixels, the width of "RangeBeyondDoubles" does not fit a double, and the pixel span of
// "FarOffPixels" does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Scales, Scale,
    ::testing::Values(
        ScaleCase{"TemperatureCurve", 5, 171, -5, 40}, ScaleCase{"PowerCurve", 5, 171, 0, 1200},
        ScaleCase{"PerturbationCurve", 5, 885, 0, 100}, ScaleCase{"TimeAxis", 15, 419, 0, 2000},
        ScaleCase{"SlidingTime", 25, 1595, 1010, 10000}, ScaleCase{"OddRange", 10, 91, -0.1, 0.7},
        ScaleCase{"ReversedRange", 10, 90, 40, -5}, ScaleCase{"ReversedPixels", 90, 10, -5, 40},
        ScaleCase{"SinglePixel", 7, 7, 0, 1}, ScaleCase{"TinyRange", 0, 1000, 1, 1 + 1e-12},
        ScaleCase{"HugeRange", 0, 1000, -1e307, 1e307},
        ScaleCase{"RangeBeyondDoubles", 0, 1000, -1.5e308, 1.5e308},
        ScaleCase{"FarOffPixels", -2000000000, 2000000000, 0, 3},
        ScaleCase{"EmptyRange", 10, 90, 3, 3}, ScaleCase{"InfiniteBound", 10, 90, 0, kInfinity}),
    caloriva::testing::CaseName());

// Gives a new canvas filled with black, so a pixel of another color must come from what the test
// draws.
Canvas BlackGraph() {
    Canvas canvas(kWidth, kHeight);
    canvas.SetBrushColor(kBlack);
    canvas.FillRect(0, 0, kWidth, kHeight);
    return canvas;
}

// Changes nothing but the color, so the tests also fix the default font and the default of drawing
// ticks rather than a grid.
AxisStyle RedStyle() {
    AxisStyle style = DefaultAxisStyle();
    style.Color = kAxis;
    return style;
}

// Used only to measure. ExpectLabel draws with "ARIAL" at 8 points, so the canvas must resolve
// that name to a font with these metrics, or the boxes would not fit the labels.
QFont LabelFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);  // 8 points at 96 dots per inch
    return font;
}

// Rounds as the mapping does, half to even: 13 gives 6 and 15 gives 8, where integer division
// would give 7.
int HalfOf(int length) {
    return RoundHalfEven(length / 2.0);
}

// The label's box in the axis image must look exactly like the text drawn alone at that place.
void ExpectLabel(const QImage& image, int x, int y, const QString& text) {
    Canvas reference = BlackGraph();
    reference.SetBrushColor(kBlack);
    reference.SetFont(QStringLiteral("ARIAL"), 8, kAxis);
    reference.TextOut(x, y, text);
    const QFontMetrics metrics(LabelFont());
    // Cut to the image so that a label running over an edge is compared only where it has pixels.
    // The whole box is compared, so a tick or line crossing the text would fail as well.
    const QRect box = QRect(x, y, metrics.horizontalAdvance(text), metrics.height()) &
                      QRect(0, 0, kWidth, kHeight);
    EXPECT_EQ(image.copy(box), reference.Image().copy(box))
        << text.toStdString() << " at " << x << "," << y;
}

// Nothing of the axis color where a label of the given width would stand.
void ExpectNoLabel(const QImage& image, int x, int y, int width) {
    const QFontMetrics metrics(LabelFont());
    // Rows are limited to the image but columns are not, so callers must pass an x and width that
    // stay inside it.
    for (int row = std::max(y, 0); row < std::min(y + metrics.height(), kHeight); ++row) {
        for (int column = x; column < x + width; ++column) {
            EXPECT_NE(image.pixel(column, row), kAxis) << column << "," << row;
        }
    }
}

// Rows (vertical axis) or columns (horizontal axis) where a tick crosses the line just beside
// the axis.
std::vector<int> Ticks(const QImage& image, bool vertical, int at) {
    // Looks one pixel beside the axis, where its own line does not reach but a tick does. The
    // result is in ascending order, as the expected lists must be.
    std::vector<int> found;
    const int extent = vertical ? kHeight : kWidth;
    for (int i = 0; i < extent; ++i) {
        if ((vertical ? image.pixel(at + 1, i) : image.pixel(i, at + 1)) == kAxis) {
            found.push_back(i);
        }
    }
    return found;
}

struct AxisCase {
    const char* name;
    friend void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }
    bool vertical;
    // The column of a vertical axis or the row of a horizontal one.
    int at;
    double step, min, max;
    std::vector<int> ticks;
    std::map<int, QString> labels;  // graduation pixel -> text
};

// Parameterized on AxisCase; the plain tests further down share its suite name only in the TEST
// macro's own way, without parameters.
class Axis : public ::testing::TestWithParam<AxisCase> {};

TEST_P(Axis, TicksAndLabelsOnEverySecondGraduation) {
    const AxisCase& c = GetParam();
    Canvas canvas = BlackGraph();
    if (c.vertical) {
        DrawVerticalAxis(c.at, canvas, RedStyle(), c.step, c.min, c.max);
    } else {
        DrawHorizontalAxis(c.at, canvas, RedStyle(), c.step, c.min, c.max);
    }
    const QImage& image = canvas.Image();
    EXPECT_EQ(Ticks(image, c.vertical, c.at), c.ticks);

    const QFontMetrics metrics(LabelFont());
    // A vertical axis has its labels half a "W" to the right, centered on the tick by half the
    // text height. A horizontal one has them half a text height below, starting at the tick's
    // column.
    const int across = c.vertical ? c.at + HalfOf(metrics.horizontalAdvance(QStringLiteral("W")))
                                  : c.at + HalfOf(metrics.height());
    const int rise = c.vertical ? HalfOf(metrics.height()) : 0;
    for (const int tick : c.ticks) {
        const int x = c.vertical ? across : tick;
        const int y = c.vertical ? tick - rise : across;
        // Ticks without an entry in the map must have no label at all, which is how the test
        // proves that every second graduation is left bare.
        const auto label = c.labels.find(tick);
        if (label != c.labels.end()) {
            ExpectLabel(image, x, y, label->second);
        } else {
            ExpectNoLabel(image, x, y, metrics.horizontalAdvance(QStringLiteral("000")));
        }
    }
    // The axis line itself, one pixel short of its far end, and where the ticks start.
    for (int i = 0; i < (c.vertical ? kHeight : kWidth); ++i) {
        // A tick can lie just past the line: in "PercentFrom0To100" the line covers rows 10 to
        // 175, and row 176 is red only because the graduation for 0 is there.
        const bool onLine = c.vertical ? i >= 10 && i < kHeight - 10 : i >= 15 && i < kWidth - 15;
        const QRgb pixel = c.vertical ? image.pixel(c.at, i) : image.pixel(i, c.at);
        const bool onTick = std::find(c.ticks.begin(), c.ticks.end(), i) != c.ticks.end();
        EXPECT_EQ(pixel == kAxis, onLine || onTick) << i;
    }
}

// Vertical axes count down from the maximum, horizontal ones up from the minimum. From 1200 in
// steps of 500 come 1200, 700 and 200, at rows 10, 79 and 148, and the second is labelled " 7E2".
// In "ResidueNearZeroReadsZero" three steps leave about 1e-13, which must read "0". Near 1e20
// doubles are 16384 apart, so adding 1000 changes nothing and the axis must still come to an end.
INSTANTIATE_TEST_SUITE_P(
    Examples, Axis,
    ::testing::Values(AxisCase{"TemperatureFromMinus5To40",
                               true,
                               2,
                               10,
                               -5,
                               40,
                               {10, 47, 84, 121, 158},
                               {{47, "30"}, {121, "10"}}},
                      AxisCase{"PercentFrom0To100",
                               true,
                               55,
                               20,
                               0,
                               100,
                               {10, 43, 76, 110, 143, 176},
                               {{43, "80"}, {110, "40"}, {176, "0"}}},
                      AxisCase{
                          "PowerUpTo1200", true, 25, 500, 0, 1200, {10, 79, 148}, {{79, " 7E2"}}},
                      AxisCase{"ResidueNearZeroReadsZero",
                               true,
                               2,
                               10,
                               -5,
                               30 + 1e-13,
                               {10, 57, 105, 152},
                               {{57, "20"}, {152, "0"}}},
                      AxisCase{"TimeFrom0To2000",
                               false,
                               166,
                               300,
                               0,
                               2000,
                               {15, 76, 136, 197, 257, 318, 379},
                               {{76, "300"}, {197, " 9E2"}, {318, " 1.5E3"}}},
                      // Degenerate axes keep their line and get no graduation.
                      AxisCase{"VerticalMaximumBelowMinimum", true, 2, 10, 40, -5, {}, {}},
                      AxisCase{"HorizontalMinimumAboveMaximum", false, 166, 300, 2000, 0, {}, {}},
                      AxisCase{"EmptyRange", false, 166, 300, 50, 50, {}, {}},
                      AxisCase{"ZeroStep", true, 2, 0, -5, 40, {}, {}},
                      AxisCase{"NegativeStep", false, 166, -300, 0, 2000, {}, {}},
                      AxisCase{"NotANumberStep", true, 2, kNaN, -5, 40, {}, {}},
                      AxisCase{"InfiniteBound", false, 166, 300, 0, kInfinity, {}, {}},
                      AxisCase{"StepLostInTheBounds", true, 2, 1000, 1e20, 1e20 + 1e6, {}, {}},
                      AxisCase{"FarTooManyGraduations", false, 166, 1e-9, 0, 2000, {}, {}}),
    caloriva::testing::CaseName());

// Silver pixels of row (or column) `at` between the grid's ends.
std::vector<int> SilverAlong(const QImage& image, bool row, int at) {
    std::vector<int> found;
    for (int i = 0; i < (row ? kWidth : kHeight); ++i) {
        if ((row ? image.pixel(i, at) : image.pixel(at, i)) == kSilver) {
            found.push_back(i);
        }
    }
    return found;
}

// The end is excluded: Range(15, 419, 2) gives 15, 17 and so on up to 417.
std::vector<int> Range(int from, int to, int by) {
    std::vector<int> values;
    for (int v = from; v < to; v += by) {
        values.push_back(v);
    }
    return values;
}

TEST(Axis, GridLinesReplaceTicksSolidOrDotted) {
    for (const bool dotted : {false, true}) {
        AxisStyle style = RedStyle();
        style.Grid = true;
        style.DottedGrid = dotted;
        Canvas vertical = BlackGraph();
        DrawVerticalAxis(2, vertical, style, 10, -5, 40);
        // With a grid no red tick may remain beside the axis.
        EXPECT_TRUE(Ticks(vertical.Image(), true, 2).empty());
        // Row 84 is the graduation for 20 on this scale; the grid line starts at column 15, clear
        // of the axis in column 2.
        EXPECT_EQ(SilverAlong(vertical.Image(), true, 84), Range(15, kWidth - 15, dotted ? 2 : 1));

        Canvas horizontal = BlackGraph();
        DrawHorizontalAxis(166, horizontal, style, 300, 0, 2000);
        std::vector<int> rows = Range(10, kHeight - 10, dotted ? 2 : 1);
        // Row 166 is in the list for both spacings, since the dotted one starts at 10 and takes
        // the even rows.
        std::erase(rows, 166);  // the axis line is drawn last, over the grid
        EXPECT_EQ(SilverAlong(horizontal.Image(), false, 136), rows);
        EXPECT_EQ(horizontal.Image().pixel(136, 166), kAxis);
    }
}

TEST(Axis, DottedGridAloneChangesNothing) {
    // DottedGrid only says how a grid is drawn; with Grid off the two images must be identical.
    AxisStyle dotted = RedStyle();
    dotted.DottedGrid = true;
    Canvas plain = BlackGraph();
    Canvas withDots = BlackGraph();
    DrawVerticalAxis(2, plain, RedStyle(), 10, -5, 40);
    DrawVerticalAxis(2, withDots, dotted, 10, -5, 40);
    EXPECT_EQ(plain.Image(), withDots.Image());
}

TEST(Axis, LeavesTheCanvasWithTheStyleFontAndASolidPenOfItsColor) {
    AxisStyle style = RedStyle();
    style.Grid = true;
    style.DottedGrid = true;
    style.FontSize = 12;
    Canvas canvas = BlackGraph();
    // A different pen color beforehand, so that the red line below can only come from the pen the
    // axis drawing left.
    canvas.SetPenColor(kSilver);
    DrawHorizontalAxis(166, canvas, style, 300, 0, 2000);
    // Drawn in row 0, above the grid, which starts at row 10. LineTo leaves out its end point, so
    // columns 0 to 9 are checked, and a pen still dotted would leave gaps.
    canvas.MoveTo(0, 0);
    canvas.LineTo(10, 0);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(canvas.Image().pixel(x, 0), kAxis) << x;
    }
    QFont twelve = LabelFont();
    // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels.
    twelve.setPixelSize(16);
    EXPECT_EQ(canvas.TextWidth(QStringLiteral("W")),
              QFontMetrics(twelve).horizontalAdvance(QStringLiteral("W")));
}

}  // namespace
}  // namespace caloriva
