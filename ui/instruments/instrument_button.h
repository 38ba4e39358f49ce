// Common ground of the kit's push buttons (color button, hover button, power button): they take
// the keyboard focus, know whether the mouse is over them, and click on Return and keypad Enter
// as well as on Space, as a dialog's buttons do. Mouse, Space and accessibility come from
// QAbstractButton.
#pragma once

#include <QAbstractButton>

namespace caloriva {

class InstrumentButton : public QAbstractButton {
    Q_OBJECT

  public:
    bool IsHovered() const { return hovered_; }

  protected:
    explicit InstrumentButton(QWidget* parent);

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void SetHovered(bool hovered);

    bool hovered_ = false;
};

}  // namespace caloriva
