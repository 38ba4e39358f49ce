// On/off push button with its own lamp: each click flips it, the lamp showing which state it
// is in.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QSize>

class QPainter;

namespace caloriva {

// Built on QAbstractButton as a checkable button, so that mouse, Space and accessibility
// behave as for any toggle button. A click flips the state first and reports it after:
// activeChanged(bool) comes before clicked(), and a slot on clicked() already reads the new
// state. setActive() changes the state without a click: activeChanged() only, and only when
// the state really changes.
class PowerButton : public QAbstractButton {
    Q_OBJECT

  public:
    explicit PowerButton(QWidget* parent = nullptr);

    bool isActive() const { return isChecked(); }
    QColor lampOffColour() const { return lampOff_; }
    QColor lampOnColour() const { return lampOn_; }

    void setActive(bool active) { setChecked(active); }
    void setLampColours(const QColor& off, const QColor& on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void activeChanged(bool active);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void updateAccessibleValue();

    QColor lampOff_{0, 128, 0};
    QColor lampOn_{0, 255, 0};
};

}  // namespace caloriva
