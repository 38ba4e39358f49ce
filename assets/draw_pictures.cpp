// Paints the program's seven pictures (the heater photo, the five window pictures and the
// application icon) and writes them as PNG files, so that anyone can change and regenerate them:
//     caloriva_draw_pictures <output folder>
// Everything is drawn from shapes and gradients; a fixed-seed generator scatters the stars,
// the wood grain and the snow sparkles, so a run gives the same pictures every time.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QTransform>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

namespace caloriva {
namespace {

// A small deterministic generator (splitmix64): the standard distributions differ between
// library implementations, and the pictures must not.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    double Between(double low, double high) { return low + (high - low) * Unit(); }

  private:
    double Unit() {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

    std::uint64_t state_;
};

// The colour at an opacity from 0 to 1.
QColor WithAlpha(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

// ---------------------------------------------------------------------------------------------
// Varnished wood

struct WoodTone {
    QColor dark;
    QColor base;
    QColor light;
};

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

struct FrameWidths {
    double left;
    double top;
    double right;
    double bottom;
};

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

// ---------------------------------------------------------------------------------------------
// Winter landscape at dusk

// A snow-laden fir: tiers of drooping branches, darker on the shaded right side, snow lying on
// the upper side of every tier.
void PaintFir(QPainter& painter, QPointF base, double height, double width, int tiers,
              Random& random) {
    painter.save();
    // Shadow on the snow, stretched by the low light.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 85, 130, 90));
    painter.drawEllipse(QPointF(base.x() + width * 0.35, base.y()), width * 0.7, height * 0.05);

    painter.setBrush(QColor(48, 34, 28));
    painter.drawRect(
        QRectF(base.x() - width * 0.05, base.y() - height * 0.14, width * 0.1, height * 0.14));

    const double top = base.y() - height;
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
        painter.drawEllipse(QPointF(base.x() + halfWidth * 0.62, lowY - height * 0.015),
                            halfWidth * 0.16, height * 0.01 + 0.3);
    }
    painter.restore();
}

// The view out of the window: the same for the five pictures, whatever the opening.
void PaintLandscape(QPainter& painter, const QRectF& area) {
    Random random(20261215);
    painter.save();
    painter.setClipRect(area);
    painter.setPen(Qt::NoPen);
    const double horizon = area.top() + area.height() * 0.6;

    QLinearGradient sky(0, area.top(), 0, horizon);
    sky.setColorAt(0.0, QColor(8, 14, 40));
    sky.setColorAt(0.4, QColor(18, 36, 86));
    sky.setColorAt(0.75, QColor(44, 70, 132));
    sky.setColorAt(0.92, QColor(98, 104, 156));
    sky.setColorAt(1.0, QColor(176, 130, 140));
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), horizon - area.top() + 2), sky);

    // What is left of the sunset, low on the right.
    QRadialGradient glow(QPointF(area.right() - 40, horizon), area.width() * 0.45);
    glow.setColorAt(0.0, QColor(240, 160, 110, 120));
    glow.setColorAt(0.5, QColor(190, 120, 140, 40));
    glow.setColorAt(1.0, QColor(190, 120, 140, 0));
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), horizon - area.top() + 2), glow);

    for (int i = 0; i < 42; ++i) {
        const QPointF star(random.Between(area.left(), area.right()),
                           random.Between(area.top(), horizon - 34));
        const double fade = 1.0 - (star.y() - area.top()) / (horizon - area.top());
        painter.setBrush(WithAlpha(QColor(255, 250, 235), random.Between(0.35, 0.95) * fade));
        const double radius = random.Between(0.35, 0.8);
        painter.drawEllipse(star, radius, radius);
    }

    // A young moon over the right-hand leaf.
    const QPointF moon(area.left() + area.width() * 0.74, area.top() + 26);
    QRadialGradient halo(moon, 16);
    halo.setColorAt(0.0, QColor(255, 245, 210, 90));
    halo.setColorAt(1.0, QColor(255, 245, 210, 0));
    painter.setBrush(halo);
    painter.drawEllipse(moon, 16, 16);
    QPainterPath crescent;
    crescent.addEllipse(moon, 6.0, 6.0);
    QPainterPath bite;
    bite.addEllipse(moon + QPointF(-3.2, -1.6), 5.6, 5.6);
    painter.setBrush(QColor(252, 240, 200));
    painter.drawPath(crescent.subtracted(bite));

    // Far hills under snow, a line of forest on them.
    QPainterPath hills;
    hills.moveTo(area.left(), horizon + 2);
    hills.cubicTo(QPointF(area.left() + 40, horizon - 14), QPointF(area.left() + 80, horizon - 6),
                  QPointF(area.left() + 110, horizon - 9));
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
        double x;
        double baseFromHorizon;
        double height;
        double width;
        int tiers;
    };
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

    for (int i = 0; i < 70; ++i) {
        const QPointF sparkle(random.Between(area.left(), area.right()),
                              random.Between(horizon + 12, area.bottom()));
        painter.setBrush(WithAlpha(Qt::white, random.Between(0.25, 0.8)));
        painter.drawEllipse(sparkle, 0.45, 0.45);
    }
    painter.restore();
}

// ---------------------------------------------------------------------------------------------
// The window

constexpr QSize kWindowPictureSize(265, 200);
// The opening of the frame, where the two leaves sit when closed; they meet at kMeetingX.
constexpr QRectF kOpening(18, 16, 228, 168);
constexpr int kMeetingColumn = 132;
constexpr double kMeetingX = kMeetingColumn;
// The viewer stands in front of the middle of the window, this many pixels away: a leaf
// swinging into the room comes nearer and looks taller at its free edge.
constexpr double kEyeDistance = 760;
constexpr double kLeafThickness = 6;

struct Point3 {
    double x;
    double y;
    double z;  // towards the viewer
};

QPointF Project(const Point3& point) {
    const QPointF eye = kOpening.center();
    const double scale = kEyeDistance / (kEyeDistance - point.z);
    return {eye.x() + (point.x - eye.x()) * scale, eye.y() + (point.y - eye.y()) * scale};
}

// Glass in a pane: a faint cold tint of the double glazing and the reflection of the lit room
// as a soft diagonal sheen.
void PaintGlass(QPainter& painter, const QRectF& pane) {
    painter.save();
    painter.setPen(Qt::NoPen);
    QLinearGradient tint(pane.topLeft(), pane.bottomRight());
    tint.setColorAt(0.0, QColor(210, 225, 255, 40));
    tint.setColorAt(0.35, QColor(255, 250, 240, 58));
    tint.setColorAt(0.42, QColor(220, 230, 255, 22));
    tint.setColorAt(0.8, QColor(180, 200, 240, 20));
    tint.setColorAt(1.0, QColor(255, 245, 230, 40));
    painter.setBrush(tint);
    painter.drawRect(pane);
    // Putty shadow along the wood.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(30, 16, 6, 110), 1.2));
    painter.drawRect(pane.adjusted(0.6, 0.6, -0.6, -0.6));
    painter.restore();
}

// The espagnolette: a brass rod along the stile and the lever that turns it, hanging down when
// the window is locked and horizontal once it is turned to open.
void PaintHandle(QPainter& painter, double stileX, double top, double bottom, double y,
                 bool turned) {
    painter.save();
    QLinearGradient brass(stileX - 2, 0, stileX + 2, 0);
    brass.setColorAt(0.0, QColor(120, 88, 24));
    brass.setColorAt(0.4, QColor(246, 214, 120));
    brass.setColorAt(1.0, QColor(140, 100, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(brass);
    painter.drawRect(QRectF(stileX - 1.1, top + 3, 2.2, bottom - top - 6));
    for (const double guideY : {top + 16.0, bottom - 16.0}) {
        painter.drawRoundedRect(QRectF(stileX - 2.4, guideY - 2, 4.8, 4), 1, 1);
    }
    painter.setPen(QPen(QColor(90, 60, 10), 0.6));
    painter.drawRoundedRect(QRectF(stileX - 3, y - 8, 6, 16), 2.5, 2.5);

    QPainterPath lever;
    if (turned) {
        lever.moveTo(stileX, y - 1.6);
        lever.cubicTo(QPointF(stileX + 8, y - 2.2), QPointF(stileX + 14, y - 2.0),
                      QPointF(stileX + 19, y - 0.8));
        lever.quadTo(QPointF(stileX + 20.5, y + 0.4), QPointF(stileX + 19, y + 1.6));
        lever.cubicTo(QPointF(stileX + 14, y + 2.2), QPointF(stileX + 8, y + 1.8),
                      QPointF(stileX, y + 1.6));
    } else {
        lever.moveTo(stileX - 1.6, y);
        lever.cubicTo(QPointF(stileX - 2.2, y + 8), QPointF(stileX - 2.0, y + 14),
                      QPointF(stileX - 0.8, y + 19));
        lever.quadTo(QPointF(stileX + 0.4, y + 20.5), QPointF(stileX + 1.6, y + 19));
        lever.cubicTo(QPointF(stileX + 2.2, y + 14), QPointF(stileX + 1.8, y + 8),
                      QPointF(stileX + 1.6, y));
    }
    lever.closeSubpath();
    QLinearGradient leverShade(stileX - 3, y - 3, stileX + 3, y + 3);
    leverShade.setColorAt(0.0, QColor(250, 224, 140));
    leverShade.setColorAt(1.0, QColor(150, 108, 30));
    painter.setBrush(leverShade);
    painter.setPen(QPen(QColor(80, 52, 8), 0.6));
    painter.drawPath(lever);
    painter.setBrush(QColor(250, 230, 160));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(stileX, y), 2.2, 2.2);
    painter.restore();
}

// What the leaf shows of the espagnolette, which sits on the right leaf's free (left) stile.
enum class Handle { None, Locked, Turned };

// One leaf drawn in its closed place: a sash of stiles and rails, three panes between two
// glazing bars.
void PaintLeaf(QPainter& painter, const QRectF& leaf, Handle handle, Random& random) {
    const WoodTone tone = Varnish();
    const FrameWidths sash{9, 9, 9, 13};
    const QRectF glass = leaf.adjusted(sash.left, sash.top, -sash.right, -sash.bottom);
    constexpr double kBar = 3.2;
    const double paneHeight = (glass.height() - 2 * kBar) / 3;
    for (int pane = 0; pane < 3; ++pane) {
        PaintGlass(painter, QRectF(glass.left(), glass.top() + pane * (paneHeight + kBar),
                                   glass.width(), paneHeight));
    }
    for (int bar = 1; bar < 3; ++bar) {
        const double y = glass.top() + bar * paneHeight + (bar - 1) * kBar;
        PaintWoodMember(painter, QPolygonF(QRectF(glass.left(), y, glass.width(), kBar)),
                        QLineF(glass.left(), y, glass.left(), y + kBar), tone, random);
    }
    PaintMiteredFrame(painter, leaf, sash, tone, random);
    if (handle != Handle::None) {
        PaintHandle(painter, leaf.left() + sash.left / 2, leaf.top(), leaf.bottom(),
                    leaf.center().y() + 4, handle == Handle::Turned);
    }
}

// The window with its right leaf swung `degrees` into the room about its hinges on the right
// side of the frame.
QImage PaintWindowPicture(double degrees, bool handleTurned) {
    QImage image(kWindowPictureSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Random random(7);

    // Plastered wall in the warm light of the room.
    QRadialGradient wall(QPointF(kOpening.center().x(), -40), 330);
    wall.setColorAt(0.0, QColor(236, 226, 206));
    wall.setColorAt(1.0, QColor(176, 164, 144));
    painter.fillRect(image.rect(), wall);

    PaintLandscape(painter, kOpening);

    // Casing round the opening, and the window board below it seen from a little above.
    const WoodTone tone = Varnish();
    const QRectF casing = kOpening.adjusted(-12, -12, 12, 0);
    PaintMiteredFrame(painter, casing, {12, 12, 12, 0}, tone, random);
    const double boardTop = kOpening.bottom();
    const QPolygonF boardTopFace(
        {QPointF(casing.left(), boardTop), QPointF(casing.right(), boardTop),
         QPointF(casing.right() + 5, boardTop + 8), QPointF(casing.left() - 5, boardTop + 8)});
    PaintWoodMember(painter, boardTopFace,
                    QLineF(kOpening.center().x(), boardTop, kOpening.center().x(), boardTop + 8),
                    {tone.base, tone.light, tone.light.lighter(115)}, random);
    PaintWoodMember(painter,
                    QPolygonF(QRectF(casing.left() - 5, boardTop + 8, casing.width() + 10, 6)),
                    QLineF(0, boardTop + 8, 0, boardTop + 14), tone, random);

    const QRectF leftLeaf(kOpening.left(), kOpening.top(), kMeetingX - kOpening.left(),
                          kOpening.height());
    PaintLeaf(painter, leftLeaf, Handle::None, random);

    // The right leaf in perspective: its hinge edge stays on the frame while its free edge
    // comes towards the viewer.
    const double angle = degrees * std::numbers::pi / 180.0;
    const double width = kOpening.right() - kMeetingX;
    const double hingeX = kOpening.right();
    const double dirX = -std::cos(angle);
    const double dirZ = std::sin(angle);
    const double normalX = std::sin(angle);
    const double normalZ = std::cos(angle);
    const QPointF eye = kOpening.center();
    auto corner = [&](double along, double depth, double y) {
        return Project(
            {hingeX + dirX * along - normalX * depth, y, dirZ * along - normalZ * depth});
    };
    const bool innerFaceSeen = normalX * (eye.x() - hingeX) + normalZ * kEyeDistance > 0;
    const double faceDepth = innerFaceSeen ? 0.0 : kLeafThickness;
    const double top = kOpening.top();
    const double bottom = kOpening.bottom();
    const QPolygonF face({corner(width, faceDepth, top), corner(0, faceDepth, top),
                          corner(0, faceDepth, bottom), corner(width, faceDepth, bottom)});
    const QRectF rightLeaf(kMeetingX, top, width, kOpening.height());

    painter.save();
    // Nothing of the right leaf reaches over the left one, which never changes.
    painter.setClipRect(QRect(QPoint(kMeetingColumn, 0), kWindowPictureSize));
    const Point3 freeEdge{hingeX + dirX * width, 0, dirZ * width};
    const bool edgeSeen =
        degrees > 0 && dirX * (eye.x() - freeEdge.x) + dirZ * (kEyeDistance - freeEdge.z) > 0;
    if (edgeSeen) {
        const QPolygonF edge({corner(width, 0, top), corner(width, kLeafThickness, top),
                              corner(width, kLeafThickness, bottom), corner(width, 0, bottom)});
        PaintWoodMember(painter, edge, QLineF(edge[0], edge[1]),
                        {tone.dark.darker(120), tone.dark, tone.base.darker(110)}, random);
    }
    QTransform perspective;
    const QPolygonF closed({rightLeaf.topLeft(), rightLeaf.topRight(), rightLeaf.bottomRight(),
                            rightLeaf.bottomLeft()});
    if (QTransform::quadToQuad(closed, face, perspective)) {
        painter.setTransform(perspective);
        // Seen from behind, once swung past the line of sight, the leaf hides its handle.
        const Handle handle =
            !innerFaceSeen ? Handle::None : (handleTurned ? Handle::Turned : Handle::Locked);
        PaintLeaf(painter, rightLeaf, handle, random);
        // A leaf turned away from the room's light darkens.
        painter.setPen(Qt::NoPen);
        painter.setBrush(WithAlpha(QColor(20, 10, 0), std::sin(angle) * 0.24));
        painter.drawRect(rightLeaf);
    }
    painter.restore();
    return image;
}

// ---------------------------------------------------------------------------------------------
// The heater photo

constexpr QSize kHeaterPictureSize(218, 209);

QImage PaintHeaterPicture() {
    QImage image(kHeaterPictureSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Random random(3);

    QLinearGradient wall(0, 0, image.width(), image.height());
    wall.setColorAt(0.0, QColor(228, 222, 210));
    wall.setColorAt(1.0, QColor(196, 188, 174));
    painter.fillRect(image.rect(), wall);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 900; ++i) {
        const bool dark = random.Between(0, 1) < 0.5;
        painter.setBrush(dark ? QColor(120, 110, 90, 18) : QColor(255, 255, 255, 22));
        painter.drawEllipse(
            QPointF(random.Between(0, image.width()), random.Between(0, image.height())), 0.7, 0.7);
    }

    const QRectF body(7, 10, 204, 192);
    for (int i = 10; i > 0; --i) {
        painter.setBrush(QColor(60, 50, 40, 7));
        painter.drawRoundedRect(body.translated(3, 5).adjusted(-i * 0.7, -i * 0.7, i * 0.7, i),
                                8 + i, 8 + i);
    }

    // Enamelled steel casing.
    QLinearGradient enamel(0, body.top(), 0, body.bottom());
    enamel.setColorAt(0.0, QColor(252, 252, 250));
    enamel.setColorAt(0.6, QColor(244, 244, 241));
    enamel.setColorAt(1.0, QColor(226, 226, 222));
    painter.setPen(QPen(QColor(150, 148, 142), 1.0));
    painter.setBrush(enamel);
    painter.drawRoundedRect(body, 8, 8);
    QLinearGradient sides(body.left(), 0, body.right(), 0);
    sides.setColorAt(0.0, QColor(150, 150, 150, 90));
    sides.setColorAt(0.04, QColor(255, 255, 255, 0));
    sides.setColorAt(0.95, QColor(255, 255, 255, 0));
    sides.setColorAt(1.0, QColor(120, 120, 120, 110));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sides);
    painter.drawRoundedRect(body, 8, 8);
    painter.setPen(QPen(QColor(255, 255, 255, 220), 1.0));
    painter.drawLine(QPointF(body.left() + 7, body.top() + 1.2),
                     QPointF(body.right() - 7, body.top() + 1.2));

    // Outlet grille: louvres across the upper part.
    const QRectF grille(17, 20, 150, 62);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(54, 56, 60));
    painter.drawRoundedRect(grille, 3, 3);
    constexpr int kSlats = 9;
    const double pitch = grille.height() / kSlats;
    for (int slat = 0; slat < kSlats; ++slat) {
        const QRectF louvre(grille.left() + 2, grille.top() + slat * pitch + 1.6,
                            grille.width() - 4, pitch - 2.2);
        QLinearGradient shade(0, louvre.top(), 0, louvre.bottom());
        shade.setColorAt(0.0, QColor(255, 255, 255));
        shade.setColorAt(0.55, QColor(236, 236, 233));
        shade.setColorAt(1.0, QColor(196, 196, 192));
        painter.setBrush(shade);
        painter.drawRoundedRect(louvre, 1.2, 1.2);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(170, 168, 162), 1.0));
    painter.drawRoundedRect(grille.adjusted(-1.5, -1.5, 1.5, 1.5), 4, 4);

    // Controls beside the grille: the thermostat knob with its scale, and the mains switch.
    const QRectF panel(173, 20, 29, 62);
    QLinearGradient recess(0, panel.top(), 0, panel.bottom());
    recess.setColorAt(0.0, QColor(226, 226, 222));
    recess.setColorAt(1.0, QColor(242, 242, 238));
    painter.setBrush(recess);
    painter.setPen(QPen(QColor(176, 174, 168), 1.0));
    painter.drawRoundedRect(panel, 4, 4);
    const QPointF knob(panel.center().x(), panel.top() + 21);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 110, 110));
    for (int mark = 0; mark < 7; ++mark) {
        const double a = (225.0 - mark * 45.0) * std::numbers::pi / 180.0;
        const double r = 1.0 + mark * 0.15;
        painter.drawEllipse(knob + QPointF(std::cos(a), -std::sin(a)) * 12.6, r * 0.7, r * 0.7);
    }
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawEllipse(knob + QPointF(0.8, 1.4), 9.6, 9.6);
    QRadialGradient knobShade(knob + QPointF(-3, -3), 12);
    knobShade.setColorAt(0.0, QColor(255, 255, 255));
    knobShade.setColorAt(1.0, QColor(206, 206, 202));
    painter.setBrush(knobShade);
    painter.setPen(QPen(QColor(150, 150, 146), 0.8));
    painter.drawEllipse(knob, 9.0, 9.0);
    painter.setPen(QPen(QColor(190, 190, 186), 0.8));
    for (int ridge = 0; ridge < 20; ++ridge) {
        const double a = ridge * 2.0 * std::numbers::pi / 20.0;
        const QPointF d(std::cos(a), std::sin(a));
        painter.drawLine(knob + d * 7.2, knob + d * 8.6);
    }
    const double pointer = 60.0 * std::numbers::pi / 180.0;
    painter.setPen(QPen(QColor(200, 40, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(knob + QPointF(std::cos(pointer), -std::sin(pointer)) * 2.0,
                     knob + QPointF(std::cos(pointer), -std::sin(pointer)) * 6.4);
    const QRectF rocker(panel.center().x() - 6, panel.bottom() - 19, 12, 14);
    painter.setPen(QPen(QColor(120, 120, 116), 0.8));
    QLinearGradient rockerShade(0, rocker.top(), 0, rocker.bottom());
    rockerShade.setColorAt(0.0, QColor(250, 250, 248));
    rockerShade.setColorAt(0.5, QColor(218, 218, 214));
    rockerShade.setColorAt(1.0, QColor(240, 240, 236));
    painter.setBrush(rockerShade);
    painter.drawRoundedRect(rocker, 2, 2);
    painter.setPen(QPen(QColor(60, 60, 60), 1.0));
    painter.drawLine(QPointF(rocker.center().x(), rocker.top() + 2.5),
                     QPointF(rocker.center().x(), rocker.top() + 5.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(rocker.center().x(), rocker.bottom() - 4), 1.6, 1.6);

    // The seam between the grille section and the plain front.
    painter.setPen(QPen(QColor(190, 190, 186), 1.0));
    painter.drawLine(QPointF(body.left() + 3, 92.5), QPointF(body.right() - 3, 92.5));
    painter.setPen(QPen(QColor(255, 255, 255), 1.0));
    painter.drawLine(QPointF(body.left() + 3, 93.5), QPointF(body.right() - 3, 93.5));

    // Rating plate near the lower right corner: brushed, screwed on, with a fine bevel.
    const QRectF plate(143, 169, 64, 27);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(plate.translated(0.8, 1.2), 2.5, 2.5);
    QLinearGradient metal(plate.topLeft(), plate.bottomRight());
    metal.setColorAt(0.0, QColor(250, 250, 250));
    metal.setColorAt(0.5, QColor(234, 234, 234));
    metal.setColorAt(1.0, QColor(216, 216, 216));
    painter.setBrush(metal);
    painter.setPen(QPen(QColor(140, 140, 140), 0.8));
    painter.drawRoundedRect(plate, 2.5, 2.5);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 0.6));
    painter.drawLine(plate.topLeft() + QPointF(2, 1), plate.topRight() + QPointF(-2, 1));
    for (const double x : {plate.left() + 3.4, plate.right() - 3.4}) {
        const QPointF screw(x, plate.center().y());
        painter.setPen(QPen(QColor(110, 110, 110), 0.6));
        painter.setBrush(QColor(200, 200, 200));
        painter.drawEllipse(screw, 1.8, 1.8);
        painter.drawLine(screw + QPointF(-1.2, -0.6), screw + QPointF(1.2, 0.6));
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// The application icon

// The icon keeps to sixteen colours, like the small icons of a desktop's task bar: painted
// smoothly first, then each pixel takes the nearest of these.
QList<QRgb> IconPalette() {
    return {qRgb(255, 255, 255), qRgb(0, 0, 0),       qRgb(96, 96, 96),    qRgb(160, 160, 160),
            qRgb(212, 216, 224), qRgb(236, 240, 246), qRgb(128, 0, 0),     qRgb(200, 16, 16),
            qRgb(240, 64, 48),   qRgb(246, 160, 150), qRgb(255, 214, 160), qRgb(255, 216, 0),
            qRgb(255, 244, 140), qRgb(240, 150, 0),   qRgb(255, 188, 40),  qRgb(255, 250, 220)};
}

// The drawing on a 32 × 32 grid, scaled to a square of `size` pixels.
QImage PaintIconDrawing(int size) {
    QImage smooth(size, size, QImage::Format_RGB32);
    smooth.fill(Qt::white);
    QPainter painter(&smooth);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);

    // Sun with its rays, top right.
    const QPointF sun(23.0, 8.5);
    painter.setPen(QPen(QColor(255, 170, 0), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * std::numbers::pi / 4.0 + std::numbers::pi / 8.0;
        const QPointF d(std::cos(a), std::sin(a));
        painter.drawLine(sun + d * 5.9, sun + d * 7.6);
    }
    QRadialGradient sunShade(sun + QPointF(-1.5, -1.5), 6);
    sunShade.setColorAt(0.0, QColor(255, 250, 200));
    sunShade.setColorAt(0.5, QColor(255, 222, 0));
    sunShade.setColorAt(1.0, QColor(250, 190, 20));
    painter.setBrush(sunShade);
    painter.setPen(QPen(QColor(240, 150, 0), 0.9));
    painter.drawEllipse(sun, 4.3, 4.3);

    // Thermometer on the left: glass tube and bulb outlined in black, red column.
    const QPointF bulb(10.0, 25.0);
    QPainterPath glass;
    glass.addRoundedRect(QRectF(7.5, 2.5, 5.0, 22.0), 2.5, 2.5);
    glass.addEllipse(bulb, 4.6, 4.6);
    glass = glass.simplified();
    painter.setBrush(QColor(236, 240, 246));
    painter.setPen(QPen(Qt::black, 1.1));
    painter.drawPath(glass);
    painter.setPen(Qt::NoPen);
    QLinearGradient mercury(8.5, 0, 11.5, 0);
    mercury.setColorAt(0.0, QColor(240, 64, 48));
    mercury.setColorAt(1.0, QColor(170, 0, 0));
    painter.setBrush(mercury);
    painter.drawRect(QRectF(8.8, 9.5, 2.4, 14.0));
    QRadialGradient bulbShade(bulb + QPointF(-1.2, -1.2), 4.2);
    bulbShade.setColorAt(0.0, QColor(250, 140, 130));
    bulbShade.setColorAt(0.4, QColor(230, 30, 20));
    bulbShade.setColorAt(1.0, QColor(150, 0, 0));
    painter.setBrush(bulbShade);
    painter.drawEllipse(bulb, 3.4, 3.4);
    painter.setPen(QPen(Qt::black, 0.9));
    for (int tick = 0; tick < 4; ++tick) {
        const double y = 6.5 + tick * 4.0;
        painter.drawLine(QPointF(tick % 2 == 0 ? 4.0 : 5.0, y), QPointF(6.5, y));
    }
    painter.end();
    return smooth;
}

QImage PaintApplicationIcon() {
    return PaintIconDrawing(32)
        .convertToFormat(QImage::Format_Indexed8, IconPalette(), Qt::ThresholdDither)
        .convertToFormat(QImage::Format_RGB32);
}

// The same drawing for the desktop's menus and software centres, which show icons far larger
// than a task bar does; at that size it keeps its smooth shading.
QImage PaintLargeApplicationIcon() {
    return PaintIconDrawing(128);
}

// ---------------------------------------------------------------------------------------------

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s  %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

}  // namespace
}  // namespace caloriva

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "no such folder: %s\n", argv[1]);
        return 2;
    }
    // Position 0 closed, 1 just ajar with the handle turned, then a third, two thirds, wide open.
    constexpr std::array<double, 5> kLeafAngles{0.0, 14.0, 32.0, 60.0, 90.0};
    bool ok = caloriva::Save(caloriva::PaintHeaterPicture(), folder, "heater.png");
    for (std::size_t position = 0; position < kLeafAngles.size(); ++position) {
        ok = caloriva::Save(caloriva::PaintWindowPicture(kLeafAngles[position], position > 0),
                            folder, QStringLiteral("window_%1.png").arg(position)) &&
             ok;
    }
    ok = caloriva::Save(caloriva::PaintApplicationIcon(), folder, "application_icon.png") && ok;
    ok =
        caloriva::Save(caloriva::PaintLargeApplicationIcon(), folder, "application_icon_128.png") &&
        ok;
    return ok ? 0 : 1;
}
