/*
 * Mouse presses and releases pass through one shared click detector, while keys are tested on
 * their own; both paths end in the same clicked() signal.
 */
#include "ui/value_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/instruments/control_painting.h"

namespace caloriva {

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {
    // A child widget is not filled by default, so the white Window colour would not show.
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, Qt::white);
    setPalette(face);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ValueLabel::mousePressEvent(QMouseEvent* event) {
    clicks_.Press(*event);
}

void ValueLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.Release(*event, rect())) {
        emit clicked();
    }
}

void ValueLabel::keyPressEvent(QKeyEvent* event) {
    if (!ClickDetector::IsClickKey(*event)) {
        QLabel::keyPressEvent(event);
        return;
    }
    // A held key emits once; its repeats are swallowed here, not passed to the label.
    if (!event->isAutoRepeat()) {
        emit clicked();
    }
}

void ValueLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        PaintFocusFrame(painter, rect(), palette().color(QPalette::WindowText));
    }
}

}  // namespace caloriva
