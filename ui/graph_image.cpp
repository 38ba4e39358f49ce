#include "ui/graph_image.h"

#include <QPainter>

namespace caloriva {

GraphImage::GraphImage(QWidget* parent) : QWidget(parent) {
    // The picture covers the whole widget: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GraphImage::setImage(const QImage& image) {
    image_ = image;
    if (size() != image_.size()) {
        resize(image_.size());
    }
    update();
}

void GraphImage::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

}  // namespace caloriva
