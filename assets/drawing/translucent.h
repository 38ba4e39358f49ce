// A colour made see-through, for the glazes, shadows and sparkles of the drawings.
#pragma once

#include <QColor>

namespace caloriva::drawing {

// The colour at an opacity from 0 to 1.
inline QColor WithAlpha(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

}  // namespace caloriva::drawing
