// The ink of the graphs' label texts in one font, measured once: the axis labels come back at
// every redraw, and the time axis's new numbers are made of glyphs already measured.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPoint>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace caloriva {

// Where one text inks the image, relative to the top-left corner of its box.
struct TextStamp {
    std::int32_t width = 0;
    // Offsets of the inked pixels from the text's top-left corner, row by row.
    std::vector<QPoint> ink;
};

// The stamps of one font at one pixel size, drawn without antialiasing: a label pixel is either
// the text color or the background.
class TextStamps {
  public:
    TextStamps(const QString& name, std::int32_t pixels);

    const QString& Name() const { return name_; }
    std::int32_t Pixels() const { return pixels_; }
    // The font's line height, the height of every text's box.
    std::int32_t Height() const { return metrics_.height(); }

    const TextStamp& Of(const QString& text);

  private:
    TextStamps(const QString& name, std::int32_t pixels, const QFont& font);
    TextStamp Make(const QString& text);
    const std::vector<QPoint>& GlyphInk(quint32 glyph, double fraction);

    QString name_;
    std::int32_t pixels_ = 0;
    QFontMetrics metrics_;
    QRawFont rawFont_;
    QHash<QString, TextStamp> stamps_;
    // The ink of one glyph drawn at a pen position whose whole part is 0, by glyph and
    // fractional part: every text in the font is made of these.
    std::map<std::pair<quint32, double>, std::vector<QPoint>> glyphInks_;
};

}  // namespace caloriva
