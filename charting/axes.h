// Mapping of values to pixel rows and columns, and graduated axes drawn on a canvas.
#pragma once

#include <QRgb>
#include <QString>
#include <cstdint>
#include <span>

#include "charting/canvas.h"

namespace caloriva {

// How an axis looks. Every axis of the program has ticks; the grid variant replaces each tick
// with a silver line across the plot.
struct AxisStyle {
    bool Grid = false;
    bool DottedGrid = false;     // only with Grid
    QRgb Color = qRgb(0, 0, 0);  // axis line, ticks and label text
    std::int32_t FontSize = 0;   // points
    QString FontName;
    std::int32_t TickLength = 0;  // pixels
};

// The style the main window sets up once at creation for every graph of the program.
AxisStyle DefaultAxisStyle();

// Row of value on a vertical scale with max at row top and min at row bottom; column of value
// on a horizontal scale with min at column left and max at column right. No clamping: a value
// outside [min, max] lands outside the pixel range. An empty range (max == min) maps every
// value to the middle of the pixel range.
std::int32_t ValueToPixelY(std::int32_t top, std::int32_t bottom, double value, double min,
                           double max);
std::int32_t ValueToPixelX(std::int32_t left, std::int32_t right, double value, double min,
                           double max);

// One scale of ValueToPixelY or ValueToPixelX, set up once for mapping many values (the points
// of a curve): it gives exactly what the function gives for the same arguments, at a fraction of
// the cost (see axes.cpp for why the two always agree).
class PixelScale {
  public:
    // The scale of ValueToPixelY(top, bottom, value, min, max).
    static PixelScale Rows(std::int32_t top, std::int32_t bottom, double min, double max);
    // The scale of ValueToPixelX(left, right, value, min, max).
    static PixelScale Columns(std::int32_t left, std::int32_t right, double min, double max);

    std::int32_t operator()(double value) const;
    // The pixels of many values at once, as operator() gives them: pixels[i] for values[i].
    void Map(std::span<const double> values, std::span<std::int32_t> pixels) const;

  private:
    PixelScale(bool rows, std::int32_t first, std::int32_t last, double min, double max);
    std::int32_t Exact(double value) const;
    template <bool Rows>
    void Estimate(const double* values, std::int32_t* pixels, std::int32_t* exact,
                  std::size_t count) const;

    bool rows_;
    std::int32_t first_;
    std::int32_t last_;
    double min_;
    double max_;
    double perUnit_;  // pixels per unit of value, in double precision
    double margin_;   // how near a half pixel an estimate is left to the exact mapping
    bool fast_;       // the double-precision estimate may be used
};

// A vertical axis at column x graduated from max (row 10) down to min (row H - 10), and a
// horizontal axis at row y graduated from min (column 15) up to max (column W - 15). Every
// second graduation from where the axis starts carries a label. A step that is not positive, a
// bound that is not finite, an empty range or an absurd number of graduations leaves the axis
// without graduations. The canvas is left with the style's font and a solid pen of its color.
void DrawVerticalAxis(std::int32_t x, Canvas& canvas, AxisStyle style, double step, double min,
                      double max);
void DrawHorizontalAxis(std::int32_t y, Canvas& canvas, AxisStyle style, double step, double min,
                        double max);

}  // namespace caloriva
