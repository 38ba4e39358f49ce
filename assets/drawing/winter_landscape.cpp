// The landscape seen through the window: sky, moon and stars, snowy hills with a far forest,
// and firs from far to near; a fixed seed scatters the stars and the snow sparkles.
#include "assets/drawing/winter_landscape.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/drawing/seeded_random.h"
#include "assets/drawing/translucent.h"

namespace caloriva::drawing {
namespace {

// A snow-laden fir: tiers of drooping branches, darker on the shaded right side, snow lying on
// the upper side of every tier.
void PaintFir(QPainter& painter, QPointF base, double height, double width, int tiers,
              Random& random) {
    // The painter's state is saved because the pen and brush change throughout, and the caller
    // goes on using the same painter. The base is the foot of the trunk, and heights are measured
    // upwards from it.
    painter.save();
    // Shadow on the snow, stretched by the low light.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 85, 130, 90));
    painter.drawEllipse(QPointF(base.x() + width * 0.35, base.y()), width * 0.7, height * 0.05);

    painter.setBrush(QColor(48, 34, 28));
    // The trunk reaches 14% of the height, while the lowest tier ends 10% above the ground, so the
    // branches overlap its top and no gap shows.
    painter.drawRect(
        QRectF(base.x() - width * 0.05, base.y() - height * 0.14, width * 0.1, height * 0.14));

    const double top = base.y() - height;
    // Tiers go from top to bottom, each painted over the one above. Starting a tip 0.12 earlier
    // tucks it into the previous tier. For a fir 98 high with 7 tiers, the second tip lies 2
    // pixels below the top, while the first tier reaches down to about 14. The clamp keeps the
    // first tip at the very top.
    for (int tier = 0; tier < tiers; ++tier) {
        const double t0 = static_cast<double>(tier) / tiers;
        const double t1 = static_cast<double>(tier + 1) / tiers;
        const double tipY = top + height * 0.88 * std::max(0.0, t0 - 0.12);
        const double lowY = top + height * 0.88 * t1 + height * 0.02;
        const double halfWidth = width * 0.5 * (0.25 + 0.75 * t1);
        const QPointF tip(base.x(), tipY);
        QPainterPath branches;
        branches.moveTo(tip);
        branches.quadTo(QPointF(base.x() - halfWidth * 0.45, lowY - (lowY - tipY) * 0.35),
                        QPointF(base.x() - halfWidth, lowY));
        // Ragged lower edge: needle tufts hanging between the branch tips.
        const int tufts = 3 + tier;
        // The edge runs from left to right, with a raised notch halfway to each tuft. Odd notches
        // are cut deeper by a random amount, and even ones take no draw, so changing the tuft
        // count also shifts the random numbers of everything painted later. The last tuft lies at
        // the right-hand branch tip, where the closing curve begins.
        for (int k = 1; k <= tufts; ++k) {
            const double x = base.x() - halfWidth + 2.0 * halfWidth * k / tufts;
            const double sag = (k % 2 == 0) ? 0.0 : random.Between(1.5, 3.0) * height / 100.0;
            branches.lineTo(QPointF(x - halfWidth / tufts, lowY - sag - height * 0.03));
            branches.lineTo(QPointF(x, lowY + random.Between(-0.5, 0.8)));
        }
        branches.quadTo(QPointF(base.x() + halfWidth * 0.45, lowY - (lowY - tipY) * 0.35), tip);
        QLinearGradient needles(base.x() - halfWidth, 0, base.x() + halfWidth, 0);
        needles.setColorAt(0.0, QColor(34, 62, 56));
        needles.setColorAt(0.45, QColor(22, 46, 40));
        needles.setColorAt(1.0, QColor(10, 24, 24));
        painter.setBrush(needles);
        painter.drawPath(branches);

        // Snow on the tier: a pale band along the lit left slope, a lump on the shaded side.
        QPainterPath cap;
        const double depth = lowY - tipY;
        // The snow's outline goes down the left slope, back through the inside of the tier and up
        // beside the trunk. It stays left of the centre line, which leaves the right side dark.
        const QPointF left(base.x() - halfWidth * 0.95, lowY - depth * 0.06);
        cap.moveTo(tip);
        cap.quadTo(QPointF(base.x() - halfWidth * 0.45, lowY - depth * 0.38), left);
        cap.quadTo(QPointF(base.x() - halfWidth * 0.55, lowY - depth * 0.2),
                   QPointF(base.x() - halfWidth * 0.12, lowY - depth * 0.42));
        cap.quadTo(QPointF(base.x() - halfWidth * 0.05, tipY + depth * 0.3), tip);
        QLinearGradient snowShade(left, QPointF(base.x(), tipY));
        snowShade.setColorAt(0.0, QColor(228, 234, 250, 235));
        snowShade.setColorAt(1.0, QColor(160, 176, 216, 210));
        painter.setBrush(snowShade);
        painter.drawPath(cap);
        painter.setBrush(QColor(190, 204, 236, 170));
        // The added 0.3 keeps the lump visible on small firs: at a height of 20 its vertical
        // radius is 0.5 instead of 0.2.
        painter.drawEllipse(QPointF(base.x() + halfWidth * 0.62, lowY - height * 0.015),
                            halfWidth * 0.16, height * 0.01 + 0.3);
    }
    painter.restore();
}

}  // namespace

// The view out of the window: the same for the five pictures, whatever the opening.
void PaintLandscape(QPainter& painter, const QRectF& area) {
    // The landscape has its own generator, so its scatter does not depend on what the caller has
    // drawn. Stars, forest, firs and sparkles share it in that order, and an extra draw in one of
    // them changes those that follow.
    Random random(20261215);
    painter.save();
    // The clip cuts off firs and shadows that reach past the opening. The restore at the end lifts
    // it again for the caller.
    painter.setClipRect(area);
    painter.setPen(Qt::NoPen);
    const double horizon = area.top() + area.height() * 0.6;

    QLinearGradient sky(0, area.top(), 0, horizon);
    sky.setColorAt(0.0, QColor(8, 14, 40));
    sky.setColorAt(0.4, QColor(18, 36, 86));
    sky.setColorAt(0.75, QColor(44, 70, 132));
    sky.setColorAt(0.92, QColor(98, 104, 156));
    sky.setColorAt(1.0, QColor(176, 130, 140));
    // The sky goes 2 pixels below the horizon so that it meets the hills, whose outline starts at
    // that height on the left.
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), horizon - area.top() + 2), sky);

    // What is left of the sunset, low on the right.
    QRadialGradient glow(QPointF(area.right() - 40, horizon), area.width() * 0.45);
    glow.setColorAt(0.0, QColor(240, 160, 110, 120));
    glow.setColorAt(0.5, QColor(190, 120, 140, 40));
    glow.setColorAt(1.0, QColor(190, 120, 140, 0));
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), horizon - area.top() + 2), glow);

    for (int i = 0; i < 42; ++i) {
        // Stars keep 34 pixels above the horizon, so the area must be tall enough for that limit
        // to lie below its top. The fade runs from 1 at the top to about a third at the limit for
        // an area 168 high, dimming stars towards the bright sky.
        const QPointF star(random.Between(area.left(), area.right()),
                           random.Between(area.top(), horizon - 34));
        const double fade = 1.0 - (star.y() - area.top()) / (horizon - area.top());
        painter.setBrush(WithAlpha(QColor(255, 250, 235), random.Between(0.35, 0.95) * fade));
        const double radius = random.Between(0.35, 0.8);
        painter.drawEllipse(star, radius, radius);
    }

    // A young moon over the right-hand leaf.
    const QPointF moon(area.left() + area.width() * 0.74, area.top() + 26);
    // The gradient and the ellipse share the radius 16, so the halo reaches zero opacity exactly
    // at its rim and shows no edge.
    QRadialGradient halo(moon, 16);
    halo.setColorAt(0.0, QColor(255, 245, 210, 90));
    halo.setColorAt(1.0, QColor(255, 245, 210, 0));
    painter.setBrush(halo);
    painter.drawEllipse(moon, 16, 16);
    QPainterPath crescent;
    crescent.addEllipse(moon, 6.0, 6.0);
    QPainterPath bite;
    // The bite is shifted up and to the left, leaving the lit side at the lower right, towards the
    // sunset. Subtracting the shape, instead of painting a dark disc, lets the sky and halo show
    // through.
    bite.addEllipse(moon + QPointF(-3.2, -1.6), 5.6, 5.6);
    painter.setBrush(QColor(252, 240, 200));
    painter.drawPath(crescent.subtracted(bite));

    // Far hills under snow, a line of forest on them.
    QPainterPath hills;
    hills.moveTo(area.left(), horizon + 2);
    hills.cubicTo(QPointF(area.left() + 40, horizon - 14), QPointF(area.left() + 80, horizon - 6),
                  QPointF(area.left() + 110, horizon - 9));
    // These offsets are in pixels and do not scale with the area. The curve ends 230 from the
    // left, and a wider area continues with a flat ridge.
    hills.cubicTo(QPointF(area.left() + 150, horizon - 13), QPointF(area.left() + 180, horizon - 2),
                  QPointF(area.left() + 230, horizon - 8));
    hills.lineTo(area.right(), horizon - 8);
    hills.lineTo(area.right(), area.bottom());
    hills.lineTo(area.left(), area.bottom());
    hills.closeSubpath();
    QLinearGradient hillShade(0, horizon - 14, 0, horizon + 10);
    hillShade.setColorAt(0.0, QColor(150, 160, 205));
    hillShade.setColorAt(1.0, QColor(118, 130, 182));
    painter.setBrush(hillShade);
    painter.drawPath(hills);

    painter.setBrush(QColor(34, 48, 74));
    // Each step is at least 2 pixels, so the loop ends. The trees stand on a gentle wave between
    // 10 and 2 pixels above the horizon, which is separate from the hill outline, so reshaping the
    // hills means adjusting it too.
    for (double x = area.left(); x < area.right(); x += random.Between(2.0, 4.5)) {
        const double ground = horizon - 6 + 4.0 * std::sin((x - area.left()) / 23.0);
        const double h = random.Between(3.0, 7.0);
        painter.drawPolygon(QPolygonF({QPointF(x - h * 0.3, ground + 1), QPointF(x, ground - h),
                                       QPointF(x + h * 0.3, ground + 1)}));
    }

    // The field: lit snow in front, blue shade in the hollows.
    QPainterPath field;
    field.moveTo(area.left(), horizon + 3);
    field.cubicTo(QPointF(area.left() + 70, horizon - 1), QPointF(area.left() + 140, horizon + 9),
                  QPointF(area.right(), horizon + 2));
    field.lineTo(area.right(), area.bottom());
    field.lineTo(area.left(), area.bottom());
    field.closeSubpath();
    QLinearGradient snowLight(0, horizon, 0, area.bottom());
    snowLight.setColorAt(0.0, QColor(168, 180, 222));
    snowLight.setColorAt(0.5, QColor(196, 206, 236));
    snowLight.setColorAt(1.0, QColor(222, 228, 246));
    painter.setBrush(snowLight);
    painter.drawPath(field);

    QPainterPath drift;
    // The lower edge repeats the upper one 10 pixels further down, in reverse, which gives a band
    // of even height.
    drift.moveTo(area.left(), horizon + 30);
    drift.cubicTo(QPointF(area.left() + 60, horizon + 18), QPointF(area.left() + 120, horizon + 40),
                  QPointF(area.right(), horizon + 24));
    drift.lineTo(area.right(), horizon + 34);
    drift.cubicTo(QPointF(area.left() + 120, horizon + 50), QPointF(area.left() + 60, horizon + 28),
                  QPointF(area.left(), horizon + 40));
    drift.closeSubpath();
    painter.setBrush(QColor(120, 138, 196, 70));
    painter.drawPath(drift);

    // Firs, far to near, so that the near ones stand in front.
    struct Fir {
        // Here x is a fraction of the area's width, while the other measures are pixels. A larger
        // distance below the horizon puts the foot nearer to the viewer.
        double x;
        double baseFromHorizon;
        double height;
        double width;
        int tiers;
    };
    // The array order is the painting order and nothing sorts it, so a new fir must be inserted by
    // its depth. In an area 168 high starting at 16, the last one stands at about 165 and its top
    // reaches 61, well above the horizon at 117.
    const std::array<Fir, 9> firs{{
        {0.12, 4, 26, 13, 4},
        {0.2, 6, 34, 16, 5},
        {0.47, 3, 20, 10, 4},
        {0.58, 5, 28, 14, 4},
        {0.9, 4, 24, 12, 4},
        {0.68, 16, 52, 26, 6},
        {0.32, 22, 66, 32, 6},
        {0.08, 40, 98, 46, 7},
        {0.86, 48, 104, 50, 7},
    }};
    for (const Fir& fir : firs) {
        PaintFir(painter,
                 QPointF(area.left() + area.width() * fir.x, horizon + fir.baseFromHorizon),
                 fir.height, fir.width, fir.tiers, random);
    }

    // Sparkles come last, so some may also land on the near firs. They start 12 pixels below the
    // horizon, which keeps them off the distant hills.
    for (int i = 0; i < 70; ++i) {
        const QPointF sparkle(random.Between(area.left(), area.right()),
                              random.Between(horizon + 12, area.bottom()));
        painter.setBrush(WithAlpha(Qt::white, random.Between(0.25, 0.8)));
        painter.drawEllipse(sparkle, 0.45, 0.45);
    }
    painter.restore();
}

}  // namespace caloriva::drawing
