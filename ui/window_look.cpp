#include "ui/window_look.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QColor>
#include <QWidget>

#include "fonts/layout_fonts.h"
#include "numbers/number_text.h"

namespace caloriva {
namespace {

// A plain widget that is a window is otherwise reported as a "filler" area.
QAccessibleInterface* WindowAccessibleInterface(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->isWindow()) {
        return nullptr;
    }
    for (const char* window :
         {"caloriva::MainWindow", "caloriva::OptionsWindow", "caloriva::GraphWindow"}) {
        if (className == QLatin1String(window)) {
            return new QAccessibleWidget(widget, QAccessible::Window);
        }
    }
    return nullptr;
}

}  // namespace

void UseWindowRoles() {
    // Qt keeps one entry per factory, however often it is installed.
    QAccessible::installFactory(WindowAccessibleInterface);
}

QFont PixelFont(const QString& family, int pixels, bool bold, bool italic) {
    QFont font = LayoutFont(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont WindowFont() {
    return PixelFont(QStringLiteral("MS Sans Serif"), 11);
}

void PlaceWindow(QWidget& window, int left, int top) {
#ifdef Q_OS_WASM
    window.setGeometry(QRect(QPoint(left, top), window.size()));
#else
    window.move(left, top);
#endif
}

void SetTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget.setPalette(palette);
}

QString DisplayText(double value) {
    return QString::fromStdString(RealToText(value));
}

}  // namespace caloriva
