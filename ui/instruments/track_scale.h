// Where whole values sit along a straight control track, and which value a pixel stands for.
// Shared by the track bar, the slider and the slide switch; pure arithmetic, no painting.
#pragma once

#include <vector>

namespace caloriva {

// Whole values from `minimum` to `maximum` spread evenly between two pixel coordinates.
// `minimumPixel` is where the smallest value sits and `maximumPixel` where the largest does; a
// vertical control with its minimum at the bottom has minimumPixel > maximumPixel.
struct TrackScale {
    int minimum = 0;
    int maximum = 0;
    double minimumPixel = 0.0;
    double maximumPixel = 0.0;
};

// The pixel of `value` (held inside the range first), to the nearest whole pixel.
int PixelOfValue(const TrackScale& scale, int value);

// The value whose pixel is nearest to `pixel`; anything beyond an end gives that end's value.
int ValueAtPixel(const TrackScale& scale, double pixel);

// The values that carry a tick mark: the minimum, every `frequency` above it, and the maximum.
// A frequency below 1 counts as 1; an empty range (maximum < minimum) has no ticks.
std::vector<int> TickValues(int minimum, int maximum, int frequency);

}  // namespace caloriva
