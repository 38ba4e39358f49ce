// The user's hand on the running program, shared by the tests and the measurements: controls
// found by the names the windows give them, clicks where the user clicks, and the main window's
// timer ticking as the event loop makes it tick.
#pragma once

#include <QApplication>
#include <QLatin1String>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "ui/program.h"

namespace caloriva::testing {

// The control named `name` in `window`. A missing one means the windows changed under the test
// or the measurement, which must then stop rather than check or time something else.
template <typename Widget = QWidget>
Widget& Control(QWidget& window, const char* name) {
    auto* widget = window.findChild<Widget*>(QLatin1String(name));
    if (widget == nullptr) {
        throw std::runtime_error(std::string("no control ") + name);
    }
    return *widget;
}

// A left click in the middle of the widget, as the user makes it.
inline void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

inline QTimer& Timer(Program& program) {
    return *program.Run().findChild<QTimer*>(QStringLiteral("Timer1"));
}

// One tick of the main window's timer, delivered as the event loop delivers it; a disabled timer
// does not tick. Returns whether it ticked.
inline bool Tick(QTimer& timer) {
    if (!timer.isActive()) {
        return false;
    }
    QTimerEvent tick(timer.timerId());
    QApplication::sendEvent(&timer, &tick);
    return true;
}

inline bool Tick(Program& program) {
    return Tick(Timer(program));
}

}  // namespace caloriva::testing
