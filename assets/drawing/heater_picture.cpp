// An enamelled convector on a plastered wall: outlet grille, thermostat knob and switch, and a
// plain lower front with a rating plate, where the main window lays its lamp and credit labels.
#include "assets/drawing/heater_picture.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>
#include <QRectF>
#include <QSize>
#include <cmath>
#include <numbers>

#include "assets/drawing/seeded_random.h"

namespace caloriva::drawing {

namespace {
constexpr QSize kHeaterPictureSize(218, 209);

}  // namespace

// The image starts with undefined pixels, so the wall fill has to cover the whole rectangle first.
// Everything after it is laid on from back to front, and the translucent colours blend with what
// is already there, so moving a step changes the result.
QImage PaintHeaterPicture() {
    QImage image(kHeaterPictureSize, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The plaster specks are the sole user of this generator. Changing their number or the seed
    // alters the wall and leaves the heater itself as it is.
    Random random(3);

    QLinearGradient wall(0, 0, image.width(), image.height());
    wall.setColorAt(0.0, QColor(228, 222, 210));
    wall.setColorAt(1.0, QColor(196, 188, 174));
    painter.fillRect(image.rect(), wall);
    painter.setPen(Qt::NoPen);
    // Each speck takes three draws: one for its tone and two for its place. The opacities of 18
    // and 22 out of 255 keep a single speck faint, so the plaster looks rough without visible
    // dots.
    for (int i = 0; i < 900; ++i) {
        const bool dark = random.Between(0, 1) < 0.5;
        painter.setBrush(dark ? QColor(120, 110, 90, 18) : QColor(255, 255, 255, 22));
        painter.drawEllipse(
            QPointF(random.Between(0, image.width()), random.Between(0, image.height())), 0.7, 0.7);
    }

    const QRectF body(7, 10, 204, 192);
    // The soft shadow is ten stacked translucent shapes, each a little smaller than the last. The
    // outermost rim gets one layer, about 3% opaque, while the middle gets all ten, about 24%. The
    // offset of (3, 5) pushes it to the right and down, and the image edge cuts off what reaches
    // beyond.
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
    // A second coat over the enamel rounds the sides. It is fully clear from 4% to 95% of the
    // width, so only about 8 pixels at the left and 10 at the right are darkened.
    QLinearGradient sides(body.left(), 0, body.right(), 0);
    sides.setColorAt(0.0, QColor(150, 150, 150, 90));
    sides.setColorAt(0.04, QColor(255, 255, 255, 0));
    sides.setColorAt(0.95, QColor(255, 255, 255, 0));
    sides.setColorAt(1.0, QColor(120, 120, 120, 110));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sides);
    painter.drawRoundedRect(body, 8, 8);
    painter.setPen(QPen(QColor(255, 255, 255, 220), 1.0));
    // The highlight stops 7 pixels short of each side because the corners curve away with a radius
    // of 8.
    painter.drawLine(QPointF(body.left() + 7, body.top() + 1.2),
                     QPointF(body.right() - 7, body.top() + 1.2));

    // Outlet grille: louvres across the upper part.
    const QRectF grille(17, 20, 150, 62);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(54, 56, 60));
    painter.drawRoundedRect(grille, 3, 3);
    constexpr int kSlats = 9;
    // The pitch is 62 / 9, about 6.9 pixels. A louvre takes 4.7 of them and leaves 2.2 of the dark
    // backing visible as the slot. The last louvre ends at 81.4, just inside the grille's bottom
    // at 82, so another slat count still fits as long as the pitch stays above 2.2.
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
    // Without clearing the brush, this outline would be filled and cover the louvres.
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
    // The marks run clockwise from 225 to -45 degrees in steps of 45, leaving the bottom quarter
    // open. The sine is negated because y grows downwards. The dots grow from a radius of 0.7 to
    // 1.33, and at 12.6 from the centre they clear both the knob and its shadow.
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
    // At 60 degrees the pointer stands between the fourth mark, at 90, and the fifth, at 45. It is
    // drawn after the knob face, which would otherwise hide it.
    const double pointer = 60.0 * std::numbers::pi / 180.0;
    painter.setPen(QPen(QColor(200, 40, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(knob + QPointF(std::cos(pointer), -std::sin(pointer)) * 2.0,
                     knob + QPointF(std::cos(pointer), -std::sin(pointer)) * 6.4);
    const QRectF rocker(panel.center().x() - 6, panel.bottom() - 19, 12, 14);
    painter.setPen(QPen(QColor(120, 120, 116), 0.8));
    QLinearGradient rockerShade(0, rocker.top(), 0, rocker.bottom());
    rockerShade.setColorAt(0.0, QColor(250, 250, 248));
    // The darker middle stop makes the rocker look dished, with both ends catching light.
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
    // The half-pixel heights matter: a pen one pixel wide centred on 92.5 fills exactly one row.
    // Whole numbers would smear each line over two rows, and the grey line with the white one
    // beneath it would stop looking like a groove.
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

}  // namespace caloriva::drawing
