#include "ui/instruments/shaded_panel.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/instruments/instrument_painting.h"

namespace caloriva {

namespace {

constexpr int kMostShadow = 16;
// The size of an empty panel.
constexpr QSize kEmptySize(169, 121);

}  // namespace

ShadedPanel::ShadedPanel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShadedPanel::setFaceColor(const QColor& color) {
    if (color == face_) {
        return;
    }
    face_ = color;
    update();
}

void ShadedPanel::setShadowColors(const QColor& shadow, const QColor& highlight) {
    if (shadow == shadow_ && highlight == highlight_) {
        return;
    }
    shadow_ = shadow;
    highlight_ = highlight;
    update();
}

void ShadedPanel::setShadowWidth(int width) {
    width = std::clamp(width, 0, kMostShadow);
    if (width == shadowWidth_) {
        return;
    }
    shadowWidth_ = width;
    update();
}

QSize ShadedPanel::sizeHint() const {
    const QRect children = childrenRect();
    if (children.isEmpty()) {
        return kEmptySize;
    }
    const QPoint margin(std::max(children.left(), 0), std::max(children.top(), 0));
    return QSize(children.right() + 1 + margin.x(), children.bottom() + 1 + margin.y());
}

void ShadedPanel::paintEvent(QPaintEvent* event) {
    // The panel is a plain rectangle at any size, so it paints in widget pixels: the edges
    // stay one device-independent pixel sharp whatever the panel's size.
    QPainter painter(this);
    painter.fillRect(rect(), face_);
    // The read-outs on the face change at every step and have only their own area repainted:
    // the edges, a pixel and more away from it, would all be clipped away.
    const QRect face =
        rect().adjusted(shadowWidth_ + 1, shadowWidth_ + 1, -shadowWidth_ - 1, -shadowWidth_ - 1);
    if (!face.contains(event->region().boundingRect())) {
        DrawBevel(painter, QRectF(rect()), shadowWidth_, shadow_, highlight_);
    }
}

}  // namespace caloriva
