// Varnished wood for the window pictures: single members with their grain, and mitred frames.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include "assets/drawing/seeded_random.h"

class QPainter;

namespace caloriva::drawing {

struct WoodTone {
    QColor dark;
    QColor base;
    QColor light;
};

// The varnished pine of the frames and leaves.
WoodTone Varnish();

// One wooden member. `across` runs over the member's width from its lit side to its shaded
// side; the grain runs perpendicular to it.
void PaintWoodMember(QPainter& painter, const QPolygonF& shape, const QLineF& across,
                     const WoodTone& tone, Random& random);

struct FrameWidths {
    double left;
    double top;
    double right;
    double bottom;
};

// A rectangular frame of four members joined at mitres, lit from the top left.
void PaintMiteredFrame(QPainter& painter, const QRectF& outer, const FrameWidths& widths,
                       const WoodTone& tone, Random& random);

}  // namespace caloriva::drawing
