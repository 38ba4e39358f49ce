// The graph of the history, checked on the pixels of the default 434 × 186 picture: time axis,
// title, value axes and curves in their colors and order, and the degenerate time scales.
#include "charting/curve_plot.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "case_name.h"
#include "engine/initialization.h"
#include "numbers/rounding.h"

namespace caloriva {
namespace {

constexpr int kWidth = 434;
constexpr int kHeight = 186;
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kFuchsia = qRgb(255, 0, 255);
constexpr int kMostInt = std::numeric_limits<int>::max();
constexpr int kLeastInt = std::numeric_limits<int>::min();

// The start-up state with the first `count` slots recorded, every one with the same values.
SimulationState Recorded(int count, const Sample& values) {
    SimulationState state;
    InitializeSimulation(state);
    for (int i = 1; i <= count; ++i) {
        Sample sample = values;
        sample.Time = i * state.TimeStep;
        state.SampleHistory.Slot(i) = sample;
    }
    state.SampleCount = count;
    return state;
}

constexpr Sample kTypical{0, 20, 600, 20, 28};

QImage Draw(const SimulationState& state, const CurveChoices& choices, double gaugeMinimum = -5,
            double gaugeMaximum = 40, int width = kWidth, int height = kHeight) {
    PictureHolder picture;
    AxisStyle style = DefaultAxisStyle();
    DrawCurves(picture, width, height, choices, gaugeMinimum, gaugeMaximum, state, style);
    return picture.Image();
}

// Rows where the tick of the value axis at `column` crosses the next column.
std::vector<int> AxisTicks(const QImage& image, int column, QRgb color) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(column + 1, y) == color) {
            rows.push_back(y);
        }
    }
    return rows;
}

// Width of the title in the default font of a new canvas.
int TitleWidth() {
    return Canvas(1, 1).TextWidth(QStringLiteral("t (s)"));
}

// Columns where the ticks of the time axis (row H - 20) cross the row below it, left of the
// title.
std::vector<int> TimeTicks(const QImage& image) {
    std::vector<int> columns;
    for (int x = 0; x < TitleColumn(image.width(), TitleWidth()); ++x) {
        if (image.pixel(x, image.height() - 19) == kGrey) {
            columns.push_back(x);
        }
    }
    return columns;
}

// The color appears nowhere right of the value axes and their labels.
bool AbsentFromPlot(const QImage& image, QRgb color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 100; x < image.width(); ++x) {
            if (image.pixel(x, y) == color) {
                return false;
            }
        }
    }
    return true;
}

// A text drawn alone on a black graph with a given font, to compare a region against.
QImage TextAlone(int x, int y, const QString& text, const QString& font, int points, QRgb color,
                 QRect& box, QSize size = QSize(kWidth, kHeight)) {
    Canvas canvas(size.width(), size.height());
    canvas.SetBrushColor(kBlack);
    canvas.FillRect(0, 0, size.width(), size.height());
    if (!font.isEmpty()) {
        canvas.SetFont(font, points, color);
    }
    canvas.SetFontColor(color);
    canvas.TextOut(x, y, text);
    box = QRect(x, y, canvas.TextWidth(text), canvas.TextHeight()) & QRect(QPoint(), size);
    return canvas.Image();
}

// The title drawn whole at `row`, its right end where the curves end; returns its box. The time
// axis's line may cross the box's top row, above the ink: that row is left out.
QRect ExpectTitleAt(const QImage& image, int row) {
    QRect box;
    const QImage alone = TextAlone(TitleColumn(image.width(), TitleWidth()), row,
                                   QStringLiteral("t (s)"), QString(), 0, kGrey, box, image.size());
    EXPECT_FALSE(box.isEmpty());
    const int axisRow = image.height() - 20;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        if (y != axisRow) {
            const QRect line(box.left(), y, box.width(), 1);
            EXPECT_EQ(image.copy(line), alone.copy(line)) << "row " << y;
        }
    }
    // Some ink was compared, not only the black ground.
    QImage ground(box.size(), alone.format());
    ground.fill(kBlack);
    EXPECT_NE(alone.copy(box), ground);
    return box;
}

TEST(CurvePlot, WithNoChoiceOnlyTheTimeAxisAndTitleOnBlack) {
    const SimulationState state = Recorded(200, kTypical);
    const QImage image = Draw(state, CurveChoices{});
    ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const QRgb pixel = image.pixel(x, y);
            ASSERT_TRUE(pixel == kBlack || pixel == kGrey) << x << "," << y;
        }
    }
    EXPECT_EQ(TimeTicks(image), (std::vector<int>{15, 76, 136, 197, 257, 318, 379}));
    for (int x = 0; x < kWidth - 15; ++x) {
        EXPECT_EQ(image.pixel(x, 166) == kGrey, x >= 15) << x;
    }
    ExpectTitleAt(image, 165);
}

struct CurveCase {
    const char* name;
    friend void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }
    CurveChoices choices;
    double gaugeMinimum, gaugeMaximum;
    int axisColumn;
    QRgb color;
    std::vector<int> axisTicks;
    int curveRow;    // the curve's row across the plot
    int missingRow;  // a row the curve must not take
};

class Curves : public ::testing::TestWithParam<CurveCase> {};

// Points run from column 25 (slot 1) to 429 (slot 200), the last one left unpainted as the end
// of the last line; each value axis has its graduations in the curve's color.
TEST_P(Curves, DrawsTheAxisAndTheCurveInTheirColor) {
    const CurveCase& c = GetParam();
    const QImage image = Draw(Recorded(200, kTypical), c.choices, c.gaugeMinimum, c.gaugeMaximum);
    // The curve crosses the axes right of column 25: read the ticks where there is no curve.
    const QImage axesOnly = Draw(Recorded(0, kTypical), c.choices, c.gaugeMinimum, c.gaugeMaximum);
    EXPECT_EQ(AxisTicks(axesOnly, c.axisColumn, c.color), c.axisTicks);
    for (const int x : {25, 26, 200, 428}) {
        EXPECT_EQ(image.pixel(x, c.curveRow), c.color) << x;
    }
    EXPECT_NE(image.pixel(429, c.curveRow), c.color);
    EXPECT_NE(image.pixel(200, c.missingRow), c.color);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Curves,
    ::testing::Values(
        // 20 degrees: the curve at row 79, five rows above the graduation for 20 at row 84.
        CurveCase{"Temperature",
                  {true, false, false, false},
                  -5,
                  40,
                  2,
                  kRed,
                  {10, 47, 84, 121, 158},
                  79,
                  84},
        CurveCase{"Power", {false, true, false, false}, -5, 40, 25, kYellow, {10, 79, 148}, 88, 79},
        CurveCase{"SetPoint",
                  {false, false, true, false},
                  -5,
                  40,
                  40,
                  kGreen,
                  {10, 47, 84, 121, 158},
                  79,
                  84},
        // Line ends on a gauge of 0 to 100: 20 lands at row 138, the axis keeps -5 to 40.
        CurveCase{"SetPointOnTheGaugeRange",
                  {false, false, true, false},
                  0,
                  100,
                  40,
                  kGreen,
                  {10, 47, 84, 121, 158},
                  138,
                  79},
        CurveCase{"Perturbation",
                  {false, false, false, true},
                  -5,
                  40,
                  55,
                  kFuchsia,
                  {10, 43, 76, 110, 143, 176},
                  125,
                  124},
        // The set-point is drawn after the temperature and covers it.
        CurveCase{"SetPointOverTemperature",
                  {true, false, true, false},
                  -5,
                  40,
                  40,
                  kGreen,
                  {10, 47, 84, 121, 158},
                  79,
                  84}),
    caloriva::testing::CaseName());

TEST(CurvePlot, SetPointStartsFromTheFixedRangeThenJoinsTheGauge) {
    const QImage image = Draw(Recorded(200, kTypical), {false, false, true, false}, 0, 100);
    // The move to slot 1 uses -5..40 (row 79); the first line end uses the gauge (row 138).
    for (int y = 79; y < 138; ++y) {
        EXPECT_EQ(image.pixel(25, y), kGreen) << y;
    }
}

TEST(CurvePlot, PowerAxisCarriesTheSingleLabel7E2) {
    const QImage image = Draw(Recorded(200, kTypical), {false, true, false, false});
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    const int column = 25 + RoundHalfEven(metrics.horizontalAdvance(QStringLiteral("W")) / 2.0);
    const int rise = RoundHalfEven(metrics.height() / 2.0);
    QRect box;
    const QImage alone = TextAlone(column, 79 - rise, QStringLiteral(" 7E2"),
                                   QStringLiteral("ARIAL"), 8, kYellow, box);
    EXPECT_EQ(image.copy(box), alone.copy(box));
    // The graduations at 1200 W (row 10) and 200 W (row 148) carry none.
    for (const int row : {10, 148}) {
        for (int y = row - rise; y < row - rise + metrics.height(); ++y) {
            for (int x = column; x < column + 30; ++x) {
                EXPECT_NE(image.pixel(x, y), kYellow) << row << ": " << x << "," << y;
            }
        }
    }
}

TEST(CurvePlot, NoCurveBeforeTwoSamples) {
    for (const int count : {0, 1}) {
        const QImage image = Draw(Recorded(count, kTypical), {true, true, true, true});
        EXPECT_EQ(AxisTicks(image, 2, kRed), (std::vector<int>{10, 47, 84, 121, 158}));
        for (const QRgb color : {kRed, kYellow, kGreen, kFuchsia}) {
            EXPECT_TRUE(AbsentFromPlot(image, color)) << count;
        }
    }
}

TEST(CurvePlot, SmallSizesGiveTheMinimumGraph) {
    const SimulationState state = Recorded(200, kTypical);
    EXPECT_EQ(Draw(state, {true, false, false, false}, -5, 40, 60, 30).size(), QSize(100, 100));
    EXPECT_EQ(Draw(state, {}, -5, 40, -7, kLeastInt).size(), QSize(100, 100));
    EXPECT_EQ(Draw(state, {}, -5, 40, 140, 30).size(), QSize(140, 100));
}

TEST(CurvePlot, LoweredCalculationCountEndsTheTimeScaleAtItsLastSlot) {
    SimulationState state = Recorded(200, kTypical);
    state.CalculationCount = 50;  // times 10 .. 500: axis from 0 to 500
    const QImage image = Draw(state, {true, false, false, false});
    EXPECT_EQ(TimeTicks(image), (std::vector<int>{15, 257}));
    EXPECT_EQ(image.pixel(428, 79), kRed);
    EXPECT_EQ(image.pixel(429, 79), kBlack);
}

struct TitleCase {
    const char* name;
    friend void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }
    int height;
    double totalTime;
    int expected;
};

class Title : public ::testing::TestWithParam<TitleCase> {};

TEST_P(Title, RowFollowsTheTimeSpan) {
    EXPECT_EQ(TitleRow(GetParam().height, GetParam().totalTime), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Title,
    ::testing::Values(TitleCase{"DefaultGraph", 186, 2000, 165},
                      TitleCase{"SpanOfFiveTakesTheLongSpanPlace", 186, 5, 165},
                      TitleCase{"SpanOfFiveOnTheMinimumGraph", 100, 5, 79},
                      TitleCase{"ShortSpanGoesAbove", 186, 2, -128},
                      TitleCase{"JustAboveFiveGoesFarBelow", 186, 5 + 1e-14, kMostInt - 16},
                      TitleCase{"JustBelowFiveGoesFarAbove", 186, 5 - 1e-14, kLeastInt},
                      TitleCase{"NotANumber", 186, std::nan(""), -16}),
    caloriva::testing::CaseName());

// The title ends inside the picture at every size, on the row its layout rule gives; the time
// axis still runs to W - 15 above it. A span of 250 s leaves the time axis with its first,
// unlabelled graduation only, so nothing else is drawn where the title goes.
TEST(CurvePlot, TitleEndsInsideThePictureAtEverySize) {
    SimulationState state = Recorded(25, kTypical);
    state.CalculationCount = 25;
    for (const QSize size : {QSize(100, 100), QSize(140, 100), QSize(kWidth, kHeight),
                             QSize(100, 400), QSize(1600, 900)}) {
        SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
        const QImage image = Draw(state, {}, -5, 40, size.width(), size.height());
        const int row = TitleRow(size.height(), state.CalculationCount * state.TimeStep);
        const QRect box = ExpectTitleAt(image, row);
        EXPECT_EQ(box.width(), TitleWidth());
        EXPECT_LE(box.right(), size.width() - 1 - 5);
        EXPECT_EQ(image.pixel(size.width() - 16, size.height() - 20), kGrey);
        EXPECT_EQ(image.pixel(size.width() - 15, size.height() - 20), kBlack);
    }
}

// Time scales that collapse after the calculation count or the step changes mid-run: no
// graduation on an empty axis, no curve on an empty curve scale, never a crash.
TEST(CurvePlot, EmptyCurveTimeScaleDrawsAxesButNoCurve) {
    SimulationState state = Recorded(2, kTypical);
    state.CalculationCount = 2;
    state.SampleHistory.Slot(1).Time = 50;
    state.SampleHistory.Slot(2).Time = 50;
    const QImage image = Draw(state, {true, true, true, true});
    EXPECT_EQ(TimeTicks(image), (std::vector<int>{15}));  // axis 40 .. 50: one graduation
    EXPECT_EQ(AxisTicks(image, 55, kFuchsia), (std::vector<int>{10, 43, 76, 110, 143, 176}));
    for (const QRgb color : {kRed, kYellow, kGreen, kFuchsia}) {
        EXPECT_TRUE(AbsentFromPlot(image, color));
    }
}

TEST(CurvePlot, EmptyTimeAxisHasNoGraduationButTheCurveIsDrawn) {
    SimulationState state = Recorded(2, kTypical);
    state.CalculationCount = 2;
    state.SampleHistory.Slot(1).Time = 60;  // axis from 60 - 10 to 50
    state.SampleHistory.Slot(2).Time = 50;
    const QImage image = Draw(state, {true, false, false, false});
    EXPECT_TRUE(TimeTicks(image).empty());
    EXPECT_EQ(image.pixel(200, 166), kGrey);
    EXPECT_EQ(image.pixel(200, 79), kRed);
}

TEST(CurvePlot, TimeSpanOfFivePutsTheTitleAboveTheTimeAxis) {
    SimulationState state = Recorded(5, kTypical);
    state.TimeStep = 1;
    state.CalculationCount = 5;
    for (int i = 1; i <= 5; ++i) {
        state.SampleHistory.Slot(i).Time = i;
    }
    ExpectTitleAt(Draw(state, {true, false, false, false}), 165);
}

TEST(CurvePlot, SpansAroundFiveAndNonFiniteSamplesDrawWithoutFault) {
    for (const double timeStep : {1 + 1e-15, 1 - 1e-15, 0.4}) {
        SimulationState state = Recorded(5, kTypical);
        state.TimeStep = timeStep;
        state.CalculationCount = 5;
        const QImage image = Draw(state, {true, false, false, false});
        ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
        // The title lands far off the graph: its corner stays black.
        for (int y = 100; y < kHeight; ++y) {
            for (int x = kWidth - 15; x < kWidth; ++x) {
                EXPECT_EQ(image.pixel(x, y), kBlack) << timeStep << ": " << x << "," << y;
            }
        }
    }
    const double inf = std::numeric_limits<double>::infinity();
    SimulationState wild = Recorded(200, Sample{0, inf, -inf, std::nan(""), 1e300});
    wild.MaxPower = inf;
    const QImage image = Draw(wild, {true, true, true, true}, inf, -inf);
    EXPECT_EQ(image.size(), QSize(kWidth, kHeight));
}

// A screen of a higher density gets a picture with that many more pixels, drawn at them: the
// same logical size, the curves on the same logical pixels, text drawn at the finer resolution.
struct DensityCase {
    const char* name;
    friend void PrintTo(const DensityCase& c, std::ostream* os) { *os << c.name; }
    double ratio;
    QSize pixels;
};

class Density : public ::testing::TestWithParam<DensityCase> {};

TEST_P(Density, KeepsTheLogicalSizeAndPlacesCurvesOnTheSameLogicalPixels) {
    const DensityCase& c = GetParam();
    PictureHolder picture;
    DrawCurves(picture, kWidth, kHeight, {true, false, false, false}, -5, 40,
               Recorded(200, kTypical), DefaultAxisStyle(), c.ratio);
    const QImage& image = picture.Image();
    EXPECT_EQ(image.size(), c.pixels);
    EXPECT_EQ(image.devicePixelRatio(), c.ratio);
    EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(kWidth, kHeight));
    // The flat curve at 20 degrees: logical row 79, from column 25 to 428 as at ratio 1 (right of
    // its axis at column 2).
    const int row = static_cast<int>(79 * c.ratio + 0.5);
    int first = image.width();
    int last = -1;
    for (int x = static_cast<int>(10 * c.ratio); x < image.width(); ++x) {
        if (image.pixel(x, row) == kRed) {
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    EXPECT_EQ(static_cast<int>(first / c.ratio), 25);
    EXPECT_EQ(static_cast<int>(last / c.ratio), 428);
}

INSTANTIATE_TEST_SUITE_P(Ratios, Density,
                         ::testing::Values(DensityCase{"Single", 1, QSize(434, 186)},
                                           DensityCase{"OneAndAHalf", 1.5, QSize(651, 279)},
                                           DensityCase{"Double", 2, QSize(868, 372)}),
                         caloriva::testing::CaseName());

// Counts the aligned 2 × 2 blocks of a region that are not of one color: none in a picture
// merely doubled pixel for pixel.
int MixedBlocks(const QImage& image, const QRect& region) {
    int mixed = 0;
    for (int y = region.top() & ~1; y + 1 <= region.bottom(); y += 2) {
        for (int x = region.left() & ~1; x + 1 <= region.right(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            mixed += image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                     image.pixel(x + 1, y + 1) != corner;
        }
    }
    return mixed;
}

TEST(CurvePlot, TextAtTwiceTheDensityIsDrawnAtItsPixelsNotDoubled) {
    const SimulationState state = Recorded(200, kTypical);
    PictureHolder single;
    PictureHolder twice;
    DrawCurves(single, kWidth, kHeight, {true, true, false, false}, -5, 40, state,
               DefaultAxisStyle());
    DrawCurves(twice, kWidth, kHeight, {true, true, false, false}, -5, 40, state,
               DefaultAxisStyle(), 2);
    // The title's box, and the power axis's label " 7E2", in the image's own pixels.
    Canvas measure(1, 1, 2);
    const QString title = QStringLiteral("t (s)");
    const QRect titleBox(TitleColumn(kWidth, measure.TextWidth(title), 2), 2 * 165,
                         measure.TextWidth(title), measure.TextHeight());
    EXPECT_GT(MixedBlocks(twice.Image(), titleBox), 0);
    EXPECT_GT(MixedBlocks(twice.Image(), QRect(50, 130, 80, 60)), 0);
    // The same text at ratio 1, doubled, would have none: the check can tell the two apart.
    const QImage doubled = single.Image().scaled(kWidth * 2, kHeight * 2);
    EXPECT_EQ(MixedBlocks(doubled, titleBox), 0);
    // Twice the pixels carry the text at twice the size: the title's box is twice as tall.
    EXPECT_GE(measure.TextHeight(), 2 * Canvas(1, 1).TextHeight() - 2);
}

}  // namespace
}  // namespace caloriva
