#include "ui/layout_scale.h"

#include <algorithm>

namespace caloriva {

double LayoutScale(const QSizeF& viewport, const QSizeF& layout) {
    // A projector's larger steps only where they show the whole layout; never a step between,
    // whose fractional pixels would blur every line.
    for (const double step : {1.5, 1.25}) {
        if (layout.width() * step <= viewport.width() &&
            layout.height() * step <= viewport.height()) {
            return step;
        }
    }
    return std::min({1.0, viewport.width() / layout.width(), viewport.height() / layout.height()});
}

}  // namespace caloriva
