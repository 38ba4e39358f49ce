// Graduations are reached by repeated addition or subtraction of the step, inclusive of the far
// bound, so their values carry the residue of that arithmetic; labels hide it near zero.
#include "charting/axes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "charting/processor_state.h"
#include "numbers/extended_real.h"
#include "numbers/number_text.h"
#include "numbers/rounding.h"

namespace caloriva {
namespace {

constexpr std::int32_t kTopRow = 10;      // a vertical axis runs from here to H - 10
constexpr std::int32_t kLeftColumn = 15;  // a horizontal axis runs from here to W - 15
constexpr QRgb kGridColor = qRgb(192, 192, 192);

// More graduations than this cannot be told apart on any screen; such an axis (and one whose
// step never moves its value) gets none rather than a loop without end.
constexpr std::int32_t kMostGraduations = 10000;

// Pixel sums kept inside 32 bits: the drawing layer clips whatever lands off the image.
std::int32_t Offset(std::int32_t a, std::int64_t b) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

bool HasGraduations(double step, double min, double max) {
    if (!std::isfinite(step) || !std::isfinite(min) || !std::isfinite(max) || !(step > 0) ||
        min == max) {
        return false;
    }
    const double largest = std::max(std::abs(min), std::abs(max));
    if (largest + step == largest) {
        return false;  // the step would never move the graduation value
    }
    return (max - min) / step <= kMostGraduations;
}

// Exact in a double.
std::int32_t Half(std::int32_t length) {
    return RoundHalfEven(length / 2.0);
}

QString LabelText(double value, double step) {
    // The residue of repeated additions around zero (1E-13 for a step of 10) reads as 0.
    const double shown = std::abs(value) < step / 100 ? 0.0 : value;
    return QString::fromStdString(RealToText(shown));
}

void Line(Canvas& canvas, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

// The pen the axis line, the ticks and whatever follows are drawn with.
void StylePen(Canvas& canvas, const AxisStyle& style) {
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.SetPenColor(style.Color);
}

// A silver grid line, dotted or solid as the style asks, in place of a tick.
void GridPen(Canvas& canvas, const AxisStyle& style) {
    canvas.SetPenColor(kGridColor);
    canvas.SetPenStyle(style.DottedGrid ? PenStyle::Dotted : PenStyle::Solid);
}

// Where the axes' lines run, in the image's own pixels: rows from kTopRow below the top to
// kTopRow above the bottom, columns from kLeftColumn to kLeftColumn before the right edge.
struct Span {
    std::int32_t top;
    std::int32_t bottom;
    std::int32_t left;
    std::int32_t right;
};

Span AxisSpan(const Canvas& canvas) {
    return {canvas.Device(kTopRow), canvas.Device(canvas.LogicalHeight() - kTopRow),
            canvas.Device(kLeftColumn), canvas.Device(canvas.LogicalWidth() - kLeftColumn)};
}

}  // namespace

AxisStyle DefaultAxisStyle() {
    AxisStyle style;
    style.Grid = false;
    style.DottedGrid = false;
    style.Color = qRgb(128, 128, 128);
    style.FontSize = 8;
    style.FontName = QStringLiteral("ARIAL");
    style.TickLength = 3;
    return style;
}

std::int32_t ValueToPixelY(std::int32_t top, std::int32_t bottom, double value, double min,
                           double max) {
    if (max == min) {
        return RoundHalfEven((static_cast<double>(top) + bottom) / 2);  // exact
    }
    const ExtendedReal span = ExtendedReal(bottom) - top;
    return RoundHalfEven((ExtendedReal(max) - value) * span / (ExtendedReal(max) - min) + top);
}

std::int32_t ValueToPixelX(std::int32_t left, std::int32_t right, double value, double min,
                           double max) {
    if (max == min) {
        return RoundHalfEven((static_cast<double>(left) + right) / 2);  // exact
    }
    const ExtendedReal span = ExtendedReal(right) - left;
    return RoundHalfEven((ExtendedReal(value) - min) * span / (ExtendedReal(max) - min) + left);
}

// The mappings are defined in the 80-bit format, whose operations cost many times those of
// doubles. A PixelScale first estimates the same expression in doubles, with the pixels per unit
// of value worked out once, and keeps the estimate unless it lies near a half pixel.
//
// Why the two agree. Let q be the exact real value of (max - value) * span / (max - min) + first
// (or (value - min) * ...) and P its product term. The 80-bit result L makes five roundings of
// relative size at most 2^-64 and the double estimate d five of at most 2^-53, four of them on
// the product term and one on the sum, so |L - q| + |q - d| < 2^-49 (|P| + |d| + |first|), as long
// as no intermediate double falls below the normal range, which the checks on the pixels per unit
// rule out (an underflowing product only adds an error below 2^-1000). Whenever d lies farther
// than 2^-45 (|P| + |first| + 1) from every half-integer, L lies on the same side of the same
// half-integer, and is not a half itself, so both round to the integer nearest to d. Below 2^30,
// |P| <= |d| + |first| + 1, so a scale checks against the wider margin 2^-45 (2^30 + 2 |first| +
// 2), the same for all its values. Otherwise, and whenever d is not finite or beyond 2^30 (where
// the rounding saturates), the exact 80-bit expression decides.
PixelScale PixelScale::Rows(std::int32_t top, std::int32_t bottom, double min, double max) {
    return PixelScale(true, top, bottom, min, max);
}

PixelScale PixelScale::Columns(std::int32_t left, std::int32_t right, double min, double max) {
    return PixelScale(false, left, right, min, max);
}

PixelScale::PixelScale(bool rows, std::int32_t first, std::int32_t last, double min, double max)
    : rows_(rows), first_(first), last_(last), min_(min), max_(max) {
    const double range = max - min;
    perUnit_ = (static_cast<double>(last) - first) / range;
    margin_ = 0x1p-45 * (0x1p30 + 2 * std::abs(static_cast<double>(first)) + 2);
    // A normal, finite factor well away from the smallest normal double: no rounding below.
    fast_ = std::isfinite(range) && range != 0 && std::isfinite(perUnit_) &&
            std::abs(perUnit_) > std::numeric_limits<double>::min() * 0x1p60;
}

std::int32_t PixelScale::Exact(double value) const {
    return rows_ ? ValueToPixelY(first_, last_, value, min_, max_)
                 : ValueToPixelX(first_, last_, value, min_, max_);
}

std::int32_t PixelScale::operator()(double value) const {
    std::int32_t pixel = 0;
    Map(std::span(&value, 1), std::span(&pixel, 1));
    return pixel;
}

// Without a branch, so that the compiler works on several values at once: the pixel nearest to
// each estimate, and whether the exact mapping has to decide instead. The nearest integer is the
// whole part below estimate + 0.5, an exact sum at this size.
template <bool Rows>
void PixelScale::Estimate(const double* values, std::int32_t* pixels, std::int32_t* exact,
                          std::size_t count) const {
    const double max = max_;
    const double min = min_;
    const double perUnit = perUnit_;
    const double first = first_;
    const double margin = margin_;
    for (std::size_t i = 0; i < count; ++i) {
        const double estimate = (Rows ? max - values[i] : values[i] - min) * perUnit + first;
        // Also false for a NaN or an infinity.
        const bool inRange = std::abs(estimate) < 0x1p30;
        const double shifted = inRange ? estimate + 0.5 : 0.0;
        const auto truncated = static_cast<std::int32_t>(shifted);
        const std::int32_t nearest = truncated - (truncated > shifted ? 1 : 0);
        const double fraction = shifted - nearest;
        pixels[i] = nearest;
        exact[i] = inRange && fraction > margin && fraction < 1 - margin ? 0 : 1;
    }
}

void PixelScale::Map(std::span<const double> values, std::span<std::int32_t> pixels) const {
    if (!fast_) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            pixels[i] = Exact(values[i]);
        }
        return;
    }
    // Cleared here, where the arithmetic it slows down starts: each curve's axis labels, looked
    // up by their texts, come just before its values are mapped, so a clearing at the start of
    // the redraw would not last until then.
    ClearProcessorState();
    constexpr std::size_t kBatch = 256;
    std::array<std::int32_t, kBatch> exact;
    for (std::size_t start = 0; start < values.size(); start += kBatch) {
        const std::size_t count = std::min(kBatch, values.size() - start);
        if (rows_) {
            Estimate<true>(&values[start], &pixels[start], exact.data(), count);
        } else {
            Estimate<false>(&values[start], &pixels[start], exact.data(), count);
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (exact[i] != 0) {
                pixels[start + i] = Exact(values[start + i]);
            }
        }
    }
}

void DrawVerticalAxis(std::int32_t x, Canvas& canvas, AxisStyle style, double step, double min,
                      double max) {
    canvas.SetFont(style.FontName, style.FontSize, style.Color);
    canvas.SetPenStyle(PenStyle::Solid);
    // Laid out in logical pixels, drawn in the image's own.
    const std::int32_t column = canvas.Device(x);
    const auto [top, bottom, left, right] = AxisSpan(canvas);
    if (HasGraduations(step, min, max)) {
        const std::int32_t labelColumn =
            Offset(column, Half(canvas.TextWidth(QStringLiteral("W"))));
        const std::int32_t labelRise = Half(canvas.TextHeight());
        const std::int32_t tickLength = canvas.Device(style.TickLength);
        const PixelScale rows = PixelScale::Rows(top, bottom, min, max);
        bool labelled = false;
        double v = max;
        for (std::int32_t count = 0; v >= min && count <= kMostGraduations; ++count) {
            const std::int32_t row = rows(v);
            if (!style.Grid) {
                canvas.SetPenColor(style.Color);
                Line(canvas, column, row, Offset(column, tickLength), row);
            } else {
                GridPen(canvas, style);
                Line(canvas, left, row, right, row);
            }
            StylePen(canvas, style);
            if (labelled) {
                canvas.TextOut(labelColumn, Offset(row, -std::int64_t{labelRise}),
                               LabelText(v, step));
            }
            labelled = !labelled;
            v -= step;
        }
    }
    StylePen(canvas, style);
    Line(canvas, column, top, column, bottom);
}

void DrawHorizontalAxis(std::int32_t y, Canvas& canvas, AxisStyle style, double step, double min,
                        double max) {
    canvas.SetFont(style.FontName, style.FontSize, style.Color);
    canvas.SetPenStyle(PenStyle::Solid);
    const std::int32_t row = canvas.Device(y);
    const auto [top, bottom, left, right] = AxisSpan(canvas);
    if (HasGraduations(step, min, max)) {
        const std::int32_t labelRow = Offset(row, Half(canvas.TextHeight()));
        const std::int32_t tickLength = canvas.Device(style.TickLength);
        const PixelScale columns = PixelScale::Columns(left, right, min, max);
        bool labelled = false;
        double v = min;
        for (std::int32_t count = 0; v <= max && count <= kMostGraduations; ++count) {
            const std::int32_t column = columns(v);
            if (!style.Grid) {
                canvas.SetPenColor(style.Color);
                Line(canvas, column, row, column, Offset(row, tickLength));
            } else {
                GridPen(canvas, style);
                Line(canvas, column, top, column, bottom);
            }
            StylePen(canvas, style);
            if (labelled) {
                canvas.TextOut(column, labelRow, LabelText(v, step));
            }
            labelled = !labelled;
            v += step;
        }
    }
    StylePen(canvas, style);
    Line(canvas, left, row, right, row);
}

}  // namespace caloriva
