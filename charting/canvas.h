// The small raster drawing layer the axes and the curve plot draw on: a 32-bit image with a
// brush, a one-pixel pen, a label font, and the holder that keeps the last finished picture.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRgb>
#include <QString>
#include <cstdint>

namespace caloriva {

enum class PenStyle { Solid, Dotted };

// Maps the names of fonts that the program's texts ask for onto installed faces. Safe to call
// any number of times; Canvas does it when it is built.
void InstallFontSubstitutions();

// Pixel size of a font given in points, at the 96 dots per inch the graphs are laid out for.
std::int32_t PointsToPixels(std::int32_t points);

class Canvas {
  public:
    // A width × height image; a size below 1 gives an empty image on which drawing does nothing.
    Canvas(std::int32_t width, std::int32_t height);

    std::int32_t Width() const { return image_.width(); }
    std::int32_t Height() const { return image_.height(); }
    const QImage& Image() const { return image_; }

    void SetBrushColor(QRgb color) { brushColor_ = color; }
    // Fills left..right-1 × top..bottom-1 with the brush color.
    void FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

    void SetPenColor(QRgb color) { penColor_ = color; }
    void SetPenStyle(PenStyle style) { penStyle_ = style; }
    void MoveTo(std::int32_t x, std::int32_t y);
    // Paints from the current point up to, but not including, (x, y), which becomes the current
    // point: consecutive line-tos then paint every joint exactly once.
    void LineTo(std::int32_t x, std::int32_t y);

    void SetFont(const QString& name, std::int32_t points, QRgb color);
    void SetFontColor(QRgb color) { fontColor_ = color; }
    // Writes text with its top-left corner at (x, y) on a box of the brush color as large as
    // TextWidth × TextHeight.
    void TextOut(std::int32_t x, std::int32_t y, const QString& text);
    std::int32_t TextWidth(const QString& text) const;
    std::int32_t TextHeight(const QString& text) const;

  private:
    // Glyphs of a text in the current font, placed along its baseline from 0.
    struct Glyphs {
        QList<quint32> indexes;
        QList<QPointF> positions;
        qreal width = 0;
    };
    Glyphs Shape(const QString& text) const;

    QImage image_;
    QRgb brushColor_;
    QRgb penColor_;
    PenStyle penStyle_ = PenStyle::Solid;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    QFont font_;
    QFontMetrics metrics_;
    QRawFont rawFont_;
    QRgb fontColor_;
};

// Keeps a copy of the last finished image, the one the graph window shows.
class PictureHolder {
  public:
    void Assign(const Canvas& canvas) noexcept { image_ = canvas.Image(); }
    const QImage& Image() const { return image_; }

  private:
    QImage image_;
};

}  // namespace caloriva
