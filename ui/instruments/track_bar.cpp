/*
 * Paints a vertical slider from back to front: a sunken gutter, ticks on both sides, the thumb
 * and, when focused, a frame. ThumbTrack() supplies the pixel scale on which the gutter ends, the
 * ticks and the thumb are all placed, so they stay aligned at any widget height. The tick
 * frequency also serves as the page step, so a page move covers one tick interval.
 */
#include "ui/instruments/track_bar.h"

#include <QPainter>
#include <algorithm>

#include "ui/instruments/control_painting.h"

namespace caloriva {
namespace {

// Layout in logical pixels. Odd thumb sizes keep its centre on a whole pixel.
constexpr int kMargin = 2;  // room for the focus frame
constexpr int kThumbThickness = 15;
constexpr int kThumbHalf = kThumbThickness / 2;
constexpr int kThumbLength = 41;
constexpr int kGutterWidth = 7;
constexpr int kGutterOverhang = 4;  // the gutter reaches a little past the thumb's travel
constexpr int kTickGap = 3;
constexpr int kTickLength = 8;
constexpr int kPixelsPerStep = 4;  // preferred spacing of neighbouring positions
constexpr int kMinimumTravel = 40;

int ThumbLength(int width) {
    // Setting the lowest bit makes the length odd; both limits are odd already, so it cannot pass
    // 41. A width of 30 gives 26, then 27.
    return std::clamp(width - 2 * kMargin, 7, kThumbLength) | 1;
}

}  // namespace

TrackBar::TrackBar(QWidget* parent) : TrackControl(Qt::Vertical, parent) {
    setRange(0, 10);
    setSingleStep(1);
    setPageStep(frequency_);
    setAccessibleName(tr("Curseur"));
}

void TrackBar::setFrequency(int frequency) {
    // Held to at least 1 because paintEvent() divides by it.
    const int held = std::max(frequency, 1);
    if (held == frequency_) {
        return;
    }
    frequency_ = held;
    setPageStep(frequency_);
    update();
}

TrackScale TrackBar::ThumbTrack() const {
    // The inset of 2 + 7 = 9 pixels leaves room for half the thumb and the focus margin at each
    // end of the travel.
    return TravelInsetBy(kMargin + kThumbHalf);
}

int TrackBar::ThumbHalfLength() const {
    return kThumbHalf;
}

QSize TrackBar::sizeHint() const {
    // Widened before subtracting, as a range spanning most of int would overflow.
    const long long steps = static_cast<long long>(maximum()) - minimum();
    // The default 0 to 10 prefers 40 pixels of travel; from 100 steps upwards the hint stays at
    // 400.
    const int travel =
        static_cast<int>(std::clamp<long long>(steps * kPixelsPerStep, kMinimumTravel, 400));
    return {2 * (kMargin + kTickLength + kTickGap) + kThumbLength,
            2 * kMargin + kThumbThickness + travel};
}

QSize TrackBar::minimumSizeHint() const {
    return {2 * kMargin + kThumbLength / 2, 2 * kMargin + 2 * kThumbThickness};
}

void TrackBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const TrackScale track = ThumbTrack();
    const int centreX = width() / 2;
    const int thumbLength = ThumbLength(width());
    const int halfLength = thumbLength / 2;

    // The maximum lies at the top, so maximumPixel is the smaller coordinate.
    const int gutterTop = static_cast<int>(track.maximumPixel) - kGutterOverhang;
    const int gutterBottom = static_cast<int>(track.minimumPixel) + kGutterOverhang;
    const QRect gutter(centreX - kGutterWidth / 2, gutterTop, kGutterWidth,
                       gutterBottom - gutterTop + 1);
    painter.fillRect(gutter, pal.color(QPalette::Shadow));
    PaintBevel(painter, gutter, BevelStyle::Sunken, pal);

    // Ticks closer than two pixels would merge into a block: keep only the ends then.
    const QColor tickColor =
        pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const long long positions = static_cast<long long>(maximum()) - minimum();
    const long long travel = static_cast<long long>(track.minimumPixel - track.maximumPixel);
    // With a travel of 150 pixels, 0 to 100 at frequency 1 fails, 100 against 75, while frequency
    // 5 needs only 20 intervals and passes.
    const bool roomForEveryTick = positions / frequency_ <= travel / 2;
    const std::vector<int> ticks = roomForEveryTick ? TickValues(minimum(), maximum(), frequency_)
                                                    : std::vector<int>{minimum(), maximum()};
    const int leftTick = centreX - halfLength - kTickGap - kTickLength;
    // The extra 1 steps past the thumb's last pixel, leaving three free pixels on this side as on
    // the left.
    const int rightTick = centreX + halfLength + 1 + kTickGap;
    for (const int tick : ticks) {
        const int y = PixelOfValue(track, tick);
        painter.fillRect(QRect(leftTick, y, kTickLength, 1), tickColor);
        painter.fillRect(QRect(rightTick, y, kTickLength, 1), tickColor);
    }

    // sliderPosition() follows the knob during a drag even when value() is not updated until
    // release.
    const int thumbY = PixelOfValue(track, sliderPosition());
    // Seven rows lie above and below thumbY, so the groove falls on the same row as the tick for
    // that position.
    const QRect thumb(centreX - halfLength, thumbY - kThumbHalf, thumbLength, kThumbThickness);
    painter.fillRect(thumb, pal.color(QPalette::Button));
    PaintBevel(painter, thumb, isSliderDown() ? BevelStyle::Sunken : BevelStyle::Raised, pal);
    // A groove across the thumb marks the exact position against the ticks.
    const QRect groove(thumb.left() + 3, thumbY, thumb.width() - 6, 1);
    painter.fillRect(groove, pal.color(QPalette::Dark));
    painter.fillRect(groove.translated(0, 1), pal.color(QPalette::Light));

    // Painted last so that no other part covers the frame.
    if (hasFocus()) {
        PaintFocusFrame(painter, rect(), pal.color(QPalette::WindowText));
    }
}

}  // namespace caloriva
