// Small aids shared by the tests of the buttons, track bar, slider and slide switch: hovering as
// the window system reports it, keyboard focus in an active window, and looking at pixels.
#pragma once

#include <QApplication>
#include <QColor>
#include <QEnterEvent>
#include <QImage>
#include <QPalette>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <functional>

namespace caloriva::testing {

// The silver face of the program's windows, with the 3D shades derived from it.
inline QPalette SilverPalette() {
    return QPalette(QColor(192, 192, 192));
}

inline void SendEnter(QWidget& widget) {
    const QPointF inside(widget.width() / 2.0, widget.height() / 2.0);
    QEnterEvent enter(inside, inside, widget.mapToGlobal(inside));
    QApplication::sendEvent(&widget, &enter);
}

inline void SendLeave(QWidget& widget) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

// Shows the widget as an active window and gives it the keyboard focus as Tab would.
inline bool ShowWithFocus(QWidget& widget) {
    widget.show();
    widget.activateWindow();
    if (!QTest::qWaitForWindowActive(&widget)) {
        return false;
    }
    widget.setFocus(Qt::TabFocusReason);
    return widget.hasFocus();
}

inline int CountPixels(const QImage& image, const std::function<bool(const QColor&)>& match) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (match(image.pixelColor(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

// The smallest rectangle holding every pixel that matches; empty when none does.
inline QRect BoundsOfPixels(const QImage& image, const std::function<bool(const QColor&)>& match) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (match(image.pixelColor(x, y))) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Renders the widget into an image of the given device pixel ratio, as a high-density screen would.
inline QImage RenderAt(QWidget& widget, qreal devicePixelRatio) {
    QImage image(widget.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    widget.render(&image);
    return image;
}

// Every colour that occurs in the image. Blurred edges show up as colours of their own.
inline QSet<QRgb> ColoursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

}  // namespace caloriva::testing
