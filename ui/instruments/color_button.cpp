/*
 * Paints a rounded push button whose face color follows its state. The setters share one helper
 * that stores a new color and asks for a repaint; paintEvent then combines QAbstractButton's
 * pressed state with InstrumentButton's hover state to choose the face. Colors play no part in the
 * size hints, so changing one needs no new layout.
 */
#include "ui/instruments/color_button.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "ui/instruments/control_painting.h"

namespace caloriva {
namespace {

constexpr qreal kCornerRadius = 3.0;
constexpr int kPaddingX = 10;
constexpr int kPaddingY = 8;
constexpr int kFocusInset = 3;

}  // namespace

ColorButton::ColorButton(const QString& text, QWidget* parent) : InstrumentButton(parent) {
    setText(text);
}

// `member` is the calling setter's own field, changed in place; setting the color it already has
// costs no repaint.
void ColorButton::ChangeColor(QColor& member, const QColor& color) {
    if (color == member) {
        return;
    }
    member = color;
    update();
}

void ColorButton::setFaceColor(const QColor& color) {
    ChangeColor(faceColor_, color);
}
void ColorButton::setBorderColor(const QColor& color) {
    ChangeColor(borderColor_, color);
}
void ColorButton::setHoverFaceColor(const QColor& color) {
    ChangeColor(hoverFaceColor_, color);
}
void ColorButton::setDownFaceColor(const QColor& color) {
    ChangeColor(downFaceColor_, color);
}
void ColorButton::setTextColor(const QColor& color) {
    ChangeColor(textColor_, color);
}

// The default hover and pressed colors are equal, so under the mouse a press shows only through
// the shifted caption and the missing light line.
QColor ColorButton::CurrentFaceColor() const {
    if (isDown()) {
        return downFaceColor_;
    }
    return IsHovered() ? hoverFaceColor_ : faceColor_;
}

QSize ColorButton::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 2 * kPaddingX, metrics.height() + 2 * kPaddingY};
}

// Three average characters inside the focus inset, whatever the caption: characters 6 wide and 15
// high give 24 × 21.
QSize ColorButton::minimumSizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.averageCharWidth() * 3 + 2 * kFocusInset, metrics.height() + 2 * kFocusInset};
}

void ColorButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool down = isDown();
    // The border is a one-pixel line centred half a pixel inside the edge, so it stays sharp.
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(borderColor_, 1.0));
    painter.setBrush(CurrentFaceColor());
    painter.drawRoundedRect(outline, kCornerRadius, kCornerRadius);
    if (!down) {
        // A light line under the top edge lifts the face a little off the window.
        painter.setPen(QPen(CurrentFaceColor().lighter(112), 1.0));
        // Fills the pixel row just under the border and stops short of the rounded corners: at a
        // width of 89 it runs from 4 to 85.
        painter.drawLine(QPointF(kCornerRadius + 1.0, 1.5),
                         QPointF(width() - kCornerRadius - 1.0, 1.5));
    }

    painter.setFont(font());
    const QColor text =
        isEnabled() ? textColor_ : palette().color(QPalette::Disabled, QPalette::ButtonText);
    painter.setPen(text);
    const QRect textArea = rect().translated(down ? 1 : 0, down ? 1 : 0);
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, this->text());

    if (hasFocus()) {
        PaintFocusFrame(painter,
                        rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
                        textColor_);
    }
}

}  // namespace caloriva
