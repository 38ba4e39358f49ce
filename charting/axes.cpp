// Graduations are reached by repeated addition or subtraction of the step, inclusive of the far
// bound, so their values carry the residue of that arithmetic; labels hide it near zero.
#include "charting/axes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "charting/number_text.h"
#include "engine/rounding.h"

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

std::int32_t Half(std::int32_t length) {
    return RoundHalfEven(static_cast<long double>(length) / 2);
}

QString LabelText(double value, double step) {
    // The residue of repeated additions around zero (1E-13 for a step of 10) reads as 0.
    const double shown = std::abs(value) < step / 100 ? 0.0 : value;
    return QString::fromStdString(RealToText(shown));
}

void Line(Canvas& bitmap, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    bitmap.MoveTo(x0, y0);
    bitmap.LineTo(x1, y1);
}

// The pen the axis line, the ticks and whatever follows are drawn with.
void StylePen(Canvas& bitmap, const AxisStyle& style) {
    bitmap.SetPenStyle(PenStyle::Solid);
    bitmap.SetPenColor(style.Color);
}

// A silver grid line, dotted or solid as the style asks, in place of a tick.
void GridPen(Canvas& bitmap, const AxisStyle& style) {
    bitmap.SetPenColor(kGridColor);
    bitmap.SetPenStyle(style.DottedGrid ? PenStyle::Dotted : PenStyle::Solid);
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
        return RoundHalfEven((static_cast<long double>(top) + bottom) / 2);
    }
    const long double span = static_cast<long double>(bottom) - top;
    return RoundHalfEven((static_cast<long double>(max) - value) * span /
                             (static_cast<long double>(max) - min) +
                         top);
}

std::int32_t ValueToPixelX(std::int32_t left, std::int32_t right, double value, double min,
                           double max) {
    if (max == min) {
        return RoundHalfEven((static_cast<long double>(left) + right) / 2);
    }
    const long double span = static_cast<long double>(right) - left;
    return RoundHalfEven((static_cast<long double>(value) - min) * span /
                             (static_cast<long double>(max) - min) +
                         left);
}

void DrawVerticalAxis(std::int32_t x, Canvas& bitmap, AxisStyle style, double step, double min,
                      double max) {
    bitmap.SetFont(style.FontName, style.FontSize, style.Color);
    bitmap.SetPenStyle(PenStyle::Solid);
    const std::int32_t bottom = bitmap.Height() - kTopRow;
    const std::int32_t right = bitmap.Width() - kLeftColumn;
    if (HasGraduations(step, min, max)) {
        const std::int32_t labelColumn = Offset(x, Half(bitmap.TextWidth(QStringLiteral("W"))));
        const std::int32_t labelRise = Half(bitmap.TextHeight(QStringLiteral("1")));
        bool labelled = false;
        double v = max;
        for (std::int32_t count = 0; v >= min && count <= kMostGraduations; ++count) {
            const std::int32_t row = ValueToPixelY(kTopRow, bottom, v, min, max);
            if (!style.Grid) {
                bitmap.SetPenColor(style.Color);
                Line(bitmap, x, row, Offset(x, style.TickLength), row);
            } else {
                GridPen(bitmap, style);
                Line(bitmap, kLeftColumn, row, right, row);
            }
            StylePen(bitmap, style);
            if (labelled) {
                bitmap.TextOut(labelColumn, Offset(row, -std::int64_t{labelRise}),
                               LabelText(v, step));
            }
            labelled = !labelled;
            v -= step;
        }
    }
    StylePen(bitmap, style);
    Line(bitmap, x, kTopRow, x, bottom);
}

void DrawHorizontalAxis(std::int32_t y, Canvas& bitmap, AxisStyle style, double step, double min,
                        double max) {
    bitmap.SetFont(style.FontName, style.FontSize, style.Color);
    bitmap.SetPenStyle(PenStyle::Solid);
    const std::int32_t bottom = bitmap.Height() - kTopRow;
    const std::int32_t right = bitmap.Width() - kLeftColumn;
    if (HasGraduations(step, min, max)) {
        const std::int32_t labelRow = Offset(y, Half(bitmap.TextHeight(QStringLiteral("1"))));
        bool labelled = false;
        double v = min;
        for (std::int32_t count = 0; v <= max && count <= kMostGraduations; ++count) {
            const std::int32_t column = ValueToPixelX(kLeftColumn, right, v, min, max);
            if (!style.Grid) {
                bitmap.SetPenColor(style.Color);
                Line(bitmap, column, y, column, Offset(y, style.TickLength));
            } else {
                GridPen(bitmap, style);
                Line(bitmap, column, kTopRow, column, bottom);
            }
            StylePen(bitmap, style);
            if (labelled) {
                bitmap.TextOut(column, labelRow, LabelText(v, step));
            }
            labelled = !labelled;
            v += step;
        }
    }
    StylePen(bitmap, style);
    Line(bitmap, kLeftColumn, y, right, y);
}

}  // namespace caloriva
