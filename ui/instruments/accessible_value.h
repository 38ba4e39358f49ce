// How the read-outs (gauges, meters, displays, lamps, the power button's lamp) tell a screen
// reader what they show: the words, unit included, go into the accessible description (the levels
// also give the bare number through their value interface, instrument_accessibility.h); the
// sliding controls keep QAbstractSlider's standard value interface instead and do not use this.
#pragma once

#include <QString>

class QWidget;

namespace caloriva {

// Every read-out's value goes through here, so all of them report it the same way.
void SetAccessibleValue(QWidget& widget, const QString& value);
void SetAccessibleValue(QWidget& widget, int value);
void SetAccessibleValue(QWidget& widget, double value);

// The unit a read-out's value is spoken with ("°C", "%"), after the number; none by default.
void SetAccessibleUnit(QWidget& widget, const QString& unit);

// A lit or dark state, in the words the program uses for it: "allumé" or "éteint".
void SetAccessibleOnOff(QWidget& widget, bool on);

}  // namespace caloriva
