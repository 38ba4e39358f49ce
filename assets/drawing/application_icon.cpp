// The icon drawn once on a 32-unit grid, then either reduced to sixteen colours at 32 pixels or
// kept smooth at 128.
#include "assets/drawing/application_icon.h"

#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QRectF>
#include <cmath>
#include <numbers>

namespace caloriva::drawing {

namespace {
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

}  // namespace

QImage PaintApplicationIcon() {
    return PaintIconDrawing(32)
        .convertToFormat(QImage::Format_Indexed8, IconPalette(), Qt::ThresholdDither)
        .convertToFormat(QImage::Format_RGB32);
}

QImage PaintLargeApplicationIcon() {
    return PaintSmoothApplicationIcon(128);
}

QImage PaintSmoothApplicationIcon(int size) {
    return PaintIconDrawing(size);
}

}  // namespace caloriva::drawing
