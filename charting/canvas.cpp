// Lines and fills are written straight into the image's scanlines: the pixel positions of the
// graphs depend on the exact raster convention (end point excluded, no antialiasing), which a
// general-purpose painter does not promise. Texts are stamped from their ink, which
// text_stamps.cpp measures.
//
// A graph is redrawn at every step of a run, so the canvas keeps what costs: the fonts with the
// ink of every text it has written. Each picture is a new image, which the window may go on
// showing while the next one is drawn.
#include "charting/canvas.h"

#include <QFont>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "charting/text_stamps.h"
#include "fonts/layout_fonts.h"
#include "numbers/extended_real.h"
#include "numbers/rounding.h"

namespace caloriva {
namespace {

// Exact products of two 33-bit pixel deltas, for lines whose ends lie far off the image.
__extension__ typedef __int128 Wide;

constexpr QRgb kOpaque = 0xff000000u;
constexpr QRgb kWhite = 0xffffffffu;

// A new canvas writes in the toolkit's classic default font, black.
const QString& DefaultFontName() {
    static const QString name = QStringLiteral("MS Sans Serif");
    return name;
}
constexpr std::int32_t kDefaultFontPoints = 8;

// Paints `count` pixels from `pixel` on, `step` bytes apart, and returns where the next one
// would go. Four at a time: a thermostat's power curve is hundreds of full-height runs a picture.
uchar* PaintRun(uchar* pixel, std::int64_t count, const std::int64_t step, const QRgb color) {
    for (; count >= 4; count -= 4, pixel += 4 * step) {
        *reinterpret_cast<QRgb*>(pixel) = color;
        *reinterpret_cast<QRgb*>(pixel + step) = color;
        *reinterpret_cast<QRgb*>(pixel + 2 * step) = color;
        *reinterpret_cast<QRgb*>(pixel + 3 * step) = color;
    }
    for (; count > 0; --count, pixel += step) {
        *reinterpret_cast<QRgb*>(pixel) = color;
    }
    return pixel;
}

}  // namespace

std::int32_t PointsToPixels(std::int32_t points) {
    return std::max(1, RoundHalfEven(ExtendedReal(points) * 96 / 72));
}

Canvas::Canvas(std::int32_t width, std::int32_t height, double ratio) {
    InstallFontSubstitutions();
    Restart(width, height, ratio, kWhite);
}

std::int32_t Canvas::Device(std::int32_t logical) const {
    return RoundHalfEven(ExtendedReal(logical) * ratio_);
}

void Canvas::Restart(std::int32_t width, std::int32_t height, double ratio, QRgb ground) {
    ratio_ = std::isfinite(ratio) && ratio >= 1 ? ratio : 1;
    logicalWidth_ = std::max(width, 0);
    logicalHeight_ = std::max(height, 0);
    penWidth_ = std::max(1, RoundHalfEven(ratio_));
    // The image covers the whole logical area, so a fractional ratio rounds up.
    const auto deviceSize = [this](std::int32_t logical) {
        // Whole: its rounding is exact.
        const ExtendedReal pixels = (ExtendedReal(logical) * ratio_).Ceiling();
        return pixels < (1 << 30) ? RoundHalfEven(pixels) : 1 << 30;
    };
    const QSize size =
        width > 0 && height > 0 ? QSize(deviceSize(width), deviceSize(height)) : QSize();

    image_ = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
    if (!image_.isNull()) {
        image_.setDevicePixelRatio(ratio_);
    }
    width_ = image_.width();
    height_ = image_.height();
    brushColor_ = ground;
    FillRect(0, 0, Width(), Height());
    ResetState();
}

void Canvas::ResetState() {
    brushColor_ = qRgb(255, 255, 255);
    penColor_ = qRgb(0, 0, 0);
    penStyle_ = PenStyle::Solid;
    penX_ = 0;
    penY_ = 0;
    SetFont(DefaultFontName(), kDefaultFontPoints, qRgb(0, 0, 0));
}

void Canvas::FillRows(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                      QRgb color) {
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (std::int32_t y = top; y < bottom; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(row + left, row + right, color);
    }
}

void Canvas::FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                      std::int32_t bottom) {
    const std::int32_t x0 = std::max(left, 0);
    const std::int32_t x1 = std::min(right, Width());
    const std::int32_t y0 = std::max(top, 0);
    const std::int32_t y1 = std::min(bottom, Height());
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const QRgb color = brushColor_ | kOpaque;
    if (x0 == 0 && y0 == 0 && x1 == Width() && y1 == Height()) {
        // The background of every graph: the toolkit's fill of a whole image is vectorised.
        image_.fill(color);
        return;
    }
    FillRows(x0, y0, x1, y1, color);
}

void Canvas::MoveTo(std::int32_t x, std::int32_t y) {
    penX_ = x;
    penY_ = y;
}

void Canvas::LineTo(std::int32_t x, std::int32_t y) {
    const std::int64_t x0 = penX_;
    const std::int64_t y0 = penY_;
    penX_ = x;
    penY_ = y;
    if ((x != x0 || y != y0) && !Image().isNull()) {
        Segment(x0, y0, x, y, image_.bits(), image_.bytesPerLine());
    }
}

void Canvas::Polyline(std::span<const QPoint> points) {
    if (points.empty()) {
        return;
    }
    if (points.size() == 1 || Image().isNull()) {
        MoveTo(points.back().x(), points.back().y());
        return;
    }
    uchar* const bits = image_.bits();
    const std::int64_t stride = image_.bytesPerLine();
    // Most of a flat curve (a set-point, a heater off) is runs of points along one row, or one
    // column, and setting up a segment costs more than painting its pixel or two: a run in one
    // direction is drawn as a single segment. Each segment leaves out its end, which the next one
    // starts with, so the merged segment paints the same pixels. A dotted line starts its dots
    // again at every segment, so its points are all kept.
    const bool runs = penStyle_ == PenStyle::Solid;
    const std::size_t last = points.size() - 1;
    std::int64_t x0 = points.front().x();
    std::int64_t y0 = points.front().y();
    for (std::size_t i = 1; i <= last; ++i) {
        std::int64_t x = points[i].x();
        std::int64_t y = points[i].y();
        if (runs && y == y0 && x != x0) {
            const bool rightwards = x > x0;
            while (i < last && points[i + 1].y() == y &&
                   (rightwards ? points[i + 1].x() >= x : points[i + 1].x() <= x)) {
                x = points[++i].x();
            }
        } else if (runs && x == x0 && y != y0) {
            const bool downwards = y > y0;
            while (i < last && points[i + 1].x() == x &&
                   (downwards ? points[i + 1].y() >= y : points[i + 1].y() <= y)) {
                y = points[++i].y();
            }
        }
        if (x != x0 || y != y0) {
            Segment(x0, y0, x, y, bits, stride);
        }
        x0 = x;
        y0 = y;
    }
    MoveTo(points.back().x(), points.back().y());
}

void Canvas::Segment(std::int64_t x0, std::int64_t y0, std::int64_t x, std::int64_t y,
                     uchar* const bits, const std::int64_t stride) {
    const std::int64_t dx = x - x0;
    const std::int64_t dy = y - y0;
    const std::int64_t n = std::max(std::abs(dx), std::abs(dy));
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t width = penWidth_;
    const QRgb color = penColor_ | kOpaque;
    const std::int64_t pixelSize = sizeof(QRgb);

    // Pixel i (0 <= i < n) sits at i along the major axis and at round(i × minor / n), a half
    // away from the start, along the minor one: minor offset = (2 i minorLength + n) div 2n,
    // carried along with its remainder.
    const std::int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t minorSign = minorDelta < 0 ? -1 : 1;
    const std::int64_t minorLength = std::abs(minorDelta);
    const std::int64_t denominator = 2 * n;
    const std::int64_t minorStep = 2 * minorLength;
    const std::int64_t majorBytes = majorSign * (xMajor ? pixelSize : stride);
    const std::int64_t minorBytes = minorSign * (xMajor ? stride : pixelSize);

    // The curves' case: a thin solid line with both ends on the image, walked without a check
    // per pixel.
    if (width == 1 && penStyle_ == PenStyle::Solid && x0 >= 0 && x0 < Width() && y0 >= 0 &&
        y0 < Height() && x >= 0 && x < Width() && y >= 0 && y < Height()) {
        uchar* pixel = bits + y0 * stride + x0 * pixelSize;
        if (minorLength <= 1) {
            // Most segments of a curve are one straight run, or two with the step across at half
            // way, where the minor offset (2 i + n) div 2n becomes 1: painted as runs, they skip
            // the remainder carried per pixel, which costs more than the pixel itself.
            const std::int64_t across = minorLength == 0 ? n : (n + 1) / 2;
            pixel = PaintRun(pixel, across, majorBytes, color);
            PaintRun(pixel + minorBytes, n - across, majorBytes, color);
            return;
        }
        std::int64_t remainder = n;
        for (std::int64_t i = 0; i < n; ++i) {
            *reinterpret_cast<QRgb*>(pixel) = color;
            remainder += minorStep;
            if (remainder >= denominator) {
                remainder -= denominator;
                pixel += minorBytes;
            }
            pixel += majorBytes;
        }
        return;
    }

    // Only the pixels whose major coordinate lies on the image are visited, so a line reaching
    // far off the image costs no more than one across.
    const std::int64_t majorStart = xMajor ? x0 : y0;
    const std::int64_t minorStart = xMajor ? y0 : x0;
    const std::int64_t majorExtent = xMajor ? Width() : Height();
    const std::int64_t minorExtent = xMajor ? Height() : Width();
    std::int64_t first = 0;
    std::int64_t last = n - 1;
    if (majorSign > 0) {
        first = std::max(first, -majorStart);
        last = std::min(last, majorExtent - 1 - majorStart);
    } else {
        first = std::max(first, majorStart - (majorExtent - 1));
        last = std::min(last, majorStart);
    }
    if (first > last) {
        return;
    }

    // Only a line starting off the image needs the wide division to find its first visible
    // pixel.
    std::int64_t offset = 0;
    std::int64_t remainder = n;
    if (first > 0) {
        const Wide numerator = Wide{2} * first * minorLength + n;
        offset = static_cast<std::int64_t>(numerator / denominator);
        remainder = static_cast<std::int64_t>(numerator % denominator);
    }

    // Walk the visible stretch by byte offsets: one step along the major axis per pixel, one
    // along the minor axis whenever the carried remainder overflows. An address is formed only
    // for a pixel on the image.
    const std::int64_t thickBytes = xMajor ? stride : pixelSize;
    const std::int64_t startMajor = majorStart + majorSign * first;
    std::int64_t minor = minorStart + minorSign * offset;
    std::int64_t position =
        xMajor ? minor * stride + startMajor * pixelSize : startMajor * stride + minor * pixelSize;
    const std::int64_t skipMask = penStyle_ == PenStyle::Solid ? 0 : 1;  // dotted: odd pixels
    for (std::int64_t i = first; i <= last; ++i) {
        if ((i & skipMask) == 0) {
            // The widened line: the same pixel again further along the minor axis.
            for (std::int64_t k = 0; k < width; ++k) {
                if (minor + k >= 0 && minor + k < minorExtent) {
                    *reinterpret_cast<QRgb*>(bits + position + k * thickBytes) = color;
                }
            }
        }
        remainder += minorStep;
        if (remainder >= denominator) {
            remainder -= denominator;
            minor += minorSign;
            position += minorBytes;
        }
        position += majorBytes;
    }
}

void Canvas::SetFont(const QString& name, std::int32_t points, QRgb color) {
    fontColor_ = color;
    const std::int32_t pixels = PointsToPixels(points);
    UseFont(name, std::max(1, RoundHalfEven(ExtendedReal(pixels) * ratio_)));
}

void Canvas::UseFont(const QString& name, std::int32_t pixels) {
    for (const std::shared_ptr<TextStamps>& font : fonts_) {
        if (font->Name() == name && font->Pixels() == pixels) {
            font_ = font;
            return;
        }
    }
    font_ = std::make_shared<TextStamps>(name, pixels);
    fonts_.push_back(font_);
}

std::int32_t Canvas::TextWidth(const QString& text) {
    return font_->Of(text).width;
}

std::int32_t Canvas::TextHeight() const {
    return font_->Height();
}

void Canvas::TextOut(std::int32_t x, std::int32_t y, const QString& text) {
    const TextStamp& stamp = font_->Of(text);
    const std::int64_t right = std::int64_t{x} + stamp.width;
    const std::int64_t bottom = std::int64_t{y} + TextHeight();
    // Boxes wholly off the image are skipped, which also keeps every coordinate below small.
    if (right <= 0 || bottom <= 0 || x >= Width() || y >= Height()) {
        return;
    }
    FillRect(x, y, static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom));
    uchar* const bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const QRgb color = fontColor_ | kOpaque;
    for (const QPoint& ink : stamp.ink) {
        const std::int64_t px = std::int64_t{x} + ink.x();
        const std::int64_t py = std::int64_t{y} + ink.y();
        if (px >= 0 && px < Width() && py >= 0 && py < Height()) {
            reinterpret_cast<QRgb*>(bits + py * stride)[px] = color;
        }
    }
}

Canvas& PictureHolder::NewPicture(std::int32_t width, std::int32_t height, double ratio,
                                  QRgb ground) {
    if (canvas_ == nullptr) {
        canvas_ = std::make_unique<Canvas>(0, 0);
    }
    canvas_->Restart(width, height, ratio, ground);
    return *canvas_;
}

}  // namespace caloriva
