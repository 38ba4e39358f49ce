// The application's icon: a red thermometer and a yellow sun on white.
#pragma once

#include <QImage>

namespace caloriva::drawing {

// 32 × 32 in sixteen colours, for the windows and the task bar.
QImage PaintApplicationIcon();

// The same drawing for the desktop's menus and software centres, which show icons far larger
// than a task bar does; at that size it keeps its smooth shading.
QImage PaintLargeApplicationIcon();

// The smooth drawing at any size, for the sizes Windows picks from the program's icon file.
QImage PaintSmoothApplicationIcon(int size);

}  // namespace caloriva::drawing
