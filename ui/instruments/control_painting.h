// Drawing pieces shared by the push buttons, sliders and switches: bevelled edges and the
// dotted focus frame. Everything is drawn as whole-pixel rectangles in logical coordinates, so the
// edges stay sharp at any device pixel ratio; the instruments, which scale a fixed drawing to the
// widget, have their own bevel in instrument_painting.h.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

namespace caloriva {

enum class BevelStyle { Raised, Sunken };

// A two-pixel bevel just inside `rect`: light top-left and dark bottom-right when raised, the
// other way round when sunken. Colors come from the palette's 3D roles.
void PaintBevel(QPainter& painter, const QRect& rect, BevelStyle style, const QPalette& palette);

// A one-pixel dotted frame just inside `rect`, the usual sign of keyboard focus.
void PaintFocusFrame(QPainter& painter, const QRect& rect, const QColor& color);

}  // namespace caloriva
