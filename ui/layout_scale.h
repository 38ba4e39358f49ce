// The scale at which the page shows the windows' layout in a browser's viewport, from a phone's
// to a projector's. Kept apart from the page's code so that it can be tested everywhere.
#pragma once

#include <QSizeF>

namespace caloriva {

// ×1.5 or ×1.25 where the whole `layout` fits in `viewport` at that step; ×1 where it fits as it
// is; below that, as far down as it must to fit whole. Both sizes in the same pixels.
double LayoutScale(const QSizeF& viewport, const QSizeF& layout);

}  // namespace caloriva
