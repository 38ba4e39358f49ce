/*
 * Draws bevels and focus frames with the caller's painter. A bevel is two nested one-pixel rings
 * whose four palette colors swap sides between raised and sunken; the frame is a dotted outline
 * that leaves the painter's state as it was.
 */
#include "ui/instruments/control_painting.h"

#include <QPainter>
#include <QPen>

namespace caloriva {
namespace {

// One ring of a bevel: `topLeft` along the top and left edges, `bottomRight` along the others.
void PaintRing(QPainter& painter, const QRect& r, const QColor& topLeft,
               const QColor& bottomRight) {
    // A bevel on a rectangle 2 pixels wide has an inner ring of width 0, whose right() lies left
    // of its left(): its side strips would still be painted.
    if (r.width() <= 0 || r.height() <= 0) {
        return;
    }
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    // Painted second, so the top-right and bottom-left corner pixels take this color.
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

}  // namespace

void PaintBevel(QPainter& painter, const QRect& rect, BevelStyle style, const QPalette& palette) {
    const QColor light = palette.color(QPalette::Light);
    const QColor midlight = palette.color(QPalette::Midlight);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor shadow = palette.color(QPalette::Shadow);
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    if (style == BevelStyle::Raised) {
        PaintRing(painter, rect, light, shadow);
        PaintRing(painter, inner, midlight, dark);
    } else {
        PaintRing(painter, rect, dark, light);
        PaintRing(painter, inner, shadow, midlight);
    }
}

void PaintFocusFrame(QPainter& painter, const QRect& rect, const QColor& color) {
    painter.save();
    QPen pen(color, 1.0, Qt::DotLine);
    // The pen's default square caps would lengthen the dots into the gaps.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Half a pixel in: a one-pixel line then covers exactly the border pixels.
    painter.drawRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

}  // namespace caloriva
