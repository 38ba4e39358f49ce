// Lines and fills are written straight into the image's scanlines: the pixel positions of the
// graphs depend on the exact raster convention (end point excluded, no antialiasing), which a
// general-purpose painter does not promise. Only text goes through QPainter, as glyph runs of
// the font: the graph's texts are short Latin labels that the label fonts hold.
#include "charting/canvas.h"

#include <QColor>
#include <QGlyphRun>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

#if defined(__x86_64__) || defined(__i386__)
#include <mmintrin.h>
#endif

#include "engine/rounding.h"

namespace caloriva {
namespace {

// Exact products of two 33-bit pixel deltas, for lines whose ends lie far off the image.
__extension__ typedef __int128 Wide;

constexpr QRgb kOpaque = 0xff000000u;

QFont LabelFont(const QString& name, std::int32_t points) {
    QFont font(name);
    font.setPixelSize(PointsToPixels(points));
    // Plain raster glyphs: a label pixel is either the text color or the background.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A new canvas writes in the toolkit's classic default font, black.
QFont DefaultFont() {
    InstallFontSubstitutions();
    return LabelFont(QStringLiteral("MS Sans Serif"), 8);
}

}  // namespace

void InstallFontSubstitutions() {
    // None of these families ships on the platforms the program runs on; all stand for the plain
    // sans-serif face the windows and graphs were laid out with. A substitute only applies when
    // the family itself is missing.
    const QStringList sansSerif{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    for (const QString& family : {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                                  QStringLiteral("Small Fonts")}) {
        if (QFont::substitutes(family).isEmpty()) {
            QFont::insertSubstitutions(family, sansSerif);
        }
    }
}

std::int32_t PointsToPixels(std::int32_t points) {
    return std::max(1, RoundHalfEven(static_cast<long double>(points) * 96 / 72));
}

Canvas::Canvas(std::int32_t width, std::int32_t height)
    : image_(width > 0 && height > 0 ? QImage(width, height, QImage::Format_RGB32) : QImage()),
      brushColor_(qRgb(255, 255, 255)),
      penColor_(qRgb(0, 0, 0)),
      font_(DefaultFont()),
      metrics_(font_),
      rawFont_(QRawFont::fromFont(font_)),
      fontColor_(qRgb(0, 0, 0)) {
    FillRect(0, 0, Width(), Height());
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
        image_.fill(color);  // the background of every graph: let Qt's vectorised fill do it
        return;
    }
    for (std::int32_t y = y0; y < y1; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + x0, row + x1, color);
    }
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
    const std::int64_t dx = x - x0;
    const std::int64_t dy = y - y0;
    const std::int64_t n = std::max(std::abs(dx), std::abs(dy));
    if (n == 0 || image_.isNull()) {
        return;
    }
    // Pixel i (0 <= i < n) sits at i along the major axis and at round(i × minor / n), a half
    // away from the start, along the minor one. Only the pixels whose major coordinate lies on
    // the image are visited, so a line reaching far off the image costs no more than one across.
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::int64_t majorStart = xMajor ? x0 : y0;
    const std::int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t minorStart = xMajor ? y0 : x0;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t minorSign = minorDelta < 0 ? -1 : 1;
    const std::int64_t minorLength = std::abs(minorDelta);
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

    // minor offset = (2 i minorLength + n) div 2n, carried along with its remainder. Only a
    // line starting off the image needs the wide division to find its first visible pixel.
    const std::int64_t denominator = 2 * n;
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
    const std::int64_t stride = image_.bytesPerLine();
    const std::int64_t pixelSize = sizeof(QRgb);
    const std::int64_t majorBytes = majorSign * (xMajor ? pixelSize : stride);
    const std::int64_t minorBytes = minorSign * (xMajor ? stride : pixelSize);
    const std::int64_t startMajor = majorStart + majorSign * first;
    std::int64_t minor = minorStart + minorSign * offset;
    std::int64_t position =
        xMajor ? minor * stride + startMajor * pixelSize : startMajor * stride + minor * pixelSize;
    uchar* const bits = image_.bits();
    const QRgb color = penColor_ | kOpaque;
    const std::int64_t skipMask = penStyle_ == PenStyle::Solid ? 0 : 1;  // dotted: odd pixels
    const std::int64_t minorStep = 2 * minorLength;
    for (std::int64_t i = first; i <= last; ++i) {
        if (minor >= 0 && minor < minorExtent && (i & skipMask) == 0) {
            *reinterpret_cast<QRgb*>(bits + position) = color;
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
    if (font_.family() == name && font_.pixelSize() == pixels) {
        return;
    }
    font_ = LabelFont(name, points);
    metrics_ = QFontMetrics(font_);
    rawFont_ = QRawFont::fromFont(font_);
}

// The labels are short runs of Latin characters: their glyphs and kerned advances come
// straight from the font, without the full text shaping machinery (which costs more than the
// rest of a graph).
Canvas::Glyphs Canvas::Shape(const QString& text) const {
    Glyphs glyphs;
    glyphs.indexes = rawFont_.glyphIndexesForString(text);
    const QList<QPointF> advances =
        rawFont_.advancesForGlyphIndexes(glyphs.indexes, QRawFont::KernedAdvances);
    glyphs.positions.reserve(advances.size());
    for (const QPointF& advance : advances) {
        glyphs.positions.append(QPointF(glyphs.width, 0));
        glyphs.width += advance.x();
    }
    return glyphs;
}

std::int32_t Canvas::TextWidth(const QString& text) const {
    return RoundHalfEven(Shape(text).width);
}

std::int32_t Canvas::TextHeight(const QString&) const {
    return metrics_.height();
}

void Canvas::TextOut(std::int32_t x, std::int32_t y, const QString& text) {
    const Glyphs glyphs = Shape(text);
    const std::int64_t right = std::int64_t{x} + RoundHalfEven(glyphs.width);
    const std::int64_t bottom = std::int64_t{y} + TextHeight(text);
    // Boxes wholly off the image are skipped, which also keeps every coordinate below small.
    if (right <= 0 || bottom <= 0 || x >= Width() || y >= Height()) {
        return;
    }
    FillRect(x, y, static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom));
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setGlyphIndexes(glyphs.indexes);
    run.setPositions(glyphs.positions);
    QPainter painter(&image_);
    painter.setPen(QColor::fromRgb(fontColor_));
    painter.drawGlyphRun(QPointF(x, y + metrics_.ascent()), run);
    painter.end();
#if defined(__x86_64__) || defined(__i386__)
    // The toolkit's glyph blitting leaves the MMX state set; every 80-bit computation after it
    // (all the value-to-pixel mappings) would then run several times slower until cleared.
    _mm_empty();
#endif
}

}  // namespace caloriva
