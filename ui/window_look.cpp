#include "ui/window_look.h"

#include <QColor>
#include <QLabel>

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

QLabel* AutoLabel(QWidget* parent, const char* name, int left, int top, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

QString DisplayText(double value) {
    return QString::fromStdString(RealToText(value));
}

}  // namespace caloriva
