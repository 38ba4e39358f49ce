// The five pictures of the room's window, from closed to wide open.
#pragma once

#include <QImage>
#include <cstdint>

namespace caloriva::drawing {

// The window at a position of the engine's opening table, 0 (closed) to kWindowPositionCount - 1.
QImage PaintWindowPicture(std::int32_t position);

}  // namespace caloriva::drawing
