/*
 * A latching button with a lamp that shows its checked state. QAbstractButton does the switching,
 * and its toggled signal is the single route by which a change reaches the accessible description
 * and activeChanged. sizeHint does double duty: it advises layouts and is also the drawing space
 * of paintEvent, so a long caption widens the design instead of being squeezed.
 */
#include "ui/instruments/power_button.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "ui/instruments/accessible_value.h"
#include "ui/instruments/instrument_painting.h"

namespace caloriva {

namespace {

// The look at its usual size; a longer caption or a larger font widens the drawing space.
constexpr QSizeF kDesignSize(129.0, 33.0);
constexpr double kBevelWidth = 2.0;
constexpr double kLampLeft = 10.0;
constexpr double kLampRadius = 5.0;
// The lamp ends at 10 + 2 * 5 = 20, which leaves a gap of 6 before the caption.
constexpr double kCaptionLeft = 26.0;
constexpr double kCaptionRight = 8.0;
constexpr double kCaptionPadding = 7.0;

const QColor kFace(192, 192, 192);
const QColor kLampRim(0, 0, 0);
const QColor kCaption(0, 0, 0);
const QColor kDisabledCaption(128, 128, 128);

}  // namespace

PowerButton::PowerButton(QWidget* parent) : InstrumentButton(parent) {
    setCheckable(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The description is updated first, so receivers of activeChanged find it current.
    connect(this, &QAbstractButton::toggled, this, [this](bool active) {
        SetAccessibleOnOff(*this, active);
        emit activeChanged(active);
    });
    // toggled fires only on a change, so the starting state is described here.
    SetAccessibleOnOff(*this, isChecked());
}

void PowerButton::setLampColors(const QColor& off, const QColor& on) {
    if (off == lampOff_ && on == lampOn_) {
        return;
    }
    lampOff_ = off;
    lampOn_ = on;
    update();
}

QSize PowerButton::sizeHint() const {
    const QFontMetricsF metrics(font());
    const QSizeF content(kCaptionLeft + metrics.horizontalAdvance(text()) + kCaptionRight,
                         metrics.height() + 2.0 * kCaptionPadding);
    // A caption 60 wide needs 94 and keeps the usual 129; one 120 wide needs 154 and widens the
    // button.
    return RoundedSize(content.expandedTo(kDesignSize));
}

QSize PowerButton::minimumSizeHint() const {
    return sizeHint();
}

void PowerButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At exactly this size the scale is 1 and the caption has its font's own size; a larger widget
    // enlarges everything evenly.
    const QSizeF design = QSizeF(sizeHint());
    FitDesignToWidget(painter, design, size(), kFace);
    const QRectF frame(QPointF(0.0, 0.0), design);
    // Pressed, the bevel turns over and the contents sink by a pixel.
    const bool sunk = isDown();
    DrawBevel(painter, frame, kBevelWidth, sunk ? BevelDark() : BevelLight(),
              sunk ? BevelLight() : BevelDark());
    if (sunk) {
        // Comes after the bevel, so the frame stays put while lamp, caption and focus frame move.
        painter.translate(1.0, 1.0);
    }

    painter.save();
    painter.setPen(QPen(kLampRim, 1.0));
    painter.setBrush(isChecked() ? lampOn_ : lampOff_);
    painter.drawEllipse(QPointF(kLampLeft + kLampRadius, design.height() / 2.0), kLampRadius,
                        kLampRadius);
    painter.restore();

    const QRectF caption(kCaptionLeft, 0.0, design.width() - kCaptionLeft - kCaptionRight,
                         design.height());
    // The face is always silver, so the caption keeps its own dark color whatever the theme.
    painter.setPen(isEnabled() ? kCaption : kDisabledCaption);
    painter.setFont(font());
    painter.drawText(caption, Qt::AlignCenter, text());

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Measured with the painter's font, so it relies on setFont above. The frame then hugs the
        // words, not the whole caption area.
        const QRectF around = painter.boundingRect(caption, Qt::AlignCenter, text());
        // Replaces the widget's full rectangle that initFrom put there, so it must follow that
        // call.
        option.rect = around.adjusted(-2.0, -1.0, 2.0, 1.0).toAlignedRect();
        option.backgroundColor = kFace;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}  // namespace caloriva
