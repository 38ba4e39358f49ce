// Reads the pictures from the resources that assets/CMakeLists.txt compiles in; the files
// themselves are painted by draw_pictures.cpp and the drawings in assets/drawing/.
#include "assets/pictures.h"

#include <QString>

#include "engine/simulation_state.h"

namespace caloriva {

namespace {

QImage Picture(const QString& name) {
    return QImage(QStringLiteral(":/pictures/") + name);
}

}  // namespace

QImage HeaterPicture() {
    return Picture(QStringLiteral("heater.png"));
}

QList<QImage> WindowPictures() {
    QList<QImage> pictures;
    pictures.reserve(kWindowPositionCount);
    for (int position = 0; position < kWindowPositionCount; ++position) {
        pictures.append(Picture(QStringLiteral("window_%1.png").arg(position)));
    }
    return pictures;
}

QImage ApplicationIconImage() {
    return Picture(QStringLiteral("application_icon.png"));
}

QIcon ApplicationIcon() {
    return QIcon(QStringLiteral(":/pictures/application_icon.png"));
}

}  // namespace caloriva
