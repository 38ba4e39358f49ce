// The click of a widget that is not a button but acts as one (a picture, a value box): a left
// press and release both on the widget, or Space, Return or keypad Enter, once however long the
// key is held.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRectF>

namespace caloriva {

class ClickDetector {
  public:
    void Press(const QMouseEvent& event) { pressed_ = event.button() == Qt::LeftButton; }

    // Whether this release completes a click on `area`, the widget's own rectangle.
    bool Release(const QMouseEvent& event, const QRectF& area) {
        const bool click =
            pressed_ && event.button() == Qt::LeftButton && area.contains(event.position());
        pressed_ = false;
        return click;
    }

    // Whether the key is one that clicks; a repeat of a held key is one but clicks nothing.
    static bool IsClickKey(const QKeyEvent& event) {
        return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return ||
               event.key() == Qt::Key_Enter;
    }

  private:
    bool pressed_ = false;
};

}  // namespace caloriva
