#include "ui/value_label.h"

#include <QMouseEvent>

namespace caloriva {

ValueLabel::ValueLabel(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, Qt::white);
    setPalette(face);
    setCursor(Qt::PointingHandCursor);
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

}  // namespace caloriva
