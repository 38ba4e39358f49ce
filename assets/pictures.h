// The program's pictures, compiled in as Qt resources: the heater photo, the five pictures of
// the room's window from closed to wide open, and the application icon.
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

namespace caloriva {

// Images rather than pixmaps, so that they can be read without a running GUI application.
QImage HeaterPicture();
// One window picture per position of kWindowOpenings (engine/simulation_state.h), 0 closed.
QList<QImage> WindowPictures();
QImage ApplicationIconImage();

// The icon of the application and of its windows; needs a QGuiApplication.
QIcon ApplicationIcon();

}  // namespace caloriva
