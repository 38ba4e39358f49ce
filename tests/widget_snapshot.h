// Renders a widget offscreen at a given size and keeps the picture in the build tree
// (build/snapshots/<name>.png) so that a person can look at it; tests then check the image.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

namespace caloriva::testing {

// Where a file named `name` is kept for a person to look at; the folder is made if need be.
inline QString SnapshotPath(const QString& name) {
    QDir().mkpath(QStringLiteral(CALORIVA_SNAPSHOT_DIR));
    return QStringLiteral(CALORIVA_SNAPSHOT_DIR "/") + name;
}

inline QImage SaveSnapshot(QWidget& widget, QSize size, const QString& name) {
    widget.resize(size);
    widget.ensurePolished();
    const QImage image = widget.grab().toImage();
    image.save(SnapshotPath(name + QStringLiteral(".png")));
    return image;
}

}  // namespace caloriva::testing
