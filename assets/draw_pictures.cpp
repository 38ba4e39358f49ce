// Paints the program's seven pictures (the heater photo, the five window pictures and the
// application icon) and writes them as PNG files, so that anyone can change and regenerate them:
//     caloriva_draw_pictures <output folder>
// Everything is drawn from shapes and gradients (assets/drawing/); fixed-seed generators scatter
// the stars, the wood grain and the snow sparkles, so a run gives the same pictures every time.
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdint>
#include <cstdio>

#include "assets/drawing/application_icon.h"
#include "assets/drawing/heater_picture.h"
#include "assets/drawing/window_picture.h"
#include "engine/simulation_state.h"

namespace caloriva {
namespace {

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s  %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

}  // namespace
}  // namespace caloriva

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        std::fprintf(stderr, "no such folder: %s\n", argv[1]);
        return 2;
    }
    using caloriva::Save;
    namespace drawing = caloriva::drawing;
    bool ok = Save(drawing::PaintHeaterPicture(), folder, "heater.png");
    // One picture per position of the engine's window-opening table.
    for (std::int32_t position = 0; position < caloriva::kWindowPositionCount; ++position) {
        ok = Save(drawing::PaintWindowPicture(position), folder,
                  QStringLiteral("window_%1.png").arg(position)) &&
             ok;
    }
    ok = Save(drawing::PaintApplicationIcon(), folder, "application_icon.png") && ok;
    ok = Save(drawing::PaintLargeApplicationIcon(), folder, "application_icon_128.png") && ok;
    return ok ? 0 : 1;
}
