#include "ui/read_out_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace caloriva {

ReadOutLabel::ReadOutLabel(QWidget* parent) : QLabel(parent) {
    // Numbers only: no need to look for markup in the new text at every step.
    setTextFormat(Qt::PlainText);
}

bool ReadOutLabel::IsPlainLine() const {
    // A frame brings an indent, a minimum width a wider layout, a break a second line.
    return textFormat() == Qt::PlainText && !wordWrap() && margin() == 0 && indent() <= 0 &&
           frameWidth() == 0 && minimumWidth() == 0 && !text().isEmpty() &&
           !text().contains(QLatin1Char('\n')) && !text().contains(QLatin1Char('\t'));
}

std::optional<qreal> ReadOutLabel::KerningOf(QChar first, QChar second) const {
    const quint32 key = (quint32{first.unicode()} << 16) | second.unicode();
    const auto known = kerning_.constFind(key);
    if (known != kerning_.constEnd()) {
        return *known;
    }
    QString characters(first);
    if (!second.isNull()) {
        characters += second;
    }
    QTextLayout layout(characters, QFont(font(), this), this);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    const QList<quint32> indexes = rawFont_.glyphIndexesForString(characters);
    const QList<QPointF> advances = rawFont_.advancesForGlyphIndexes(indexes);
    // The same glyphs from the same font, on one baseline, the last one as wide as its advance:
    // what shaping adds is then only the kerning of the pair, on the first one's advance.
    std::optional<qreal> kerning;
    if (runs.size() == 1 && runs[0].rawFont() == rawFont_ && runs[0].glyphIndexes() == indexes &&
        !indexes.contains(0)) {
        const QList<QPointF> positions = runs[0].positions();
        const QPointF last = positions.back() - positions.front();
        if (last.y() == 0 && line.horizontalAdvance() - last.x() == advances.back().x()) {
            kerning = positions.size() == 1 ? 0 : last.x() - advances.front().x();
        }
    }
    kerning_.insert(key, kerning);
    return kerning;
}

const QGlyphRun& ReadOutLabel::Glyphs() const {
    const QString& text = this->text();
    if (text == glyphsText_ && !glyphsText_.isNull()) {
        return glyphs_;
    }
    glyphsText_ = text;
    glyphs_ = QGlyphRun();
    if (!rawFont_.isValid()) {
        rawFont_ = QRawFont::fromFont(QFont(font(), this));
    }
    // Printable ASCII only: other characters may belong to a script that shaping reorders, or
    // combine with their neighbours.
    const bool plainCharacters = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f;
    });
    const QList<quint32> indexes = plainCharacters && rawFont_.isValid()
                                       ? rawFont_.glyphIndexesForString(text)
                                       : QList<quint32>();
    const QList<QPointF> advances = rawFont_.advancesForGlyphIndexes(indexes);
    QList<QPointF> positions;
    positions.reserve(advances.size());
    qreal pen = 0;
    for (qsizetype i = 0; i < advances.size(); ++i) {
        const std::optional<qreal> kerning =
            KerningOf(text[i], i + 1 < text.size() ? text[i + 1] : QChar());
        if (!kerning) {
            positions.clear();
            break;
        }
        positions.append(QPointF(pen, 0));
        pen += advances[i].x() + *kerning;
    }
    if (positions.isEmpty()) {
        advance_ = QFontMetricsF(font()).horizontalAdvance(text);
        return glyphs_;
    }
    glyphs_.setRawFont(rawFont_);
    glyphs_.setGlyphIndexes(indexes);
    glyphs_.setPositions(positions);
    advance_ = pen;
    return glyphs_;
}

qreal ReadOutLabel::Advance() const {
    Glyphs();
    return advance_;
}

QSize ReadOutLabel::sizeHint() const {
    if (!IsPlainLine()) {
        return QLabel::sizeHint();
    }
    // A one-line layout is as wide as the text's advance and as high as the font's ascent and
    // descent, each rounded up to whole pixels, as the label's own layout rounds its box.
    const QFontMetricsF metrics(font());
    const QSize line(static_cast<int>(std::ceil(Advance())),
                     static_cast<int>(std::ceil(metrics.height())));
    const QMargins margins = contentsMargins();
    return (line + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
        .expandedTo(minimumSize());
}

QSize ReadOutLabel::minimumSizeHint() const {
    // One line that cannot wrap has no smaller size.
    return IsPlainLine() ? sizeHint() : QLabel::minimumSizeHint();
}

void ReadOutLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        glyphsText_ = QString();
        rawFont_ = QRawFont();
        kerning_.clear();
    }
    QLabel::changeEvent(event);
}

void ReadOutLabel::paintEvent(QPaintEvent* event) {
    if (!IsPlainLine() || alignment() != (Qt::AlignLeft | Qt::AlignVCenter) || !isEnabled() ||
        layoutDirection() != Qt::LeftToRight) {
        QLabel::paintEvent(event);
        return;
    }
    // The line the label would lay out, drawn on its baseline without laying it out: left
    // aligned, and centred in the height, as the label centres the line's box.
    const QFontMetricsF metrics(font());
    const QRect box = contentsRect();
    const QPointF baseline(box.left(),
                           box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent());
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    if (const QGlyphRun& glyphs = Glyphs(); !glyphs.isEmpty()) {
        painter.drawGlyphRun(baseline, glyphs);
    } else {
        painter.drawText(baseline, text());
    }
}

}  // namespace caloriva
