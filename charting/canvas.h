// The small raster drawing layer the axes and the curve plot draw on: a 32-bit image with a
// brush, a pen, a label font, and the holder that keeps the last finished picture. The texts' ink
// comes from text_stamps.h.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace caloriva {

class TextStamps;

enum class PenStyle { Solid, Dotted };

// Pixel size of a font given in points, at the 96 dots per inch the graphs are laid out for.
std::int32_t PointsToPixels(std::int32_t points);

// Drawing happens in the image's own pixels. A canvas for a screen of a higher density (a device
// pixel ratio above 1) has that many more pixels per logical one: its callers lay out in logical
// pixels and convert with Device(); its fonts and its pen grow with the ratio.
class Canvas {
  public:
    // A width × height (logical) image; a size below 1 gives an empty image on which drawing
    // does nothing. New canvases are white, with a black pen and the default font in black.
    explicit Canvas(std::int32_t width, std::int32_t height, double ratio = 1);

    // Starts a new picture on a new image, as a new canvas would, but filled with ground and
    // keeping this one's fonts and texts.
    void Restart(std::int32_t width, std::int32_t height, double ratio, QRgb ground);

    // Size of the image in its own pixels, which the drawing operations address.
    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    std::int32_t LogicalWidth() const { return logicalWidth_; }
    std::int32_t LogicalHeight() const { return logicalHeight_; }
    double Ratio() const { return ratio_; }
    // The image pixel where a logical coordinate starts.
    std::int32_t Device(std::int32_t logical) const;
    // The image, carrying its device pixel ratio.
    const QImage& Image() const { return image_; }

    void SetBrushColor(QRgb color) { brushColor_ = color; }
    // Fills left..right-1 × top..bottom-1 with the brush color.
    void FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

    void SetPenColor(QRgb color) { penColor_ = color; }
    void SetPenStyle(PenStyle style) { penStyle_ = style; }
    // Lines are one logical pixel wide: at a ratio above 1 each is widened towards the right
    // or downwards across its longer side, so it still ends where a thin line ends.
    std::int32_t PenWidth() const { return penWidth_; }
    void MoveTo(std::int32_t x, std::int32_t y);
    // Paints from the current point up to, but not including, (x, y), which becomes the current
    // point: consecutive line-tos then paint every joint exactly once.
    void LineTo(std::int32_t x, std::int32_t y);
    // MoveTo the first point, then LineTo each of the others in turn: a curve of many points.
    void Polyline(std::span<const QPoint> points);

    // The font's size is given in points at the logical resolution.
    void SetFont(const QString& name, std::int32_t points, QRgb color);
    void SetFontColor(QRgb color) { fontColor_ = color; }
    // Writes text with its top-left corner at (x, y) on a box of the brush color as large as
    // TextWidth × TextHeight.
    void TextOut(std::int32_t x, std::int32_t y, const QString& text);
    std::int32_t TextWidth(const QString& text);
    // The height of every text's box: the font's line height.
    std::int32_t TextHeight() const;

  private:
    void ResetState();
    void UseFont(const QString& name, std::int32_t pixels);
    // Paints the line from (x0, y0) up to, but not including, (x1, y1) into the current image,
    // whose pixels start at bits.
    void Segment(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, uchar* bits,
                 std::int64_t stride);
    void FillRows(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                  QRgb color);

    QImage image_;
    std::int32_t width_ = 0;  // the current image's, kept at hand for the drawing loops
    std::int32_t height_ = 0;
    std::int32_t logicalWidth_ = 0;
    std::int32_t logicalHeight_ = 0;
    double ratio_ = 1;
    std::int32_t penWidth_ = 1;

    QRgb brushColor_ = 0;
    QRgb penColor_ = 0;
    PenStyle penStyle_ = PenStyle::Solid;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    QRgb fontColor_ = 0;
    // Every font the canvas has written in, with the texts it wrote in each.
    std::vector<std::shared_ptr<TextStamps>> fonts_;
    std::shared_ptr<TextStamps> font_;
};

// Keeps a copy of the last finished image, the one the graph window shows, and the canvas the
// next picture is drawn on.
class PictureHolder {
  public:
    void Assign(const Canvas& canvas) noexcept { image_ = canvas.Image(); }
    const QImage& Image() const { return image_; }

    // The canvas for a new width × height picture, as a new canvas would be but filled with
    // ground.
    Canvas& NewPicture(std::int32_t width, std::int32_t height, double ratio, QRgb ground);

  private:
    QImage image_;
    std::unique_ptr<Canvas> canvas_;
};

}  // namespace caloriva
