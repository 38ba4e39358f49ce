// Small aids shared by the tests of the buttons, track bar, slider and slide switch: hovering as
// the window system reports it, keyboard focus in an active window, looking at pixels, and the
// click and key cases that every push button or every sliding control must pass alike.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QColor>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <functional>
#include <ostream>
#include <vector>

namespace caloriva::testing {

inline void SendEnter(QWidget& widget) {
    const QPointF inside(widget.width() / 2.0, widget.height() / 2.0);
    QEnterEvent enter(inside, inside, widget.mapToGlobal(inside));
    QApplication::sendEvent(&widget, &enter);
}

inline void SendLeave(QWidget& widget) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

// Whether `widget`'s window becomes the application's active window once asked. The window's own
// activeness would not tell: it also holds for a window whose transient child has the focus, as
// the main window's does while the options or the graph window has it.
inline bool ActivateAndWait(QWidget& widget) {
    widget.activateWindow();
    return QTest::qWaitFor([&widget] { return QApplication::activeWindow() == widget.window(); });
}

// Shows the widget as an active window and gives it the keyboard focus as Tab would.
inline bool ShowWithFocus(QWidget& widget) {
    widget.show();
    if (!ActivateAndWait(widget)) {
        return false;
    }
    widget.setFocus(Qt::TabFocusReason);
    return widget.hasFocus();
}

// A focused control must look different, or a keyboard user cannot tell where they are.
inline void ExpectFocusIsShown(QWidget& widget) {
    const QImage unfocused = widget.grab().toImage();
    ASSERT_TRUE(ShowWithFocus(widget));
    EXPECT_NE(widget.grab().toImage(), unfocused);
}

// Something the user does to a push button, and how many clicks it must give.
struct ButtonClickCase {
    const char* name;
    std::function<void(QAbstractButton&)> act;
    int expectedClicks;
};

inline std::ostream& operator<<(std::ostream& os, const ButtonClickCase& c) {
    return os << c.name;
}

// What every push button of the kit must do alike: click on a completed left click, Space,
// Return and keypad Enter, once for a held key, and never otherwise.
inline std::vector<ButtonClickCase> PushButtonClickCases() {
    return {
        {"MouseClick",
         [](QAbstractButton& b) { QTest::mouseClick(&b, Qt::LeftButton, {}, b.rect().center()); },
         1},
        {"ReleasedOutside",
         [](QAbstractButton& b) {
             QTest::mousePress(&b, Qt::LeftButton, {}, b.rect().center());
             QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(-20, -20));
         },
         0},
        {"RightButton",
         [](QAbstractButton& b) { QTest::mouseClick(&b, Qt::RightButton, {}, b.rect().center()); },
         0},
        {"Space", [](QAbstractButton& b) { QTest::keyClick(&b, Qt::Key_Space); }, 1},
        {"Return", [](QAbstractButton& b) { QTest::keyClick(&b, Qt::Key_Return); }, 1},
        {"HeldReturnClicksOnce",
         [](QAbstractButton& b) {
             QTest::keyPress(&b, Qt::Key_Return);
             QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
             QApplication::sendEvent(&b, &repeat);
             QTest::keyRelease(&b, Qt::Key_Return);
         },
         1},
        {"KeypadEnter", [](QAbstractButton& b) { QTest::keyClick(&b, Qt::Key_Enter); }, 1},
        {"OtherKey",
         [](QAbstractButton& b) {
             QTest::keyClick(&b, Qt::Key_A);
             QTest::keyClick(&b, Qt::Key_X);
         },
         0},
        {"Disabled",
         [](QAbstractButton& b) {
             b.setEnabled(false);
             QTest::mouseClick(&b, Qt::LeftButton, {}, b.rect().center());
             QTest::keyClick(&b, Qt::Key_Space);
         },
         0},
    };
}

// One key pressed on a sliding control standing at `start`: where it must end and how many
// changes it must report on the way.
struct SliderKeyCase {
    const char* name;
    int start;
    Qt::Key key;
    int expectedValue;
    int expectedSignals;
};

inline std::ostream& operator<<(std::ostream& os, const SliderKeyCase& c) {
    return os << c.name;
}

// `changes` spies on the control's valueChanged; moving to the start does not count.
inline void ExpectKeyMove(QAbstractSlider& control, QSignalSpy& changes, const SliderKeyCase& c) {
    control.setValue(c.start);
    changes.clear();
    QTest::keyClick(&control, c.key);
    EXPECT_EQ(control.value(), c.expectedValue);
    EXPECT_EQ(changes.count(), c.expectedSignals);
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

// Every color that occurs in the image. Blurred edges show up as colors of their own.
inline QSet<QRgb> ColorsOf(const QImage& image) {
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colors.insert(image.pixel(x, y));
        }
    }
    return colors;
}

}  // namespace caloriva::testing
