#include "ui/instruments/vertical_slider.h"

#include <QPainter>
#include <algorithm>

#include "ui/instruments/control_painting.h"

namespace caloriva {
namespace {

// Layout in logical pixels. The frame is a sunken bevel; inside it the segments run from the
// bottom of the thumb's travel to its top.
constexpr int kMargin = 1;  // room for the focus frame
constexpr int kBevel = 2;
constexpr int kInset = kMargin + kBevel;
constexpr int kThumbThickness = 9;
constexpr int kThumbHalf = kThumbThickness / 2;
constexpr int kSegmentHeight = 2;
constexpr int kSegmentPitch = 3;
constexpr int kSegmentSideGap = 3;
constexpr int kPreferredInnerWidth = 19;

}  // namespace

VerticalSlider::VerticalSlider(QWidget* parent) : TrackControl(Qt::Vertical, parent) {
    setRange(0, 120);
    setSingleStep(2);
    setPageStep(10);
    setAccessibleName(tr("Curseur vertical"));
}

void VerticalSlider::setLitColor(const QColor& color) {
    if (color == litColor_) {
        return;
    }
    litColor_ = color;
    update();
}

void VerticalSlider::setDimColor(const QColor& color) {
    if (color == dimColor_) {
        return;
    }
    dimColor_ = color;
    update();
}

TrackScale VerticalSlider::ThumbTrack() const {
    return TravelInsetBy(kInset + kThumbHalf);
}

int VerticalSlider::ThumbHalfLength() const {
    return kThumbHalf;
}

QSize VerticalSlider::sizeHint() const {
    // One pixel of travel per keyboard step at least, so that every step shows.
    const long long steps =
        (static_cast<long long>(maximum()) - minimum()) / std::max(singleStep(), 1);
    const int travel = static_cast<int>(std::clamp<long long>(steps, 60, 300));
    return {2 * kInset + kPreferredInnerWidth, 2 * kInset + kThumbThickness + travel};
}

QSize VerticalSlider::minimumSizeHint() const {
    return {2 * kInset + 2 * kSegmentSideGap + 3, 2 * kInset + 2 * kThumbThickness};
}

void VerticalSlider::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const QRect frame = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QRect inner = frame.adjusted(kBevel, kBevel, -kBevel, -kBevel);
    painter.fillRect(inner, Qt::black);
    PaintBevel(painter, frame, BevelStyle::Sunken, pal);

    const TrackScale track = ThumbTrack();
    const int thumbY = PixelOfValue(track, sliderPosition());
    const int bottom = static_cast<int>(track.minimumPixel);
    const int top = static_cast<int>(track.maximumPixel);
    const int segmentLeft = inner.left() + kSegmentSideGap;
    const int segmentWidth = inner.width() - 2 * kSegmentSideGap;
    const QColor lit = isEnabled() ? litColor_ : pal.color(QPalette::Disabled, QPalette::Mid);
    const QColor dim = isEnabled() ? dimColor_ : pal.color(QPalette::Disabled, QPalette::Dark);
    // Segments are laid from the bottom up; one whose rows reach the thumb's centre or lower is
    // lit.
    for (int segmentBottom = bottom; segmentBottom >= top; segmentBottom -= kSegmentPitch) {
        const int segmentTop = std::max(top, segmentBottom - kSegmentHeight + 1);
        const QRect segment(segmentLeft, segmentTop, segmentWidth, segmentBottom - segmentTop + 1);
        painter.fillRect(segment, segmentTop >= thumbY ? lit : dim);
    }

    const QRect thumb(inner.left(), thumbY - kThumbHalf, inner.width(), kThumbThickness);
    painter.fillRect(thumb, pal.color(QPalette::Button));
    PaintBevel(painter, thumb, isSliderDown() ? BevelStyle::Sunken : BevelStyle::Raised, pal);
    painter.fillRect(QRect(thumb.left() + 2, thumbY, thumb.width() - 4, 1),
                     pal.color(QPalette::Shadow));

    if (hasFocus()) {
        PaintFocusFrame(painter, rect(), pal.color(QPalette::WindowText));
    }
}

}  // namespace caloriva
