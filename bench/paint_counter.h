// Proof that a measurement includes the painting: counts the paint events that reach a widget
// and every child it has when the counter is made.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace caloriva::bench {

class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget& widget) {
        widget.installEventFilter(this);
        for (QWidget* child : widget.findChildren<QWidget*>()) {
            child->installEventFilter(this);
        }
    }
    long Count() const { return count_; }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count_;
        }
        return false;
    }

  private:
    long count_ = 0;
};

}  // namespace caloriva::bench
