// The small raster drawing layer the axes and the curve plot draw on: a 32-bit image with a
// brush, a pen, a label font, and the holder that keeps the last finished picture. The texts' ink
// comes from text_stamps.h.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QString>
#include <array>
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

    // Starts a new picture as a new canvas would, but filled with ground, reusing this one's
    // memory, fonts and texts: an image no longer shown anywhere is drawn over instead of being
    // allocated again.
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
    const QImage& Image() const { return buffers_[current_].image; }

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
    // The image is cut into tiles of one cache line's width for remembering where it was drawn
    // on: a curve's few pixels per row then cost a few tiles to clear, not the whole row.
    static constexpr std::int32_t kTileWidth = 16;
    static constexpr std::int32_t kTileHeight = 8;
    // One of the two images pictures are drawn in turn on, with what is known of its content.
    struct Buffer {
        QImage image;
        bool cleared = false;  // all of it is the ground color, but for the drawn tiles
        QRgb ground = 0;
        // One bit per tile, set when it may have been drawn on: each row of tiles takes
        // tileWords words.
        std::int32_t tileWords = 0;
        std::vector<std::uint64_t> drawn;
    };

    void ResetState();
    void UseFont(const QString& name, std::int32_t pixels);
    // Records that pixels of columns left..right-1, rows top..bottom-1 may have changed.
    void MarkDrawn(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    // The same for the tiles of columns firstColumn..lastColumn, rows firstRow..lastRow.
    void MarkTiles(std::int32_t firstColumn, std::int32_t lastColumn, std::int32_t firstRow,
                   std::int32_t lastRow);
    // Paints the line from (x0, y0) up to, but not including, (x1, y1) into the current image,
    // whose pixels start at bits.
    void Segment(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, uchar* bits,
                 std::int64_t stride);
    // Brings back the ground color on every tile drawn on since the buffer was last cleared.
    void ClearDrawnTiles(Buffer& buffer);
    void FillRows(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                  QRgb color);
    void Forget(Buffer& buffer);

    // The tiles a curve's last segment was marked on, inclusive: the next few segments of a
    // curve mostly lie within them and need no marking of their own.
    struct TileBox {
        std::int32_t firstColumn = 0;
        std::int32_t lastColumn = -1;
        std::int32_t firstRow = 0;
        std::int32_t lastRow = -1;
    };

    std::array<Buffer, 2> buffers_;
    TileBox lastMarked_;
    std::size_t current_ = 0;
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
