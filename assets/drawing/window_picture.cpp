// The room's window seen from inside: the landscape, the varnished casing and sill, the fixed
// left leaf and the right leaf drawn in perspective as it swings into the room.
#include "assets/drawing/window_picture.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "assets/drawing/seeded_random.h"
#include "assets/drawing/translucent.h"
#include "assets/drawing/winter_landscape.h"
#include "assets/drawing/wood.h"
#include "engine/simulation_state.h"

namespace caloriva::drawing {

namespace {

// How far the right leaf has swung into the room at each window position: closed, just ajar
// with the handle turned, then about a third, two thirds and wide open.
constexpr auto kLeafAngles = std::to_array<double>({0.0, 14.0, 32.0, 60.0, 90.0});

// The pictures follow the engine's opening table: one per position, and a wider opening never
// shows a leaf swung less far.
constexpr bool LeafAnglesFollowOpenings() {
    if (kLeafAngles.size() != kWindowOpenings.size()) {
        return false;
    }
    for (std::size_t i = 1; i < kLeafAngles.size(); ++i) {
        if ((kWindowOpenings[i] > kWindowOpenings[i - 1]) !=
            (kLeafAngles[i] > kLeafAngles[i - 1])) {
            return false;
        }
    }
    return true;
}
static_assert(LeafAnglesFollowOpenings(), "one leaf angle per window opening, in the same order");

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

}  // namespace

QImage PaintWindowPicture(std::int32_t position) {
    const auto index = static_cast<std::size_t>(position);
    const double degrees = kLeafAngles[index];
    const bool handleTurned = position > 0;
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

}  // namespace caloriva::drawing
