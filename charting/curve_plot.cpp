// The curves use a pixel range of their own, five rows above the axes and inset from the time
// axis, and the time scale runs over the slots up to CalculationCount, filled or not, so that a
// filling window grows from the left.
#include "charting/curve_plot.h"

#include <QPoint>
#include <QString>
#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "numbers/extended_real.h"
#include "numbers/rounding.h"

namespace caloriva {
namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kGrey = qRgb(128, 128, 128);

constexpr double kTimeAxisStep = 300;       // s
constexpr std::int32_t kTimeAxisRise = 20;  // rows above the bottom edge

// Pixel range of the curve points, apart from the axes' own.
constexpr std::int32_t kCurveLeft = 25;
constexpr std::int32_t kCurveRightInset = 5;
constexpr std::int32_t kCurveTop = 5;
constexpr std::int32_t kCurveBottomInset = 15;

struct Curve {
    bool chosen;
    QRgb color;
    double Sample::*field;
    std::int32_t axisColumn;
    double axisStep;
    double bottom;
    double top;
};

// Hands the finished image to the picture when drawing ends, however it ends.
class HandOver {
  public:
    HandOver(PictureHolder& picture, const Canvas& canvas) : picture_(picture), canvas_(canvas) {}
    HandOver(const HandOver&) = delete;
    HandOver& operator=(const HandOver&) = delete;
    ~HandOver() { picture_.Assign(canvas_); }

  private:
    PictureHolder& picture_;
    const Canvas& canvas_;
};

}  // namespace

std::int32_t TitleRow(std::int32_t height, double totalTime) {
    const ExtendedReal rows = ExtendedReal(height) - 10;
    const std::int64_t centre =
        totalTime == 5 ? RoundHalfEven(5 + rows)
                       : RoundHalfEven(5 + rows * totalTime / (ExtendedReal(totalTime) - 5));
    return static_cast<std::int32_t>(
        std::max<std::int64_t>(centre - 16, std::numeric_limits<std::int32_t>::min()));
}

std::int32_t TitleColumn(std::int32_t width, std::int32_t titleWidth, double ratio) {
    const std::int32_t end = width - kCurveRightInset;
    return RoundHalfEven(ExtendedReal(end) * ratio) - titleWidth;
}

void DrawCurves(PictureHolder& picture, std::int32_t width, std::int32_t height,
                const CurveChoices& choices, double gaugeMinimum, double gaugeMaximum,
                const SimulationState& state, const AxisStyle& style, double ratio) {
    AxisStyle axisStyle = style;  // recoloured for each axis
    const std::int32_t w = std::max(width, kMinimumGraphSize);
    const std::int32_t h = std::max(height, kMinimumGraphSize);
    // Laid out in logical pixels, drawn in the image's own (Canvas::Device).
    Canvas& canvas = picture.NewPicture(w, h, ratio, kBlack);
    const HandOver handOver(picture, canvas);

    canvas.SetBrushColor(kBlack);  // also the background of every label
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());

    const double totalTime = state.CalculationCount * state.TimeStep;
    const QString title = QStringLiteral("t (s)");
    canvas.SetFontColor(kGrey);
    canvas.TextOut(TitleColumn(w, canvas.TextWidth(title), canvas.Ratio()),
                   canvas.Device(TitleRow(h, totalTime)), title);

    // The count is kept within the history's slots whatever state is handed in.
    const std::int32_t slotCount = std::clamp(state.CalculationCount, 1, SampleHistory::kSlotCount);
    const SampleHistory& history = state.SampleHistory;
    const double firstTime = history.Slot(1).Time;
    const double lastTime = history.Slot(slotCount).Time;

    axisStyle.Color = kGrey;
    DrawHorizontalAxis(h - kTimeAxisRise, canvas, axisStyle, kTimeAxisStep,
                       firstTime - state.TimeStep, lastTime);

    const std::array<Curve, 4> curves{{
        {choices.Temperature, qRgb(255, 0, 0), &Sample::Temperature, 2, 10, -5, 40},
        {choices.Power, qRgb(255, 255, 0), &Sample::Power, 25, 500, 0, state.MaxPower},
        {choices.SetPoint, qRgb(0, 128, 0), &Sample::SetPoint, 40, 10, -5, 40},
        {choices.Perturbation, qRgb(255, 0, 255), &Sample::Perturbation, 55, 20, 0, 100},
    }};
    const std::int32_t left = canvas.Device(kCurveLeft);
    const std::int32_t right = canvas.Device(w - kCurveRightInset);
    const std::int32_t top = canvas.Device(kCurveTop);
    const std::int32_t bottom = canvas.Device(h - kCurveBottomInset);
    // With no time between the first and the last slot there is no scale to place points on.
    const bool timeScale = lastTime != firstTime;
    const std::int32_t points =
        state.SampleCount > 1 && timeScale ? std::min(state.SampleCount, slotCount) : 0;
    // Every curve shares the columns of the slots: map each time once.
    std::array<double, SampleHistory::kSlotCount> values{};
    std::array<std::int32_t, SampleHistory::kSlotCount> columns{};
    std::array<std::int32_t, SampleHistory::kSlotCount> rows{};
    const auto pointCount = static_cast<std::size_t>(points);
    if (points > 0 &&
        (choices.Temperature || choices.Power || choices.SetPoint || choices.Perturbation)) {
        for (std::int32_t i = 1; i <= points; ++i) {
            values[static_cast<std::size_t>(i - 1)] = history.Slot(i).Time;
        }
        PixelScale::Columns(left, right, firstTime, lastTime)
            .Map(std::span(values.data(), pointCount), std::span(columns.data(), pointCount));
    }
    for (const Curve& curve : curves) {
        if (!curve.chosen) {
            continue;
        }
        canvas.SetPenColor(curve.color);
        axisStyle.Color = curve.color;
        DrawVerticalAxis(curve.axisColumn, canvas, axisStyle, curve.axisStep, curve.bottom,
                         curve.top);
        if (points == 0) {
            continue;
        }
        // The set-point's line ends follow the gauge's scale; its starting point and its axis
        // keep the fixed range.
        const bool onGauge = curve.field == &Sample::SetPoint;
        const double lineBottom = onGauge ? gaugeMinimum : curve.bottom;
        const double lineTop = onGauge ? gaugeMaximum : curve.top;
        std::array<QPoint, SampleHistory::kSlotCount + 1> line;
        line[0] = QPoint(columns[0], ValueToPixelY(top, bottom, history.Slot(1).*curve.field,
                                                   curve.bottom, curve.top));
        for (std::int32_t i = 1; i <= points; ++i) {
            values[static_cast<std::size_t>(i - 1)] = history.Slot(i).*curve.field;
        }
        PixelScale::Rows(top, bottom, lineBottom, lineTop)
            .Map(std::span(values.data(), pointCount), std::span(rows.data(), pointCount));
        for (std::size_t i = 0; i < pointCount; ++i) {
            line[i + 1] = QPoint(columns[i], rows[i]);
        }
        canvas.Polyline(std::span(line.data(), pointCount + 1));
    }
}

}  // namespace caloriva
