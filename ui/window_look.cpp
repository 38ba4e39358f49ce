#include "ui/window_look.h"

#include <QColor>

#include "charting/foncbase.h"

namespace caloriva {

QPalette SilverPalette() {
    return QPalette(QColor(192, 192, 192));
}

QFont PixelFont(const QString& family, int pixels, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont WindowFont() {
    return PixelFont(QStringLiteral("MS Sans Serif"), 11);
}

QString DisplayText(double value) {
    return QString::fromStdString(RealToText(value));
}

}  // namespace caloriva
