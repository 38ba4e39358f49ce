// The photo-like picture of the electric heater on the main window.
#pragma once

#include <QImage>

namespace caloriva::drawing {

QImage PaintHeaterPicture();

}  // namespace caloriva::drawing
