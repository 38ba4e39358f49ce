#include "ui/instruments/slide_switch.h"

#include <QPainter>
#include <algorithm>

#include "ui/instruments/control_painting.h"

namespace caloriva {
namespace {

// Layout in logical pixels; an odd knob width keeps its centre on a whole pixel and leaves one
// pixel between the knob's places at neighbouring positions.
constexpr int kMargin = 1;  // room for the focus frame
constexpr int kKnobWidth = 11;
constexpr int kKnobHalf = kKnobWidth / 2;
constexpr int kPitch = kKnobWidth + 1;
constexpr int kSlotHeight = 13;
constexpr int kPreferredKnobHeight = 27;

}  // namespace

SlideSwitch::SlideSwitch(QWidget* parent) : TrackControl(Qt::Horizontal, parent) {
    setRange(0, kPositionCount - 1);
    setSingleStep(1);
    setPageStep(1);
    setAccessibleName(tr("Commutateur"));
}

TrackScale SlideSwitch::ThumbTrack() const {
    return TravelInsetBy(kMargin + kKnobHalf);
}

int SlideSwitch::ThumbHalfLength() const {
    return kKnobHalf;
}

QSize SlideSwitch::sizeHint() const {
    const int gaps = std::clamp(maximum() - minimum(), 1, 20);
    // 62 x 33 for five positions.
    return {2 * kMargin + kKnobWidth + 1 + gaps * kPitch, 2 * (kMargin + 2) + kPreferredKnobHeight};
}

QSize SlideSwitch::minimumSizeHint() const {
    return {2 * kMargin + 2 * kKnobWidth, 2 * kMargin + kSlotHeight};
}

void SlideSwitch::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const TrackScale track = ThumbTrack();
    const int centreY = height() / 2;

    const QRect slot(kMargin, centreY - kSlotHeight / 2, width() - 2 * kMargin, kSlotHeight);
    painter.fillRect(slot, pal.color(QPalette::Shadow));
    PaintBevel(painter, slot, BevelStyle::Sunken, pal);

    // A notch at every position shows where the knob can rest.
    const QColor notch = pal.color(QPalette::Dark);
    for (int position = minimum(); position <= maximum() && position - minimum() < 100;
         ++position) {
        const int x = PixelOfValue(track, position);
        painter.fillRect(QRect(x, slot.top() + 3, 1, slot.height() - 6), notch);
    }

    const int knobHeight = std::max(kSlotHeight, height() - 2 * (kMargin + 2));
    const int knobX = PixelOfValue(track, sliderPosition());
    const QRect knob(knobX - kKnobHalf, centreY - knobHeight / 2, kKnobWidth, knobHeight);
    painter.fillRect(knob, pal.color(QPalette::Button));
    PaintBevel(painter, knob, isSliderDown() ? BevelStyle::Sunken : BevelStyle::Raised, pal);
    // Ridges across the knob's middle give the fingertip something to hold.
    for (const int dy : {-4, 0, 4}) {
        const QRect ridge(knob.left() + 3, centreY + dy - 1, knob.width() - 6, 1);
        painter.fillRect(ridge, pal.color(QPalette::Light));
        painter.fillRect(ridge.translated(0, 1), pal.color(QPalette::Dark));
    }

    if (hasFocus()) {
        PaintFocusFrame(painter, rect(), pal.color(QPalette::WindowText));
    }
}

}  // namespace caloriva
