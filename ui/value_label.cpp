#include "ui/value_label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/instruments/control_painting.h"

namespace caloriva {

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, Qt::white);
    setPalette(face);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ValueLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void ValueLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click counts only when the button comes up over the box it went down on, as for a button.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

void ValueLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!event->isAutoRepeat()) {
                emit clicked();
            }
            return;
        default:
            QLabel::keyPressEvent(event);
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
