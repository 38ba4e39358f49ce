// Only text goes through QPainter, as glyph runs of the font: the graph's texts are short Latin
// labels that the label fonts hold. Text drawing blits each glyph on its own at its pen position,
// and a glyph's pixels depend only on the fractional part of that position: translating by whole
// pixels translates the pixels. So the ink of a text is the union of its glyphs' inks, each drawn
// once at its fraction and moved by the whole part. The time axis's labels are new numbers at
// every step, and drawing each of them whole would cost more than the rest of the graph.
#include "charting/text_stamps.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <algorithm>
#include <cmath>

#include "fonts/layout_fonts.h"
#include "numbers/rounding.h"

namespace caloriva {
namespace {

constexpr QRgb kWhite = 0xffffffffu;
constexpr QRgb kBlack = 0xff000000u;

// A text box and its ink are a few pixels apart at most; the glyphs are measured with this much
// room around the box on every side.
constexpr std::int32_t kInkRoom = 16;

QFont LabelFont(const QString& name, std::int32_t pixels) {
    QFont font = LayoutFont(name);
    font.setPixelSize(pixels);
    // Plain raster glyphs: a label pixel is either the text color or the background.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Glyphs of a text in a font, placed along its baseline from 0. The labels are short runs of
// Latin characters: their glyphs and kerned advances come straight from the font, without the
// full text shaping machinery (which costs more than the rest of a graph).
struct Glyphs {
    QList<quint32> indexes;
    QList<QPointF> positions;
    qreal width = 0;
};

Glyphs Shape(const QRawFont& font, const QString& text) {
    Glyphs glyphs;
    glyphs.indexes = font.glyphIndexesForString(text);
    const QList<QPointF> advances =
        font.advancesForGlyphIndexes(glyphs.indexes, QRawFont::KernedAdvances);
    glyphs.positions.reserve(advances.size());
    for (const QPointF& advance : advances) {
        glyphs.positions.append(QPointF(glyphs.width, 0));
        glyphs.width += advance.x();
    }
    return glyphs;
}

}  // namespace

TextStamps::TextStamps(const QString& name, std::int32_t pixels)
    : TextStamps(name, pixels, LabelFont(name, pixels)) {}

TextStamps::TextStamps(const QString& name, std::int32_t pixels, const QFont& font)
    : name_(name), pixels_(pixels), metrics_(font), rawFont_(QRawFont::fromFont(font)) {}

const std::vector<QPoint>& TextStamps::GlyphInk(quint32 glyph, double fraction) {
    const auto key = std::make_pair(glyph, fraction);
    auto found = glyphInks_.find(key);
    if (found != glyphInks_.end()) {
        return found->second;
    }
    // Pen fractions are multiples of the font's 1/64 pixel, so a font's glyphs come at a few
    // dozen places each; a font that placed them anywhere would still not fill the memory.
    if (glyphInks_.size() >= 4096) {
        glyphInks_.clear();
    }
    // The glyph drawn white on black with room around it, as it is drawn on the graph.
    const std::int32_t room = kInkRoom + Height();
    const QRectF box = rawFont_.boundingRect(glyph);
    QImage scratch(static_cast<std::int32_t>(std::ceil(std::max(box.right(), 0.0))) + 2 * room,
                   Height() + 2 * room, QImage::Format_RGB32);
    scratch.fill(kBlack);
    QGlyphRun run;
    run.setRawFont(rawFont_);
    run.setGlyphIndexes({glyph});
    run.setPositions({QPointF(fraction, 0)});
    QPainter painter(&scratch);
    painter.setPen(QColor::fromRgb(kWhite));
    painter.drawGlyphRun(QPointF(room, room + metrics_.ascent()), run);
    painter.end();
    std::vector<QPoint> ink;
    for (std::int32_t y = 0; y < scratch.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (std::int32_t x = 0; x < scratch.width(); ++x) {
            if (row[x] != kBlack) {
                ink.emplace_back(x - room, y - room);
            }
        }
    }
    return glyphInks_.emplace(key, std::move(ink)).first->second;
}

TextStamp TextStamps::Make(const QString& text) {
    const Glyphs glyphs = Shape(rawFont_, text);
    TextStamp stamp;
    stamp.width = RoundHalfEven(glyphs.width);
    for (qsizetype i = 0; i < glyphs.indexes.size(); ++i) {
        const double position = glyphs.positions[i].x();
        const double whole = std::floor(position);
        const auto shift = static_cast<std::int32_t>(whole);
        for (const QPoint& ink : GlyphInk(glyphs.indexes[i], position - whole)) {
            stamp.ink.emplace_back(ink.x() + shift, ink.y());
        }
    }
    return stamp;
}

const TextStamp& TextStamps::Of(const QString& text) {
    auto found = stamps_.constFind(text);
    if (found == stamps_.constEnd()) {
        // The time axis's labels move on with a scrolling history: keep the texts of a while.
        if (stamps_.size() >= 512) {
            stamps_.clear();
        }
        found = stamps_.insert(text, Make(text));
    }
    return *found;
}

}  // namespace caloriva
