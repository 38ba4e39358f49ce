// A value box of the options window: the value's text on a white face, and a click on it opens
// that value's entry.
#pragma once

#include <QLabel>

namespace caloriva {

class ValueLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ValueLabel(QWidget* parent = nullptr);

  signals:
    // A left click completed on the box.
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool pressed_ = false;
};

}  // namespace caloriva
