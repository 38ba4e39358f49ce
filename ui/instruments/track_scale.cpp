/*
 * Interpolates linearly between values and pixels in both directions, and lists tick values. Each
 * conversion finds the fraction of the way along one axis, applies it to the other and rounds the
 * result.
 */
#include "ui/instruments/track_scale.h"

#include <algorithm>
#include <cstdint>

#include "numbers/extended_real.h"

namespace caloriva {

int PixelOfValue(const TrackScale& scale, int value) {
    // std::clamp requires low <= high, so an inverted range is first collapsed onto its minimum.
    const int held = std::clamp(value, scale.minimum, std::max(scale.minimum, scale.maximum));
    if (scale.maximum <= scale.minimum) {
        return RoundHalfEven(scale.minimumPixel);
    }
    // In the 80-bit format: the span of two ints may not fit in an int.
    const ExtendedReal fraction =
        (ExtendedReal(held) - scale.minimum) / (ExtendedReal(scale.maximum) - scale.minimum);
    // Value 20 in 5 to 30, on pixels 137 to 7: fraction 0.6, pixel 137 - 78 = 59.
    return RoundHalfEven(scale.minimumPixel + fraction * (scale.maximumPixel - scale.minimumPixel));
}

int ValueAtPixel(const TrackScale& scale, double pixel) {
    // Either case would divide by zero or invert the final clamp.
    if (scale.maximum <= scale.minimum || scale.maximumPixel == scale.minimumPixel) {
        return scale.minimum;
    }
    // On a reversed track both differences are negative, so the fraction stays positive: -78 /
    // -130 = 0.6.
    const ExtendedReal fraction = (ExtendedReal(pixel) - scale.minimumPixel) /
                                  (ExtendedReal(scale.maximumPixel) - scale.minimumPixel);
    const ExtendedReal clamped = std::clamp(fraction, ExtendedReal(0), ExtendedReal(1));
    const ExtendedReal value =
        scale.minimum + clamped * (ExtendedReal(scale.maximum) - scale.minimum);
    return std::clamp(RoundHalfEven(value), scale.minimum, scale.maximum);
}

std::vector<int> TickValues(int minimum, int maximum, int frequency) {
    std::vector<int> ticks;
    if (maximum < minimum) {
        return ticks;
    }
    const std::int64_t step = std::max(frequency, 1);
    // 64 bits so that stepping past the top of the int range cannot overflow.
    for (std::int64_t value = minimum; value < maximum; value += step) {
        ticks.push_back(static_cast<int>(value));
    }
    // The loop stops short of the maximum, so it is added exactly once: 5 to 30 by 2 ends 27, 29,
    // 30.
    ticks.push_back(maximum);
    return ticks;
}

}  // namespace caloriva
