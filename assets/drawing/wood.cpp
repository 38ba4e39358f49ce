// The wood's profile gradient and grain lines; the grain takes its waves from the generator the
// caller passes, so each member of a picture differs and every run gives the same picture.
#include "assets/drawing/wood.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

#include "assets/drawing/translucent.h"

namespace caloriva::drawing {

WoodTone Varnish() {
    return {QColor(80, 36, 12), QColor(142, 72, 28), QColor(206, 134, 70)};
}

// One wooden member. `across` runs over the member's width from its lit side to its shaded
// side; the grain runs perpendicular to it. The gradient gives the rounded profile of a
// moulding with the gloss of varnish on its crest.
void PaintWoodMember(QPainter& painter, const QPolygonF& shape, const QLineF& across,
                     const WoodTone& tone, Random& random) {
    if (across.length() <= 0.0) {
        return;  // a frame side of no width
    }
    painter.save();
    QLinearGradient profile(across.p1(), across.p2());
    profile.setColorAt(0.0, tone.base.darker(115));
    profile.setColorAt(0.12, tone.light);
    profile.setColorAt(0.3, tone.base.lighter(112));
    profile.setColorAt(0.7, tone.base);
    profile.setColorAt(1.0, tone.dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(profile);
    painter.drawPolygon(shape);

    QPainterPath clip;
    clip.addPolygon(shape);
    clip.closeSubpath();
    painter.save();
    painter.setClipPath(clip, Qt::IntersectClip);
    const QPointF direction = QPointF(across.dy(), -across.dx()) / across.length();
    const QPointF step = across.p2() - across.p1();
    const QRectF bounds = shape.boundingRect();
    const double reach = bounds.width() + bounds.height();
    const double lines = 3 + across.length() * 0.9;
    for (double line = 0; line < lines; line += 1) {
        const QPointF middle = across.p1() + step * random.Between(0.0, 1.0);
        const double wave = random.Between(0.3, 1.2);
        const double phase = random.Between(0.0, 6.0);
        QPainterPath grain;
        const QPointF normal = step / across.length();
        for (int k = 0; k <= 24; ++k) {
            const double t = -reach + 2.0 * reach * k / 24.0;
            const QPointF point =
                middle + direction * t + normal * (wave * std::sin(t / 9.0 + phase));
            if (k == 0) {
                grain.moveTo(point);
            } else {
                grain.lineTo(point);
            }
        }
        const bool darkLine = random.Between(0.0, 1.0) < 0.75;
        const QColor color = darkLine ? WithAlpha(tone.dark, random.Between(0.1, 0.27))
                                      : WithAlpha(tone.light, random.Between(0.08, 0.2));
        painter.setPen(QPen(color, random.Between(0.4, 1.0)));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(grain);
    }
    painter.restore();
    painter.setPen(QPen(WithAlpha(tone.dark.darker(140), 0.6), 0.7));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(shape);
    painter.restore();
}

// A rectangular frame of four members joined at mitres; the top and left members catch the
// light of the room, the bottom and right ones are in shade.
void PaintMiteredFrame(QPainter& painter, const QRectF& outer, const FrameWidths& widths,
                       const WoodTone& tone, Random& random) {
    const QRectF inner = outer.adjusted(widths.left, widths.top, -widths.right, -widths.bottom);
    const QPolygonF top({outer.topLeft(), outer.topRight(), inner.topRight(), inner.topLeft()});
    const QPolygonF bottom(
        {inner.bottomLeft(), inner.bottomRight(), outer.bottomRight(), outer.bottomLeft()});
    const QPolygonF left(
        {outer.topLeft(), inner.topLeft(), inner.bottomLeft(), outer.bottomLeft()});
    const QPolygonF right(
        {inner.topRight(), outer.topRight(), outer.bottomRight(), inner.bottomRight()});
    const double cx = outer.center().x();
    const double cy = outer.center().y();
    PaintWoodMember(painter, left, QLineF(outer.left(), cy, inner.left(), cy), tone, random);
    PaintWoodMember(painter, right, QLineF(inner.right(), cy, outer.right(), cy), tone, random);
    PaintWoodMember(painter, top, QLineF(cx, outer.top(), cx, inner.top()), tone, random);
    PaintWoodMember(painter, bottom, QLineF(cx, inner.bottom(), cx, outer.bottom()), tone, random);
}

}  // namespace caloriva::drawing
