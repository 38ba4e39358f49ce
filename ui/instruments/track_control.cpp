/*
 * Turns left-button presses, moves and releases into slider positions, measuring along one axis
 * whichever way the control lies. A press stores the grab offset, moves subtract it, and the
 * release clears it. A set offset marks the drag, so a move or release without one is ignored.
 */
#include "ui/instruments/track_control.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace caloriva {

TrackControl::TrackControl(Qt::Orientation orientation, QWidget* parent) : QAbstractSlider(parent) {
    setOrientation(orientation);
    setFocusPolicy(Qt::StrongFocus);
}

TrackScale TrackControl::TravelInsetBy(int endInset) const {
    const int length = orientation() == Qt::Vertical ? height() : width();
    const double nearEnd = endInset;
    // The far end never passes the near one: length 9 with inset 7 gives 7 for both, not 1.
    const double farEnd = std::max(endInset, length - 1 - endInset);
    if (orientation() == Qt::Vertical) {
        // y grows downwards, so the minimum takes the far end: height 100 with inset 7 puts it at
        // 92.
        return TrackScale{minimum(), maximum(), farEnd, nearEnd};
    }
    return TrackScale{minimum(), maximum(), nearEnd, farEnd};
}

double TrackControl::AlongTrack(const QPointF& point) const {
    return orientation() == Qt::Vertical ? point.y() : point.x();
}

void TrackControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    const double pointer = AlongTrack(event->position());
    const double fromCentre = pointer - PixelOfValue(ThumbTrack(), sliderPosition());
    const bool onThumb = std::abs(fromCentre) <= ThumbHalfLength();
    grabOffset_ = onThumb ? fromCentre : 0.0;
    // Must precede the jump below: QAbstractSlider emits sliderMoved only while the slider is
    // down.
    setSliderDown(true);
    if (!onThumb) {
        setSliderPosition(ValueAtPixel(ThumbTrack(), pointer));
    }
}

void TrackControl::mouseMoveEvent(QMouseEvent* event) {
    if (!grabOffset_ || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    event->accept();
    const double pointer = AlongTrack(event->position());
    // Caught 3 pixels past its centre, the thumb centres on 57 when the pointer reaches 60.
    setSliderPosition(ValueAtPixel(ThumbTrack(), pointer - *grabOffset_));
}

void TrackControl::mouseReleaseEvent(QMouseEvent* event) {
    if (!grabOffset_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    grabOffset_.reset();
    setSliderDown(false);
}

}  // namespace caloriva
