// Paints the program's seven pictures (the heater photo, the five window pictures and the
// application icon) and writes them as PNG files, so that anyone can change and regenerate them,
// with the icon also at the sizes the desktop's menus and the web page's installed app show, and
// as the Windows icon file the executable carries:
//     caloriva_draw_pictures <output folder>
// Everything is drawn from shapes and gradients (assets/drawing/); fixed-seed generators scatter
// the stars, the wood grain and the snow sparkles, so a run gives the same pictures every time.
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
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

// A Windows icon file holding each image as a PNG, which Windows reads at every size: a
// directory of one entry per image (width and height 0 stand for 256), then the PNGs.
bool SaveIcon(const QList<QImage>& images, const QDir& folder, const QString& name) {
    QList<QByteArray> pngs;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        pngs.append(png);
    }
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto count = static_cast<quint16>(images.size());
    out << quint16{0} << quint16{1} << count;
    quint32 offset = 6 + 16 * quint32{count};
    for (qsizetype i = 0; i < images.size(); ++i) {
        const auto side = [](int pixels) {
            return static_cast<quint8>(pixels >= 256 ? 0 : pixels);
        };
        out << side(images[i].width()) << side(images[i].height()) << quint8{0} << quint8{0}
            << quint16{1} << quint16{32} << static_cast<quint32>(pngs[i].size()) << offset;
        offset += static_cast<quint32>(pngs[i].size());
    }
    for (const QByteArray& png : pngs) {
        out.writeRawData(png.constData(), static_cast<int>(png.size()));
    }
    std::printf("%s  %d sizes\n", qPrintable(path), static_cast<int>(count));
    return out.status() == QDataStream::Ok;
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
    // The web page installed as an app: the sizes its manifest offers a shelf and a home screen.
    for (const int size : {192, 512}) {
        ok = Save(drawing::PaintSmoothApplicationIcon(size), folder,
                  QStringLiteral("application_icon_%1.png").arg(size)) &&
             ok;
    }
    // The task bar's small icon is the sixteen-colour one; the other sizes stay smooth.
    ok = caloriva::SaveIcon(
             {drawing::PaintSmoothApplicationIcon(16), drawing::PaintApplicationIcon(),
              drawing::PaintSmoothApplicationIcon(48), drawing::PaintSmoothApplicationIcon(256)},
             folder, "application_icon.ico") &&
         ok;
    return ok ? 0 : 1;
}
