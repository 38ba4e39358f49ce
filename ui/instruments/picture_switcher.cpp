#include "ui/instruments/picture_switcher.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/instruments/accessible_value.h"
#include "ui/instruments/instrument_painting.h"

namespace caloriva {

PictureSwitcher::PictureSwitcher(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Image"));
    followPicture();
}

void PictureSwitcher::setPictures(const QList<QPixmap>& pictures) {
    pictures_ = pictures;
    const int clamped = std::clamp(index_, 0, std::max(count() - 1, 0));
    const bool indexMoved = clamped != index_;
    index_ = clamped;
    followPicture();
    if (indexMoved) {
        emit indexChanged(index_);
    }
}

void PictureSwitcher::setIndex(int index) {
    index = std::clamp(index, 0, std::max(count() - 1, 0));
    if (index == index_) {
        return;
    }
    index_ = index;
    followPicture();
    emit indexChanged(index_);
}

QSize PictureSwitcher::sizeHint() const {
    if (pictures_.isEmpty()) {
        return QSize(0, 0);
    }
    return RoundedSize(pictures_.at(index_).deviceIndependentSize());
}

void PictureSwitcher::followPicture() {
    SetAccessibleValue(*this, index_);
    updateGeometry();
    resize(sizeHint());
    update();
}

void PictureSwitcher::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!pictures_.isEmpty()) {
        painter.drawPixmap(QPointF(0.0, 0.0), pictures_.at(index_));
    }
}

void PictureSwitcher::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
}

void PictureSwitcher::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // As with a button: the click counts when the press and the release are both on the picture.
    const bool click = pressed_ && QRectF(rect()).contains(event->position());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

}  // namespace caloriva
