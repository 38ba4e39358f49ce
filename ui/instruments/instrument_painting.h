// Drawing helpers shared by the instruments: each one paints in its own fixed logical space,
// which these helpers fit into the widget, and most of them sit in a bevelled frame. The bevel
// here is scaled with the drawing, so it has mitred corners and fixed colors; the controls,
// drawn unscaled on whole pixels in the palette's colors, use control_painting.h instead.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class QPainter;
class QWidget;

namespace caloriva {

// Fills the whole widget with the background, then scales and centres the painter so that a
// design of the given logical size fits the widget without distortion. Scaling the painter,
// not a bitmap, keeps lines and text sharp at any size and device pixel ratio.
void FitDesignToWidget(QPainter& painter, QSizeF design, QSize widget, const QColor& background);

// A frame of the given width inside rect: light on the top and left edges and dark on the
// bottom and right for a raised look, the other way round for a lowered one.
void DrawBevel(QPainter& painter, const QRectF& rect, qreal width, const QColor& topLeft,
               const QColor& bottomRight);

// Whether a picture kept for a widget still fits it: as many device pixels as the widget has now,
// at its screen's density. An empty picture fits nothing.
bool FitsWidget(const QPixmap& picture, const QWidget& widget);
// A picture of the widget in its device's own pixels, filled with the ground, so that copying it
// once painted gives exactly the pixels of painting the widget. A fractional density can give it
// a last row or column that the widget's drawing only partly covers: that one keeps the ground.
QPixmap WidgetPicture(const QWidget& widget, const QColor& ground);

// A size in whole pixels, rounded the program's way.
QSize RoundedSize(QSizeF size);

// The usual pair of bevel colors for frames on a silver face.
inline QColor BevelLight() {
    return QColor(255, 255, 255);
}
inline QColor BevelDark() {
    return QColor(128, 128, 128);
}

}  // namespace caloriva
