// The view out of the room's window: snowy hills and firs under a dusk sky.
#pragma once

#include <QRectF>

class QPainter;

namespace caloriva::drawing {

// Paints the view into `area`, the same for the five window pictures whatever the opening.
void PaintLandscape(QPainter& painter, const QRectF& area);

}  // namespace caloriva::drawing
