#include "ui/instruments/instrument_button.h"

#include <QEnterEvent>
#include <QKeyEvent>

namespace caloriva {

InstrumentButton::InstrumentButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void InstrumentButton::SetHovered(bool hovered) {
    if (hovered == hovered_) {
        return;
    }
    hovered_ = hovered;
    update();
}

void InstrumentButton::enterEvent(QEnterEvent* event) {
    SetHovered(true);
    QAbstractButton::enterEvent(event);
}

void InstrumentButton::leaveEvent(QEvent* event) {
    SetHovered(false);
    QAbstractButton::leaveEvent(event);
}

void InstrumentButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A held key clicks once, not once per repeat: a toggle would otherwise flicker on and
        // off for as long as the key is down.
        event->accept();
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

}  // namespace caloriva
