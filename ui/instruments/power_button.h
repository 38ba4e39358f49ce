// On/off push button with its own lamp: each click flips it, the lamp showing which state it
// is in.
#pragma once

#include <QColor>
#include <QSize>

#include "ui/instruments/instrument_button.h"

class QPainter;

namespace caloriva {

// Built as a checkable button, so that mouse, Space and accessibility behave as for any toggle
// button; Return and keypad Enter click it too, once however long they are held. Screen readers
// get the state as the checked state and, as for the lamp, "allumé" or "éteint" in the accessible
// description. A click flips the state first and reports it after:
// activeChanged(bool) comes before clicked(), and a slot on clicked() already reads the new
// state. setActive() changes the state without a click: activeChanged() only, and only when
// the state really changes.
class PowerButton : public InstrumentButton {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QColor lampOffColor READ lampOffColor)
    Q_PROPERTY(QColor lampOnColor READ lampOnColor)

  public:
    explicit PowerButton(QWidget* parent = nullptr);

    bool isActive() const { return isChecked(); }
    QColor lampOffColor() const { return lampOff_; }
    QColor lampOnColor() const { return lampOn_; }

    void setActive(bool active) { setChecked(active); }
    void setLampColors(const QColor& off, const QColor& on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void activeChanged(bool active);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor lampOff_{0, 128, 0};
    QColor lampOn_{0, 255, 0};
};

}  // namespace caloriva
