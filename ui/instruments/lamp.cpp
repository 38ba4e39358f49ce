#include "ui/instruments/lamp.h"

#include <QPainter>

#include "ui/instruments/accessible_value.h"
#include "ui/instruments/instrument_accessibility.h"
#include "ui/instruments/instrument_painting.h"

namespace caloriva {

namespace {

constexpr QSizeF kDesignSize(33.0, 17.0);
constexpr double kBevelWidth = 2.0;
constexpr double kRimWidth = 1.0;
const QColor kBezel(192, 192, 192);

// To a screen reader, an indicator: read-only, its state spoken as its value.
class LampAccessible final : public ReadOutAccessible {
  public:
    explicit LampAccessible(Lamp* lamp) : ReadOutAccessible(lamp, QAccessible::Indicator) {}
};

}  // namespace

Lamp::Lamp(QWidget* parent) : QWidget(parent) {
    UseAccessibleInterface<Lamp, LampAccessible>();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Voyant"));
    SetAccessibleOnOff(*this, active_);
}

void Lamp::setActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    SetAccessibleOnOff(*this, active_);
    update();
    emit activeChanged(active_);
}

void Lamp::setOnColors(const Colors& colors) {
    if (colors == on_) {
        return;
    }
    on_ = colors;
    update();
}

void Lamp::setOffColors(const Colors& colors) {
    if (colors == off_) {
        return;
    }
    off_ = colors;
    update();
}

QSize Lamp::sizeHint() const {
    return RoundedSize(kDesignSize);
}

QSize Lamp::minimumSizeHint() const {
    return QSize(9, 5);
}

void Lamp::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    FitDesignToWidget(painter, kDesignSize, size(), kBezel);
    const QRectF bezel(QPointF(0.0, 0.0), kDesignSize);
    DrawBevel(painter, bezel, kBevelWidth, BevelLight(), BevelDark());

    const Colors& colors = active_ ? on_ : off_;
    const QRectF rim = bezel.adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth);
    painter.fillRect(rim, colors.rim);
    const QRectF light = rim.adjusted(kRimWidth, kRimWidth, -kRimWidth, -kRimWidth);
    painter.fillRect(light, colors.light);
    // A soft sheen along the top, as light catching the lens; the centre keeps the lamp's own
    // color.
    QLinearGradient glint(QPointF(0.0, light.top()), QPointF(0.0, light.center().y()));
    glint.setColorAt(0.0, QColor(255, 255, 255, active_ ? 120 : 60));
    glint.setColorAt(0.8, QColor(255, 255, 255, 0));
    painter.fillRect(light, glint);
}

}  // namespace caloriva
