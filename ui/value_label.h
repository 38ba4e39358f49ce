// A value box of the options window: the value's text on a white face, and a click on it opens
// that value's entry. It takes the keyboard focus, shown by a dotted frame, and Return, Enter or
// Space opens the entry as a click does.
#pragma once

#include <QLabel>

#include "ui/instruments/click_detector.h"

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
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    ClickDetector clicks_;
};

}  // namespace caloriva
