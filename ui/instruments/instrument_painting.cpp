/*
 * Shared groundwork for widgets that draw themselves in a fixed design space. FitDesignToWidget
 * alters the painter it is given, so what is drawn afterwards uses design coordinates. FitsWidget
 * and WidgetPicture both measure through DevicePixels, so a picture made by the one passes the
 * other's test until the widget's size or density changes.
 */
#include "ui/instruments/instrument_painting.h"

#include <QPainter>
#include <QPolygonF>
#include <QWidget>
#include <algorithm>

#include "numbers/rounding.h"

namespace caloriva {

void FitDesignToWidget(QPainter& painter, QSizeF design, QSize widget, const QColor& background) {
    painter.fillRect(QRect(QPoint(0, 0), widget), background);
    // With nothing to fit, the painter keeps its transform; this also keeps the divisions below
    // away from zero.
    if (design.isEmpty() || widget.isEmpty()) {
        return;
    }
    // The tighter direction decides: a 169 by 81 design in a 338 by 200 widget gets min(2, 2.47) =
    // 2, leaving 19 pixels above and below.
    const qreal scale =
        std::min(widget.width() / design.width(), widget.height() / design.height());
    // The margins are in widget units, so they must be applied before the scale, which would
    // otherwise multiply them.
    painter.translate((widget.width() - design.width() * scale) / 2.0,
                      (widget.height() - design.height() * scale) / 2.0);
    painter.scale(scale, scale);
}

namespace {

QSize DevicePixels(const QWidget& widget) {
    return (QSizeF(widget.size()) * widget.devicePixelRatioF()).toSize();
}

}  // namespace

bool FitsWidget(const QPixmap& picture, const QWidget& widget) {
    return !picture.isNull() && picture.size() == DevicePixels(widget) &&
           picture.devicePixelRatio() == widget.devicePixelRatioF();
}

QPixmap WidgetPicture(const QWidget& widget, const QColor& ground) {
    QPixmap picture(DevicePixels(widget));
    picture.setDevicePixelRatio(widget.devicePixelRatioF());
    picture.fill(ground);
    return picture;
}

QSize RoundedSize(QSizeF size) {
    return QSize(RoundHalfEven(size.width()), RoundHalfEven(size.height()));
}

void DrawBevel(QPainter& painter, const QRectF& rect, qreal width, const QColor& topLeft,
               const QColor& bottomRight) {
    // Two mitred bands, so the colors meet on the diagonals at the corners as on real frames.
    const QRectF inner = rect.adjusted(width, width, -width, -width);
    const QPolygonF upperLeft{rect.bottomLeft(), rect.topLeft(),  rect.topRight(),
                              inner.topRight(),  inner.topLeft(), inner.bottomLeft()};
    const QPolygonF lowerRight{rect.topRight(),    rect.bottomRight(),  rect.bottomLeft(),
                               inner.bottomLeft(), inner.bottomRight(), inner.topRight()};
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(topLeft);
    painter.drawPolygon(upperLeft);
    painter.setBrush(bottomRight);
    painter.drawPolygon(lowerRight);
    painter.restore();
}

}  // namespace caloriva
